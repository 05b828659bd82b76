// Text on the 2D display's back surface: markup colours, dropped braces, ranges, outlines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "device/ddraw_display.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kRed = 0x000000FF;  // COLORREF: red in the low byte

// Gives each test its own 240 x 40, 16-bit display. Most checks compare whole surfaces, so a shift
// of one pixel fails as surely as a wrong colour.
class DDrawTextTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(display_.Create(nullptr, 240, 40, 16, 0), 0); }
  // Clears the back surface, draws at height 16 and weight 400, and returns a copy of the pixels,
  // so a result outlives the next draw. The ink is red; 0x00FF0000 is a COLORREF too, so outlines
  // are blue. The defaults start = end = 0 draw the whole text.
  std::vector<uint16_t> Draw(std::u16string_view text, int32_t start = 0, int32_t end = 0,
                             int32_t fixed = 0, int32_t outline = 0, int32_t x = 4) {
    display_.FillSurface(display_.back(), 0);
    display_.DrawMarkupTextW(x, 4, text, 16, kRed, 0x00FF0000, outline, 400, 0, start, end, fixed);
    return display_.back()->pixels;
  }
  // Zero counts as untouched surface, so text drawn in black looks the same here as no text.
  static std::set<uint16_t> Colours(const std::vector<uint16_t>& pixels) {
    std::set<uint16_t> out(pixels.begin(), pixels.end());
    out.erase(0);
    return out;
  }
  CDDrawDisplay display_;
};

TEST_F(DDrawTextTest, AColourTagColoursItsTextUntilEnd) {
  // Tag digits run alpha, red, green, blue, unlike the COLORREF arguments, which keep red in the
  // low byte: FF, 00, FF, 00 is green.
  const auto green = Draw(u"{0xFF00FF00}green{END}");
  ASSERT_FALSE(Colours(green).empty()) << "no face drew any pixel";
  EXPECT_EQ(Colours(green), std::set<uint16_t>{display_.PackColor(0, 255, 0)});
  // With fixed = 1 the tag is still taken out of the text but its colour is ignored, leaving the
  // red passed in.
  EXPECT_EQ(Colours(Draw(u"{0xFF00FF00}green{END}", 0, 0, 1)),
            std::set<uint16_t>{display_.PackColor(255, 0, 0)});
  // Six digits: 00 alpha, FF red, 00 green, no blue.
  EXPECT_EQ(Colours(Draw(u"{0x00FF00}x{END}")), std::set<uint16_t>{display_.PackColor(255, 0, 0)});
  // No "0x": black, which is nothing on the black surface.
  EXPECT_TRUE(Colours(Draw(u"{red}x{END}")).empty());
  // Text before an {END} that follows no colour tag is white; after it, the text colour.
  EXPECT_EQ(Colours(Draw(u"a{END}b")),
            (std::set<uint16_t>{display_.PackColor(255, 255, 255), display_.PackColor(255, 0, 0)}));
  // The same pixels as the plain word, in its place.
  const auto plain = Draw(u"green");
  // The loop indexes both vectors by one counter, so unequal sizes must stop the test first.
  ASSERT_EQ(plain.size(), green.size());
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(plain[i] != 0, green[i] != 0) << i;
}

TEST_F(DDrawTextTest, AnUnclosedBraceIsDroppedAndRangesPickCharacters) {
  EXPECT_EQ(Draw(u"a{b"), Draw(u"ab"));
  // The end is exclusive: 2 to 5 takes indices 2, 3 and 4. They start at x itself, with no gap for
  // the skipped "ab".
  EXPECT_EQ(Draw(u"abcdefg", 2, 5), Draw(u"cde"));
  // An end equal to the start sets no limit, so 3, 3 runs to the last character. An end below the
  // start, as in 5, 2, selects nothing.
  EXPECT_EQ(Draw(u"abcdefg", 3, 3), Draw(u"defg"));
  EXPECT_TRUE(Colours(Draw(u"abcdefg", 5, 2)).empty());
  EXPECT_TRUE(Colours(Draw(u"abc", 0, 0, 0, 0, -1)).empty()) << "x = -1 draws nothing";
}

