#pragma once

namespace vaelmoor {

// The cases of the event windows: the event integration window, the yut board with the charge
// page, and the yes of the TraGr event's join question.
void InstallEventWindowCases();

}  // namespace vaelmoor
