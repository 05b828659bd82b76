// The cash shop's purchase and gift figures: shadowed numbers, the amount to pay and its
// affordability, the captions.
#include "features/cash_shop/cash_shop_purchase_figures.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "gui/cash_buy_ids.h"

#include "../../ui/static_test_fixture.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_messages.h"
#include "features/cash_shop/cash_shop_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "resources/text_renderer.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor::test {
namespace {

// Two empty dialogs stand in for the purchase window at (100, 50) and the gift window at (400,
// 50). Their controls are matched by number, so a case adds just the figure it needs and reads the
// text runs its drawing leaves.
class CashShopFiguresTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    InstallCashShop();
    ResetLaunchGlobals();
    purchase_ = &Dialog(kCashBuyDialogId, 100, 50, 300, 300);
    gift_ = &Dialog(70100, 400, 50, 300, 300);
    // The global pointer is borrowed from a member of this fixture, so TearDown has to clear it
    // before the member dies.
    SetCashShop(&shop_);
    GetCashShopState() = {};
  }
  void TearDown() override {
    GetCashShopState() = {};
    // These dialogs outlive the case. Left visible, this one would make later purchase figures pay
    // from the third balance.
    GetCashBuyDialogs().AuctionChargeBuyDialog.visible = 0;
    SetCashShop(nullptr);
    ResetLaunchGlobals();
    StaticTest::TearDown();
  }
  // Places the control at (10, 20) inside the dialog, which gives a base height of 50 + 20 = 70 in
  // the cases below. The text stays raw here; commas and rates are applied when it is drawn.
  CGUIStatic& Figure(CGUIDialog& d, uint32_t id, const char16_t* text) {
    CGUIStatic& s = Static(d, id, 10, 20, nullptr);
    s.SetTextNoResize(text);
    return s;
  }
  // The runs in the figure's own colour (the four shadow copies left out).
  std::vector<QueuedText> Shown(CGUIStatic& s) {
    // Earlier runs are dropped and the control is drawn anew, so the result reflects the state at
    // the moment of the call.
    ClearDrawn();
    Draw(s);
    std::vector<QueuedText> out;
    for (const QueuedText& t : Texts())
      if (t.colour != 0xFF212839u) out.push_back(t);
    return out;
  }
  CGUIDialog* purchase_ = nullptr;
  CGUIDialog* gift_ = nullptr;
  // Balance 1 and 2 (message 243), balance 3 (242) and the second balance's block.
  void SetBalances(int32_t first, int32_t second, int32_t third, uint8_t blocked) {
    GetCashShopState().shop.m_Msg243.m_nCash = first;
    GetCashShopState().shop.m_Msg243.m_nSecondCash = second;
    GetCashShopState().shop.m_Msg242.m_nMileage = third;
    GetCashShopState().shop.m_bCashOnly = blocked;
  }
  // An entry of category 1107 puts both dialogs in their second mode.
  void SetMode(int32_t mode) {
    GetCashShopState().ShopBuyMileage = mode;
    GetCashShopState().ShopGiftMileage = mode;
  }
  CashShop shop_;
  StringTableFixture strings_{{1015140, 1015141}};
};

TEST_F(CashShopFiguresTest, AFigureEndsAt132WithFourShadowCopies) {
  CGUIStatic& s = Figure(*purchase_, 70030, u"1234567");
  ClearDrawn();
  Draw(s);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 5u);
  const int32_t w = 9 * 8;  // "1,234,567" in 8-pixel glyphs
  // The right edge is fixed and the start follows from the width: 100 + 10 + 132 - 72 = 170.
  const int32_t x0 = 100 + 10 + 132 - w;
  const std::pair<int32_t, int32_t> shadows[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  // The shadows come first and the figure itself fifth, so the figure lies on top of them.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn[i].colour, 0xFF212839u);
    EXPECT_EQ(drawn[i].x, x0 + shadows[i].first);
    EXPECT_EQ(drawn[i].y, 50 + 20 + shadows[i].second);
  }
  EXPECT_EQ(drawn[4].text, "1,234,567");
  EXPECT_EQ(drawn[4].x, x0);
  EXPECT_EQ(drawn[4].colour, 0xFFA5FB29u);
  // A text that does not start with a number reads 0.
  s.SetTextNoResize(u"x12");
  EXPECT_EQ(Shown(s)[0].text, "0");
}

TEST_F(CashShopFiguresTest, TheModeHidesTheFirstFigureAndRaisesThePrice) {
  CGUIStatic& first = Figure(*purchase_, 70030, u"5");
  CGUIStatic& price = Figure(*purchase_, 70031, u"300");
  EXPECT_EQ(Shown(price)[0].colour, 0xFFFFA500u);
  EXPECT_EQ(Shown(price)[0].y, 70);
  SetMode(1);
  EXPECT_TRUE(Shown(first).empty());
  ASSERT_EQ(Shown(price).size(), 1u);
  // The second mode lifts the price by 12 px in the purchase dialog and by 14 in the gift dialog.
  EXPECT_EQ(Shown(price)[0].y, 70 - 12);
  EXPECT_EQ(Shown(price)[0].colour, 0xFFFFFF64u);
  SetMode(1);
  EXPECT_EQ(Shown(Figure(*gift_, 70131, u"300"))[0].y, 70 - 14);
}

