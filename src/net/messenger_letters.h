#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vaelmoor {

// Copies the text up to its next comma into `out` (at most outUnits - 1 units and a terminator)
// and returns the place after that comma; with no comma left it copies the rest and returns
// null, as it does for a null or empty text. Any thread.
const char16_t* SplitAtComma(const char16_t* text, char16_t* out, size_t outUnits);

// The letter 3902 (536 bytes, sent by SendLetter): its kind at 2 (0 a friend's memo, 1 a gift's
// note, 3 the guild's mail), a name at 3 and the text at 23, both in the client code page, cut on
// a whole character to 19 and 255 bytes, each with its terminator.
inline constexpr size_t kLetterRequestBytes = 536;
std::array<uint8_t, kLetterRequestBytes> NewLetterRequest(uint8_t kind, std::u16string_view name,
                                                          std::u16string_view text);

}  // namespace vaelmoor
