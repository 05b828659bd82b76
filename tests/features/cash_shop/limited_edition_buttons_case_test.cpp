// The limited-edition window's buy and gift buttons and the reply that draws a package, as the
// cash shop's installer registers them beside the window.
#include "features/cash_shop/limited_edition_buttons_case.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cash_shop_sale_fixture.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/features_install.h"
#include "gui/cash_buy_ids.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "stage/my_stage_limited_items.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPackageId = 9650071;

// Each case starts with one package in slot 0, costing 500 and holding a cloak and a blade, which
// is also the selected row of the window's box. Tests change the slot or the balances and then
// click the window's buttons.
class LimitedEditionButtonsCaseTest : public test::CashShopSaleTest {
 protected:
  void SetUp() override {
    test::CashShopSaleTest::SetUp();
    InstallFeatures();
    // The limited-item data is global and the loop below appends to contents, so without the reset
    // the items would pile up from case to case.
    ResetLimitedItemData();
    ItemSlotRecord& package = Package(0, kPackageId);
    package.price = 500;
    package.stock = 3;
    std::snprintf(package.packageName.data(), package.packageName.size(), "Spring");
    std::snprintf(package.endText.data(), package.endText.size(), "3-15 18:30");  // after the clock
    for (int32_t item : {kCloak, kBlade}) {
      LimitedItemBlock block{};
      // The item id sits at byte 12 of a block, little-endian; Package writes a slot's own id to
      // the same offset.
      PutLe32(block.data() + 12, static_cast<uint32_t>(item));
      package.contents.push_back(block);
    }
    Box()->AddItemWithData(u"Spring", kPackageId);
    // The buttons act on the selected row, so adding the package alone would not be enough.
    Box()->SetSelectedByIndex(0);
    // The two balances make 400 together, less than the price of 500. The tests tell by this which
    // balance is drawn on first.
    Cash().CashBalanceB = 300;
    Cash().CashBalanceA = 100;
  }
  // Returns a reference into the global slot table, so callers can go on filling the record in
  // place.
  static ItemSlotRecord& Package(size_t slot, int32_t id) {
    ItemSlotRecord& r = GetLimitedItemData().LimitedItemSlots[slot];
    PutLe32(r.itemBlock.data() + 12, static_cast<uint32_t>(id));
    return r;
  }
  // Yields null if control 70142 is absent or is not a combo box.
  static CGUIComboBox* Box() {
    return dynamic_cast<CGUIComboBox*>(
        Dialogs().LimitedEditionDialog.GetControl(70142, kGuiComboBox));
  }
  CGUIControl* Window(uint32_t id) { return Dialogs().LimitedEditionDialog.GetButton(id); }
  // Collects the item ids in row order, so comparing the result checks the order as well as the
  // contents.
  static std::vector<uint32_t> ListIds(CGUIDialog& d, uint32_t list) {
    std::vector<uint32_t> ids;
    const CGUIListBoxSCol* l = d.GetSColListBox(list);
    for (int32_t i = 0; i < l->GetItemCount(); ++i) ids.push_back(l->GetItem(i)->data);
    return ids;
  }
};

TEST_F(LimitedEditionButtonsCaseTest, BuyCarriesThePackageIntoThePurchaseDialogWithItsPriceSplit) {
  CGUIDialog& shop = Dialogs().CashBuyDialog;
  // A leftover row and a leftover mode of 1: the click must replace the list, not extend it, and
  // set the mode back to 0.
  AddEntry(shop, kCashBuyItemList, kRing);
  shop.gameValues[kCashDialogModeValue] = 1;
  Click(Window(70139));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"Package Spring until 3-15 18:30"});
  EXPECT_EQ(shop.visible, 1);
  EXPECT_EQ(shop.focus, 1);
  EXPECT_EQ(shop.gameValues[kCashDialogModeValue], 0);
  EXPECT_EQ(ListIds(shop, kCashBuyItemList), (std::vector<uint32_t>{kCloak, kBlade}));
  // Balance B is used up first with its 300, and 70030 then shows the 100 of balance A. The full
  // price stays in 70032 even though the two shares only reach 400.
  EXPECT_EQ(StaticText(shop, 70031), u"300");
  EXPECT_EQ(StaticText(shop, 70030), u"100");
  EXPECT_EQ(StaticText(shop, 70032), u"500");
  EXPECT_EQ(Cash().SelectedCashItemId, 0);
}