TEST_F(CashShopFiguresTest, ChannelCodes1011And1013HideThePrice) {
  for (const char* code : {"1013", "1011"}) {
    PartnerCode = code;
    EXPECT_TRUE(Shown(Figure(*purchase_, 70031, u"300")).empty()) << code;
    EXPECT_TRUE(Shown(Figure(*gift_, 70131, u"300")).empty()) << code;
    EXPECT_EQ(Shown(Figure(*purchase_, 70030, u"3")).size(), 1u) << "only the price hides";
  }
}

TEST_F(CashShopFiguresTest, TheAmountToPayTakesTheRateAndTheBalances) {
  // The rate applies before the text is formed: 999 at 90 % is 899.1 and shows as 899.
  Own().Pockets().pockets[3][0].itemId = 8999009;  // 90 %
  SetBalances(100000, 0, 0, 0);
  const auto rated = Shown(Figure(*purchase_, 70032, u"999"));
  ASSERT_EQ(rated.size(), 1u);
  EXPECT_EQ(rated[0].text, "899");
  // The rate item is taken away again so the amounts below are weighed at full price.
  Own().Pockets().pockets[3][0].itemId = 0;
  struct Case {
    const char16_t* amount;
    uint8_t blocked;
    uint32_t colour;
  } cases[] = {{u"120", 0, 0xFFFFFF29u},
               {u"120", 1, 0xFF969696u},
               {u"160", 0, 0xFF969696u},
               {u"100", 1, 0xFFFFFF29u}};
  // With balances of 100 and 50, 120 is payable from the sum of 150. Blocking the second balance
  // leaves 100, which greys 120 but still pays exactly 100. 160 is beyond both.
  for (const Case& c : cases) {
    SetBalances(100, 50, 0, c.blocked);
    const auto drawn = Shown(Figure(*purchase_, 70032, c.amount));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].colour, c.colour) << static_cast<int>(c.blocked);
  }
}

TEST_F(CashShopFiguresTest, BalanceSumsDoNotOverflow) {
  // The sum is 4294967294, which a 32-bit signed addition cannot hold. The amount in the text is
  // just as large, so reading it needs the wider range too.
  SetBalances(INT32_MAX, INT32_MAX, 0, 0);
  const auto drawn = Shown(Figure(*purchase_, 70032, u"4294967294"));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].colour, 0xFFFFFF29u);
  EXPECT_EQ(drawn[0].text, "4,294,967,294");
}

TEST_F(CashShopFiguresTest, TheSecondKindPaysFromTheThirdBalance) {
  SetBalances(1000, 1000, 50, 0);
  SetMode(1);
  // 60 is more than the third balance of 50, so it is grey although the other two hold 2000
  // together.
  auto drawn = Shown(Figure(*purchase_, 70032, u"60"));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].colour, 0xFF969696u);
  EXPECT_EQ(drawn[0].y, 70 - 5);
  // While the first item-purchase dialog shows, the purchase dialog pays the second kind too.
  SetMode(0);
  GetCashBuyDialogs().AuctionChargeBuyDialog.visible = 1;
  drawn = Shown(Figure(*purchase_, 70032, u"60"));
  EXPECT_EQ(drawn[0].colour, 0xFF969696u);
  // The visible item-purchase dialog changes the balance that is weighed but not the height: the 5
  // px lift belongs to the mode.
  EXPECT_EQ(drawn[0].y, 70);
  // The gift dialog ignores it and is drawn 7 px higher when it cannot pay in its mode.
  SetMode(1);
  drawn = Shown(Figure(*gift_, 70132, u"60"));
  EXPECT_EQ(drawn[0].y, 70 - 7);
}

// The value message 255 keeps on success is the third balance the second kind pays from.
TEST_F(CashShopFiguresTest, ThePurchaseAnswerSetsTheThirdBalanceTheAmountIsPaidFrom) {
  SetBalances(1000, 1000, 50, 0);
  SetMode(1);
  EXPECT_EQ(Shown(Figure(*purchase_, 70032, u"60"))[0].colour, 0xFF969696u);
  // A 20-byte answer: the 12-byte header, the result 1 at byte 12 and the new balance 75 at byte
  // 16.
  std::vector<uint8_t> answer(20, 0);
  WriteFieldMsgHeader(answer.data(), 255, 20, 0);
  PutLe32(answer.data() + 12, 1u);
  PutLe32(answer.data() + 16, 75u);
  OnCashShopResult255(answer.data(), answer.size());
  const auto drawn = Shown(Figure(*purchase_, 70032, u"60"));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].colour, 0xFFFFFF29u) << "75 pays 60";
}

