// The parcel service's fee, sender, money and sent time with its mark; the personal shop's money
// figure and title; the skill points.
#include "ui/static/parcel_shop_skill_texts.h"
#include "gui/personal_shop_ids.h"

#include <cstring>

#include "core/code_page_fonts.h"
#include "field/field_state.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "platform/clock.h"
#include "resources/ui_sprite_loaders.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor::test {
namespace {

// Checks text controls that format a value at the moment they are drawn: the parcel service's fee
// and the selected parcel's sender, money and sent time, the personal shop's money and the skill
// points. Parcels are written as raw entries into the global ParcelList and chosen through the
// global page state, and the shop's money is read from its control's own text. DrawnTexts clears
// the log before it draws, so it returns the texts of that one draw. The code page, the list and
// the page state are put back in TearDown.
class ParcelShopSkillTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    code_page_ = ClientCodePage;
    ClientCodePage = 1252;
    ParcelList.fill(0);
    parcel_ = &Dialog(kParcelServiceDialogId, 100, 50, 400, 400);
    // Twelve cells in two rows of six, 40 pixels apart. Index 7 is column 1, row 1 and lies at
    // (80, 140) in the dialog.
    for (int32_t i = 0; i < 12; ++i) {
      CGUISlot* slot = nullptr;
      ASSERT_TRUE(parcel_->AddSlot(kParcelFirstReceivedCell + static_cast<uint32_t>(i),
                                   40 + 40 * (i % 6), 100 + 40 * (i / 6), 0, 34, 34, 0, &slot));
    }
    CGUISlot* send = nullptr;
    ASSERT_TRUE(parcel_->AddSlot(kParcelPetCell, 10, 10, 0, 34, 34, 0, &send));
  }
  void TearDown() override {
    ParcelList.fill(0);
    GetParcelPageState() = {};
    ClientCodePage = code_page_;
    StaticTest::TearDown();
  }
  void PutParcel(int32_t index, const char* sender, int64_t money, int32_t sent) {
    ParcelEntry e{};
    std::strncpy(e.senderName, sender, sizeof e.senderName);
    e.money = money;
    e.sentTime = sent;
    // The entries follow a 12-byte head and lie back to back. PutParcel checks no range, so the
    // index must stay within the list.
    std::memcpy(ParcelList.data() + 12 + sizeof e * static_cast<size_t>(index), &e, sizeof e);
  }
  void Select(int32_t index) {
    // The index is kept in 16 bits, and the default page state that TearDown restores has no
    // parcel selected.
    GetParcelPageState().SelectedParcelIndex = static_cast<int16_t>(index);
  }
  std::vector<std::string> DrawnTexts(CGUIStatic& s) {
    ClearDrawn();
    Draw(s);
    return TextStrings();
  }
  CGUIDialog* parcel_ = nullptr;
  uint32_t code_page_ = 0;
  StringTableFixture strings_{{}, {{1074007, "%d-%d-%d %d:%d"}}};
};

TEST_F(ParcelShopSkillTest, TheFeeFollowsTheSendSlotsItem) {
  CGUIStatic& fee = Static(*parcel_, kParcelPetText, 0, 0, nullptr);
  EXPECT_TRUE(DrawnTexts(fee).empty());
  // The last two numbers are the pocket and the slot, the same pair that ItemAt(1, 2) looks up
  // below.
  parcel_->GetSlot(kParcelPetCell)->SetContent(1, 1, 2);
  EXPECT_EQ(DrawnTexts(fee), (std::vector<std::string>{"5,000,000"}));
  ItemData* item = Own().ItemAt(1, 2);
  ASSERT_NE(item, nullptr);
  // The slot is not filled again: the fee is worked out from the item on each draw and falls from
  // 5,000,000 to 500,000.
  item->ByteA = 1;
  EXPECT_EQ(DrawnTexts(fee), (std::vector<std::string>{"500,000"}));
}

TEST_F(ParcelShopSkillTest, WithoutASelectedParcelTheTextsStayAsTheyWere) {
  CGUIStatic& sender = Static(*parcel_, kParcelReceivedText1, 0, 0, nullptr);
  CGUIStatic& money = Static(*parcel_, kParcelReceivedText2, 0, 0, nullptr);
  CGUIStatic& sent = Static(*parcel_, kParcelReceivedText3, 0, 0, nullptr);
  for (CGUIStatic* s : {&sender, &money, &sent}) {
    // The old text shows two things: it is neither overwritten nor drawn while no parcel is
    // selected.
    s->SetTextNoResize(u"old");
    EXPECT_TRUE(DrawnTexts(*s).empty());
    EXPECT_EQ(std::u16string(s->text), u"old");
  }
  // An index past the list's end draws nothing either.
  Select(12);
  for (CGUIStatic* s : {&sender, &money, &sent}) EXPECT_TRUE(DrawnTexts(*s).empty());
}

