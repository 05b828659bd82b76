#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;
class CGUIDialog;

// What the shared close buttons do for the personal shop, the trade, the options, the event
// pages, the cash-item purchase windows, the auction windows, the event ranking and the exchange
// shops before the dialog is hidden, and the reset that every close makes while pocket 4 holds
// the pay-kind item. False when the dialog
// must stay open. Main thread.
bool RunDialogCloseCleanups(CGUIDialog& dialog, CGUIControl* control, uint32_t workingId);
// The item-process window gives up its shown mode (the last active one): cells and combo
// emptied, the mode's own resources released, the window hidden and the display state reset.
// False while an item work runs or no mode is shown.
bool CloseShownItemProcessMode();

}  // namespace vaelmoor
