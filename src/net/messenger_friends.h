#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The whisper command of the chat input: a line that starts with a double quote names the
// addressee up to its first space, and the rest is the message. A complete one is sent as 3632;
// a missing name (1044055) or message (1044056) is said in red in chat list 20002. False, doing
// nothing, for a line that does not start with a double quote; true otherwise. Main thread.
bool ParseWhisperCommand(std::u16string_view line);

// The whisper 3632 (222 bytes): the addressee's name at 2 (a 20-byte field) and the line in UTF-8
// at 22 (200 bytes), each already narrowed and cut by its sender; more than a field holds is cut
// to the field.
inline constexpr size_t kWhisperRequestBytes = 222;
std::array<uint8_t, kWhisperRequestBytes> NewWhisperRequest(std::string_view name,
                                                            std::string_view text);

}  // namespace vaelmoor
