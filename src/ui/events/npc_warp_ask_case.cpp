#include "ui/events/npc_warp_ask_case.h"

#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/map_move_request.h"

namespace vaelmoor {
namespace {

constexpr int32_t kGateRefused = 1010144;

void RequestHwangchunWarp() {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (npc.visible) npc.SetVisible(0);
  if (!HideDialogAndSetPending()) {
    ShowTextBox(kGateRefused);
    return;
  }
  MapMove m = NewMapMove();
  TargetThroughPending(m, 27, 2, 4086, 1300);
  UseWarpArgument(m);
  SendMapMove(m);
}

}  // namespace

bool NpcWarpAskCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == kHwangchunWarp) {
    RequestHwangchunWarp();
    HideOwnerDialogResetHover(event.control);
    return true;
  }
  for (const Ask& ask : kAsks) {
    if (ask.button != event.id) continue;
    ShowTextBox(ask.text, ask.kind);
    return true;
  }
  return true;
}

}  // namespace vaelmoor
