#include "gamedata/gui_text_checks.h"

#include "gamedata/name_validation.h"
#include "gamedata/word_filter.h"

namespace vaelmoor {

bool GuiTextChecks::IsNameCharacter(char16_t c) {
  // The validator's character rules on the character alone, without the filter and length tests.
  const char16_t one[2] = {c, u'\0'};
  return c != u'\0' && ValidateName(one, false, false) == 1;
}

bool GuiTextChecks::ContainsFilteredWord(const std::u16string& text) {
  return vaelmoor::ContainsFilteredWord(text.c_str()) != 0;
}

}  // namespace vaelmoor
