#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The game data's checks of typed text: the name validator's characters and the word filter.
// Main thread.
// Implemented by: gamedata/
class TextCheckPort {
 public:
  virtual ~TextCheckPort() = default;
  // Whether a character may stand in a character name (the name validator's rule).
  virtual bool IsNameCharacter(char16_t c) = 0;
  // Whether the text holds a word of the chat and name filter.
  virtual bool ContainsFilteredWord(const std::u16string& text) = 0;
  // The text with its filtered words replaced, at most `capacity` units with the terminator.
  virtual std::u16string FilterChatText(const std::u16string& text, int32_t capacity) = 0;
};

// Installed until the game data installs its own: no name character passes and every text
// counts as filtered, so nothing unchecked is taken; without the filter's words a text is
// returned as it is.
class NullTextCheckPort final : public TextCheckPort {
 public:
  bool IsNameCharacter(char16_t) override { return false; }
  bool ContainsFilteredWord(const std::u16string&) override { return true; }
  std::u16string FilterChatText(const std::u16string& text, int32_t) override { return text; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetTextCheckPort(TextCheckPort* port);
TextCheckPort& GetTextCheckPort();

}  // namespace vaelmoor
