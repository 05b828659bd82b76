#pragma once

// Installed while it lives; answers the option, mode and fade step below and records every
// resize and every fade step asked (value, maximum).

#include <cstdint>
#include <utility>
#include <vector>

#include "gui/chat_window_port.h"

namespace vaelmoor::test {

class ChatWindowPortFake final : public ChatWindowPort {
 public:
  ChatWindowPortFake() { SetChatWindowPort(this); }
  ~ChatWindowPortFake() override { SetChatWindowPort(nullptr); }
  ChatWindowPortFake(const ChatWindowPortFake&) = delete;
  ChatWindowPortFake& operator=(const ChatWindowPortFake&) = delete;

  void ResizeChatWindow(int32_t pixels) override { resizes.push_back(pixels); }
  bool ChatShowOption() override { return showOption; }
  void SaveChatShowSwitch(bool shown) override { savedSwitches.push_back(shown); }
  uint8_t ChatTargetMode() override { return targetMode; }
  void ResetChatFade() override { ++fadeResets; }
  int32_t ChatFadeStep(int32_t value, int32_t maximum) override {
    fadeAsked.emplace_back(value, maximum);
    return fadeStep;
  }

  std::vector<int32_t> resizes;
  std::vector<bool> savedSwitches;
  bool showOption = false;
  uint8_t targetMode = 0;
  int32_t fadeResets = 0;
  int32_t fadeStep = -5;  // the mouse away from the chat
  std::vector<std::pair<int32_t, int32_t>> fadeAsked;
};

}  // namespace vaelmoor::test
