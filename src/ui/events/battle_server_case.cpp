/*
 * Handles joining and leaving the battle server and the move to the all-server battle, from dialog
 * buttons and box answers. OnGuiEvent picks a step by control id: a question step opens a box, and
 * its confirm arrives later as a separate event that makes its own checks, since state can change
 * while the box is open. Join and leave share message 670 and differ in byte 12. The server move
 * is gated by ServerMoveRefusal, whose non-zero result is also the id of the text to show.
 */
#include "ui/events/battle_server_case.h"

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_data.h"
#include "gui/alliance_battle_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "ui/events/battle_server_port.h"
#include "ui/events/case_helpers.h"
#include "ui/events/stage_leave_case.h"

namespace vaelmoor {
namespace {

constexpr int32_t kWhiteNotice = 1050933;
constexpr int32_t kSlot10Notice = 1113072;
constexpr int32_t kBusyNotice = 1050010;
constexpr int32_t kChannelFull = 150003;
constexpr int32_t kBattleChannel = 8;

bool Slot10Held() {
  if (g_pMyInfoState == nullptr) return false;
  // The unsigned cast makes this a test for non-zero: an id of -1 becomes 4294967295 and counts as
  // held.
  return static_cast<uint32_t>(g_pMyInfoState->Pockets().equipment[10].itemId) > 0;
}

bool Busy() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->IsBusy();
}

int32_t Level() {
  // Without own info the level is 0, which is below AskJoin's range, so no join question opens.
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

void RedNotice(int32_t text) {
  AddTextNotice(text, 255, 0, 0, 1600);
}

// Equipment slot 10 and the busy flag refuse a join; true when neither does.
bool PassJoinChecks() {
  if (Slot10Held()) {
    RedNotice(kSlot10Notice);
    return false;
  }
  if (Busy()) {
    RedNotice(kBusyNotice);
    return false;
  }
  return true;
}

void SendBattleRequest(bool join) {
  FieldMsg670 m;
  m.Init();
  m.SetU8(12, join ? 1 : 0);
  GetFieldServer().SendPacket(m.data(), FieldMsg670::kSize);
}

void AskJoin() {
  const int32_t level = Level();
  // Both ends are included: 60 and 194 may join, 59 and 195 may not. Outside the range a box shows
  // only when the entry flag is set; otherwise the button does nothing visible.
  if (level >= 60 && level <= 194) {
    // The question is box 30044 and its confirm is event 30045. The other questions here pair the
    // same way: 30047 with 30048, 30060 with 30061, 30063 with 30064.
    ShowTextBox(1065013, 30044);
    return;
  }
  if (GetBattleServerPort().BattleEntryFlag()) ShowTextBox(1065036);
}

// The dialogs are hidden only after the request has been sent, so a refusal leaves both the battle
// dialog and the question open.
void ConfirmJoin(GuiEvent& event) {
  if (GetBattleServerPort().MessengerRoomFlagSet()) {
    AddTextNotice(kWhiteNotice, 255, 255, 255, 1600);
    return;
  }
  if (!PassJoinChecks()) return;
  SendBattleRequest(true);
  if (CGUIDialog* battle = FindDialog(kBattleRequestDialogId)) battle->SetVisible(0);
  HideOwnerDialog(event.control);
}

// False when the room flag refused the leave.
bool PassLeaveRoomCheck() {
  if (!GetBattleServerPort().MessengerRoomFlagSet()) return true;
  ShowTextBox(kWhiteNotice);
  return false;
}

void ConfirmLeave(GuiEvent& event) {
  if (!PassLeaveRoomCheck()) return;
  // State 0 only withdraws the request, while state 1 also starts leaving the battle. Any other
  // state sends nothing and does not hide the question.
  switch (GetBattleServerPort().BattleServerState()) {
    case 0:
      SendBattleRequest(false);
      HideOwnerDialog(event.control);
      return;
    case 1:
      SendBattleRequest(false);
      StartBattleLeave(event);
      return;
    default:
      return;
  }
}

// The channel's load as the server counts it: users over capacity, compared in single
// precision; an empty channel of no capacity is not full.
bool ChannelFull(const ChannelRecord& record) {
  // 90 users of 100 count as full, 89 do not. Zero over zero gives NaN, which compares false,
  // while one user over zero capacity gives infinity and counts as full.
  const double ratio = static_cast<double>(record.userCount) / record.capacity;
  return static_cast<float>(ratio) >= 0.9f;
}

void AskServerMove() {
  const int32_t refusal = ServerMoveRefusal();
  if (refusal == 0) {
    ShowTextBox(1065013, 30060);
  } else if (refusal == kWhiteNotice) {
    AddTextNotice(refusal, 255, 255, 255, 1600);
  } else if (refusal == kSlot10Notice || refusal == kBusyNotice) {
    RedNotice(refusal);
  } else {
    ShowTextBox(refusal);
  }
}

void SendNpcBattleRequest1028() {
  FieldMsg1028 m;
  m.Init();
  m.SetValue(0, 4307002).SetValue(1, 8999020).SetValue(2, 0);
  GetFieldServer().SendPacket(m.data(), FieldMsg1028::kSize);
}

}  // namespace

// The first check that fails wins, so the order decides which text the player sees. AskServerMove
// picks a white line, a red line or a box by comparing the result with the notice constants, so a
// new line-type refusal has to be added there too.
int32_t ServerMoveRefusal() {
  BattleServerPort& battle = GetBattleServerPort();
  if (battle.MessengerRoomFlagSet()) return kWhiteNotice;
  if (battle.BattleEntryFlag()) return 1065036;
  if (Slot10Held()) return kSlot10Notice;
  if (Busy()) return kBusyNotice;
  MyCharSelect& select = GetMyCharSelect();
  const ChannelTable& table = select.channel_table();
  const ChannelRecord* battle_channel = table.Find(select.GetServerIndex(), kBattleChannel);
  // Two channels of the current server matter: the battle channel must exist with state 1 here,
  // and the player's own channel must exist and not be full at the end. Both failures give the
  // same text.
  if (battle_channel == nullptr || battle_channel->state != 1) return kChannelFull;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (theme == 100 && stage == 41) return 1010180;
  if ((theme == 10 || theme == 15) && stage >= 21 && stage <= 28) return 1063022;
  if (IsChaosWarMap(theme, stage)) return 1065197;
  if (IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage)) return 1065207;
  if (IsInfinityDungeonMap()) return 1074285;
  const ChannelRecord* current = table.Find(select.GetServerIndex(), select.GetChannelIndex());
  if (current == nullptr || ChannelFull(*current)) return kChannelFull;
  return 0;
}