TEST_F(DDrawTextTest, OutlinesAndNumbersDrawTheirCopies) {
  // Both colours must survive: the blue copies may not cover the red face.
  const auto outlined = Colours(Draw(u"W", 0, 0, 0, 3));
  EXPECT_EQ(outlined,
            (std::set<uint16_t>{display_.PackColor(255, 0, 0), display_.PackColor(0, 0, 255)}));
  // Twelve asks for more than the eight offsets: the same as eight.
  EXPECT_EQ(Draw(u"W", 0, 0, 0, 12), Draw(u"W", 0, 0, 0, 8));
  const auto digits = Draw(u"07");
  display_.FillSurface(display_.back(), 0);
  // A single digit is padded to two, so 7 must match "07".
  display_.DrawNumber2(4, 4, 7, 16, kRed, 0, 0, 400);
  EXPECT_EQ(display_.back()->pixels, digits);
  const auto fraction = Draw(u"3/10");
  display_.FillSurface(display_.back(), 0);
  display_.DrawFraction(4, 4, 3, 10, 16, kRed, 0, 0, 400);
  EXPECT_EQ(display_.back()->pixels, fraction);
  EXPECT_GT(CDDrawDisplay::GetTextWidthW(u"3/10", 16, 400), 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(DDrawTextTest, ATextBoxKeysOnlyItsGlyphsOntoTheBackSurfaceInsideTheBox) {
  // A nonzero fill tells pixels left alone from black ones, which a cleared surface could not.
  display_.FillSurface(display_.back(), 0x1111);
  display_.DrawTextBox(10, 2, 20, 30, 10, 2, 16, 400, kRed, u"WWWW");
  const uint16_t red = display_.PackColor(255, 0, 0);
  int glyph = 0;
  for (int32_t y = 0; y < display_.back()->height; ++y)
    for (int32_t x = 0; x < display_.back()->width; ++x) {
      const uint16_t p = display_.back()->Row(y)[x];
      // The box starts at 10, 2 and is 20 wide and 30 high, so columns 10 to 29 and rows 2 to 31
      // are inside.
      const bool inside = x >= 10 && x < 30 && y >= 2 && y < 32;
      if (p == red) {
        ++glyph;
        EXPECT_TRUE(inside) << x << "," << y;
      } else {
        EXPECT_EQ(p, 0x1111) << x << "," << y;  // the black background is keyed away
      }
    }
  // Without this, a call that drew nothing would pass the loop.
  EXPECT_GT(glyph, 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

class DDrawNarrowTextTest : public DDrawTextTest {
 protected:
  // ClientCodePage is global, so the old value is kept for TearDown to put back; otherwise later
  // tests would convert narrow text as Korean, code page 949.
  void SetUp() override {
    DDrawTextTest::SetUp();
    saved_ = ClientCodePage;
    ClientCodePage = 949;
  }
  void TearDown() override { ClientCodePage = saved_; }
  uint32_t saved_ = 0;
};

TEST_F(DDrawNarrowTextTest, NarrowAlignedFormsDrawAsTheWideOnes) {
  using DrawW =
      void (CDDrawDisplay::*)(int32_t, int32_t, std::u16string_view, int32_t, uint32_t, uint32_t,
                              int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
  // Takes the wide method as a member pointer so that the left and centred forms run with
  // identical arguments.
  const auto drawW = [&](DrawW f, std::u16string_view text) {
    display_.FillSurface(display_.back(), 0);
    (display_.*f)(120, 4, text, 16, kRed, 0x00FF0000, 1, 400, 0, 0, 0, 0);
    return display_.back()->pixels;
  };
  display_.FillSurface(display_.back(), 0);
  display_.DrawMarkupTextCenteredA(120, 4, "a{0xFF00FF00}bc{END}", 16, kRed, 0x00FF0000, 1, 400, 0,
                                   0, 0, 0);
  const auto centred = display_.back()->pixels;
  EXPECT_EQ(centred, drawW(&CDDrawDisplay::DrawMarkupTextCenteredW, u"a{0xFF00FF00}bc{END}"));
  // Guards the equality above, which would also hold if both centred forms ignored centring.
  EXPECT_NE(centred, drawW(&CDDrawDisplay::DrawMarkupTextW, u"a{0xFF00FF00}bc{END}"))
      << "centring moved nothing";

  display_.FillSurface(display_.back(), 0);
  // The range must be applied before the width is measured: "cde" alone has to end at x, not where
  // it would fall within "abcdefg".
  display_.DrawMarkupTextRightA(120, 4, "abcdefg", 16, kRed, 0x00FF0000, 1, 400, 0, 2, 5);
  const auto right = display_.back()->pixels;
  display_.FillSurface(display_.back(), 0);
  display_.DrawMarkupTextRightW(120, 4, u"cde", 16, kRed, 0x00FF0000, 1, 400, 0, 0, 0);
  EXPECT_EQ(right, display_.back()->pixels);
  // Left of x: the right form ends at x.
  bool beyond = false;
  // The scan starts at 122, leaving columns 120 and 121 unchecked beside the anchor at 120.
  for (int32_t y = 0; y < display_.back()->height; ++y)
    for (int32_t x = 122; x < display_.back()->width; ++x)
      beyond |= display_.back()->Row(y)[x] != 0;
  EXPECT_FALSE(beyond);
}

TEST_F(DDrawNarrowTextTest, TimeDrawsThePrimesOfTheCodePage) {
  display_.DrawTime3(4, 4, 1, 2, 3, 16, kRed, 0, 0, 400);
  const auto time = display_.back()->pixels;
  // Fields are padded to 2, 2 and 4 digits: 1, 2, 3 gives 01, 02 and 0003, with a single prime
  // after the first and a double prime after the second.
  EXPECT_EQ(time, Draw(u"01\u2032 02\u2033 0003"));
  // Shows that the primes leave pixels; were they dropped on both sides, the check above would
  // still pass.
  EXPECT_NE(time, Draw(u"01 02 0003"));
}

TEST_F(DDrawNarrowTextTest, NarrowWidthMeasuresTheConvertedTextUpTo255Characters) {
  EXPECT_EQ(CDDrawDisplay::GetTextWidthA("abc", 16, 400),
            CDDrawDisplay::GetTextWidthW(u"abc", 16, 400));
  // Rules out two widths that agree only because both are zero.
  EXPECT_GT(CDDrawDisplay::GetTextWidthA("abc", 16, 400), 0);
  // Two bytes, one character.
  EXPECT_EQ(CDDrawDisplay::GetTextWidthA("\xA1\xC7", 16, 400),
            CDDrawDisplay::GetTextWidthW(u"\u2032", 16, 400));
  // The narrow call gets 300 letters and the wide one exactly 255, so equal widths show that the
  // last 45 are not measured.
  EXPECT_EQ(CDDrawDisplay::GetTextWidthA(std::string(300, 'W'), 16, 400),
            CDDrawDisplay::GetTextWidthW(std::u16string(255, u'W'), 16, 400));
}

}  // namespace
}  // namespace vaelmoor
