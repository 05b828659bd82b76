#pragma once

#include <cstdint>

namespace vaelmoor {

// The chat window's layout and options as its buttons need them. Implemented by the dialog
// building's chat layout; main thread.
// Implemented by: ui/
class ChatWindowPort {
 public:
  virtual ~ChatWindowPort() = default;
  // Grows (positive) or shrinks the chat window by that many pixels.
  virtual void ResizeChatWindow(int32_t pixels) = 0;
  // The "show the chat window always" option (check box 22108).
  virtual bool ChatShowOption() = 0;
  // The stage's chat-show switch turned the box's shown state to `shown`: kept in the saved
  // options, and the settings file written.
  virtual void SaveChatShowSwitch(bool shown) = 0;
  // The chat target mode 0..6.
  virtual uint8_t ChatTargetMode() = 0;
  // The stage's start: the filter boxes fully shown, the chat list's blank first line gone.
  virtual void ResetChatFade() = 0;
  // The fade step for a chat control's own alpha (the caller adds it and clamps to 0..maximum).
  virtual int32_t ChatFadeStep(int32_t value, int32_t maximum) = 0;
};

// Installed until the owner installs its own: no resize; the option's default (shown); mode 0;
// no fade reset; no fade step.
class NullChatWindowPort final : public ChatWindowPort {
 public:
  void ResizeChatWindow(int32_t) override {}
  bool ChatShowOption() override { return true; }
  void SaveChatShowSwitch(bool) override {}
  uint8_t ChatTargetMode() override { return 0; }
  void ResetChatFade() override {}
  int32_t ChatFadeStep(int32_t, int32_t) override { return 0; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetChatWindowPort(ChatWindowPort* port);
ChatWindowPort& GetChatWindowPort();

}  // namespace vaelmoor
