#pragma once

#include "gui/chat_tab_port.h"

namespace vaelmoor {

// The chat filter boxes draw with the chat window's fade.
class ChatTabAdapter final : public ChatTabPort {
 public:
  uint8_t ChatTabAlpha(uint32_t controlId, uint8_t alpha) override;
};

}  // namespace vaelmoor
