// The buy and cancel buttons of the four purchase dialogs with id 70000: the balance tests with
// the discount, the shop's cart with its payment kinds, the limited-edition package, the two
// cash-item buy dialogs, the recommended items, and the cancels.
#include "features/cash_shop/cash_purchase_case.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "gui/cash_buy_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cash_shop_sale_fixture.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_minor_controls.h"
#include "platform/clock.h"
#include "stage/my_stage_limited_items.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "support/cash_shop_port_fake.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"

namespace vaelmoor {
namespace {

// Drives the buy and cancel buttons the way a player would and judges the result by what comes
// out. A test sets balances and other purchase state, shows a dialog with a price text and list
// entries, clicks, then reads the captured messages and the message box texts. Everything a
// purchase weighs must therefore be in place before the click. The shop's own dialog has helpers
// here for opening it and holding an item in pocket four; the other three dialogs are filled by
// the tests themselves.
class CashPurchaseCaseTest : public test::CashShopSaleTest {
 protected:
  void SetUp() override {
    test::CashShopSaleTest::SetUp();
    InstallCashShop();
  }
  // LoginKind is global and one test sets it, so it is emptied here. Left set, it would make later
  // shop purchases end in the portal's refusal.
  void TearDown() override {
    LoginKind.clear();
    test::CashShopSaleTest::TearDown();
  }
  CGUIDialog& Shop() { return Dialogs().CashBuyDialog; }
  // Replaces the cart instead of adding to it, so a test can open the shop several times. The
  // price is a text of its own and is not summed from the items; every entry gets the values 1, 2
  // and 3, which come back in the request.
  void OpenShop(const char16_t* price, std::initializer_list<int32_t> items) {
    Shop().SetVisible(1);
    SetStatic(Shop(), 70032, price);
    Shop().GetSColListBox(kCashBuyItemList)->RemoveAllItems();
    for (int32_t item : items) AddEntry(Shop(), kCashBuyItemList, item, 1, 2, 3);
  }
  void Buy(CGUIDialog& d) { Click(d.GetButton(kCashBuyOkButton)); }
  // Pockets count from 0 in the array, so index 3 is the fourth. The id overwrites the first cell,
  // and 0 empties it again.
  void HoldInPocketFour(int32_t item) { state_->Pockets().pockets[3][0].itemId = item; }
  // Reading takes the captured messages away: a second call returns just what was sent since the
  // first. Keep the result in a variable when more than one check needs it.
  std::vector<std::vector<uint8_t>> Sent231() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == 231) out.push_back(m);
    return out;
  }
};

// The discount drops the fraction: 90 % of 1,001 is 900.9, which counts as 900, so a balance of
// 900 passes and 899 does not. Without the item the two balances are added, and a sum equal to the
// price is enough.
TEST_F(CashPurchaseCaseTest, TheDiscountedPriceIsWeighedAgainstBothBalances) {
  const struct {
    const char16_t* price;
    int32_t discountItem;
    int32_t a;
    int32_t b;
    bool passes;
  } kRows[] = {
      {u"1001", 8999009, 900, 0, true},   // 90 % of 1,001 is 900
      {u"1001", 8999009, 899, 0, false},  // one short
      {u"1001", 0, 1000, 0, false},       // no discount: the whole 1,001
      {u"1500", 0, 1000, 500, true},      // A + B exactly
      {u"1501", 0, 1000, 500, false},     // one more
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message()
                 << "A " << row.a << " B " << row.b << " item " << row.discountItem);
    ClearRecentSystemMessages();
    // Rows share one character, so the rows without a discount must write 0 here to clear the item
    // left by the row before.
    HoldInPocketFour(row.discountItem);
    Cash() = {};
    Cash().CashBalanceA = row.a;
    Cash().CashBalanceB = row.b;
    OpenShop(row.price, {kCloak});
    Buy(Shop());
    const auto sent = Sent231();
    if (row.passes) {
      EXPECT_EQ(sent.size(), 1u);
      EXPECT_TRUE(BoxTexts().empty());
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1130019)});
      EXPECT_EQ(Shop().visible, 1) << "a refusal keeps the dialog open";
    }
  }
}

