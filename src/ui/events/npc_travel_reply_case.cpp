/*
 * Turns the yes-reply to a leave question into a map-move request. The handler reads the script's
 * NPC id and closes the dialogs, and the id then picks its exit from a table.
 */
#include "ui/events/npc_travel_reply_case.h"

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "scripting/npc_dialog_buttons.h"
#include "ui/events/case_helpers.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/map_move_request.h"

namespace vaelmoor {
namespace {

struct ExitPoint {
  int32_t npc;
  int16_t theme, stage, x, y;
};

constexpr ExitPoint kExitPoints[] = {
    {4391105, 10, 29, 500, 500}, {4391912, 10, 29, 500, 500},   {4391107, 61, 1, 700, 570},
    {4391108, 57, 2, 3450, 490}, {4391109, 57, 2, 3450, 490},   {4391113, 52, 60, 1278, 2853},
    {4391115, 60, 19, 730, 790}, {4391119, 52, 60, 1200, 2850},
};
constexpr ExitPoint kOtherNpc = {0, 199, 1, 800, 840};

}  // namespace

void OnNpcTravelReply(int32_t npcId) {
  ExitPoint exit = kOtherNpc;
  // The ids in the table are distinct, so at most one row replaces the fallback: 4391107 gives
  // theme 61, stage 1 at (700, 570), while an unlisted id such as 0 keeps theme 199.
  for (const ExitPoint& p : kExitPoints)
    if (p.npc == npcId) exit = p;
  MapMove m = NewMapMove();
  TargetThroughPending(m, exit.theme, exit.stage, exit.x, exit.y);
  PutLe32(m.data() + 24, static_cast<uint32_t>(npcId));
  SendMapMove(m);
}

bool NpcTravelReplyCase::OnGuiEvent(GuiEvent& event) {
  const int32_t npc = ScriptNpcId();
  if (CGUIDialog* d = FindDialog(kNpcDialogId); d != nullptr && d->visible) d->SetVisible(0);
  HideOwnerDialogResetHover(event.control);
  OnNpcTravelReply(npc);
  return true;
}

}  // namespace vaelmoor
