// The storage and trade dialogs' money figures, the traders' names and the stat points left.
#include "ui/static/storage_trade_figures.h"

#include "gui/gui_radio_button.h"
#include "platform/clock.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Checks the money, name, stat point and page expiry statics of the storage and trade dialogs by
// writing the state, drawing the control and reading back the queued texts. The stored amount and
// the two trade offers come from the own character's state, and an open second storage block takes
// the place of the stored amount. A trader's name comes from the control itself. The expiry
// fixture adds page tabs and a fixed clock, because drawing an expired page changes its stored
// entry.
class StorageTradeFiguresTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    storage_ = &Dialog(24000, 100, 50, 300, 400);
    trade_ = &Dialog(25000, 400, 60, 300, 300);
  }
  // The width is needed for the right alignment: the text's start is worked back from the
  // control's right edge.
  CGUIStatic& Sized(CGUIDialog& d, uint32_t id, int32_t w) {
    CGUIStatic& s = Static(d, id, 20, 30, nullptr);
    s.width = w;
    return s;
  }
  CGUIDialog* storage_ = nullptr;
  CGUIDialog* trade_ = nullptr;
};

TEST_F(StorageTradeFiguresTest, TheStoredMoneyTakesItsAmountColourAndEndsInsideTheRightEdge) {
  CGUIStatic& money = Sized(*storage_, 24006, 120);
  struct Case {
    int64_t amount;
    const char* text;
    uint32_t colour;
  } cases[] = {{9999, "9,999", 0xFFFFFFFFu},
               {10000, "10,000", 0xFF1EF6FFu},
               {10000000000LL, "10,000,000,000", 0xFFFF00FFu},
               {-5, "-5", 0xFFFFFFFFu}};
  // One control is redrawn for each amount, so colour and position must be worked out afresh every
  // time, and the clear keeps each pass down to a single text.
  for (const Case& c : cases) {
    Own().Pockets().storedMoney = c.amount;
    ClearDrawn();
    Draw(money);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u) << c.amount;
    EXPECT_EQ(drawn[0].text, c.text);
    EXPECT_EQ(drawn[0].colour, c.colour) << c.amount;
    // 8-pixel glyphs: the text ends 3 px inside the 120-pixel control.
    const auto w = static_cast<int32_t>(drawn[0].text.size()) * 8;
    // A longer text starts further left: "10,000" is 6 * 8 = 48 pixels wide and starts at 100 + 20
    // + 120 - 48 - 3 = 189.
    EXPECT_EQ(drawn[0].x, 100 + 20 + 120 - w - 3);
    EXPECT_EQ(drawn[0].y, 50 + 30 + 3);
  }
}

TEST_F(StorageTradeFiguresTest, EachTraderShowsItsOwnOfferAndName) {
  // The two offers differ so that a mix-up would show: control 25003 prints A and 25004 prints B.
  // At 250,000 the second also takes a colour of its own.
  Own().Trade().tradeMoneyA = 1234;
  Own().Trade().tradeMoneyB = 250000;
  Draw(Sized(*trade_, 25003, 100));
  Draw(Sized(*trade_, 25004, 100));
  CGUIStatic& name = Static(*trade_, 25001, 10, 10, nullptr);
  name.SetTextNoResize(u"Walker");
  Draw(name);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, "1,234");
  EXPECT_EQ(drawn[1].text, "250,000");
  EXPECT_EQ(drawn[1].colour, 0xFFFFEA1Eu);
  EXPECT_EQ(drawn[2].text, "Walker");
  EXPECT_EQ(drawn[2].colour, 0xFFFFC800u);
}

TEST_F(StorageTradeFiguresTest, TheStatPointsBecomeTheControlsText) {
  CGUIStatic& points = Static(Dialog(24321, 0, 0, 200, 200), 24331, 40, 40, nullptr);
  Own().Stats().statPoints = 17;
  Draw(points);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"17"}));
  // The control keeps the figure as its text after the draw, replacing the empty text it was made
  // with.
  EXPECT_EQ(std::u16string(points.text), u"17");
}

