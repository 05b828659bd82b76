#pragma once

#include <string_view>

namespace vaelmoor {

// The whisper command of the chat input: a line that starts with a double quote names the
// addressee up to its first space, and the rest is the message. A complete one is sent as 3632;
// a missing name (1044055) or message (1044056) is said in red in chat list 20002. False, doing
// nothing, for a line that does not start with a double quote; true otherwise. Main thread.
bool ParseWhisperCommand(std::u16string_view line);

}  // namespace vaelmoor
