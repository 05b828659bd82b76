// The storage and trade dialogs' money figures, the traders' names and the stat points left.
#include "ui/static/storage_trade_figures.h"

#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Fixture that gives each test two dialogs, 24000 at (100, 50) and 25000 at (400, 60). A test sets
// a figure in the own state, draws one static and compares the recorded text, colour and position.
class StorageTradeFiguresTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    storage_ = &Dialog(24000, 100, 50, 300, 400);
    trade_ = &Dialog(25000, 400, 60, 300, 300);
  }
  // The width is set after the static is made at (20, 30), because the money is placed from the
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
  // ClearDrawn runs before each draw, since recorded texts pile up and the check expects exactly
  // one.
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
    // For "9,999" the text is 5 * 8 = 40 wide, so x is 240 - 40 - 3 = 197.
    EXPECT_EQ(drawn[0].x, 100 + 20 + 120 - w - 3);
    EXPECT_EQ(drawn[0].y, 50 + 30 + 3);
  }
}

// The three draws are recorded without clearing, so the indexes below follow the draw order.
TEST_F(StorageTradeFiguresTest, EachTraderShowsItsOwnOfferAndName) {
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

// The drawing also writes the number into the control, so both the drawn text and the stored text
// are checked.
TEST_F(StorageTradeFiguresTest, TheStatPointsBecomeTheControlsText) {
  CGUIStatic& points = Static(Dialog(24321, 0, 0, 200, 200), 24331, 40, 40, nullptr);
  Own().Stats().statPoints = 17;
  Draw(points);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"17"}));
  EXPECT_EQ(std::u16string(points.text), u"17");
}

}  // namespace
}  // namespace vaelmoor::test
