// The cash shop's gift dialog: the recipient's check, the cart gift with its payment kinds and
// its stops, the limited-edition package's gift, the cancel and the web-page frame's close.
#include "features/cash_shop/cash_gift_case.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "gui/cash_buy_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cash_shop_sale_fixture.h"
#include "features/cash_shop/cash_shop.h"
#include "gui/gui_combo_box.h"
#include "platform/clock.h"
#include "stage/my_stage_limited_items.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Fills the gift dialog's cart, price and recipient, sets the balances, clicks the give button and
// reads the outcome from the sent messages, the message boxes and the shop state. A gift goes out
// only when the recipient has been confirmed and the balance for its payment kind holds the price,
// so most tests meet all conditions but the one they examine. The shop state, balances and pockets
// are shared by all steps of a test, and later steps build on what earlier ones left.
class CashGiftCaseTest : public test::CashShopSaleTest {
 protected:
  void SetUp() override {
    test::CashShopSaleTest::SetUp();
    InstallCashShop();
  }
  CGUIDialog& Gift() { return Dialogs().CashGiftDialog; }
  // The old entries are removed first because some tests fill the cart twice. The price is the
  // dialog's text, not a sum over the items, and the recipient is left as it was. Every entry
  // carries the options 1, 2 and 3.
  void OpenCart(const char16_t* price, std::initializer_list<int32_t> items) {
    Gift().SetVisible(1);
    SetStatic(Gift(), 70132, price);
    Gift().GetSColListBox(70101)->RemoveAllItems();
    for (int32_t item : items) AddEntry(Gift(), 70101, item, 1, 2, 3);
  }
  void Give() { Click(Gift().GetButton(70110)); }
  // A read does not return messages that an earlier read already gave, so each count below covers
  // only what was sent since.
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
};

TEST_F(CashGiftCaseTest, TheCheckSendsTheBoundedNameAndKeepsIt) {
  OnGUIEvent(kGuiEventClicked, 70112, Gift().GetButton(70112));
  EXPECT_TRUE(SentOf(252).empty()) << "a hidden dialog checks nothing";
  Gift().SetVisible(1);
  // Eleven characters of two bytes each make 22 bytes. Nine take 18; a tenth would need 20 and is
  // dropped whole instead of being split.
  SetRecipient(u"가나다라마바사아자차카");
  Click(Gift().GetButton(70112));
  const auto sent = SentOf(252);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 32u);
  EXPECT_EQ(FieldText(sent[0], 12, 20).size(), 18u) << "nine whole characters fit 19 bytes";
  EXPECT_EQ(std::string(Cash().shop.m_szCheckedReceiver.data()), FieldText(sent[0], 12, 20));
  EXPECT_EQ(GetCashShopState().shop.m_bReceiverChecked, 0) << "the verdict is the server's";
}

TEST_F(CashGiftCaseTest, ACartGiftIsSentAsMessage233WithItsOptionsKindAndSerial) {
  Cash().CashBalanceA = 100;
  OpenCart(u"100", {kCloak});
  ConfirmRecipient(u"Mira");
  SendSerial = 7;
  Give();
  const auto sent = SentOf(233);
  ASSERT_EQ(sent.size(), 1u);
  const auto& m = sent[0];
  ASSERT_EQ(m.size(), 76u);
  const std::vector<uint8_t> head(m.begin(), m.begin() + 12);
  // Little-endian: E9 00 is the type 233, 4C 00 the size 76, and the last four bytes are the
  // serial 7 set above.
  EXPECT_EQ(head, (std::vector<uint8_t>{0x05, 0x01, 0xE9, 0x00, 0x4C, 0x00, 0x3A, 0x02, 0x07, 0x00,
                                        0x00, 0x00}));
  EXPECT_EQ(I32(m, 12), kCloak);
  EXPECT_EQ(FieldText(m, 16, 20), "Mira");
  const std::vector<uint8_t> options(m.begin() + 36, m.begin() + 44);
  // The first three words are the entry's options, the fourth is the payment kind, here 1.
  EXPECT_EQ(options, (std::vector<uint8_t>{1, 0, 2, 0, 3, 0, 1, 0}));
  EXPECT_EQ(FieldText(m, 44, 32), "Cloak");
  EXPECT_EQ(Gift().visible, 0);
  EXPECT_EQ(GetCashShopState().shop.m_bReceiverChecked, 0) << "the next gift needs a new check";
  // The override lasts for one gift only and returns to -1.
  EXPECT_EQ(Cash().CashPayKindOverride, -1);
}

