#pragma once

#include "gui/chat_window_port.h"

namespace vaelmoor {

// The chat window's size handle resizes it through the chat layout; the chat-show option is the
// filter bar's box 22108; the target mode is the target menu's checked radio button.
class ChatWindowAdapter final : public ChatWindowPort {
 public:
  void ResizeChatWindow(int32_t pixels) override;
  bool ChatShowOption() override;
  void SaveChatShowSwitch(bool shown) override;
  uint8_t ChatTargetMode() override;
  void ResetChatFade() override;
  int32_t ChatFadeStep(int32_t value, int32_t maximum) override;
};

}  // namespace vaelmoor
