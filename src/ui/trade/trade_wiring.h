#pragma once

namespace vaelmoor {

// Registers the trade's cases by id in the event table and its statics' drawing and money press
// in the static case table, and adds its dialog's row to the dialog table. Called by InstallUi;
// main thread, at start-up.
void InstallUiTrade();

}  // namespace vaelmoor
