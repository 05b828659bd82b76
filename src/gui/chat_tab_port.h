#pragma once

#include <cstdint>

namespace vaelmoor {

// The chat tab fade. Main thread.
// Implemented by: ui/
class ChatTabPort {
 public:
  virtual ~ChatTabPort() = default;
  // The alpha to draw chat tab `controlId` with this frame, given its target alpha.
  virtual uint8_t ChatTabAlpha(uint32_t controlId, uint8_t alpha) = 0;
};

// Installed until the owner installs its own: the target (the chat window shown as its options
// say).
class NullChatTabPort final : public ChatTabPort {
 public:
  uint8_t ChatTabAlpha(uint32_t, uint8_t alpha) override { return alpha; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetChatTabPort(ChatTabPort* port);
ChatTabPort& GetChatTabPort();

}  // namespace vaelmoor
