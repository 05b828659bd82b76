/*
 * Writes small font files byte by byte and checks how jFont loads, looks up and unpacks them, and
 * how it draws glyphs from a system face instead. A file is a glyph count, a 32-bit field and the
 * number of grey levels, then for each glyph a code, width, height and packed pixels. Lookups need
 * the glyphs in code order, since a missing code takes the next higher one.
 */
#include "resources/font.h"

#include <gtest/gtest.h>

#include "core/code_page_fonts.h"
#include "support/scratch_dir.h"
#include "text_test_support.h"

namespace vaelmoor {
namespace {

using test::ByteWriter;

class FontTest : public test::ScratchDirTest {
 protected:
  test::ScopedResourcesState services_;
};

// Four levels take 2 bits a pixel and sixteen take 4, and only the whole glyph is rounded up to
// bytes, not each row: 35 pixels are 70 bits, so 9 bytes, or 140 bits, so 18.
TEST_F(FontTest, PackedSizesFollowTheGreyLevels) {
  EXPECT_EQ(PackedGlyphBytes(5, 7, 4), 9u);
  EXPECT_EQ(PackedGlyphBytes(5, 7, 16), 18u);
  EXPECT_EQ(PackedGlyphBytes(0, 7, 4), 0u);
}

TEST_F(FontTest, LoadsGlyphsUnpacksLevelsAndFindsTheNextHigherCode) {
  ByteWriter w;
  w.U16(3).U32(0).U8(4);
  // Pixels are packed from the low bits up: 0xE4 is 11 10 01 00 in binary, read from the right as
  // 0, 1, 2, 3.
  w.U16('A').U8(5).U8(7).Bytes({0xE4, 0, 0, 0, 0, 0, 0, 0, 0x00});  // pixels 0..3: 0,1,2,3
  w.U16('C').U8(3).U8(9).Fill(0, PackedGlyphBytes(3, 9, 4));        // the tallest
  w.U16('E').U8(0).U8(0);
  w.Save("f.fnt");
  jFont font;
  ASSERT_TRUE(font.LoadFontFile("f.fnt"));
  EXPECT_EQ(font.GetHeight(), 9);
  EXPECT_EQ(font.levels, 4);
  EXPECT_EQ(font.GetGlyphWidth('A'), 5);
  EXPECT_EQ(font.GetGlyphWidth('B'), 3);  // missing: the next higher glyph
  EXPECT_EQ(font.GetGlyphWidth('E'), 0);
  // The buffer has room for two rows of 8, fewer than the glyph's seven, so the limits passed
  // below must match it.
  uint8_t pixels[2 * 8] = {};
  EXPECT_EQ(font.UnpackGlyph(pixels, 8, 'A', 8, 2), 5);
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[1], 1);
  EXPECT_EQ(pixels[2], 2);
  EXPECT_EQ(pixels[3], 3);
  jFont empty;
  // A font without glyphs answers -1, which keeps it apart from a real glyph of width 0 such as
  // 'E' above.
  EXPECT_EQ(empty.GetGlyphWidth('A'), -1);
}

// Widths asked for before a font is loaded again are those of the font now loaded, also when it
// has as many glyphs as the one before.
TEST_F(FontTest, AFontLoadedAgainAnswersWithItsOwnWidths) {
  for (uint8_t width : {4, 9}) {
    ByteWriter w;
    w.U16(2).U32(0).U8(4);
    w.U16('A').U8(width).U8(1).Fill(0, PackedGlyphBytes(width, 1, 4));
    w.U16(0x8140).U8(width + 1).U8(1).Fill(0, PackedGlyphBytes(width + 1, 1, 4));
    w.Save("f" + std::to_string(width) + ".fnt");
  }
  jFont font;
  ASSERT_TRUE(font.LoadFontFile("f4.fnt"));
  EXPECT_EQ(font.GetGlyphWidth('A'), 4);
  // Asked twice so that a remembered width, if there is one, is in use before the next load.
  EXPECT_EQ(font.GetGlyphWidth('A'), 4);
  EXPECT_EQ(font.GetGlyphWidth(0x8140), 5);
  ASSERT_TRUE(font.LoadFontFile("f9.fnt"));
  EXPECT_EQ(font.GetGlyphWidth('A'), 9);
  EXPECT_EQ(font.GetGlyphWidth(0x8140), 10);
}

// The first file is complete apart from its level count of 8, so that alone gets it refused. The
// second holds all 8 bytes of 'A' but ends after the width of 'B'; the glyph already read must not
// stay in the font.
TEST_F(FontTest, MalformedFilesAreRefused) {
  ByteWriter badLevels;
  badLevels.U16(1).U32(0).U8(8).U16('A').U8(1).U8(1).U8(0);
  badLevels.Save("levels.fnt");
  ByteWriter truncated;
  truncated.U16(2).U32(0).U8(16).U16('A').U8(4).U8(4).Fill(0, 8).U16('B').U8(4);
  truncated.Save("short.fnt");
  for (const char* path : {"levels.fnt", "short.fnt", "missing.fnt"}) {
    jFont font;
    EXPECT_FALSE(font.LoadFontFile(path)) << path;
    EXPECT_TRUE(font.glyphs.empty());
  }
}

TEST_F(FontTest, SystemFaceRasterisesOnDemandAndRaisesTheHeight) {
  // The area draws with system faces: font slot 0's file stands for DejaVu Sans at 20.
  struct RestoreFonts {
    // Restoring in a destructor also covers a failed ASSERT, which leaves the test early. The
    // members copy the globals when the object is made, so it must come before the first change.
    ~RestoreFonts() {
      FontFiles = files;
      FontFaceNames = faces;
      FontSizes = sizes;
      UseSystemFonts = use_system;
      ClientCharset = charset;
    }
    decltype(FontFiles) files = FontFiles;
    decltype(FontFaceNames) faces = FontFaceNames;
    decltype(FontSizes) sizes = FontSizes;
    uint8_t use_system = UseSystemFonts, charset = ClientCharset;
  } restore;
  // Fills the slot with zeros first and copies at most size - 1 characters, so the text always
  // ends in a zero.
  auto set = [](FontNameSlot& slot, std::string_view text) {
    slot.fill('\0');
    text.copy(slot.data(), slot.size() - 1);
  };
  set(FontFiles[0], "Image/Font/QWFONT1.fnt");  // matched without case
  set(FontFaceNames[0], "DejaVu Sans");
  FontSizes[0] = 20;
  UseSystemFonts = 1;
  ClientCharset = 129;
  jFont font;
  ASSERT_TRUE(font.LoadFontFile("Image/Font/qwfont1.fnt"));
  ASSERT_TRUE(font.IsGdiFont());
  EXPECT_EQ(font.levels, 16);
  EXPECT_TRUE(font.glyphs.empty());
  const int32_t w = font.GetGlyphWidth('W');
  EXPECT_GT(w, 5);
  EXPECT_EQ(font.glyphs.size(), 1u);
  // A repeated 'W' adds no glyph. 'A' is added after it but sorts to the front.
  font.GetGlyphWidth('W');
  font.GetGlyphWidth('A');
  EXPECT_EQ(font.glyphs.size(), 2u);  // once per code, kept sorted
  EXPECT_EQ(font.glyphs[0]->code, 'A');
  EXPECT_GE(font.GetHeight(), 20);
  // A path that is no slot is still read as a file.
  jFont other;
  EXPECT_FALSE(other.LoadFontFile("Image/Font/other.fnt"));
}

}  // namespace
}  // namespace vaelmoor
