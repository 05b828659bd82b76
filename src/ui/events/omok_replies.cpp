/*
 * Turns the player's omok replies into game messages and keeps the local game port in step with
 * them. Join, answer and restart address the opponent id held in the stage state, while leaving
 * sends -1 and drops the game id last.
 */
#include "ui/events/omok_replies.h"

#include "field/omok_game_port.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "tables/map_location_port.h"
#include "ui/events/case_helpers.h"
#include "ui/events/minigame_room_buttons.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kJoin = 1;
constexpr uint32_t kAccept = 2;
constexpr uint32_t kRefuse = 3;
constexpr uint32_t kRestart = 5;
constexpr uint32_t kLeave = 444;

int32_t OmokReplyGameId() {
  return GetStageState().OmokOpponentId;
}

jObject_MyPlayer* ReplyLocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

}  // namespace

void OnOmokLeave() {
  if (jObject_MyPlayer* player = ReplyLocalPlayer()) player->ResetOmokState();
  OmokGamePort& omok = GetOmokGamePort();
  omok.ResetRecord();
  SendOmokMessage(-1, kLeave, {-1, -1, -1});
  omok.SetGameId(-1);
}

void OnOmokJoin() {
  const jObject_MyPlayer* player = ReplyLocalPlayer();
  // With no local player the check is passed over and the join message still goes out.
  if (player != nullptr && player->m_omokFlag != 0) {
    AddTextNotice(1020031, 255, 0, 0, 1600);
    return;
  }
  SendOmokMessage(OmokReplyGameId(), kJoin, {-1, -1, -1});
}

void OnOmokInviteAnswer(uint32_t controlId) {
  OmokGamePort& omok = GetOmokGamePort();
  omok.ClearInviter();
  // Any id other than 29221 counts as a refusal.
  const bool accept = controlId == 29221;
  SendOmokMessage(OmokReplyGameId(), accept ? kAccept : kRefuse,
                  {CurrentTheme(), CurrentStage(), -1});
  // An accepted invitation keeps the game id; a refusal clears it after the message has gone.
  if (!accept) omok.SetGameId(-1);
}

void OnOmokRestart() {
  OmokGamePort& omok = GetOmokGamePort();
  // Without a board nothing is reset and no message is sent.
  if (!omok.BoardExists()) return;
  omok.ClearBoard();
  omok.SetStoneKinds();
  omok.ResetTimer();
  SendOmokMessage(OmokReplyGameId(), kRestart, {-1, -1, -1});
}

}  // namespace vaelmoor
