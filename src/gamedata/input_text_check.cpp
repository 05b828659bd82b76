/*
 * Tests typed text against the code page first and the word filter second, so text that fails both
 * yields -6, not -1.
 */
#include "gamedata/input_text_check.h"

#include <string>

#include "gamedata/word_filter.h"
#include "platform/code_page.h"
#include "resources/text_codec.h"

namespace vaelmoor {

int32_t CheckInputText(std::string_view text, bool wordFilter) {
  bool lossy = false;
  const std::u16string wide = MultiByteToWide(TextCodePage(), text, &lossy);
  if (lossy) return -6;
  if (wordFilter && FindFilteredWord(std::string(text).c_str()) != 0) return -1;
  return 1;
}

}  // namespace vaelmoor
