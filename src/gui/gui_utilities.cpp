/*
 * Finds a trailing unclosed bracket tag and resets list item records.
 */
#include "gui/gui_utilities.h"

#include <cstring>

namespace vaelmoor {

int32_t FindBracketTagStart(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  const int32_t length = static_cast<int32_t>(std::strlen(text));
  // The last bracket decides: "ab[c" gives 2, "[a]b" gives 0.
  for (int32_t i = length - 1; i >= 0; --i) {
    if (text[i] == ']') return 0;
    if (text[i] == '[') return i;
  }
  return 0;
}

void ListItemRecord::Reset() {
  std::memset(bytes, 0, sizeof(bytes));
  // Must follow the zero fill, which would erase these markers.
  std::memset(bytes + 36, 0xFF, 4);
  std::memset(bytes + 64, 0xFF, 2);
}

}  // namespace vaelmoor
