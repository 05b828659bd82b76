/*
 * Collects chat target names and input mode pairs, while two independent flags supply the answers.
 * A name is stored before the answer is returned, so a target answered with false still appears in
 * the list.
 */
#pragma once

// Installed while it lives; records the calls and answers what the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include <string>

#include "gui/chat_target_port.h"

namespace vaelmoor::test {

class ChatTargetPortFake final : public ChatTargetPort {
 public:
  ChatTargetPortFake() { SetChatTargetPort(this); }
  ~ChatTargetPortFake() override { SetChatTargetPort(nullptr); }
  ChatTargetPortFake(const ChatTargetPortFake&) = delete;
  ChatTargetPortFake& operator=(const ChatTargetPortFake&) = delete;

  bool TakeChatTarget(const std::u16string& name) override {
    targets.push_back(name);
    return taken;
  }
  bool ChatInputRefusedHere() override { return refusedHere; }
  void SetChatInputModes(int32_t mode, int32_t companion) override {
    // Mode comes first in the pair and companion second, so SetChatInputModes(2, 5) appends {2,
    // 5}.
    modes.push_back({mode, companion});
  }

  // Starts true, so TakeChatTarget answers true until a test clears it.
  bool taken = true;
  std::vector<std::u16string> targets;
  bool refusedHere = false;
  std::vector<std::pair<int32_t, int32_t>> modes;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
