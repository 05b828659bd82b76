// The event choice window's captions and descriptions and the wrapped own texts of many dialogs.
#include "ui/static/choice_window_texts.h"

#include "gui/event_notice_ids.h"
#include "gui/event_page_ids.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"

namespace vaelmoor::test {
namespace {

// The window stands at (100, 50) and most controls here at (10, 20) inside it, so a control's
// screen corner is (110, 70); expected places below are offsets from that corner.
class ChoiceWindowTextsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    choice_ = &Dialog(kEventChoiceDialogId, 100, 50, 260, 300);
  }
  CGUIDialog* choice_ = nullptr;
  // An id in the first list gets the text T plus its number, such as T1010076. The second list
  // gives an id a text of its own, needed here for the percent sign and the length.
  StringTableFixture texts_{{1010076, 1012001, 1120004, 1140262, 1015139},
                            {{1042011, "a red text with 100% that runs long"}}};
};

TEST_F(ChoiceWindowTextsTest, EachCaptionTakesItsTextPlaceAndColourFromItsForm) {
  const struct {
    uint32_t id;
    const char* text;
    int32_t dx;
    int32_t dy;
    uint32_t colour;
  } cases[] = {{kEventPageTitle, "T1010076", -2, 2, 0xFF00FF00u},
               {kEventPageALabel1, "T1012001", 0, 2, 0xFF00FF00u},
               {kEventPageHInfoLine, "T1120004", 0, 2, 0xFFFFFFFFu},
               {kGuidePocketAText, "T1140262", 0, -4, 0xFFFFFFFFu},
               {kEvent2Title, "T1015139", -2, 2, 0xFF00FF00u}};
  for (const auto& c : cases) {
    // Texts() reports everything queued so far, so each round clears first; otherwise the size
    // check of 1 would fail from the second form on.
    ClearDrawn();
    Draw(Static(*choice_, c.id, 10, 20, nullptr));
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << c.id;
    EXPECT_EQ(drawn[0].text, c.text) << c.id;
    EXPECT_EQ(drawn[0].x, 110 + c.dx) << c.id;
    EXPECT_EQ(drawn[0].y, 70 + c.dy) << c.id;
    EXPECT_EQ(drawn[0].colour, c.colour) << c.id;
  }
}

TEST_F(ChoiceWindowTextsTest, ARedDescriptionWrapsAt148PixelsWithItsPercentShown) {
  // The text is 35 glyphs of 8 pixels, 280 in all, while a 148-pixel line has room for 18 glyphs.
  Draw(Static(*choice_, kEventPageShortageLine, 10, 20, nullptr));
  const auto drawn = Texts();
  // 8-pixel glyphs: 35 characters need more than one 148-pixel line.
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].colour, 0xFFFF0000u);
  EXPECT_EQ(drawn[1].y - drawn[0].y, 16);
  // The wrap decides which line holds the percent, so the lines are joined before the search.
  std::string all;
  for (const QueuedText& t : drawn) all += t.text;
  EXPECT_NE(all.find("100%"), std::string::npos);
}

TEST_F(ChoiceWindowTextsTest, TheItemSlotLayoutsOwnCaptionsStandInRows) {
  for (uint32_t id : {kMissionRewardTierCaption1, kMissionRewardTierCaption4}) {
    ClearDrawn();
    CGUIStatic& caption = Static(*choice_, id, 10, 20, nullptr);
    caption.SetTextNoResize(u"pick");
    Draw(caption);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << id;
    EXPECT_EQ(drawn[0].x, 110 + 25);
    // A row is 25 pixels high and counted from the first caption's id: that one stands at y 97,
    // the id after it would stand at 122.
    EXPECT_EQ(drawn[0].y, 70 + 27 + 25 * static_cast<int32_t>(id - kMissionRewardTierCaption1));
  }
  ClearDrawn();
  CGUIStatic& small = Static(*choice_, kMissionRewardTokenCount, 10, 20, nullptr);
  small.SetTextNoResize(u"x");
  Draw(small);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_FLOAT_EQ(Texts()[0].scale, 0.54f);
}

TEST_F(ChoiceWindowTextsTest, AWrappedOwnTextDrawsNothingEmptyAndWrapsToTheControl) {
  CGUIStatic& own = Static(Dialog(kEnchantInitDialogId, 0, 0, 300, 200), kEnchantInitExplanation,
                           30, 40, nullptr);
  own.SetSize(60, 30);
  // The first draw, with no text set, must queue nothing. That also lets the second draw be read
  // without a clear in between.
  Draw(own);
  EXPECT_TRUE(Texts().empty());
  own.SetTextNoResize(u"one two three four");
  Draw(own);
  const auto drawn = Texts();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].y, 40 - 2);
  // The 18 characters need 144 pixels in a control 60 wide, hence several lines. They stand 15
  // apart here, against 16 for the red description.
  EXPECT_EQ(drawn[1].y - drawn[0].y, 15);
}

}  // namespace
}  // namespace vaelmoor::test
