#pragma once

namespace vaelmoor {

// Registers the messenger window's cases.
void InstallMessengerCases();

}  // namespace vaelmoor
