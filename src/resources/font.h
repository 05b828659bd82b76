#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

class FontFace;

// One glyph: a coverage bitmap packed at 2 or 4 bits per pixel, row-major, no row padding,
// least significant bits first.
struct FontGlyph {
  uint16_t code = 0;
  uint8_t width = 0;  // also the pen advance
  uint8_t height = 0;
  std::vector<uint8_t> bits;
};

// Bytes of a packed glyph of width x height pixels at the given grey levels (4 or 16).
std::size_t PackedGlyphBytes(uint32_t width, uint32_t height, uint8_t levels);

// A loaded font: a bitmap font from a .fnt file, or a system face whose glyphs are rasterised on
// first use. Used by the text renderer's thread only.
class jFont {
 public:
  jFont();
  ~jFont();
  jFont(const jFont&) = delete;
  jFont& operator=(const jFont&) = delete;

  // A system face when the service area asks for one behind this file name, else the .fnt file.
  // False when the file cannot be opened or is malformed, or the face cannot be made.
  bool LoadFontFile(const std::string& path);
  bool CreateGdiFont(const std::string& face, int32_t height, int32_t weight);
  void RecreateGdiObjects();
  void RasteriseGlyph(uint16_t code);
  // Lower bound: the code's glyph, or the next higher one (the last glyph above every code).
  int32_t FindGlyph(uint16_t code);
  int32_t GetGlyphWidth(uint16_t code);
  // One byte per pixel (0 .. levels - 1), rows pitch bytes apart; the glyph width, -1 without
  // glyphs. Pixels beyond maxWidth x maxHeight are not written.
  int32_t UnpackGlyph(uint8_t* destination, int32_t pitch, uint16_t code, int32_t maxWidth = 255,
                      int32_t maxHeight = 255);
  int32_t GetHeight() const { return height; }
  bool IsGdiFont() const { return gdiFont != nullptr; }

  std::unique_ptr<FontFace> gdiFont;
  std::string faceName;  // kept to recreate the face
  int32_t gdiHeight = 0;
  int32_t gdiWeight = 400;
  int32_t bytesPerPixel = 0;
  int32_t height = 0;
  uint16_t glyphCount = 0;
  uint8_t levels = 0;
  std::vector<std::unique_ptr<FontGlyph>> glyphs;

 private:
  int32_t LookUpGlyphWidth(uint16_t code);
  // GetGlyphWidth's answers for the one-byte codes (names and numbers are measured every
  // frame), kept while the glyphs stay as they were when asked.
  static constexpr int16_t kWidthNotAsked = -2;
  std::array<int16_t, 256> byteWidths_{};
  std::size_t byteWidthsGlyphs_ = SIZE_MAX;
};

}  // namespace vaelmoor
