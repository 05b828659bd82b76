#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

inline constexpr uint32_t kCodePageUtf8 = 65001;

// Code pages 932, 936, 949, 950, 874, 1250-1258 and 65001 (UTF-8).
bool IsSupportedCodePage(uint32_t codePage);

// Conversions between a code page and UTF-16, as MultiByteToWideChar / WideCharToMultiByte:
// a character that can't be converted (an invalid or incomplete byte sequence, a character
// the target code page lacks) becomes '?', and *lossy (when given) is set to true; otherwise it
// is set to false. An unsupported code page converts nothing: "" with *lossy true.
// For UTF-8 (65001) invalid input becomes U+FFFD instead, as Windows does. The whole input is
// converted, embedded NULs included. Any thread.
std::u16string MultiByteToWide(uint32_t codePage, std::string_view text, bool* lossy = nullptr);
std::string WideToMultiByte(uint32_t codePage, std::u16string_view text, bool* lossy = nullptr);

// IsDBCSLeadByteEx for the double-byte code pages 932, 936, 949, 950 (our own tables); false
// for every other code page.
bool IsDbcsLeadByte(uint32_t codePage, uint8_t byte);

// The longest prefix of `text` of at most `limit` bytes that ends on a whole character: a
// double-byte character (or a UTF-8 sequence) is never split. Any thread.
std::string_view CutToByteLimit(uint32_t codePage, std::string_view text, size_t limit);

// A text field of a wire record: zero-fills the `bytes` bytes at `field`, then writes the text's
// code-page form cut by CutToByteLimit to `bytes` - 1, so the field always ends in NUL. True when
// the whole text fitted. Nothing (false) for a field of 0 bytes. Any thread.
bool PutCodePageField(uint8_t* field, size_t bytes, uint32_t codePage, std::u16string_view text);

// The service area's code page: the "system", "input" and "ANSI" code page of the game code
// (never the Linux locale). Default 949, and 949 again after ResetPlatformState. Set once at
// start-up; any thread may read it, without a lock: text code asks for it many times a frame.
constexpr uint32_t kDefaultServiceCodePage = 949;
void SetServiceCodePage(uint32_t codePage);
uint32_t ServiceCodePage();

}  // namespace vaelmoor
