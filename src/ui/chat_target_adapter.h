#pragma once

#include "gui/chat_target_port.h"

namespace vaelmoor {

// The chat window's whisper target and input modes as the chat lists and the chat box set them:
// a picked name becomes the stage's whisper target with the whisper filter row, and the chat box
// takes no focus on the monster-whisper maps. Main thread.
class ChatTargetAdapter final : public ChatTargetPort {
 public:
  bool TakeChatTarget(const std::u16string& name) override;
  bool ChatInputRefusedHere() override;
  void SetChatInputModes(int32_t mode, int32_t companion) override;
};

}  // namespace vaelmoor
