#pragma once

namespace vaelmoor {

// Registers the cases of the system menus, the options dialog's sound switches and the leave
// flows that came after the first event list. Called by InstallUi; main thread, at start-up.
void InstallSystemMenuCases();

}  // namespace vaelmoor