bool BattleServerCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kBattleRequestSendButton:
      AskJoin();
      break;
    case 30045:
      ConfirmJoin(event);
      break;
    case 30068:
      // This join tests slot 10 and the busy flag but not the room flag, and hides no dialog.
      if (PassJoinChecks()) SendBattleRequest(true);
      break;
    case 30049:
      ShowTextBox(1010165, 30047);
      HideOwnerDialog(event.control);
      break;
    case 30065:
      ShowTextBox(1065015, 30063);
      HideOwnerDialog(event.control);
      break;
    case 30048:
      ConfirmLeave(event);
      break;
    case 30064:
      // This leave does not look at the battle-server state: it sends the request and starts
      // leaving in one go.
      if (!PassLeaveRoomCheck()) break;
      SendBattleRequest(false);
      StartBattleLeave(event);
      break;
    case kAllServerBattleSendButton:
      AskServerMove();
      break;
    case 30061:
      // Of the checks made before the question, only the room flag is repeated here.
      if (PassLeaveRoomCheck()) FinishServerMove();
      break;
    case 30051: {
      FieldMsg672 m;
      m.Init();
      GetFieldServer().SendPacket(m.data(), FieldMsg672::kSize);
      break;
    }
    case 30120:
      SendNpcBattleRequest1028();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
