/*
 * Keeps glyphs as packed grey levels and serves their widths and unpacked pixels by character
 * code. They come whole from a font file or, with a system face open, one at a time: FindGlyph has
 * RasteriseGlyph add a missing code to the same array. That array must stay sorted by code,
 * because the lookup is a binary search. The font's levels value fixes the packing of its glyphs,
 * so RasteriseGlyph and UnpackGlyph must agree on it.
 */
#include "resources/font.h"

#include "core/code_page_fonts.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page.h"
#include "platform/font_face.h"
#include "platform/wide_text.h"
#include "resources/resource_file.h"
#include "resources/resource_services.h"
#include "resources/text_codec.h"

namespace vaelmoor {

// Pixels run on without row padding and the total is rounded up to whole bytes: 5 by 3 is 15
// pixels, so 8 bytes at 16 levels and 4 bytes at 4 levels.
std::size_t PackedGlyphBytes(uint32_t width, uint32_t height, uint8_t levels) {
  const uint32_t pixels = width * height;
  return levels == 16 ? (pixels + 1) / 2 : (pixels + 3) / 4;
}

namespace {
int BitsPerPixel(uint8_t levels) {
  return levels == 16 ? 4 : 2;
}
}  // namespace

jFont::jFont() = default;
jFont::~jFont() = default;

bool jFont::LoadFontFile(const std::string& path) {
  // The area that draws with system faces gets them here instead of reading the file.
  if (auto system = FindSystemFontForFile(path)) {
    return CreateGdiFont(system->faceName, system->size, 400);
  }
  ResourceFile file;
  if (!file.Open(path)) return false;
  uint16_t count = 0;
  uint8_t reserved[4];
  uint8_t fileLevels = 0;
  if (!ReadU16(file, count) || !file.Read(reserved, 4) || !ReadU8(file, fileLevels)) return false;
  // Only 4 and 16 grey levels have a defined packing.
  if (fileLevels != 4 && fileLevels != 16) return false;
  // Read into a local list, so a file refused part-way leaves the font's present glyphs in place.
  std::vector<std::unique_ptr<FontGlyph>> loaded;
  loaded.reserve(count);
  int32_t tallest = 0;
  for (uint16_t i = 0; i < count; ++i) {
    auto glyph = std::make_unique<FontGlyph>();
    if (!ReadU16(file, glyph->code) || !ReadU8(file, glyph->width) ||
        !ReadU8(file, glyph->height)) {
      return false;  // a file that ends inside a glyph is refused whole
    }
    glyph->bits.resize(PackedGlyphBytes(glyph->width, glyph->height, fileLevels));
    if (!glyph->bits.empty() && !file.Read(glyph->bits.data(), glyph->bits.size())) return false;
    tallest = std::max<int32_t>(tallest, glyph->height);
    // File order is kept without sorting, so the file must list its glyphs by rising code for
    // FindGlyph to work.
    loaded.push_back(std::move(glyph));
  }
  glyphCount = count;
  levels = fileLevels;
  height = tallest;
  glyphs = std::move(loaded);
  byteWidthsGlyphs_ = SIZE_MAX;  // new glyphs, perhaps as many as before
  return true;
}

// Draws no glyph yet; FindGlyph does that on first use. The arguments are kept so that
// RecreateGdiObjects can open the same face again.
bool jFont::CreateGdiFont(const std::string& face, int32_t fontHeight, int32_t weight) {
  faceName = face;
  gdiHeight = fontHeight;
  gdiWeight = weight;
  height = fontHeight;
  levels = 16;
  bytesPerPixel = 1;  // the face draws into 8-bit coverage
  gdiFont = FontFace::Open(Utf16ToUtf8(DecodeText(face)), ClientCharset, fontHeight, weight);
  return gdiFont != nullptr;
}

void jFont::RecreateGdiObjects() {
  gdiFont = FontFace::Open(Utf16ToUtf8(DecodeText(faceName)), ClientCharset, gdiHeight, gdiWeight);
  bytesPerPixel = 1;
}

void jFont::RasteriseGlyph(uint16_t code) {
  if (!gdiFont || bytesPerPixel < 1 || bytesPerPixel > 4) return;
  // The character as text of the client code page: one byte, or lead and trail byte.
  std::string bytes;
  // 0x8140 becomes the bytes 0x81 0x40, while 0x41 stays a single byte.
  if (code > 0xFF) bytes.push_back(static_cast<char>(code >> 8));
  bytes.push_back(static_cast<char>(code & 0xFF));
  const std::u16string wide = DecodeText(bytes);
  char32_t character = wide.empty() ? U'?' : wide[0];
  if (wide.size() >= 2 && wide[0] >= 0xD800 && wide[0] < 0xDC00) {
    // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    character = 0x10000 + ((wide[0] - 0xD800) << 10) + (wide[1] - 0xDC00);
  }
  uint8_t bitmap[FontFace::kBitmapSize * FontFace::kBitmapSize];
  int32_t cx = 0, cy = 0;
  if (!gdiFont->DrawCharacter(character, bitmap, cx, cy)) {
    // One retry with a newly opened face. If that fails too, no glyph is added and FindGlyph
    // returns whatever its search finds.
    RecreateGdiObjects();
    if (!gdiFont || !gdiFont->DrawCharacter(character, bitmap, cx, cy)) return;
  }
  auto glyph = std::make_unique<FontGlyph>();
  glyph->code = code;
  glyph->width = static_cast<uint8_t>(std::clamp(cx, 0, 255));
  glyph->height = static_cast<uint8_t>(std::clamp(cy, 0, 255));
  height = std::max<int32_t>(height, glyph->height);
  const int b = BitsPerPixel(levels);
  const int perByte = 8 / b;
  const uint32_t pixels = static_cast<uint32_t>(glyph->width) * glyph->height;
  // Starts at zero because the loop skips empty samples and ORs the others in.
  glyph->bits.assign(PackedGlyphBytes(glyph->width, glyph->height, levels), 0);
  for (uint32_t i = 0; i < pixels; ++i) {
    const uint32_t row = i / glyph->width, column = i % glyph->width;
    // A glyph can be larger than the bitmap; its pixels outside stay 0.
    if (row >= FontFace::kBitmapSize || column >= FontFace::kBitmapSize) continue;
    const uint8_t sample = bitmap[row * FontFace::kBitmapSize + column];
    if (sample == 0) continue;
    // Scales 0..255 down to the font's levels: at 16 levels 200 gives 200 * 16 / 256 = 12, and 255
    // gives 15. The first pixel of a byte takes its lowest bits, as UnpackGlyph expects.
    const uint32_t level = (static_cast<uint32_t>(sample) << b) / 256;
    glyph->bits[i / perByte] |= static_cast<uint8_t>(level << ((i % perByte) * b));
  }
  glyphs.push_back(std::move(glyph));
  // Restores the order the search needs. It can shift indexes found earlier, which is why
  // FindGlyph searches again.
  std::stable_sort(glyphs.begin(), glyphs.end(),
                   [](const auto& a, const auto& c) { return a->code < c->code; });
}

// Returns the first glyph whose code is not below the one asked for, or the last glyph when there
// is none. With codes 10, 20 and 30, both 25 and 99 give index 2, so a missing code yields a
// neighbour. With no glyphs the result is 0, which callers must not use as an index.
int32_t jFont::FindGlyph(uint16_t code) {
  auto search = [this, code] {
    const int32_t n = static_cast<int32_t>(glyphs.size());
    int32_t lo = 0, hi = n - 1;
    while (lo < hi) {
      const int32_t mid = (lo + hi) / 2;
      if (code > glyphs[mid]->code) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  };
  int32_t index = search();
  if (gdiFont && (glyphs.empty() || glyphs[index]->code != code)) {
    RasteriseGlyph(code);
    index = search();
  }
  return index;
}

int32_t jFont::GetGlyphWidth(uint16_t code) {
  if (code >= byteWidths_.size()) return LookUpGlyphWidth(code);
  // The glyph count serves as a version: an added glyph can change which neighbour a missing code
  // finds, so the kept widths are dropped.
  if (byteWidthsGlyphs_ != glyphs.size()) {
    byteWidths_.fill(kWidthNotAsked);
    byteWidthsGlyphs_ = glyphs.size();
  }
  if (byteWidths_[code] != kWidthNotAsked) return byteWidths_[code];
  const int32_t width = LookUpGlyphWidth(code);
  // A system face may have rasterised the glyph just now: what was kept goes.
  if (byteWidthsGlyphs_ != glyphs.size()) {
    byteWidths_.fill(kWidthNotAsked);
    byteWidthsGlyphs_ = glyphs.size();
  }
  byteWidths_[code] = static_cast<int16_t>(width);
  return width;
}

int32_t jFont::LookUpGlyphWidth(uint16_t code) {
  if (glyphs.empty() && !gdiFont) return -1;
  const int32_t index = FindGlyph(code);
  // Checked again because the system face may have failed to draw the character, leaving the list
  // empty.
  if (glyphs.empty()) return -1;
  return glyphs[index]->width;
}

int32_t jFont::UnpackGlyph(uint8_t* destination, int32_t pitch, uint16_t code, int32_t maxWidth,
                           int32_t maxHeight) {
  if (glyphs.empty() && !gdiFont) return -1;
  const int32_t index = FindGlyph(code);
  if (glyphs.empty()) return -1;
  const FontGlyph& glyph = *glyphs[index];
  const int b = BitsPerPixel(levels);
  const int perByte = 8 / b;
  const uint8_t mask = static_cast<uint8_t>((1u << b) - 1);
  // Clips what is written, but the full glyph width is still returned. Pixels outside the glyph
  // are not cleared, so the caller prepares the destination.
  for (int32_t row = 0; row < glyph.height && row < maxHeight; ++row) {
    for (int32_t column = 0; column < glyph.width && column < maxWidth; ++column) {
      // Uses the glyph's own width, not the clipped one, so clipping does not shift later rows.
      const uint32_t i = static_cast<uint32_t>(row) * glyph.width + column;
      const uint32_t byte = i / perByte;
      const uint8_t value =
          byte < glyph.bits.size() ? (glyph.bits[byte] >> ((i % perByte) * b)) & mask : 0;
      // Writes a raw level, 0 to 3 or 0 to 15, not 8-bit coverage.
      destination[row * pitch + column] = value;
    }
  }
  return glyph.width;
}

}  // namespace vaelmoor
