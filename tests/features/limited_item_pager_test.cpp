// The limited-edition window's page strip: stepping the selection and the shown numbers, a jump
// to a page, clicks on the numbers, the digits' places and the release.
#include "features/cash_shop/limited_item_pager.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

using Glyph = LimitedItemPager::Glyph;

// Five numbers are shown at a time, so with seven pages the first shown number stops at 7 - 5 + 1
// = 3. Four steps from page 1 reach page 5; the next four stop at 7 rather than running past the
// end.
TEST(LimitedItemPagerTest, WithSevenPagesTheNumbersFollowTheSelectionUpToTheLastFive) {
  LimitedItemPager pager;
  pager.SetCount(7);
  for (int i = 0; i < 4; ++i) pager.Next();
  EXPECT_EQ(pager.FirstShown(), 3);
  EXPECT_EQ(pager.Selected(), 5);
  for (int i = 0; i < 4; ++i) pager.Next();
  EXPECT_EQ(pager.FirstShown(), 3) << "pages 3 to 7 stay shown";
  EXPECT_EQ(pager.Selected(), 7);
  // Nine steps back are more than the six needed from page 7, which checks the stop at page 1.
  for (int i = 0; i < 9; ++i) pager.Prev();
  EXPECT_EQ(pager.FirstShown(), 1);
  EXPECT_EQ(pager.Selected(), 1);
}

// Three pages fit into the five places, so the first shown number stays 1 and the third Next has
// no effect.
TEST(LimitedItemPagerTest, WithThreePagesOnlyTheSelectionMoves) {
  LimitedItemPager pager;
  pager.SetCount(3);
  pager.Next();
  pager.Next();
  pager.Next();
  EXPECT_EQ(pager.Selected(), 3);
  EXPECT_EQ(pager.FirstShown(), 1);
  pager.Prev();
  EXPECT_EQ(pager.Selected(), 2);
  EXPECT_EQ(pager.FirstShown(), 1);
}

TEST(LimitedItemPagerTest, SelectStepsToAPageInRangeAndIgnoresOthers) {
  LimitedItemPager pager;
  pager.SetCount(7);
  pager.Select(6);
  EXPECT_EQ(pager.Selected(), 6);
  EXPECT_EQ(pager.FirstShown(), 3);
  pager.Select(2);
  EXPECT_EQ(pager.Selected(), 2);
  EXPECT_EQ(pager.FirstShown(), 1);
  for (int32_t page : {0, 8, -3}) {
    pager.Select(page);
    EXPECT_EQ(pager.Selected(), 2) << page;
  }
}

// The numbers stand 17 apart, from 397 to 397 + 4 x 17 = 465. OnClick returns the selected page on
// a hit and 0 on a miss.
TEST(LimitedItemPagerTest, ANumberClickSelectsItsPageWhenItExists) {
  LimitedItemPager pager;
  pager.SetCount(3);
  pager.SetPosition(380, 638);
  const auto& at = pager.NumberPositions();
  EXPECT_EQ(at[0].x, 397);
  EXPECT_EQ(at[4].x, 465);
  EXPECT_EQ(at[2].y, 638);
  EXPECT_EQ(pager.OnClick(at[1].x + 10, at[1].y - 12), 2);
  EXPECT_EQ(pager.Selected(), 2);
  // The fifth place stands for page 5 of 3: the click returns the unchanged selection, 2, rather
  // than 0.
  EXPECT_EQ(pager.OnClick(at[4].x, at[4].y), 2) << "a number past the count is still a hit";
  EXPECT_EQ(pager.Selected(), 2);
  EXPECT_EQ(pager.OnClick(at[0].x - 11, at[0].y), 0);
  EXPECT_EQ(pager.OnClick(at[1].x, at[1].y + 13), 0);
  EXPECT_EQ(pager.OnClick(380, 638), 0) << "an arrow without its sprite is not there";
}

// A single digit sits at the given x; two digits sit at x - 4 and x + 3. A first argument of 1
// adds 10 to each glyph, so 12 gives 11 and 12 instead of 1 and 2.
TEST(LimitedItemPagerTest, TwoDigitNumbersSitEitherSideOfTheirPlace) {
  EXPECT_EQ(LimitedItemPager::NumberGlyphs(0, 100, 12), (std::vector<Glyph>{{1, 96}, {2, 103}}));
  EXPECT_EQ(LimitedItemPager::NumberGlyphs(1, 100, 12), (std::vector<Glyph>{{11, 96}, {12, 103}}));
  EXPECT_EQ(LimitedItemPager::NumberGlyphs(1, 50, 7), (std::vector<Glyph>{{17, 50}}));
  EXPECT_EQ(LimitedItemPager::NumberGlyphs(0, 50, 10), (std::vector<Glyph>{{1, 46}, {0, 53}}));
}

TEST(LimitedItemPagerTest, ReleaseStartsTheStripOverAtPageOne) {
  LimitedItemPager pager;
  pager.SetCount(7);
  pager.Select(7);
  pager.Release();
  EXPECT_EQ(pager.Count(), 1);
  EXPECT_EQ(pager.Selected(), 1);
  EXPECT_EQ(pager.FirstShown(), 1);
  EXPECT_FALSE(pager.Loaded());
  // A second release in a row must be harmless and leave the count at 1.
  pager.Release();
  EXPECT_EQ(pager.Count(), 1);
}

}  // namespace
}  // namespace vaelmoor