// Pins the layout of the 60-byte request: the item at 12, three 16-bit values at 16, 18 and 20,
// the payment kind at 22, the name in 32 bytes from 24, and a byte at 56 that is 1 for a shop
// purchase.
TEST_F(CashPurchaseCaseTest, AShopPurchaseSendsEachEntryWithItsValuesKindAndBoundedName) {
  Cash().CashBalanceA = 5000;
  Cash().CashPayKindOverride = 3;
  OpenShop(u"100", {kCloak, 0, kLongName});
  Buy(Shop());
  const auto sent = Sent231();
  ASSERT_EQ(sent.size(), 2u) << "an entry without an item is passed over";
  const auto& m = sent[0];
  ASSERT_EQ(m.size(), 60u);
  EXPECT_EQ(I32(m, 12), kCloak);
  EXPECT_EQ(GetLe16(m.data() + 16), 1);
  EXPECT_EQ(GetLe16(m.data() + 18), 2);
  EXPECT_EQ(GetLe16(m.data() + 20), 3);
  EXPECT_EQ(GetLe16(m.data() + 22), 4) << "the override pays with the fourth kind";
  EXPECT_EQ(FieldText(m, 24, 32), "Cloak");
  EXPECT_EQ(m[56], 1);
  // Sixteen two-byte characters do not fit 31 bytes: fifteen go, and the field still ends in NUL.
  EXPECT_EQ(FieldText(sent[1], 24, 32).size(), 30u);
  // The name field runs from 24 to 55, so this is its last byte, kept for the NUL even when the
  // name is cut.
  EXPECT_EQ(sent[1][55], 0);
  EXPECT_EQ(Shop().visible, 0);
  // The override serves one purchase: a finished one puts it back to -1, and the next purchase
  // chooses its kind afresh.
  EXPECT_EQ(Cash().CashPayKindOverride, -1);
}

TEST_F(CashPurchaseCaseTest, TheTabAndTheOverrideChooseThePaymentKindAndItsTest) {
  // The second tab pays from the third balance.
  Cash().CashBalanceC = 99;
  Shop().gameValues[kCashDialogModeValue] = 1;
  OpenShop(u"100", {kCloak});
  Buy(Shop());
  EXPECT_TRUE(Sent231().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1130020)});
  Cash().CashBalanceC = 100;
  // The refusal left the dialog open with its cart, so raising the balance from 99 to 100 and
  // clicking again is enough.
  Buy(Shop());
  auto sent = Sent231();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 22), 2);
  // The fourth kind looks at no balance at all.
  Cash() = {};
  // The override's value is not the kind that is sent: 1 here and 3 in the test above both give
  // kind 4.
  Cash().CashPayKindOverride = 1;
  OpenShop(u"100000", {kCloak});
  Buy(Shop());
  sent = Sent231();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 22), 4);
}

// The price of 100 first passes against 50 + 100 = 150. The second entry is then refused because
// it must be covered by the first balance alone, and the loop stops there: the cloak's request has
// gone, the blade's never does.
TEST_F(CashPurchaseCaseTest, AFirstBalanceItemAboveItOrANamelessItemEndsTheCart) {
  Cash().CashBalanceA = 50;
  Cash().CashBalanceB = 100;
  OpenShop(u"100", {kCloak, 9231101, kBlade});
  Buy(Shop());
  auto sent = Sent231();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(I32(sent[0], 12), kCloak);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1130018)});
  EXPECT_EQ(Shop().visible, 0) << "the requests sent stay sent and the dialog is reset";

  ClearRecentSystemMessages();
  // A nameless item stops the loop in the same way, after the cloak and before the blade, with an
  // error text in place of a balance message.
  OpenShop(u"100", {kCloak, kNameless, kBlade});
  Buy(Shop());
  sent = Sent231();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"Error Non Item"});
}

// The balances together hold 1,099 and would cover 100, but a special item counts the first
// balance alone, and 99 is one short. The chosen id is cleared although the purchase was refused,
// so it does not carry over to the next click.
TEST_F(CashPurchaseCaseTest, ASpecialChosenItemIsForgottenAndMustFitTheFirstBalance) {
  Cash().SelectedCashItemId = 8990084;
  Cash().CashBalanceA = 99;
  Cash().CashBalanceB = 1000;
  OpenShop(u"100", {kCloak});
  Buy(Shop());
  EXPECT_TRUE(Sent231().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1130018)});
  EXPECT_EQ(Cash().SelectedCashItemId, 0);
}