// One special item among the contents changes the payment for the whole package: the full 500 is
// put on balance A and none on B, although A holds only 100. The item's id is also remembered as
// the selected one, which stays 0 for an ordinary package.
TEST_F(LimitedEditionButtonsCaseTest, ASpecialContainedItemIsChosenAndPaidFromTheFirstBalance) {
  LimitedItemBlock special{};
  PutLe32(special.data() + 12, 9232151u);
  GetLimitedItemData().LimitedItemSlots[0].contents.push_back(special);
  Click(Window(70139));
  EXPECT_EQ(Cash().SelectedCashItemId, 9232151);
  CGUIDialog& shop = Dialogs().CashBuyDialog;
  EXPECT_EQ(StaticText(shop, 70030), u"500");
  EXPECT_EQ(StaticText(shop, 70031), u"0");
}

TEST_F(LimitedEditionButtonsCaseTest, GiftFillsTheGiftDialogAndMakesTheRecipientReady) {
  CGUIDialog& gift = Dialogs().CashGiftDialog;
  // The recipient, the note and the mode are filled beforehand, so the checks below show that the
  // click clears them.
  SetRecipient(u"Old");
  gift.GetIMEEditBox(70121)->buffer.SetText(u"note", 4);
  gift.gameValues[kCashDialogModeValue] = 2;
  // Below the 300 of balance B, so this time no share is left for balance A.
  GetLimitedItemData().LimitedItemSlots[0].price = 250;
  Click(Window(70140));
  EXPECT_EQ(gift.visible, 1);
  EXPECT_EQ(gift.gameValues[kCashDialogModeValue], 0);
  EXPECT_EQ(ListIds(gift, 70101), (std::vector<uint32_t>{kCloak, kBlade}));
  EXPECT_EQ(StaticText(gift, 70131), u"250");
  EXPECT_EQ(StaticText(gift, 70130), u"0") << "the second balance pays it all";
  EXPECT_EQ(StaticText(gift, 70132), u"250");
  EXPECT_TRUE(gift.GetIMEEditBox(70120)->buffer.text.empty());
  EXPECT_TRUE(gift.GetIMEEditBox(70121)->buffer.text.empty());
  EXPECT_EQ(Dialogs().CashBuyDialog.visible, 0);
}

// Emptying the box leaves no selection. Both buttons must then answer with the same message and
// keep their dialogs shut.
TEST_F(LimitedEditionButtonsCaseTest, WithoutAChosenPackageBuyAndGiftOnlyRefuse) {
  Box()->RemoveAllItems();
  for (uint32_t id : {70139u, 70140u}) {
    // Both buttons refuse with the same text, so the record is emptied before each click to tie
    // the message to that button.
    ClearRecentSystemMessages();
    Click(Window(id));
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1130058)});
  }
  EXPECT_EQ(Dialogs().CashBuyDialog.visible, 0);
  EXPECT_EQ(Dialogs().CashGiftDialog.visible, 0);
}

