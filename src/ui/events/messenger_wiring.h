#pragma once

namespace vaelmoor {

// Registers the messenger window's cases and installs the messenger's dispatch to the dialog
// layer.
void InstallMessengerCases();

}  // namespace vaelmoor