TEST_F(ParcelShopSkillTest, TheSelectedParcelShowsItsSenderMoneyAndTimeWithTheMark) {
  jSprite& mark = SpriteSlot(727);
  MakeSprite(mark, {{10, 10}}, &calls_, &releases_);
  // A fixed clock keeps the picture independent of the time at which the test runs.
  SetTestClock(0, LocalTime{});
  // 31 days, 5 hours and 7 minutes after the start of 1970, which is 1 February 1970, 05:07 in
  // UTC.
  PutParcel(7, "Mira", 1234567, 3600 * 24 * 31 + 3600 * 5 + 60 * 7);
  Select(7);
  CGUIStatic& sender = Static(*parcel_, kParcelReceivedText1, 0, 0, nullptr);
  EXPECT_EQ(DrawnTexts(sender), (std::vector<std::string>{"Mira"}));
  EXPECT_EQ(std::u16string(sender.text), u"Mira");
  // The sender's control draws the mark too. It has to be read before the next DrawnTexts call,
  // which clears the log.
  const auto marks = DrawsOf(mark);
  ASSERT_EQ(marks.size(), 1u);
  // Slot 15320 lies at (40 + 40, 140); index 7 moves the mark 1 px left and 1 px up.
  EXPECT_EQ(marks[0].second.x, 100 + 80 - 1 - 6);
  // The mark's corner comes to (173, 182).
  EXPECT_EQ(marks[0].second.y, 50 + 140 - 1 - 7);
  EXPECT_EQ(DrawnTexts(Static(*parcel_, kParcelReceivedText2, 0, 0, nullptr)),
            (std::vector<std::string>{"1,234,567"}));
  // The expected text goes through the same local-time conversion, so the test holds in any time
  // zone.
  const LocalTime t = LocalTimeFromUnix(3600 * 24 * 31 + 3600 * 5 + 60 * 7);
  const std::string when = std::to_string(t.year) + "-" + std::to_string(t.month) + "-" +
                           std::to_string(t.day) + " " + std::to_string(t.hour) + ":" +
                           std::to_string(t.minute);
  EXPECT_EQ(DrawnTexts(Static(*parcel_, kParcelReceivedText3, 0, 0, nullptr)),
            (std::vector<std::string>{when}));
  ClearTestClock();
}

TEST_F(ParcelShopSkillTest, ATimeBefore1970DrawsNoSentTime) {
  // Five seconds before the start of 1970: the text is not drawn and the control keeps its old
  // one.
  PutParcel(0, "Mira", 1, -5);
  Select(0);
  CGUIStatic& sent = Static(*parcel_, kParcelReceivedText3, 0, 0, nullptr);
  sent.SetTextNoResize(u"old");
  EXPECT_TRUE(DrawnTexts(sent).empty());
  EXPECT_EQ(std::u16string(sent.text), u"old");
}

TEST_F(ParcelShopSkillTest, TheShopMoneyEndsTwoPixelsInsideTheRightEdge) {
  CGUIDialog& shop = Dialog(kPersonalShopDialogId, 200, 100, 300, 300);
  CGUIStatic& money = Static(shop, kPersonalShopMoney, 20, 30, nullptr);
  money.width = 120;
  struct Case {
    const char16_t* text;
    const char* shown;
  } cases[] = {{u"1234567", "1,234,567"}, {u"12ab", "12"}, {u"", "0"}, {u"-4000", "-4,000"}};
  // The number is read up to the first character that does not fit, so "12ab" gives 12 and an
  // empty text gives 0. The sign is kept in front of the grouped digits.
  for (const Case& c : cases) {
    money.SetTextNoResize(c.text);
    ClearDrawn();
    Draw(money);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, c.shown);
    // Glyphs are 8 pixels wide here: "1,234,567" takes 72, so it starts at 340 - 72 - 2 = 266.
    const auto w = static_cast<int32_t>(drawn[0].text.size()) * 8;
    EXPECT_EQ(drawn[0].x, 200 + 20 + 120 - w - 2);
    EXPECT_EQ(drawn[0].y, 100 + 30 + 2);
    EXPECT_EQ(drawn[0].colour, 0xFFFFFF00u);
  }
}

TEST_F(ParcelShopSkillTest, TheSkillPointsAreCentredOnTheStatic) {
  CGUIDialog& skills = Dialog(kSkillDialogId, 0, 0, 300, 300);
  CGUIStatic& points = Static(skills, kSkillPoints, 50, 60, nullptr);
  points.width = 40;
  Own().Stats().skillPoints = 12;
  ClearDrawn();
  Draw(points);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "12");
  // One pixel below the control's top at 60.
  EXPECT_EQ(drawn[0].y, 61);
  EXPECT_FLOAT_EQ(drawn[0].scale, 0.66f);
}

}  // namespace
}  // namespace vaelmoor::test
