/*
 * Answers the NPC dialog's warp and service buttons along two paths. Direct warp ids build a
 * map-move request and send it at once; ask ids are looked up in kAsks and only open a yes/no
 * question, whose reply arrives as another event. The Hwangchun warp takes the first path but also
 * hides the pressed button's dialog.
 */
#include "ui/events/npc_warp_ask_case.h"

#include "gamedata/text_routines.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "net/wire_bytes.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/map_move_request.h"
#include "ui/events/npc_warp_question_case.h"

namespace vaelmoor {
namespace {

constexpr int32_t kGateRefused = 1010144;

// OnNpcWarpButton: the NPC dialog's teleport buttons. 49096 closes the NPC dialog and passes
// the pending-dialog gate (box 1010144); 49360 and 49361 close their page first; 49390 keeps it
// and sends its button's value. The others carry the NPC menu's warp value.
void OnNpcWarpButton(GuiEvent& event) {
  MapMove m = NewMapMove();
  if (event.id == 49390) {
    // A missing control, or one that is no button, casts to null, and the request then carries
    // argument 0.
    const auto* button = dynamic_cast<const CGUIButton*>(event.control);
    WriteMapMoveTarget(m, 2, 1, 7750, 910);
    m.SetWarpArgument(static_cast<uint32_t>(button != nullptr ? button->userValue1 : 0));
    return SendMapMove(m);
  }
  if (event.id == NpcWarpAskCase::kHwangchunWarp) {
    CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
    if (npc.visible) npc.SetVisible(0);
    if (!HideDialogAndSetPending()) return ShowTextBox(kGateRefused);
    TargetThroughPending(m, 27, 2, 4086, 1300);
    UseWarpArgument(m);
    return SendMapMove(m);
  }
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->dialog->SetVisible(0);
    event.control->dialog->RemoveNonFixedControls();
  }
  // The button may be among the controls just removed from its page, so the pointer is dropped
  // before later code can use it.
  event.control = nullptr;
  if (event.id == 49360)
    WriteMapMoveTarget(m, 100, 44, 2020, 1030);
  else
    WriteMapMoveTarget(m, 1, 4, 3800, 1285);
  UseWarpArgument(m);
  SendMapMove(m);
}

}  // namespace

bool NpcWarpAskCase::OnGuiEvent(GuiEvent& event) {
  for (uint32_t id : kDirectWarps)
    if (id == event.id) return OnNpcWarpButton(event), true;
  if (event.id == kHwangchunWarp) {
    OnNpcWarpButton(event);
    // This runs even when the gate refused, since OnNpcWarpButton reports nothing back.
    HideOwnerDialogResetHover(event.control);
    return true;
  }
  for (const Ask& ask : kAsks) {
    if (ask.button != event.id) continue;
    ShowNpcQuestion(ask.text, ask.kind);
    return true;
  }
  return true;
}

}  // namespace vaelmoor
