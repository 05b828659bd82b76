#pragma once

#include "gui/text_check_port.h"

namespace vaelmoor {

// The toolkit's text checks answered by the name validator and the chat and name word filter.
// Main thread.
class GuiTextChecks final : public TextCheckPort {
 public:
  bool IsNameCharacter(char16_t c) override;
  bool ContainsFilteredWord(const std::u16string& text) override;
  std::u16string FilterChatText(const std::u16string& text, int32_t capacity) override;
};

}  // namespace vaelmoor
