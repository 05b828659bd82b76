#pragma once

namespace vaelmoor {

// Registers the item storage's cases by id in the event table and adds its dialog's row to the
// dialog table. Called by InstallUi; main thread, at start-up.
void InstallUiStorage();

}  // namespace vaelmoor
