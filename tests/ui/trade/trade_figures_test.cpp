// The trade's names and the money each side offers.
#include "ui/trade/trade_figures.h"

#include <gtest/gtest.h>

#include "gui/shop_window_ids.h"
#include "state/own_trade.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

class TradeFiguresTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    trade_ = &Dialog(kTradeDialogId, 400, 60, 300, 300);
  }
  CGUIStatic& Sized(uint32_t id, int32_t w) {
    CGUIStatic& s = Static(*trade_, id, 20, 30, nullptr);
    s.width = w;
    return s;
  }
  CGUIDialog* trade_ = nullptr;
};

TEST_F(TradeFiguresTest, EachTraderShowsItsOwnOfferAndName) {
  Own().Trade().tradeMoneyA = 1234;
  Own().Trade().tradeMoneyB = 250000;
  Draw(Sized(kTradeOwnMoney, 100));
  Draw(Sized(kTradeOtherMoney, 100));
  CGUIStatic& name = Static(*trade_, kTradeOwnName, 10, 10, nullptr);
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

// The money figure ends 3 px inside the control's right edge, 3 px down; an offer is the 32-bit
// amount the trade messages carry, so a word past the signed range shows as negative.
TEST_F(TradeFiguresTest, AnOfferEndsInsideTheRightEdgeAsItsThirtyTwoBitAmount) {
  Own().Trade().tradeMoneyA = 0xFFFFFFFBu;
  Draw(Sized(kTradeOwnMoney, 100));
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "-5");
  EXPECT_EQ(drawn[0].x, 400 + 20 + 100 - 2 * 8 - 3);
  EXPECT_EQ(drawn[0].y, 60 + 30 + 3);
}

}  // namespace
}  // namespace vaelmoor::test
