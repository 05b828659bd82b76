#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// CheckInputText: 1 when a typed text in the client's code page holds only characters that code
// page represents and, with `wordFilter`, no word the chat and name word filter forbids; -6 for
// a character the code page cannot represent, -1 for a forbidden word. Main thread.
int32_t CheckInputText(std::string_view text, bool wordFilter);

}  // namespace vaelmoor
