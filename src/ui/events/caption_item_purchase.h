#pragma once

namespace vaelmoor {

class CGUIDialog;

// SendCaptionItemForPurchase, after the second cash-item buy dialog's purchase (one of the four
// dialogs 70000, so the caller names it): for each row of its list 70001 with an item, message 907
// hands the item service window's item (slot 800001, while it still stands at its place) to the
// server with the row's offer kind (1 for 8849041, 2 for 8849042) and text; the window's work then
// waits (mode 9999) with its start, cancel and close buttons hidden. Main thread.
void SendCaptionItemForPurchase(CGUIDialog& buyDialog);

}  // namespace vaelmoor
