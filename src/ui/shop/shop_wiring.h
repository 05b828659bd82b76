#pragma once

namespace vaelmoor {

// Registers the NPC shop's cases by id in the event table, installs its buy-back adapter and adds
// its dialogs' rows to the dialog table. Called by InstallUi; main thread, at start-up.
void InstallUiShop();

}  // namespace vaelmoor
