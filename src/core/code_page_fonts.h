#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

// The service area's character set, code page and the ten font slots. Set once on the main
// thread during start-up (SelectServiceArea calls SelectAreaFontFiles) and only read afterwards;
// the font configuration may overwrite FontSizes right after.

inline constexpr int kFontSlotCount = 10;
inline constexpr std::size_t kFontNameBytes = 64;

// A font name slot: narrow text in the service code page, NUL-terminated.
using FontNameSlot = std::array<char, kFontNameBytes>;

extern uint8_t& ClientCharset;
extern uint32_t& ClientCodePage;
extern std::array<FontNameSlot, kFontSlotCount>& FontFiles;
extern std::array<FontNameSlot, kFontSlotCount>& FontFaceNames;
extern std::array<int32_t, kFontSlotCount>& FontSizes;
extern uint8_t& UseSystemFonts;

// Fills FontFiles for the area (0..5) and then runs SelectAreaCodePage. Any other area shows
// "Invalid Font TAG" titled "ERROR" and ends the process.
void SelectAreaFontFiles(int area);

// Sets ClientCharset, ClientCodePage (also as the platform's service code page), the face names,
// the sizes and, for area 3, UseSystemFonts.
void SelectAreaCodePage(int area);

// The standard Windows character set to code page table; 1252 for unknown sets.
uint32_t CharsetToCodePage(int charset);

// The text of a font name slot (up to its terminator).
std::string_view FontSlotText(const FontNameSlot& slot);

// What the font loader builds instead of reading a bitmap font file.
struct SystemFontChoice {
  int slot = 0;
  std::string faceName;  // service code page
  int32_t size = 0;
  int32_t weight = 400;
};

// When UseSystemFonts is set and the file name equals one of the FontFiles names (ignoring
// ASCII case), the system font that stands behind that slot (the first matching slot);
// otherwise nothing, and the file is read as it is.
std::optional<SystemFontChoice> FindSystemFontForFile(std::string_view fileName);

}  // namespace vaelmoor