// While the window shows, the shop's update makes the content row under the mouse (a box of 18
// pixels around its centre) the shop's hover item, so that the shop draws its tooltip; a row the
// package leaves empty, an entry the shop does not sell, or no row leaves the hover cleared.
TEST_F(LimitedEditionButtonsCaseTest, AContentRowUnderTheMouseBecomesTheShopsHoverItem) {
  ItemSlotRecord& package = GetLimitedItemData().LimitedItemSlots[0];
  // The block's value at +24 becomes the hover price and the one at +16 the hover time. Only the
  // blade gets them, so row 0 must report zeros for both.
  PutLe32(package.contents[1].data() + 24, 700);
  PutLe32(package.contents[1].data() + 16, 30);
  LimitedItemBlock unsold{};
  PutLe32(unsold.data() + 12, 1);  // no shop kind
  package.contents.push_back(unsold);
  CGUIDialog& window = Dialogs().LimitedEditionDialog;
  window.x = 100;
  window.y = 50;
  window.SetVisible(1);
  CashShop shop;
  Cash().shop.m_bOpened = 1;
  Cash().shop.m_fRollX = 400.0f;
  struct Case {
    int32_t x, y;
    int32_t item, price, time, index;
  };
  // The rows are 55 pixels apart, with centres at y 165, 220, 275 and 330 and x 185. The point
  // (203, 202) is exactly 18 away from row 1's centre on both axes and still counts; x 204 is 19
  // away and misses row 0.
  for (const Case& c : {Case{185, 165, kCloak, 0, 0, 0},     // row 0's centre
                        Case{203, 202, kBlade, 700, 30, 0},  // row 1's corner
                        Case{185, 275, 0, 0, 0, -1},         // row 2: not sold
                        Case{185, 330, 0, 0, 0, -1},         // row 3: no entry
                        Case{204, 165, 0, 0, 0, -1}}) {      // beside row 0
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // The one shop is reused for the five points, so the later cases also show that an earlier
    // hover is cleared and not left standing.
    shop.Update(c.x, c.y);
    EXPECT_EQ(Cash().shop.m_nHoverItemId, c.item);
    EXPECT_EQ(Cash().shop.m_nHoverPrice, c.price);
    EXPECT_EQ(Cash().shop.m_nHoverTime, c.time);
    EXPECT_EQ(Cash().shop.m_nHoverIndex, c.index);
  }
  Cash().shop.m_bOpened = 0;
  window.SetVisible(0);
}

TEST_F(LimitedEditionButtonsCaseTest, TheDrawReplyShowsARandomPackageUnlessTheSaleIsOver) {
  // The box's reply buttons go with it, so each answer is a fresh box.
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  // Clicking the reply removes its button, so the button is added and the box shown again for each
  // answer.
  const auto answer = [&box, this] {
    box.AddButton(37618, 0, 0, nullptr, 0, 0, nullptr);
    box.SetVisible(1);
    Click(box.GetButton(37618));
    EXPECT_EQ(box.GetButton(37618), nullptr) << "the reply buttons are removed";
  };
  // With slot 0 from SetUp this makes three packages in stock, matching the three rows of the box.
  for (size_t i = 1; i < 3; ++i) {
    Package(i, kPackageId + static_cast<int32_t>(i)).stock = 2;
    Box()->AddItemWithData(u"More", static_cast<uint32_t>(kPackageId + static_cast<int32_t>(i)));
  }

  // A minute past the chosen package's end.
  LocalTime late{};
  late.year = 2026;
  late.month = 3;
  late.day = 15;
  late.hour = 18;
  late.minute = 31;
  SetTestClock(1000, late);
  answer();
  // The sale ended at 18:30 and the clock says 18:31, so the flag is raised and the window stays
  // hidden.
  EXPECT_EQ(Cash().LimitedRandomFlag, 1);
  EXPECT_EQ(box.visible, 0);
  EXPECT_EQ(Dialogs().LimitedEditionDialog.visible, 0);

  late.minute = 29;
  SetTestClock(1000, late);
  CrtSrand(7);
  // Works out the expected row from the same seed and then seeds again, so the reply's draw sees
  // the same first number. This holds only while the reply takes its row from the first CrtRand
  // call, modulo the three packages.
  const int32_t expected = CrtRand() % 3;
  CrtSrand(7);
  answer();
  EXPECT_EQ(Box()->selected, expected);
  EXPECT_EQ(Dialogs().LimitedEditionDialog.visible, 1);
  EXPECT_EQ(Cash().LimitedRandomFlag, 0);
  EXPECT_EQ(box.visible, 0);

  // Every package sold out: nothing is drawn, the flag is cleared all the same.
  Dialogs().LimitedEditionDialog.SetVisible(0);
  // Raised by hand, since the previous answer had cleared it and the check needs to see it fall.
  Cash().LimitedRandomFlag = 1;
  for (ItemSlotRecord& r : GetLimitedItemData().LimitedItemSlots) r.stock = 0;
  // The draw above may have moved the selection; slot 0 is the package that SetUp gave an end
  // time.
  Box()->SetSelectedByIndex(0);
  answer();
  EXPECT_EQ(Dialogs().LimitedEditionDialog.visible, 0);
  EXPECT_EQ(Cash().LimitedRandomFlag, 0);
}

}  // namespace
}  // namespace vaelmoor
