#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "recording_sprite_image.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "text_test_support.h"

namespace vaelmoor {
namespace {

class TooltipTextTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::WriteTestFont("font.fnt");
    ASSERT_TRUE(r_.SelectFont("font.fnt"));
    test::ByteWriter w;
    test::WriteSpriteHeader(w, "tip", "", 13);
    for (int i = 0; i < 13; ++i) test::WriteSpriteFrame(w, i, {}, {}, 1, 4, 4);
    w.Save("tip.spr");
    ASSERT_TRUE(sprite_.Load(std::u16string(u"tip.spr")));
    r_.SetTooltipSprite(&sprite_);
  }
  const TextQueueEntry& Entry(int i) { return r_.QueueEntry(i); }

  test::ScopedResourcesState services_;
  test::RecordingImages images_;
  test::RecordingTextDevice device_;
  CTextRenderer r_{&device_};
  jSprite sprite_;
};

TEST_F(TooltipTextTest, WordThatCrossesTheWidthStaysAndTheNextStartsALine) {
  r_.SetTooltipWidth(40);  // five glyphs
  r_.AddLineA("abcd efgh ij", 0, 1.0f, 0xFFFFFFFF);
  // "efgh" crosses 40 pixels: it stays on the first line and the break follows its space.
  ASSERT_EQ(r_.QueueCount(), 2);
  EXPECT_EQ(Entry(0).line->text, "abcd efgh ");
  EXPECT_EQ(Entry(0).x, 0);
  EXPECT_EQ(Entry(0).y, 0);
  const int32_t advance = 14 + 14 / 4;
  EXPECT_EQ(Entry(1).line->text, "ij");
  EXPECT_EQ(Entry(1).x, 0);
  EXPECT_EQ(Entry(1).y, advance);
  EXPECT_EQ(r_.penY, 2 * advance);
}

TEST_F(TooltipTextTest, ListOverflowingAtACommaContinuesUnderItsRun) {
  r_.SetTooltipWidth(30);
  r_.AddLineA("ab,cd,ef", 0, 1.0f, 0xFFFFFFFF);
  ASSERT_EQ(r_.QueueCount(), 2);
  EXPECT_EQ(Entry(0).line->text, "ab,cd,");
  EXPECT_EQ(Entry(1).line->text, "ef");
  EXPECT_EQ(Entry(1).x, Entry(0).x);  // under the start of the overflowing run
  EXPECT_EQ(Entry(1).y, 17);
}

TEST_F(TooltipTextTest, LabelLeavesThePenAtItsEndSoTheValueFollowsOnTheRow) {
  r_.SetTooltipWidth(150);
  r_.AddLineAlt(u"Level ", 0x10000, 1.0f, 0xFFB1A7FF);
  r_.AddLineAlt(u"12", 0x10000, 1.0f, 0xFFFFFFFF);
  r_.AddLine(u" +3", 0x10000, 1.0f, 0xFFFFFFFF, true);
  r_.AddLine(u"Next", 0x10000, 1.0f, 0xFFFFFFFF, true);
  ASSERT_EQ(r_.QueueCount(), 4);
  ASSERT_GT(Entry(0).width, 0);
  // Each text of the row starts where the one before ended, on the same line.
  EXPECT_EQ(Entry(0).x, 0);
  EXPECT_EQ(Entry(1).x, Entry(0).width);
  EXPECT_EQ(Entry(2).x, Entry(0).width + Entry(1).width);
  EXPECT_EQ(Entry(1).y, 0);
  EXPECT_EQ(Entry(2).y, 0);
  // The closing line starts the next row at the left.
  EXPECT_EQ(Entry(3).x, 0);
  EXPECT_EQ(Entry(3).y, 14 + 14 / 4);
}

TEST_F(TooltipTextTest, ColourSpanIsItsOwnRunAndItsEndTagIsNotDrawn) {
  r_.SetTooltipWidth(150);
  r_.AddLineA("Gold {0xFFFFD700}1500{END} left", 0, 1.0f, 0x80FFFFFF);
  ASSERT_EQ(r_.QueueCount(), 3);
  EXPECT_EQ(Entry(0).line->text, "Gold ");
  EXPECT_EQ(Entry(0).colour, 0x80FFFFFFu);
  EXPECT_EQ(Entry(1).line->text, "1500");
  EXPECT_EQ(Entry(1).colour, 0x80FFD700u);  // the caller's alpha with the span's colour
  EXPECT_EQ(Entry(2).line->text, " left");
  EXPECT_EQ(Entry(2).colour, 0x80FFFFFFu);
  EXPECT_EQ(Entry(1).x, Entry(0).width);
  EXPECT_EQ(Entry(2).x, Entry(0).width + Entry(1).width);
}

TEST_F(TooltipTextTest, LongWordsWithoutBreaksAreNeverWrapped) {
  r_.SetTooltipWidth(16);
  r_.AddLineA("abcdefghijk", 0, 1.0f, 0xFFFFFFFF);
  ASSERT_EQ(r_.QueueCount(), 1);
  EXPECT_EQ(Entry(0).width, 10 * 8 + 2);
}

