#pragma once

#include "field/notice_chat_port.h"

namespace vaelmoor {

// The stage's side of the announcements and chat lines: its cut-scene and chat-save switches,
// the players' speech bubbles, the chat window and the popup's auto-close.
class StageNoticeChat final : public NoticeChatPort {
 public:
  bool IsFlashPlaying() override;
  bool ChatSaveOn() override;
  std::u16string OwnPlayerName() override;
  bool ShowSpeechBubble(bool own, int32_t character_index, const std::u16string& text) override;
  void AddChatLine(int32_t kind, const std::u16string& text) override;
  bool WebWindowOrCashShopOpen() override;
  void SetPopupAutoCloseTicks(int32_t ticks) override;
};

}  // namespace vaelmoor