// With the limited-edition window shown, the purchase takes the chosen package and not the cart,
// which is why the shop is opened with no entries. Each step mends the previous obstacle and sets
// the next. The box texts pile up meanwhile, so the checks look at the last one.
TEST_F(CashPurchaseCaseTest, ThePackageOfTheLimitedEditionWindowIsRefusedInItsOrder) {
  ItemSlotRecord& package = Package();
  package.stock = 1;
  package.slotsNeeded = 2;
  std::snprintf(package.endText.data(), package.endText.size(), "12-31 23:59");
  // The package's item id lies at byte 12 of its item block; the request below carries it.
  PutLe32(package.itemBlock.data() + 12, static_cast<uint32_t>(kCloak));
  Dialogs().LimitedEditionDialog.SetVisible(1);
  Cash().CashBalanceA = 1000;
  OpenShop(u"100", {});
  Buy(Shop());
  EXPECT_EQ(BoxTexts().back(), StringText(1130058)) << "no package chosen";
  ChoosePackage();
  package.stock = 0;
  Buy(Shop());
  EXPECT_EQ(BoxTexts().back(), StringText(1130012)) << "sold out";
  package.stock = 1;
  // The end text has month, day and time but no year and is taken in the current one, so the first
  // minute of January has already passed.
  EndSale(package, "1-1 00:00");  // over since the year began
  Buy(Shop());
  EXPECT_EQ(BoxTexts().back(), StringText(1130013));
  EndSale(package, "12-31 23:59");
  for (size_t i = 0; i < 79; ++i) Cash().CashStorage[i] = 1;
  Buy(Shop());
  EXPECT_EQ(BoxTexts().back(), StringText(1130078)) << "one free entry, two needed";
  // Frees a second storage entry, which meets slotsNeeded = 2 exactly.
  Cash().CashStorage[78] = 0;
  EXPECT_TRUE(Sent231().empty());

  ClearRecentSystemMessages();
  Buy(Shop());
  const auto sent = Sent231();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(I32(sent[0], 12), kCloak);
  // A package has no entry values, so all three fields carry -1, which reads as 0xFFFF in 16 bits.
  // Kind 3 in the next field marks the package purchase.
  for (size_t at : {16u, 18u, 20u}) EXPECT_EQ(GetLe16(sent[0].data() + at), 0xFFFF);
  EXPECT_EQ(GetLe16(sent[0].data() + 22), 3);
  EXPECT_EQ(sent[0][56], 1);
  EXPECT_EQ(Shop().visible, 0);
  EXPECT_TRUE(BoxTexts().empty());
}

// Unlike a nameless item in the cart, which resets the dialog, a nameless package leaves it open,
// so the second click needs no new setup. At account level 1 the same error also names the item
// id.
TEST_F(CashPurchaseCaseTest, ALimitedPackageWithoutASaleNameKeepsTheDialogOpen) {
  ItemSlotRecord& package = Package();
  package.stock = 1;
  PutLe32(package.itemBlock.data() + 12, static_cast<uint32_t>(kNameless));
  EndSale(package, "12-31 23:59");
  ChoosePackage();
  Dialogs().LimitedEditionDialog.SetVisible(1);
  Cash().CashBalanceA = 1000;
  OpenShop(u"100", {});
  Buy(Shop());
  EXPECT_TRUE(Sent231().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"Error[ Non Item or Non Cash Item ]"});
  EXPECT_EQ(Shop().visible, 1);
  AccountLevel = 1;
  Buy(Shop());
  EXPECT_EQ(BoxTexts().back(),
            u"[GM]Error[ Non Item or Non Cash Item [ID = " + std::u16string(u"8010004]]"));
  // The level is global; it is put back so that later tests see the plain texts.
  AccountLevel = 0;
}

// The message appears when the price is equal to the balance (300 against 300) and not when it is
// lower (300 against 301). It does not stop the purchase: the entry still goes out as message 807,
// and the entry without an item is passed over.
TEST_F(CashPurchaseCaseTest, TheFirstBuyDialogTellsAtTheBalanceAndStillSendsItsEntries) {
  CGUIDialog& buy = Dialogs().AuctionChargeBuyDialog;
  buy.SetVisible(1);
  SetStatic(buy, kCashBuyPriceB, u"300");
  Cash().CashBalanceB = 300;
  AddEntry(buy, kCashBuyItemList, kCloak, -1, -1, -1, u"가나다라마바사아자차카");
  AddEntry(buy, kCashBuyItemList, 0);
  Buy(buy);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1130069)});
  std::vector<std::vector<uint8_t>> sent;
  for (auto& m : Sent())
    if (Type(m) == 807) sent.push_back(m);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 48u);
  EXPECT_EQ(I32(sent[0], 12), kCloak);
  // Eleven two-byte characters need 22 bytes, and the 20-byte field keeps one for the NUL. Nine
  // characters make 18 bytes; a tenth would be split, so it is left out.
  EXPECT_EQ(FieldText(sent[0], 16, 20).size(), 18u) << "nine characters of eleven fit 19 bytes";
  EXPECT_EQ(buy.visible, 0);

  // Below the balance nothing is said.
  ClearRecentSystemMessages();
  buy.SetVisible(1);
  Cash().CashBalanceB = 301;
  Buy(buy);
  EXPECT_TRUE(BoxTexts().empty());
}

