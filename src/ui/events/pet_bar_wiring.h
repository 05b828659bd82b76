#pragma once

namespace vaelmoor {

// The pet and toy bars' cases, the name tickets' cases, the look dialogs' cases and the event
// window's cases. Called by InstallUi.
void InstallPetBarCases();

}  // namespace vaelmoor