TEST_F(CashGiftCaseTest, TheRecipientMustBeCheckedUnchangedAndNotAnOwnCharacter) {
  Cash().CashBalanceA = 100;
  // The price is far below the balance, so none of the refusals can come from the money.
  OpenCart(u"10", {kCloak});
  SetRecipient(u"Mira");
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130046)) << "never checked";
  ConfirmRecipient(u"Mira");
  SetRecipient(u"Mirb");
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130046)) << "edited after the check";
  std::u16string own = u"Walker";
  // The name goes into the fourth slot, so the comparison has to look past the first ones.
  std::copy(own.begin(), own.end(), state_->Character().accountNames[3]);
  ConfirmRecipient(u"wALKER");
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1010084)) << "an own character in any case";
  EXPECT_TRUE(SentOf(233).empty());
  EXPECT_EQ(Gift().visible, 1) << "these refusals leave the dialog open";
}

TEST_F(CashGiftCaseTest, PreparingTheDialogAgainAsksForANewCheck) {
  CashShop shop;
  Cash().CashBalanceA = 100;
  OpenCart(u"10", {kCloak});
  ConfirmRecipient(u"Mira");
  // The shop readies the dialog for another cell: the name confirmed before counts no more.
  shop.PrepareGiftDialog(0);
  EXPECT_EQ(Cash().shop.m_bReceiverChecked, 0);
  OpenCart(u"10", {kCloak});
  // The same name is typed again but not checked, so a refusal shows that the earlier confirmation
  // is really gone.
  SetRecipient(u"Mira");
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130046));
  EXPECT_TRUE(SentOf(233).empty());
  ConfirmRecipient(u"Mira");
  Give();
  EXPECT_EQ(SentOf(233).size(), 1u) << "checked again, the gift goes out";
}

TEST_F(CashGiftCaseTest, ACartWhoseSecondEntryHasNoNameSendsTheFirstOnlyAndCloses) {
  Cash().CashBalanceA = 100;
  // The blade behind the nameless entry is valid, yet it is not sent: the bad entry ends the loop
  // and is not merely skipped. The cloak has already gone out by then.
  OpenCart(u"10", {kCloak, kNameless, kBlade});
  ConfirmRecipient(u"Mira");
  Give();
  const auto sent = SentOf(233);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(I32(sent[0], 12), kCloak);
  EXPECT_EQ(BoxTexts().back(), u"Error Non Item");
  EXPECT_EQ(Gift().visible, 0);
}

TEST_F(CashGiftCaseTest, ThePaymentKindDecidesWhichBalanceIsLookedAt) {
  // Kind 4: every entry without a balance.
  Cash().CashPayKindOverride = 1;
  OpenCart(u"999999", {kCloak, kBlade});
  ConfirmRecipient(u"Mira");
  Give();
  auto sent = SentOf(233);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[1].data() + 42), 4);
  // Kind 2: both modes set, one of them 1; the third balance must hold the price.
  GetCashShopState().shop.m_bReceiverChecked = 1;
  Gift().gameValues[kCashDialogModeValue] = 2;
  Dialogs().CashBuyDialog.gameValues[kCashDialogModeValue] = 1;
  // One short of the price. After the refusal, raising the balance is enough to give again, so the
  // refusal kept the recipient's check.
  Cash().CashBalanceC = 99;
  OpenCart(u"100", {kCloak});
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130020));
  Cash().CashBalanceC = 100;
  Give();
  sent = SentOf(233);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 42), 2);
  // Kind 1: the full price, no discount, against both balances.
  GetCashShopState().shop.m_bReceiverChecked = 1;
  Gift().gameValues[kCashDialogModeValue] = 0;
  // This item brings the price down to 90 % in the limited-package test. Here 60 + 39 = 99 would
  // cover 90 but not 100, so the refusal proves that no discount is applied.
  state_->Pockets().pockets[3][0].itemId = 8999009;
  Cash().CashBalanceA = 60;
  Cash().CashBalanceB = 39;
  OpenCart(u"100", {kCloak});
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130019)) << "the cart gift pays the whole price";
  Cash().CashBalanceB = 40;
  Give();
  EXPECT_EQ(SentOf(233).size(), 1u);
}

TEST_F(CashGiftCaseTest, AFirstBalanceItemAboveTheFirstBalanceEndsTheCart) {
  Cash().CashBalanceA = 50;
  Cash().CashBalanceB = 100;
  // Both balances together (150) cover the cloak. The second item is measured against the first
  // balance alone, 50 against 100, so the cart stops there and the blade is not sent.
  OpenCart(u"100", {kCloak, 7410023, kBlade});
  ConfirmRecipient(u"Mira");
  Give();
  const auto sent = SentOf(233);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(BoxTexts().back(), StringText(1130018));
  EXPECT_EQ(Gift().visible, 0);
}

