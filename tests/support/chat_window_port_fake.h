#pragma once

// Installed while it lives; answers the option and mode below and records every resize.

#include <cstdint>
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

  std::vector<int32_t> resizes;
  std::vector<bool> savedSwitches;
  bool showOption = false;
  uint8_t targetMode = 0;
  int32_t fadeResets = 0;
};

}  // namespace vaelmoor::test
