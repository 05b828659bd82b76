/*
 * Serves the notices and chat from the live stage, scene and stage state. Questions asked without
 * a stage or player get false or an empty name. A speech bubble is written straight into the
 * player object as text plus a tick count, while chat lines go to the chat history.
 */
#include "stage/stage_notice_chat.h"

#include <algorithm>

#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kBubbleTicks = 240;

template <size_t N>
void CopyBubble(std::array<char16_t, N>& to, const std::u16string& text) {
  // Clearing first removes the tail of a longer earlier text, and the copy stops at N - 1 so a
  // terminator always remains. With N = 4, "hello" is stored as "hel" and a zero.
  to.fill(0);
  std::copy_n(text.begin(), std::min(text.size(), N - 1), to.begin());
}

}  // namespace

bool StageNoticeChat::IsFlashPlaying() {
  return g_pMyStage != nullptr && g_pMyStage->Map().FlashPlaying != 0;
}

bool StageNoticeChat::ChatSaveOn() {
  return GetStageState().ChatSaveEnabled != 0;
}

std::u16string StageNoticeChat::OwnPlayerName() {
  const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  return own != nullptr ? std::u16string(own->name.view()) : std::u16string();
}

bool StageNoticeChat::ShowSpeechBubble(bool own, int32_t character_index,
                                       const std::u16string& text) {
  if (g_pProject == nullptr) return false;
  // For the own player the character index is not looked at.
  if (own) {
    jObject_MyPlayer* player = g_pProject->GetMyPlayer();
    if (player == nullptr) return false;
    CopyBubble(player->m_chatText, text);
    player->m_chatTimer = kBubbleTicks;
    // The text and its time are held twice, on the player and in its marks; both pairs are written
    // together so they stay in step.
    CopyBubble(player->m_marks.chatText, text);
    player->m_marks.balloonTime = kBubbleTicks;
    return true;
  }
  jObject_Player* player = g_pProject->FindPlayerById(character_index);
  // An id without a player shows nothing and returns false.
  if (player == nullptr) return false;
  CopyBubble(player->wszChatText, text);
  player->nChatTicks = kBubbleTicks;
  CopyBubble(player->m_marks.chatText, text);
  player->m_marks.balloonTime = kBubbleTicks;
  return true;
}

void StageNoticeChat::AddChatLine(int32_t kind, const std::u16string& text) {
  vaelmoor::AddChatLine(g_pChatHistory, kind, text);
}

bool StageNoticeChat::WebWindowOrCashShopOpen() {
  return g_pMyStage != nullptr && vaelmoor::WebWindowOrCashShopOpen(*g_pMyStage);
}

// The popup's countdown is the stage's MessageBoxTimer: the update counts it down and, at 0,
// presses the box's automatic button or closes it while a web page or the cash shop is open.
void StageNoticeChat::SetPopupAutoCloseTicks(int32_t ticks) {
  GetStageState().MessageBoxTimer = ticks;
}

}  // namespace vaelmoor