TEST_F(CashShopFiguresTest, EachDialogFollowsItsOwnModeNotTheShownCategory) {
  // The shown category is set to mileage on purpose. A figure that looked at it instead of its
  // dialog's own mode would fail the gift checks below.
  GetCashShopState().shop.m_nMainCategory = kCashShopMileageCategory;
  GetCashShopState().ShopBuyMileage = 1;
  EXPECT_TRUE(Shown(Figure(*purchase_, 70030, u"5")).empty());
  EXPECT_EQ(Shown(Figure(*gift_, 70130, u"5")).size(), 1u) << "the gift entry was not mileage";
  EXPECT_EQ(Shown(Figure(*gift_, 70131, u"300"))[0].colour, 0xFFFFA500u);
  GetCashShopState().ShopBuyMileage = 0;
  GetCashShopState().ShopGiftMileage = 1;
  EXPECT_EQ(Shown(Figure(*purchase_, 70030, u"5")).size(), 1u);
  EXPECT_TRUE(Shown(Figure(*gift_, 70130, u"5")).empty());
}

TEST_F(CashShopFiguresTest, TheEventCouponPaysNothingInBothDialogs) {
  SetBalances(0, 0, 0, 0);
  // Coupon kind 6 makes the amount 0, which is payable even with empty balances. With kind -1 the
  // same 660 is drawn in grey.
  GetCashShopState().ShopCouponKind = 6;
  for (CGUIDialog* d : {purchase_, gift_}) {
    CGUIStatic& pay = Figure(*d, d == purchase_ ? 70032u : 70132u, u"660");
    ClearDrawn();
    Draw(pay);
    ASSERT_EQ(Texts().size(), 1u) << "no shadow copies";
    EXPECT_EQ(Texts()[0].text, "0");
    // A lone 8-pixel "0" starting at 124 ends at 132, the same right edge as the other figures.
    EXPECT_EQ(Texts()[0].x, d->x + 10 + 124);
    EXPECT_EQ(Texts()[0].y, 50 + 20);
    EXPECT_EQ(Texts()[0].colour, 0xFFA5FB29u);
  }
  GetCashShopState().ShopCouponKind = -1;
  const auto drawn = Shown(Figure(*purchase_, 70032, u"660"));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "660");
  EXPECT_EQ(drawn[0].colour, 0xFF969696u);
}

TEST_F(CashShopFiguresTest, WithoutACashShopNoAmountToPayIsDrawn) {
  SetBalances(1000, 0, 0, 0);
  EXPECT_EQ(Shown(Figure(*purchase_, 70032, u"500")).size(), 1u);
  SetCashShop(nullptr);
  EXPECT_TRUE(Shown(Figure(*purchase_, 70032, u"500")).empty());
  EXPECT_TRUE(Shown(Figure(*gift_, 70132, u"500")).empty());
}

TEST_F(CashShopFiguresTest, TheFiguresAreDrawnInFontSlot3AndLeaveSlot1Selected) {
  for (const char* file : {"font1.fnt", "font3.fnt"}) WriteTestFont(file);
  auto set_slot = [](size_t slot, const std::string& file) {
    // The copy below brings no terminator. Clearing the slot first supplies one and removes the
    // tail of a longer former name.
    FontFiles[slot].fill(0);
    std::copy(file.begin(), file.end(), FontFiles[slot].begin());
  };
  set_slot(1, "font1.fnt");
  set_slot(3, "font3.fnt");
  CTextRenderer& r = Renderer();
  ASSERT_TRUE(r.SelectFont("font3.fnt"));
  jFont* slot3 = r.CurrentFont();
  ASSERT_TRUE(r.SelectFont("font1.fnt"));
  jFont* slot1 = r.CurrentFont();
  // A third font is made current, so finding slot 1's font selected after the draw proves that the
  // figure selected it.
  ASSERT_TRUE(r.SelectFont("font.fnt"));
  ASSERT_NE(slot1, slot3);
  Draw(Figure(*purchase_, 70030, u"1234567"));
  EXPECT_EQ(r.CurrentFont(), slot1) << "font slot 1 stays selected after the money figure";
  // The slots are process-wide, so they go back to the common test font for later cases.
  set_slot(1, "font.fnt");
  set_slot(3, "font.fnt");
}

TEST_F(CashShopFiguresTest, CaptionsSitUnderTheItem) {
  CGUIStatic& caption = Figure(*purchase_, kCashBuyPeriodCaption, u"Hat");
  auto drawn = Shown(caption);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, 110);
  EXPECT_EQ(drawn[0].y, 70 + 50);
  EXPECT_FLOAT_EQ(drawn[0].scale, 0.8f);
  GetCashBuyDialogs().AuctionChargeBuyDialog.visible = 1;
  // The same visible dialog that switches the balance also moves the caption 30 px to the right,
  // from 110 to 140.
  EXPECT_EQ(Shown(caption)[0].x, 140);
}

}  // namespace
}  // namespace vaelmoor::test
