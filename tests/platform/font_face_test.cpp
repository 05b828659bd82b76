/*
 * Opens faces by name and checks the cell size, the pixels drawn and the fallback for an unknown
 * name.
 */
#include "platform/font_face.h"

#include <gtest/gtest.h>

#include <vector>

namespace vaelmoor {
namespace {

// Needs an installed face (fonts-dejavu-core); sizes follow GDI's cell-height rule.
TEST(FontFaceTest, CellHeightAndGlyphCoverage) {
  auto face = FontFace::Open("DejaVu Sans", 0, 20, 400);
  ASSERT_NE(face, nullptr);
  // The 0xEE fill makes any pixel that DrawCharacter fails to clear show up as nonzero.
  std::vector<uint8_t> bitmap(FontFace::kBitmapSize * FontFace::kBitmapSize, 0xEE);
  int32_t cx = 0, cy = 0;
  ASSERT_TRUE(face->DrawCharacter(U'H', bitmap.data(), cx, cy));
  EXPECT_EQ(cy, 20);
  EXPECT_GT(cx, 8);
  EXPECT_LT(cx, 20);
  int covered = 0;
  for (int y = 0; y < FontFace::kBitmapSize; ++y)
    for (int x = 0; x < FontFace::kBitmapSize; ++x) {
      const uint8_t v = bitmap[y * FontFace::kBitmapSize + x];
      if (v != 0) ++covered;
      // Ink may run up to two columns past the advance cx, but never below the cell height.
      if (x >= cx + 2 || y >= cy) {
        EXPECT_EQ(v, 0) << x << "," << y;  // cleared, inside the cell
      }
    }
  EXPECT_GT(covered, 20);
  // The bitmap still holds the H, so an all-zero result proves that a blank glyph clears it too.
  ASSERT_TRUE(face->DrawCharacter(U' ', bitmap.data(), cx, cy));
  EXPECT_GT(cx, 0);
  for (uint8_t v : bitmap) ASSERT_EQ(v, 0);
}

TEST(FontFaceTest, UnknownNameFallsBackToTheNearestFace) {
  auto face = FontFace::Open("NoSuchFaceAnywhere", 129, 10, 400);
  ASSERT_NE(face, nullptr);
  EXPECT_FALSE(face->FilePath().empty());
}

}  // namespace
}  // namespace vaelmoor
