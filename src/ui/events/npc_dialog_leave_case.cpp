/*
 * Ends an NPC conversation for either of two ids, then resets the pressed control through a shared
 * helper.
 */
#include "ui/events/npc_dialog_leave_case.h"

#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

namespace {}  // namespace

bool NpcDialogLeaveCase::OnGuiEvent(GuiEvent& event) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  // The BYE branch does not hide the dialog itself; that is left to the shared call below.
  if (event.id == kBye) {
    if (CGUIControl* complete = npc.GetControl(kNpcSayCompleteButton, kGuiButton))
      complete->visible = 0;
  } else if (npc.visible) {
    npc.SetVisible(0);
  }
  HideOwnerDialogResetHover(event.control);
  return true;
}

}  // namespace vaelmoor
