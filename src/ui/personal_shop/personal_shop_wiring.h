#pragma once

namespace vaelmoor {

// Registers the personal shop's case by id in the event table, installs the drawing of its two
// lists' rows and adds its dialogs' rows to the dialog table. Called by InstallUi; main thread,
// at start-up.
void InstallUiPersonalShop();

}  // namespace vaelmoor
