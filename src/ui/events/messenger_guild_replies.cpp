/*
 * Sends the messenger requests that answer the guild, guild war, castle war and target questions.
 * The handlers take no argument: those whose request carries a name read it at that moment from
 * the messenger window's state or the messenger server's record, so it has to be in place there
 * before the question is answered. The two war handlers first ask BusyNotice, each with its own
 * table of texts, whether the player is free. A busy challenger sends nothing, while a busy
 * answerer still sends a refusal.
 */
#include "ui/events/messenger_guild_replies.h"

#include <cstdint>

#include "core/code_page_fonts.h"
#include "core/id_bands.h"
#include "gui/item_drag_state.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_war.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

template <uint16_t Id>
void SendIdOnlyRequest() {
  SendMessengerRequest<Id>(NewMessengerRequest<Id>());
}

// The answer is a little-endian word at offset 4: OnGuildAnswerFirst sends 0 and
// OnGuildAnswerSecond sends 1.
void SendGuildAnswer3403(uint32_t answer) {
  auto m = NewMessengerRequest<3403>();
  PutLe32(m.data() + 4, answer);
  SendMessengerRequest<3403>(m);
}

// The notices of one kind of guild war request when the player is not free for it.
struct BusyNotices {
  // Both tables below fill these fields by position, so a new field has to be added to each of
  // them in the same place. A value of 0 in party switches that test off.
  int32_t counterA, counterB, held, secondState, miniGame, party, theme20, theme3;
};
constexpr BusyNotices kChallengeNotices{1120008, 1120039, 1040007, 1065074,
                                        1061007, 1060046, 1061005, 1061009};
constexpr BusyNotices kAnswerNotices{1120009, 1120040, 1040007, 1065075,
                                     1061008, 0,       1061006, 1061009};

// The local player's action mode (1 and 2 are the special modes), 0 without a player.
int32_t OwnModeCode() {
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return player != nullptr ? player->GetModeCode() : 0;
}

// A negative kept guild is skipped, so it cannot match a party id that is negative too.
bool KeptWarGuildIsParty() {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return false;
  const int32_t party = g_pMyStage->LocalPlayer->m_partyId;
  const StageState& s = GetStageState();
  for (int16_t kept : {s.GuildWarGuildA, s.GuildWarGuildB})
    if (kept >= 0 && kept == party) return true;
  return false;
}

// The notice that says why the player is not free, 0 when free. The kept guilds are compared
// with the party only where the notices name a text for it.
int32_t BusyNotice(const BusyNotices& n) {
  // The first condition that holds decides the text, so the order of the tests is the priority of
  // the notices: a player who fishes and also holds an item gets the fishing text.
  const StageState& s = GetStageState();
  if (s.FishingStateA > 0) return n.counterA;
  if (s.FishingStateB > 0) return n.counterB;
  if (HeldItemRef.itemId > 0) return n.held;
  if (s.SecondStateWord == 1 && s.SecondStateId != -1) return n.secondState;
  if (GetMiniGameDialogs().MiniGameChoiceDialog.visible != 0 ||
      GetMiniGameDialogs().MiniGameRoomDialog.visible != 0 || OwnModeCode() == 1 ||
      OwnModeCode() == 2)
    return n.miniGame;
  if (n.party != 0 && KeptWarGuildIsParty()) return n.party;
  const int32_t theme = s.CurrentTheme, stage = s.CurrentStage;
  if ((theme == 20 || theme == 21) && InBand(stage, 70, 72)) return n.theme20;
  if (theme == 3 && InBand(stage, 70, 74)) return n.theme3;
  return 0;
}

// Here 0 accepts the challenge and 1 refuses it.
void SendWarAnswer3401(uint32_t answer) {
  auto m = NewMessengerRequest<3401>();
  PutLe32(m.data() + 4, answer);
  // The guild that challenged, as its challenge (3400) named it.
  PutCodePageField(m.data() + 8, 20, ClientCodePage, GetMessengerServer().warRequesterName);
  SendMessengerRequest<3401>(m);
}

}  // namespace

// The pending flag is raised last, so a challenge stopped by a notice leaves it as it was.
void OnGuildRequestAccept3400() {
  if (const int32_t notice = BusyNotice(kChallengeNotices); notice != 0) {
    AddTextNotice(notice, 255, 0, 0, 1000);
    return;
  }
  const StageState& s = GetStageState();
  auto m = NewMessengerRequest<3400>();
  PutCodePageField(m.data() + 2, 20, ClientCodePage,
                   GetMessengerWindowState().PendingGuildRequestName);
  // The name fills offsets 2 to 21, so this flag follows it directly. It is 1 only on stage 6 of
  // theme 10.
  m[22] = s.CurrentTheme == 10 && s.CurrentStage == 6 ? 1 : 0;
  SendMessengerRequest<3400>(m);
  GetMessengerServer().guildWarRequestPending = 1;
}

// With war state 3 and a war value of at least 1, only the text box appears and no answer leaves.
// In the other cases exactly one 3401 goes out: a free player sends 0, while one with
// FishingStateA above 0 sees notice 1120009 and sends 1.
void OnGuildInviteAccept() {
  if (g_pMyInfoState != nullptr) {
    const OwnWar& war = g_pMyInfoState->War();
    if (war.warState == 3 && war.warValue >= 1) {
      ShowTextBox(1061019);
      return;
    }
  }
  const int32_t notice = BusyNotice(kAnswerNotices);
  if (notice != 0) AddTextNotice(notice, 255, 0, 0, 1000);
  SendWarAnswer3401(notice != 0 ? 1 : 0);
}

void OnGuildRequestConfirm3160() {
  SendNameRequest<3160>(GetMessengerWindowState().PendingGuildRequestName);
}

void OnGuildRequestConfirm3402() {
  SendIdOnlyRequest<3402>();
  GetMessengerServer().warQuestionPending = 1;
}

void OnGuildInviteRefuse() {
  SendWarAnswer3401(1);
}

void OnGuildAnswerFirst() {
  SendGuildAnswer3403(0);
}

void OnGuildAnswerSecond() {
  SendGuildAnswer3403(1);
}

void OnMessengerTargetConfirm() {
  const std::u16string& target = GetMessengerWindowState().KeptMessengerTarget;
  // Without a kept target there is nobody to name, so no request leaves.
  if (target.empty()) return;
  auto m = NewMessengerRequest<3130>();
  PutCodePageField(m.data() + 2, 20, ClientCodePage, target);
  m[22] = 1;
  SendMessengerRequest<3130>(m);
}

void OnConfirm3516() {
  SendIdOnlyRequest<3516>();
}

void OnConfirm3518() {
  SendIdOnlyRequest<3518>();
}

void OnCastleWarJoinConfirm() {
  SendIdOnlyRequest<3508>();
}

void OnCastleWarListConfirm() {
  SendIdOnlyRequest<3510>();
}

}  // namespace vaelmoor
