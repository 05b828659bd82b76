#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "field/field_msg_layouts.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "ui/dialogs/text_boxes.h"

namespace vaelmoor {

class CGUIControl;
class CGUIDialog;
struct GuiEvent;

// The outcomes the cases share. Main thread.

// The own player's busy byte: while it is set no item is used. False without a player.
bool OwnPlayerBusy();
// The refusals the bag's sort and item-add buttons share, in their order, each a white notice
// for 1000 ms: a window working on the bag is shown (the select box, the parcel and captions
// windows, and the personal shop where `personalShop`), the bag is blocked, the sealed stages,
// the mixture window, an item on the pointer. True when one refused.
bool RefuseBagButton(bool personalShop);
// The checked radio among `count` ids from `first` as 0.., -1 when none is checked.
int32_t CheckedRadioOf(const CGUIDialog& dialog, uint32_t first, uint32_t count);
// The script's getNPCid: the NPC the player talks to (0 when the script gives none).
int32_t ScriptNpcId();
// The first selected row among the first `rows` rows of the dialog's list `listId`; -1 when
// none or when the dialog has no such list.
int32_t FirstMarkedListRow(const CGUIDialog& dialog, uint32_t listId, int32_t rows);
// Messenger message 3208 (the id alone): the own character leaves its chat room.
void SendChatRoomLeave();

// Clears the focused control and the control's mouse-over flag, hides the control's dialog and
// forgets the control, so that the common exit refreshes nothing; the second clears the
// hovered control first. Nothing without a control or its dialog.
void HideOwnerDialog(CGUIControl*& control);
void HideOwnerDialogResetHover(CGUIControl*& control);
// A message box's dismissal: its dialog's mode value (gameValues[0]) goes to 0, then the dialog
// goes as HideOwnerDialog has it; the control is forgotten even without a dialog.
void DismissOwnerBox(CGUIControl*& control);
// A reply's box closed after its handler ran, as HideOwnerDialog (or HideOwnerDialogResetHover)
// has it, unless the handler showed a box of its own that took the reply's button away: that box
// then stays and the control is forgotten.
void HideOwnerAfterHandler(GuiEvent& event, bool resetHover);
// A shop page's close: the count box (if open) goes with the hovered control and the focus, then
// the control's dialog goes; the control is kept. Tells whether the count box was open.
bool HideCountBoxAndOwner(GuiEvent& event);

}  // namespace vaelmoor
