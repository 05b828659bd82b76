/*
 * Answers a warp confirmation by finding its row in kWarpConfirmRows and building one map move
 * from it. Target, argument and fee are applied to the same message in that order, and a failed
 * gate or fee ends the attempt before the send. The row's closeAfter flag decides whether the
 * message box closes before or after the request.
 */
#include "ui/events/warp_confirm_case.h"

#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "scripting/npc_dialog_buttons.h"
#include "tables/map_location_port.h"
#include "ui/events/case_helpers.h"
#include "ui/events/map_move_request.h"
#include "ui/events/npc_warp_state.h"

namespace vaelmoor {
namespace {

// Steps 1 and 3 to 7 of the reply; true when the request went out.
bool Request(const WarpConfirmRow& row) {
  if (CGUIDialog* npc = FindDialog(kNpcDialogId); npc != nullptr && npc->visible)
    npc->SetVisible(0);
  // Rows with gate 0 skip the call altogether; for the others the gate value is also the text
  // shown on refusal.
  if (row.gate != 0 && !HideDialogAndSetPending()) {
    ShowTextBox(row.gate);
    return false;
  }
  // Reply 37072 normally leads to theme 27, stage 22 at (300, 560); from theme 42, stage 1 it
  // leads to theme 3, stage 1 at (450, 800).
  MapMove m = NewMapMove();
  // On theme 42 stage 1 the river reply goes to the other bank.
  if (row.reply == 37072 && CurrentTheme() == 42 && CurrentStage() == 1)
    TargetThroughPending(m, 3, 1, 450, 800);
  else
    TargetThroughPending(m, row.theme, row.stage, row.x, row.y);
  if (row.argument) UseWarpArgument(m);
  if (row.fee != 0 && !ChargeWarpFee(m, row.fee, true)) return false;
  SendMapMove(m);
  return true;
}

}  // namespace

bool WarpConfirmCase::OnGuiEvent(GuiEvent& event) {
  for (const WarpConfirmRow& row : kWarpConfirmRows) {
    if (row.reply != event.id) continue;
    if (!row.closeAfter) {
      if (CGUIDialog* npc = FindDialog(kNpcDialogId); npc != nullptr && npc->visible)
        npc->SetVisible(0);
      HideOwnerDialogResetHover(event.control);
      // The result is ignored because the box is already closed, so the event counts as handled
      // even after a refusal.
      Request(row);
      return true;
    }
    // A refusal leaves the box open and reports the event as not handled.
    if (!Request(row)) return false;
    HideOwnerDialogResetHover(event.control);
    return true;
  }
  return true;
}

}  // namespace vaelmoor
