/*
 * Hands the toolkit's text checks to the name validator and word filter as null-terminated text.
 */
#include "gamedata/gui_text_checks.h"

#include <algorithm>

#include "gamedata/name_validation.h"
#include "gamedata/word_filter.h"

namespace vaelmoor {

bool GuiTextChecks::IsNameCharacter(char16_t c) {
  // The validator's character rules on the character alone, without the filter and length tests.
  const char16_t one[2] = {c, u'\0'};
  // The null test comes first because a null character would reach the validator as an empty name.
  return c != u'\0' && ValidateName(one, false, false) == 1;
}

bool GuiTextChecks::ContainsFilteredWord(const std::u16string& text) {
  return vaelmoor::ContainsFilteredWord(text.c_str()) != 0;
}

std::u16string GuiTextChecks::FilterChatText(const std::u16string& text, int32_t capacity) {
  if (capacity < 1) return {};
  std::u16string buffer(static_cast<size_t>(capacity), u'\0');
  // One unit stays free for the terminator: with capacity 5, "abcdefg" goes in as "abcd".
  std::copy_n(text.begin(), std::min<size_t>(text.size(), capacity - 1), buffer.begin());
  vaelmoor::FilterChatText(buffer.data(), capacity);
  return std::u16string(buffer.c_str());
}

}  // namespace vaelmoor