TEST_F(StorageTradeFiguresTest, WhileTheSecondBlockIsOpenItsMoneyIsShown) {
  CGUIStatic& money = Sized(*storage_, 24006, 120);
  Own().Pockets().storedMoney = 5;
  // The open flag alone decides the source. The stored 5 stays in place throughout and shows again
  // once the flag is cleared, giving "777" and then "5".
  Ui().AltStorageOpen = 1;
  Ui().AltStorageMoney = 777;
  Draw(money);
  Ui().AltStorageOpen = 0;
  Draw(money);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"777", "5"}));
}

class StoragePageExpiryTest : public StorageTradeFiguresTest {
 protected:
  void SetUp() override {
    StorageTradeFiguresTest::SetUp();
    // No tab is checked at first, which the test uses for its empty case. A tab's page index is
    // its id less 24001, so 24003 is page 2.
    for (uint32_t id = 24001; id <= 24004; ++id)
      storage_->AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    expiry_line_ = &Static(*storage_, 24016, 150, 20, nullptr);
    // The clock is global, so TearDown has to clear it or later tests would go on seeing this
    // time.
    SetTestClock(0, LocalTime{}, kNow);
  }
  void TearDown() override {
    ClearTestClock();
    StorageTradeFiguresTest::TearDown();
  }
  std::vector<std::string> Line() {
    ClearDrawn();
    Draw(*expiry_line_);
    return TextStrings();
  }
  // This still fits a signed 32-bit value, as do the times an hour later and a second earlier, so
  // the casts to the entry's type lose nothing.
  static constexpr int64_t kNow = 1767225600;  // 2026-01-01 00:00 UTC
  CGUIStatic* expiry_line_ = nullptr;
  StringTableFixture texts_{{1017003, 1017004}, {{1074013, "%d-%d-%d %d h"}}};
};

TEST_F(StoragePageExpiryTest, TheCheckedPagesMarkerOrDateIsShownAndAPastDateTurnsToExpired) {
  EXPECT_TRUE(Line().empty()) << "no page checked";
  storage_->GetRadioButton(24003)->checked = 1;
  auto& expiry = Ui().StoragePageExpiry;
  expiry[2] = -1;
  EXPECT_EQ(Line(), (std::vector<std::string>{"T1017003"}));
  expiry[2] = 0;
  EXPECT_EQ(Line(), (std::vector<std::string>{"T1017004"}));
  EXPECT_EQ(Texts()[0].colour, 0xFFFFFF00u);
  // -2 prints nothing, just like having no page checked, whereas -1 and 0 each print a text.
  expiry[2] = -2;
  EXPECT_TRUE(Line().empty());
  // An hour ahead shows its date and stays.
  expiry[2] = static_cast<int32_t>(kNow + 3600);
  const LocalTime ahead = LocalTimeFromUnix(kNow + 3600);
  const std::string date = std::to_string(ahead.year) + "-" + std::to_string(ahead.month) + "-" +
                           std::to_string(ahead.day) + " " + std::to_string(ahead.hour) + " h";
  EXPECT_EQ(Line(), (std::vector<std::string>{date}));
  // A time still ahead is left untouched, so the page can be drawn again and again without losing
  // its date.
  EXPECT_EQ(expiry[2], kNow + 3600);
  // A second ago shows its date once, then the expired text.
  expiry[2] = static_cast<int32_t>(kNow - 1);
  EXPECT_EQ(Line().size(), 1u);
  // Reaching a past time replaces it with 0. The date is therefore seen for one draw only, and the
  // following one prints the text for 0.
  EXPECT_EQ(expiry[2], 0);
  EXPECT_EQ(Line(), (std::vector<std::string>{"T1017004"}));
}

}  // namespace
}  // namespace vaelmoor::test