// Each offer sends message 907 with the serviced item's pocket, cell and id, provided that item
// still lies where the slot says. The list is emptied and the dialog closed either way.
TEST_F(CashPurchaseCaseTest, TheSecondBuyDialogHandsTheServiceItemOnForEachOfferAndEmptiesItsList) {
  CGUIDialog& service = CaptionsDialog();
  CGUISlot* slot = nullptr;
  ASSERT_TRUE(service.AddSlot(kCaptionsCell1, 0, 0, 1, 32, 32, 0, &slot));
  for (uint32_t id : {kCaptionsStartButton, kCaptionsCancelButton, kCaptionsCloseButton})
    service.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
  state_->loaded = 1;
  state_->Pockets().pockets[1][4].itemId = kBlade;
  // The slot counts pockets from 1 and cells from 0, so 2 and 4 point at pockets[1][4], where the
  // blade was just put.
  slot->SetContent(kBlade, 2, 4);
  CGUIDialog& buy = Dialogs().ItemOperationCashBuyDialog;
  struct Row {
    bool inPlace;
    std::vector<uint32_t> kinds;
  };
  // The kinds follow the offers below: 8849041 gives 1, 8849042 gives 2 and any other item, here
  // the cloak, gives 0. The entry without an item sends nothing, so four entries make three
  // messages.
  for (const Row& row : {Row{true, {1, 2, 0}}, Row{false, {}}}) {
    SCOPED_TRACE(row.inPlace);
    // Discards what was captured so far, so that the second row's empty list is not filled by
    // earlier messages.
    Sent();
    if (g_pMyInfoState != nullptr) g_pMyInfoState->Display().service = {};
    for (uint32_t id : {kCaptionsStartButton, kCaptionsCancelButton, kCaptionsCloseButton})
      service.GetButton(id)->visible = 1;
    // Cell 5 does not hold the blade, so the second row's slot no longer matches the pocket and no
    // request may go out.
    slot->SourceIndex = row.inPlace ? 4 : 5;
    buy.SetVisible(1);
    AddEntry(buy, kCashBuyItemList, 8849041, -1, -1, -1, u"offer one");
    AddEntry(buy, kCashBuyItemList, 0);
    AddEntry(buy, kCashBuyItemList, 8849042);
    AddEntry(buy, kCashBuyItemList, kCloak);
    Cash().CashBalanceB = 10;
    Buy(buy);
    std::vector<uint32_t> kinds;
    for (const auto& m : Sent()) {
      if (Type(m) != 907) continue;
      ASSERT_EQ(m.size(), 56u);
      EXPECT_EQ(GetLe32(m.data() + 8), 0u);
      kinds.push_back(GetLe32(m.data() + 12));
      EXPECT_EQ(m[48], 2);
      EXPECT_EQ(m[49], 4);
      EXPECT_EQ(GetLe32(m.data() + 52), static_cast<uint32_t>(kBlade));
    }
    EXPECT_EQ(kinds, row.kinds);
    const ItemServiceState& work = g_pMyInfoState->Display().service;
    EXPECT_EQ(work.serviceRequestActive, row.inPlace ? 1 : 0);
    EXPECT_EQ(work.serviceMode, row.inPlace ? 9999 : 0);
    // A request under way hides the window's three buttons; when nothing was sent they must stay
    // usable.
    for (uint32_t id : {kCaptionsStartButton, kCaptionsCancelButton, kCaptionsCloseButton})
      EXPECT_EQ(service.GetButton(id)->visible, row.inPlace ? 0 : 1) << id;
    EXPECT_EQ(buy.GetSColListBox(kCashBuyItemList)->GetItemCount(), 0);
    EXPECT_EQ(buy.visible, 0);
  }
  // The service window is shared: the next test adds a slot under the same id, so the controls
  // added here are taken off.
  service.RemoveAllControls();
}

