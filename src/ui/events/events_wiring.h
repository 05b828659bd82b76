#pragma once

namespace vaelmoor {

// Registers the dialog event cases by id in the event table. Called by InstallUi; main thread, at
// start-up.
void InstallUiEvents();

}  // namespace vaelmoor