TEST_F(TooltipTextTest, ColourSpanTakesTheTagColourAndTheCallersAlpha) {
  r_.AddLineA("a {0x00FF00}bb{END} c", 0, 1.0f, 0x80FFFFFF);
  ASSERT_EQ(r_.QueueCount(), 3);
  EXPECT_EQ(Entry(0).line->text, "a ");
  EXPECT_EQ(Entry(1).line->text, "bb");
  EXPECT_EQ(Entry(1).colour, 0x8000FF00u);
  EXPECT_EQ(Entry(2).colour, 0x80FFFFFFu);
}

TEST_F(TooltipTextTest, BoxKeepsInsideTheScreenAndResetsTheWidth) {
  r_.SetTooltipWidth(-1);
  EXPECT_EQ(r_.tooltipTextWidth, 170);
  r_.AddParagraphA("abcd", 0, 1.0f, 0xFFFFFFFF);
  r_.FlushAsTooltip(1000, 100, false, false, false);  // 1024 wide screen
  EXPECT_EQ(r_.tooltipTextWidth, 220);
  // L + W must end 20 pixels inside the screen: L = 1002 - excess with W = 31.
  EXPECT_EQ(r_.tooltipWidth, 31);
  EXPECT_EQ(r_.tooltipRight, 1024 - 20 + 9);
  EXPECT_EQ(r_.GetTooltipTop(false), 100 - 3 - 5);
  // Background first, stretched in 0xDC000000; the separator 25 below the top.
  ASSERT_FALSE(images_.calls.empty());
  EXPECT_EQ(images_.calls[0].kind, "region");
  EXPECT_EQ(images_.calls[0].colour, 0xDC000000u);
  EXPECT_EQ(images_.calls[1].colour, 0xFF969696u);
  const auto& sep = images_.calls.back();
  EXPECT_EQ(sep.colour, 0xFFFFFFFFu);
  EXPECT_EQ(sep.y, 100 - 3 + 25);
  EXPECT_EQ(r_.QueueCount(), 0);
  EXPECT_FALSE(device_.quads.empty());
}

TEST_F(TooltipTextTest, SecondBoxGoesLeftWithARedBorder) {
  r_.AddLineA("abcd", 0, 1.0f, 0xFFFFFFFF);
  r_.FlushAsTooltip(900, 100, false, false, false);
  images_.calls.clear();
  r_.AddLineA("abcdefgh", 0, 1.0f, 0xFFFFFFFF);
  r_.FlushAsTooltip(950, 100, false, true, false);
  ASSERT_GE(images_.calls.size(), 2u);
  EXPECT_EQ(images_.calls[1].colour, 0xFFC80000u);
  EXPECT_EQ(r_.GetTooltipRight(), 8 * 8 - 1 + 14);
}

// The pre-wrap breaks a line that passes 150 pixels at its last space, so no word is cut; only a
// word wider than the whole width is broken inside.
TEST_F(TooltipTextTest, PreWrapBreaksAtSpacesAndCutsOnlyAWordWiderThanTheWidth) {
  struct Case {
    std::u16string text;
    size_t breaks;
  };
  const Case cases[] = {
      {u"Hold Ctrl to compare with the worn one.", 2},
      {u"Mind the moor after dark, walker.", 1},
      {u"short", 0},
      // The colour tags do not count toward the width.
      {u"{0xFFFF00}Hold Ctrl{END} to compare with the worn one.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    const std::u16string out = r_.PreWrapTooltipText(c.text);
    // Each break took the place of a space: the words are the text's own.
    std::u16string joined = out;
    std::replace(joined.begin(), joined.end(), u'\n', u' ');
    EXPECT_EQ(joined, c.text);
    EXPECT_EQ(static_cast<size_t>(std::count(out.begin(), out.end(), u'\n')), c.breaks);
    if (c.text.find(u'{') != std::u16string::npos) continue;
    size_t start = 0;
    while (start <= out.size()) {
      const size_t end = std::min(out.find(u'\n', start), out.size());
      EXPECT_LE(r_.GetTextWidth(out.substr(start, end - start)), 150);
      start = end + 1;
    }
  }
  // 25 letters without a space: broken once it passes 150 pixels, as before.
  const std::u16string word(25, u'a');
  const std::u16string out = r_.PreWrapTooltipText(word);
  ASSERT_EQ(std::count(out.begin(), out.end(), u'\n'), 1);
  EXPECT_GT(out.find(u'\n'), 17u);
  // After a cut inside a word the next line starts behind the cut: its break goes at its own
  // last space (19 glyphs of 8 pixels pass 150).
  EXPECT_EQ(r_.PreWrapTooltipText(word + u" bbbbbbbbbb cccccccccc dd"),
            std::u16string(19, u'a') + u"\n" + std::u16string(6, u'a') + u" bbbbbbbbbb\n" +
                u"cccccccccc dd");
}

}  // namespace
}  // namespace vaelmoor
