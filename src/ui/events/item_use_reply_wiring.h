#pragma once

namespace vaelmoor {

// Registers the item-use replies of the message box and the buttons that raise them. Called by
// InstallUi; main thread, at start-up.
void InstallItemUseReplyCases();

}  // namespace vaelmoor
