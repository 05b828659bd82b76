/*
 * Turns the buttons of the trade, party and duel questions into messages to the field server. Each
 * press closes the question, and a yes to a party or duel is first checked against the player's
 * present mode, map and state, which may have changed since the question appeared. The peer being
 * answered comes from shared stage state for a duel, while the trade and party answers are built
 * without one.
 */
#include "features/field_handlers/player_request_replies.h"

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "objects/my_player_object.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNoticeLife = 1600;

bool SpecialPlayerMode() {
  const int32_t mode = GetStageState().PlayerMode;
  return mode == 1 || mode == 2;
}

// 37002 and 37003: the amount window and the held item go, then the answer.
void AnswerTrade(uint32_t answer) {
  if (CGUIDialog* amount = FindDialog(kCountBoxDialogId);
      amount != nullptr && amount->visible != 0) {
    CGUIDialog::ClearFocus();
    amount->SetVisible(0);
  }
  if (HeldItemRef.itemId > 0) HeldItemRef.Clear();
  FieldMsg147 m;
  m.Init();
  m.SetU32(12, answer);
  m.SetU32(16, 0xFFFFFFFFu);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg147::kBytes));
}

void AnswerParty(uint32_t answer) {
  const FieldMsg156 m = BuildFieldMsg156(static_cast<int32_t>(answer));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg156::kBytes));
}

// The first refusal that holds for joining a party shows itself; false when none does.
bool PartyRefused() {
  // The order decides which text is shown when several conditions hold, as only the first match
  // speaks.
  const StageState& stage = GetStageState();
  if (SpecialPlayerMode()) {
    ShowTextBox(1061054);
  } else if (IsFactionZoneEventMap(0)) {
    ShowTextBox(1063036);
  } else if (IsChaosWarMap(stage.CurrentTheme, stage.CurrentStage)) {
    ShowTextBox(1065197);
  } else if (IsChaosServerWarStage(stage.CurrentTheme, stage.CurrentStage) ||
             IsChaosServerWarLobby(stage.CurrentTheme, stage.CurrentStage)) {
    AddTextNotice(1065207, 255, 0, 0, kNoticeLife);
  } else if (GuildWarState >= 2) {
    ShowTextBox(1060052);
  } else {
    return false;
  }
  return true;
}

// The first refusal that holds for a duel shows its notice; false when none does.
bool DuelRefused() {
  // Without a scene or an own player the guard check is skipped and does not refuse.
  const jObject_MyPlayer* me = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (SpecialPlayerMode()) {
    AddTextNotice(1061053, 255, 0, 0, kNoticeLife);
  } else if (!IsListedMap()) {
    AddTextNotice(1065024, 255, 0, 0, kNoticeLife);
  } else if (me != nullptr && me->m_guardState == 1) {
    AddTextNotice(1065072, 255, 0, 0, kNoticeLife);
  } else {
    return false;
  }
  return true;
}

// The pending peer was stored when the question was asked; 1 accepts, while a refusal sends 0.
void AnswerDuel() {
  const FieldMsg165 m = BuildFieldMsg165(GetStageState().PendingDuelPeer, 1);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg165::kBytes));
}

}  // namespace

bool PlayerRequestReplyCase::OnGuiEvent(GuiEvent& event) {
  // Runs before the switch, so a refusal's own box opens after the question has closed.
  HideOwnerDialogResetHover(event.control);
  switch (event.id) {
    case 37002:
      AnswerTrade(1);
      return true;
    case 37003:
      AnswerTrade(0);
      // Only a no forgets the requester here; after a yes the index stays set.
      GetStageState().PendingTradePeer = -1;
      return true;
    case 37004:
      // A refused yes shows its reason and sends nothing.
      if (!PartyRefused()) AnswerParty(1);
      return true;
    case 37005:
      AnswerParty(0);
      return true;
    case 37006:
      if (!DuelRefused()) AnswerDuel();
      return true;
    default:
      // Ids without a case still count as handled.
      return true;
  }
}

}  // namespace vaelmoor
