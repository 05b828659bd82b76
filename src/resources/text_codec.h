#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

// Text conversions in the client's code page (the service area's), the one used for names in
// resource files and for every text that is measured or drawn.
uint32_t TextCodePage();
// A NUL-terminated multibyte name in a fixed field, cut at its first NUL, converted to at most
// maxChars - 1 wide characters.
std::u16string DecodeNameField(const char* field, std::size_t fieldSize, std::size_t maxChars);
std::u16string DecodeText(std::string_view text);
// Wide text to the client code page, cut to at most maxBytes bytes on a whole character.
std::string EncodeText(std::u16string_view text, std::size_t maxBytes);
// EncodeText's bytes without a string for a text that needs no converter (ASCII in a supported
// code page): the count written to `out`, which has room for maxBytes; nullopt for any other
// text (whose bytes in `out` are then of no use).
std::optional<std::size_t> EncodeAsciiText(std::u16string_view text, std::size_t maxBytes,
                                           char* out);
bool IsLeadByte(uint8_t byte);
// The character code at byte i (a lead byte joined with its trail byte) and its byte length.
uint16_t NextCharCode(std::string_view text, std::size_t i, std::size_t& length);

}  // namespace vaelmoor
