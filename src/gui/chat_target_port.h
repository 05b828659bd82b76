#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The chat window's whisper target and input modes, as the lists and the chat box set them.
// Main thread.
// Implemented by: ui/
class ChatTargetPort {
 public:
  virtual ~ChatTargetPort() = default;
  // A name picked from a chat line becomes the whisper target (the chat input mode follows);
  // false when the chat does not take it.
  virtual bool TakeChatTarget(const std::u16string& name) = 0;
  // The chat input box takes no focus on this map (the monster-whisper maps).
  virtual bool ChatInputRefusedHere() = 0;
  // The two chat input-mode values of the stage: the chat box's open state and the Enter latch
  // of the stage keys.
  virtual void SetChatInputModes(int32_t mode, int32_t companion) = 0;
};

// Installed until ui installs its own: no target taken, chat allowed everywhere.
class NullChatTargetPort final : public ChatTargetPort {
 public:
  bool TakeChatTarget(const std::u16string&) override { return false; }
  bool ChatInputRefusedHere() override { return false; }
  void SetChatInputModes(int32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetChatTargetPort(ChatTargetPort* port);
ChatTargetPort& GetChatTargetPort();

}  // namespace vaelmoor
