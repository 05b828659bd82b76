/*
 * Turns a face name, character set, weight and height into an open FreeType face and draws single
 * characters from it as coverage bitmaps. Open first has fontconfig pick a font file, then hands
 * its path and the face index inside it to Init, which derives a pixel size from the face's
 * metrics. Init leaves behind the cell height and baseline that later DrawCharacter calls use to
 * report extents and place glyphs. A failure at either step gives a null face, and the destructor
 * releases whatever was opened by then.
 */
#include "platform/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace vaelmoor {

namespace {

// The fontconfig language that stands for a GDI character set, so the nearest face covers it.
const char* CharsetLanguage(uint8_t charset) {
  switch (charset) {
    case 129:
      return "ko";
    case 134:
      return "zh-cn";
    case 136:
      return "zh-tw";
    case 222:
      return "th";
    case 163:
      return "vi";
    case 128:
      return "ja";
    default:
      return nullptr;
  }
}

// Returns an empty string when no file is found. The index tells which face to load from a file
// that holds several.
std::string FindFaceFile(std::string_view name, uint8_t charset, int32_t weight, int& index) {
  std::string found;
  if (!FcInit()) return found;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return found;
  const std::string family(name);
  // An empty name is left out, so the match rests on language, weight and the scalable flag.
  if (!family.empty()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  if (const char* language = CharsetLanguage(charset)) {
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
  }
  FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 700 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must run before FcFontMatch: they apply the configured aliases and fill in
  // defaults the matcher relies on.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      // The string belongs to the match pattern, so it is copied before that pattern is destroyed.
      found = reinterpret_cast<const char*>(file);
    }
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

class FreeTypeFace : public FontFace {
 public:
  // The face goes first, because closing the library also frees the faces that belong to it.
  ~FreeTypeFace() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

  bool Init(const std::string& path, int index, int32_t height) {
    path_ = path;
    if (FT_Init_FreeType(&library_) != 0) return false;
    if (FT_New_Face(library_, path.c_str(), index, &face_) != 0) return false;
    // GDI sizes a positive height as the cell: the Windows ascent plus descent of the face.
    int32_t cellUnits = 0, ascentUnits = 0;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        os2 && os2->usWinAscent + os2->usWinDescent > 0) {
      cellUnits = os2->usWinAscent + os2->usWinDescent;
      ascentUnits = os2->usWinAscent;
    } else {
      cellUnits = face_->ascender - face_->descender;
      ascentUnits = face_->ascender;
    }
    if (cellUnits <= 0 || face_->units_per_EM == 0) return false;
    // A negative height is an em size and is converted to a cell; a positive one is the cell
    // already. With height 20, 2048 units per em and a Windows ascent of 1900 in a cell of 2400,
    // the em is 20 * 2048 / 2400 = 17.07, set as 17 pixels, and the ascent below is 1900 * 20 /
    // 2400 = 15.83, kept as 16.
    const int32_t cell = height < 0 ? -height * cellUnits / face_->units_per_EM : height;
    const double em = static_cast<double>(cell) * face_->units_per_EM / cellUnits;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(std::max(1.0, std::round(em)))) != 0) {
      return false;
    }
    cellHeight_ = std::max(1, cell);
    ascent_ =
        static_cast<int32_t>(std::lround(static_cast<double>(ascentUnits) * cell / cellUnits));
    return true;
  }

  bool DrawCharacter(char32_t character, uint8_t* bitmap, int32_t& cx, int32_t& cy) override {
    std::memset(bitmap, 0, kBitmapSize * kBitmapSize);
    cx = 0;
    cy = cellHeight_;
    if (!face_) return false;
    // A character the face lacks gives index 0, the face's missing-glyph shape, which is then
    // drawn like any other.
    const FT_UInt glyph = FT_Get_Char_Index(face_, character);
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) != 0) return true;  // nothing to draw
    // The advance is in 1/64 pixel, so adding 32 before the shift rounds to the nearest pixel: 650
    // becomes 682 >> 6 = 10.
    cx = static_cast<int32_t>((face_->glyph->advance.x + 32) >> 6);
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return true;
    const FT_Bitmap& b = face_->glyph->bitmap;
    const int32_t left = face_->glyph->bitmap_left;
    // bitmap_top counts upwards from the baseline while rows run downwards: an ascent of 16 and a
    // top of 12 start the glyph at row 4.
    const int32_t top = ascent_ - face_->glyph->bitmap_top;
    for (uint32_t row = 0; row < b.rows; ++row) {
      const int32_t y = top + static_cast<int32_t>(row);
      if (y < 0 || y >= kBitmapSize) continue;
      for (uint32_t column = 0; column < b.width; ++column) {
        const int32_t x = left + static_cast<int32_t>(column);
        if (x < 0 || x >= kBitmapSize) continue;
        bitmap[y * kBitmapSize + x] = b.buffer[row * b.pitch + column];
      }
    }
    return true;
  }

  std::string_view FilePath() const override { return path_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  std::string path_;
  int32_t cellHeight_ = 0;
  int32_t ascent_ = 0;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(std::string_view faceName, uint8_t charset, int32_t height,
                                         int32_t weight) {
  int index = 0;
  const std::string path = FindFaceFile(faceName, charset, weight, index);
  if (path.empty()) return nullptr;
  auto face = std::make_unique<FreeTypeFace>();
  if (!face->Init(path, index, height)) return nullptr;
  return face;
}

}  // namespace vaelmoor
