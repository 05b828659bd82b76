#include "core/code_page_fonts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {

namespace {

constexpr int kAreaCount = 6;

// Bitmap font file of each slot, by service area.
constexpr const char* kAreaFontFiles[kAreaCount][kFontSlotCount] = {
    {"Image/Font/qwfont1.fnt", "Image/Font/qwfont2.fnt", "Image/Font/qwfont3.fnt",
     "Image/Font/qwfont4.fnt", "Image/Font/qwfont_name.fnt", "Image/Font/qwfont2.fnt",
     "Image/Font/qwfont1.fnt", "Image/Font/qwfont2.fnt", "Image/Font/qwfont1.fnt",
     "Image/Font/qwfont1.fnt"},
    {"Image/Font/qwfont1.fnt", "Image/Font/qwfont2.fnt", "Image/Font/qwfont3.fnt",
     "Image/Font/qwfont4.fnt", "Image/Font/qwfont_name.fnt", "Image/Font/qwfont2.fnt",
     "Image/Font/qwfont1.fnt", "Image/Font/qwfont2.fnt", "Image/Font/qwfont_fine.fnt",
     "Image/Font/qwfont_fine.fnt"},
    {"Image/Font/SimSun1.fnt", "Image/Font/SimSun2.fnt", "Image/Font/SimSun3.fnt",
     "Image/Font/SimSun4.fnt", "Image/Font/SimSun_name.fnt", "Image/Font/SimSun2.fnt",
     "Image/Font/SimSun1.fnt", "Image/Font/SimSun2.fnt", "Image/Font/SimSun1.fnt",
     "Image/Font/SimSun1.fnt"},
    {"./zThailand/qwfont1.fnt", "./zThailand/qwfont2.fnt", "./zThailand/qwfont3.fnt",
     "./zThailand/qwfont4.fnt", "./zThailand/qwfont_name.fnt", "./zThailand/qwfont5.fnt",
     "./zThailand/qwfont6.fnt", "./zThailand/qwfont7.fnt", "./zThailand/qwfont8.fnt",
     "./zThailand/qwfont9.fnt"},
    {"Image/Font/gf13.fnt", "Image/Font/gf14.fnt", "Image/Font/gf14.fnt", "Image/Font/gf14.fnt",
     "Image/Font/gf13.fnt", "Image/Font/gf18.fnt", "Image/Font/gf13.fnt", "Image/Font/gf13.fnt",
     "Image/Font/gf13.fnt", "Image/Font/gf13.fnt"},
    {"Image/Font/qwfont11.fnt", "Image/Font/qwfont11.fnt", "Image/Font/qwfont12.fnt",
     "Image/Font/qwfont12.fnt", "Image/Font/qwfont11.fnt", "Image/Font/qwfont10.fnt",
     "Image/Font/qwfont11.fnt", "Image/Font/qwfont11.fnt", "Image/Font/qwfont11.fnt",
     "Image/Font/qwfont11.fnt"},
};

// "Gulim" in Hangul, as code page 949 bytes, the way the face name is handed to the font system.
constexpr const char kGulimCp949[] = "\xB1\xBC\xB8\xB2";

struct AreaCodePage {
  uint8_t charset;
  const char* faceName;
  int32_t size;
  bool systemFonts;
};

AreaCodePage AreaCodePageFor(int area) {
  switch (area) {
    case 0:
      return {129, kGulimCp949, 10, false};
    case 2:
      return {134, "simsun", 10, false};
    case 3:
      return {222, "Tahoma", 20, true};
    case 4:
      return {136, "SimSun-ExtB", 10, false};
    case 5:
      return {163, "Arial", 10, false};
    default:
      return {129, "Arial", 10, false};
  }
}

void StoreSlot(FontNameSlot& slot, std::string_view text) {
  slot.fill('\0');
  const std::size_t n = std::min(text.size(), slot.size() - 1);
  std::copy_n(text.begin(), n, slot.begin());
}

}  // namespace

uint32_t CharsetToCodePage(int charset) {
  switch (charset) {
    case 128:
      return 932;
    case 129:
      return 949;
    case 134:
      return 936;
    case 136:
      return 950;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 222:
      return 874;
    case 238:
      return 1250;
    default:
      return 1252;
  }
}

std::string_view FontSlotText(const FontNameSlot& slot) {
  return std::string_view(slot.data(), strnlen(slot.data(), slot.size()));
}

void SelectAreaCodePage(int area) {
  const AreaCodePage choice = AreaCodePageFor(area);
  ClientCharset = choice.charset;
  ClientCodePage = CharsetToCodePage(choice.charset);
  SetServiceCodePage(ClientCodePage);
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    StoreSlot(FontFaceNames[slot], choice.faceName);
    FontSizes[slot] = choice.size;
  }
  if (choice.systemFonts) UseSystemFonts = 1;
}

void SelectAreaFontFiles(int area) {
  if (area < 0 || area >= kAreaCount) {
    ShowMessageBoxA("Invalid Font TAG", "ERROR", MB_OK);
    std::exit(0);
  }
  for (int slot = 0; slot < kFontSlotCount; ++slot)
    StoreSlot(FontFiles[slot], kAreaFontFiles[area][slot]);
  SelectAreaCodePage(area);
}

std::optional<SystemFontChoice> FindSystemFontForFile(std::string_view fileName) {
  if (UseSystemFonts == 0) return std::nullopt;
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    if (StrICmp(FontSlotText(FontFiles[slot]), fileName) == 0) {
      return SystemFontChoice{slot, std::string(FontSlotText(FontFaceNames[slot])), FontSizes[slot],
                              400};
    }
  }
  return std::nullopt;
}

}  // namespace vaelmoor
