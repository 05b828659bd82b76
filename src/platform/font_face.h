#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace vaelmoor {

// An installed system font face, chosen by fontconfig as the nearest to a name, rasterised with
// FreeType the way GDI sizes a font: a positive height is the cell height (ascent plus descent
// of the face's Windows metrics), and a glyph's extent is its advance by the cell height.
// Works without a display, so headless runs use the same rasteriser. One owner, one thread.
class FontFace {
 public:
  static constexpr int32_t kBitmapSize = 64;

  // nullptr when fontconfig finds no face at all or FreeType cannot load it. The name is UTF-8;
  // charset is the GDI character set (129 Korean, 134 simplified Chinese, 222 Thai, ...).
  static std::unique_ptr<FontFace> Open(std::string_view faceName, uint8_t charset, int32_t height,
                                        int32_t weight);
  virtual ~FontFace() = default;

  // Draws one character at (0, 0) into a 64 x 64 bitmap of 8-bit coverage (row pitch 64,
  // cleared first; pixels beyond it are cut) and gives its extent. False when the face cannot
  // draw at all.
  virtual bool DrawCharacter(char32_t character, uint8_t* bitmap, int32_t& cx, int32_t& cy) = 0;
  // The file the face was loaded from (for tests and logs).
  virtual std::string_view FilePath() const = 0;
};

}  // namespace vaelmoor
