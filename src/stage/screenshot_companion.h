#pragma once

// The companion file of a saved screenshot: "<picture>.grp", holding the picture, the 40-byte
// login id, five length-prefixed UTF-16 texts and the picture's length, enciphered in place.
// Nothing in the client reads it back. Main thread.

#include <cstdint>
#include <string_view>
#include <vector>

namespace vaelmoor {

inline constexpr size_t kCompanionLoginIdBytes = 40;

// The companion's plain bytes, before enciphering.
std::vector<uint8_t> ScreenshotCompanionBytes(const std::vector<uint8_t>& picture,
                                              std::u16string_view loginId,
                                              const std::u16string_view (&texts)[5]);
// Writes and enciphers the companion; nothing when the picture cannot be read. The sixth text
// is not used.
void WriteScreenshotCompanion(std::u16string_view path, std::u16string_view text1,
                              std::u16string_view text2, std::u16string_view text3,
                              std::u16string_view text4, std::u16string_view text5,
                              std::u16string_view unused, std::u16string_view loginId);

}  // namespace vaelmoor