TEST_F(CashPurchaseCaseTest, TheOffersRowTextGoesInTheCodePage) {
  CGUIDialog& service = CaptionsDialog();
  CGUISlot* slot = nullptr;
  ASSERT_TRUE(service.AddSlot(kCaptionsCell1, 0, 0, 1, 32, 32, 0, &slot));
  state_->loaded = 1;
  state_->Pockets().pockets[0][0].itemId = kCloak;
  slot->SetContent(kCloak, 1, 0);
  CGUIDialog& buy = Dialogs().ItemOperationCashBuyDialog;
  buy.SetVisible(1);
  AddEntry(buy, kCashBuyItemList, 8849042, -1, -1, -1, u"a very long offer text over twenty");
  Cash().CashBalanceB = 10;
  Buy(buy);
  std::vector<std::vector<uint8_t>> sent;
  for (auto& m : Sent())
    if (Type(m) == 907) sent.push_back(m);
  ASSERT_EQ(sent.size(), 1u);
  // The 20-byte field holds 19 characters and the NUL, so the text ends at "offer t".
  EXPECT_EQ(FieldText(sent[0], 16, 20), std::string("a very long offer te").substr(0, 19));
  EXPECT_EQ(sent[0][48], 1);
  EXPECT_EQ(sent[0][49], 0);
  service.RemoveAllControls();
}

// The override of 2 is not used: these requests carry kind 1 whatever it says, yet the purchase
// still clears it to -1. Byte 56 is 0 here and 1 in the shop's own requests.
TEST_F(CashPurchaseCaseTest, TheRecommendedItemsGoEveryOneWithTheFirstKindAndByte56Clear) {
  CGUIDialog& buy = Dialogs().RecommendCashBuyDialog;
  buy.SetVisible(1);
  SetStatic(buy, kCashBuyPriceB, u"10");
  Cash().CashBalanceA = 10;
  Cash().CashPayKindOverride = 2;
  AddEntry(buy, kCashBuyItemList, kCloak, 4, 5, 6);
  AddEntry(buy, kCashBuyItemList, kBlade);
  Buy(buy);
  const auto sent = Sent231();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 4);
  EXPECT_EQ(GetLe16(sent[0].data() + 22), 1);
  EXPECT_EQ(sent[0][56], 0);
  EXPECT_EQ(I32(sent[1], 12), kBlade);
  EXPECT_EQ(buy.visible, 0);
  EXPECT_EQ(Cash().CashPayKindOverride, -1);
}

// This login kind refuses the purchase with a box of its own and leaves the dialog open. The check
// looks for one word of that text, so the rest of the wording may change.
TEST_F(CashPurchaseCaseTest, TheClosingPartnerPortalBuysNothing) {
  LoginKind = "1013";
  OpenShop(u"1", {kCloak});
  Buy(Shop());
  EXPECT_TRUE(Sent231().empty());
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find(u"Quenby"), std::u16string::npos);
  EXPECT_EQ(Shop().visible, 1);
}

TEST_F(CashPurchaseCaseTest, CancelForgetsTheChosenItemAndResetsTheShownDialog) {
  HoldInPocketFour(8980140);
  Cash().SelectedCashItemId = 5;
  OpenShop(u"1", {});
  Shop().GetCheckBox(kCashBuyCheck)->SetCheck(1);
  Click(Shop().GetButton(kCashBuyCancelButton));
  EXPECT_EQ(Cash().CashPayKindOverride, 0) << "the pay-kind item sets the override";
  EXPECT_EQ(Cash().SelectedCashItemId, 0);
  EXPECT_EQ(Shop().visible, 0);
  EXPECT_EQ(Shop().GetCheckBox(kCashBuyCheck)->checked, 0);

  CGUIDialog& b = Dialogs().ItemOperationCashBuyDialog;
  b.SetVisible(1);
  Cash().SelectedCashItemId = 5;
  // The pay-kind item still lies in pocket four, so a 7 that survives the click shows that this
  // dialog's cancel left the override alone; the shop's cancel would have made it 0.
  Cash().CashPayKindOverride = 7;
  Click(b.GetButton(kCashBuyCancelButton));
  EXPECT_EQ(b.visible, 0);
  EXPECT_EQ(Cash().SelectedCashItemId, 0);
  EXPECT_EQ(Cash().CashPayKindOverride, 7) << "only the shop's own dialog looks at pocket 4";
}

}  // namespace
}  // namespace vaelmoor