TEST_F(CashGiftCaseTest, TheLimitedPackageGiftCostsTheDiscountedPrice) {
  ItemSlotRecord& package = Package();
  package.stock = 1;
  std::snprintf(package.endText.data(), package.endText.size(), "12-31 23:59");
  PutLe32(package.itemBlock.data() + 12, static_cast<uint32_t>(kBlade));
  Cash().LimitedEditionMode = 1;
  Gift().SetVisible(1);
  SetStatic(Gift(), 70132, u"1001");
  // No recipient has been confirmed yet, and still the package's own refusals appear: no package
  // chosen, then none in stock, then sale over. These tests therefore come before the recipient's.
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130058));
  ChoosePackage();
  package.stock = 0;
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130053));
  package.stock = 1;
  EndSale(package, "1-1 00:00");  // over since the year began
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130054));
  EndSale(package, "12-31 23:59");
  ConfirmRecipient(u"Mira");
  state_->Pockets().pockets[3][0].itemId = 8999009;  // 90 %
  // 90 % of 1001 is 900.9, cut down to 900. Rounding up to 901 would exceed this balance.
  Cash().CashBalanceA = 900;
  SendSerial = 7;
  Give();
  const auto sent = SentOf(233);
  ASSERT_EQ(sent.size(), 1u) << "900 of 1,001 fits the balance of 900";
  EXPECT_EQ(I32(sent[0], 12), kBlade);
  // The package has no options to choose, so the three option words are all -1; the word after
  // them is kind 3.
  for (size_t at : {36u, 38u, 40u}) EXPECT_EQ(GetLe16(sent[0].data() + at), 0xFFFF);
  EXPECT_EQ(GetLe16(sent[0].data() + 42), 3);
  EXPECT_EQ(Gift().visible, 0);
}

TEST_F(CashGiftCaseTest, ASpecialChosenItemHidesTheGiftBeforeItsBalanceTest) {
  ItemSlotRecord& package = Package();
  package.stock = 1;
  std::snprintf(package.endText.data(), package.endText.size(), "12-31 23:59");
  PutLe32(package.itemBlock.data() + 12, static_cast<uint32_t>(kBlade));
  ChoosePackage();
  Cash().LimitedEditionMode = 1;
  Cash().SelectedCashItemId = 9610611;
  // The price of 11 is one above the first balance, while the second could pay it many times over,
  // so the refusal shows that only the first one counts for this item.
  Cash().CashBalanceA = 10;
  Cash().CashBalanceB = 1000;
  Gift().SetVisible(1);
  SetStatic(Gift(), 70132, u"11");
  ConfirmRecipient(u"Mira");
  Give();
  EXPECT_EQ(BoxTexts().back(), StringText(1130018));
  EXPECT_EQ(Gift().visible, 0);
  // Although nothing was bought, the choice and the recipient are cleared as well, unlike the
  // recipient refusals, which leave the dialog open.
  EXPECT_EQ(Cash().SelectedCashItemId, 0);
  EXPECT_TRUE(Gift().GetIMEEditBox(70120)->buffer.text.empty());
}

TEST_F(CashGiftCaseTest, CancelEmptiesTheRecipientAndHidesTheGift) {
  OpenCart(u"10", {kCloak});
  SetRecipient(u"Mira");
  // The choice, the recipient and the check box all start out set, so that each clearing below is
  // visible.
  Cash().SelectedCashItemId = 3;
  Gift().GetCheckBox(kCashBuyCheck)->SetCheck(1);
  Click(Gift().GetButton(70111));
  EXPECT_EQ(Gift().visible, 0);
  EXPECT_EQ(Cash().SelectedCashItemId, 0);
  EXPECT_TRUE(Gift().GetIMEEditBox(70120)->buffer.text.empty());
  EXPECT_EQ(Gift().GetCheckBox(kCashBuyCheck)->checked, 0);
}

TEST_F(CashGiftCaseTest, TheWebPageFrameClosesOnlyWhileShownAndTurnsBackToItsCategory) {
  CashShop shop;
  // The global shop now points at a local object, so it has to be set back to null before the test
  // ends.
  SetCashShop(&shop);
  GetCashShopState().shop.m_nMainCategory = kCashShopPetCategory;
  GetCashShopState().shop.m_nPage = 5;
  CGUIDialog& frame = Dialogs().CashLoadingDialog;
  Click(frame.GetButton(70136));
  EXPECT_EQ(GetCashShopState().shop.m_nPage, 5) << "a hidden frame turns no page";
  frame.SetVisible(1);
  // Hovering the button that gets clicked shows that closing the frame also drops the hover, which
  // would otherwise stay on a control no longer shown.
  GUIHoverControl = frame.GetButton(70137);
  Click(frame.GetButton(70137));
  EXPECT_EQ(frame.visible, 0);
  EXPECT_EQ(GetCashShopState().shop.m_nMainCategory, kCashShopPetCategory);
  EXPECT_EQ(GetCashShopState().shop.m_nPage, -1)
      << "the category's list is shown again from its start (empty here)";
  EXPECT_EQ(GUIHoverControl, nullptr);
  SetCashShop(nullptr);
}

}  // namespace
}  // namespace vaelmoor
