// The purchase windows outside the shop as the shop fills them through its port: the auction's
// option items, the recommended items panel's buy buttons and the item service window's offers,
// each with its item, the shop's price and the price in the larger balance's static.
#include "features/cash_shop/cash_offer_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../gamedata/gamedata_test_files.h"
#include "../../ui/captions_case_fixture.h"
#include "core/launch_forms.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "gamedata/item_database.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "platform/format.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {
namespace {

class CashOfferButtonsTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    InstallCashShop();
    SetCashShop(&shop_);
    GetCashShopState() = CashShopState{};
  }
  void TearDown() override {
    SetCashShop(nullptr);
    GetCashShopState() = CashShopState{};
    CashBuyDialogs& d = GetCashBuyDialogs();
    for (CGUIDialog* w : {&d.AuctionChargeBuyDialog, &d.ItemOperationCashBuyDialog,
                          &d.RecommendCashDialog, &d.RecommendCashBuyDialog}) {
      w->RemoveAllControls();
      w->SetVisible(0);
    }
    GUIManager.dialogList.RemoveAll();
    GetItemDatabase() = ItemDatabase{};
    PartnerCode.clear();
    test::CaptionsCaseTest::TearDown();
  }
  // An item the shop sells at `price`.
  void Sell(int32_t item, int32_t price) {
    CashShopEntry entry;
    entry.nItemId = item;
    entry.nPrice = price;
    GetCashShopState().shop.m_vecExtraEntries.push_back(entry);
  }
  // Entry `index` of the cash price list: the item at its price and second price.
  void List(int32_t index, int32_t item, int32_t price, int32_t second) {
    CashShopEntry entry;
    entry.nItemId = item;
    entry.nPrice = price;
    entry.nListPrice = second;
    shop_.Catalogue()[1].WriteEntry(kCashPriceListSub, index, entry);
  }
  static void Balances(int32_t a, int32_t b) {
    GetCashShopState().CashBalanceA = a;
    GetCashShopState().CashBalanceB = b;
  }
  static std::u16string Text(const CGUIDialog& d, uint32_t id) {
    const CGUIStatic* s = const_cast<CGUIDialog&>(d).GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"(none)";
  }
  static std::vector<uint32_t> Rows(CGUIDialog& d) {
    std::vector<uint32_t> ids;
    if (const CGUIListBoxSCol* list = d.GetSColListBox(kCashBuyItemList))
      for (int32_t i = 0; i < list->GetItemCount(); ++i) ids.push_back(list->GetItem(i)->data);
    return ids;
  }

  CashShop shop_;
};

TEST_F(CashOfferButtonsTest, TheAuctionsOptionItemComesWithItsPriceBothBalancesAndTheNote) {
  test::StringTableFixture strings{{1015535}};
  Sell(8990154, 300);
  BuildAuctionChargeBuyDialog();
  CGUIDialog& offer = GetCashBuyDialogs().AuctionChargeBuyDialog;
  offer.visible = 0;
  CGUIListBoxSCol* list = offer.GetSColListBox(kCashBuyItemList);
  ASSERT_NE(list, nullptr);
  list->AddTextItem(1, u"stale", 0, 0, 0, 0, 0, 0, 0, 0, 0);
  struct Row {
    int32_t a, b;
    const char16_t* shownLow;   // 70750
    const char16_t* shownHigh;  // 70749
  };
  for (const Row& row :
       {Row{100, 500, u"300", u""}, Row{900, 500, u"", u"300"}, Row{500, 500, u"", u""}}) {
    SCOPED_TRACE(row.a);
    Balances(row.a, row.b);
    GetCashShopPort().OfferAuctionOptionItem(8990154);
    EXPECT_TRUE(offer.visible);
    EXPECT_EQ(offer.focus, 1);
    ASSERT_EQ(list->GetItemCount(), 1);
    const ListBoxSColItem* item = list->GetItem(0);
    EXPECT_EQ(item->data, 8990154u);
    EXPECT_EQ(item->value1, 300);
    EXPECT_EQ(item->value2, 300);
    EXPECT_EQ(item->count, 1);
    EXPECT_EQ(item->value5, -1);
    EXPECT_EQ(Text(offer, kCashBuyBalanceA), FormatW(u"%d", row.a));
    EXPECT_EQ(Text(offer, kCashBuyBalanceB), FormatW(u"%d", row.b));
    EXPECT_EQ(Text(offer, kCashBuyPriceB), row.shownLow);
    EXPECT_EQ(Text(offer, kCashBuyPriceA), row.shownHigh);
    EXPECT_EQ(Text(offer, kCashBuyPeriodCaption), StringText(1015535));
  }
  // An item the shop does not sell costs 0; without a shop nothing has a price.
  GetCashShopPort().OfferAuctionOptionItem(8990152);
  EXPECT_EQ(list->GetItem(0)->data, 8990152u);
  EXPECT_EQ(list->GetItem(0)->value1, 0);
  SetCashShop(nullptr);
  GetCashShopPort().OfferAuctionOptionItem(8990154);
  EXPECT_EQ(list->GetItem(0)->value1, 0);
}

// The mode's item of the button (when the item file knows it) with the price in the larger
// balance's static, then the item service window, the unification bar and the panel close.
TEST_F(CashOfferButtonsTest, TheRecommendedButtonsOpenThePurchaseWindowAndCloseTheOfferWindows) {
  List(4, 8844029, 120, 150);
  Sell(8844029, 999);  // the shop's own price of the item is not the list's
  List(5, 8844030, 77, 80);
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8844029, u"Elixir"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  BuildRecommendCashDialog();
  BuildRecommendCashBuyDialog();
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  CGUIDialog& buy = dialogs.RecommendCashBuyDialog;
  CGUIDialog& panel = dialogs.RecommendCashDialog;
  CGUIDialog& bar = Other(kUnificationBarDialogId, true);
  GUIManager.dialogList.Add(&Captions());
  GUIManager.dialogList.Add(&panel);
  struct Case {
    int32_t mode;
    uint32_t button;
    int32_t balance_a, balance_b;
    std::vector<uint32_t> rows;
    const char16_t *price_a, *price_b;  // statics 70749 and 70750
  };
  const Case cases[] = {
      // Mode 1, second button: 8844029 in the first balance's static, the larger.
      {1, kRecommendCashSecondBuyButton, 5000, 300, {8844029}, u"120", u""},
      // The same with the second balance the larger.
      {1, kRecommendCashSecondBuyButton, 10, 300, {8844029}, u"", u"120"},
      // Equal balances: no price in either.
      {1, kRecommendCashSecondBuyButton, 300, 300, {8844029}, u"", u""},
      // Mode 2, third button: nothing offered, an empty list, still the window and the closes.
      {2, kRecommendCashThirdBuyButton, 300, 300, {}, u"", u""},
      // Mode 3, first button: 8844030, which the item file lacks: no row, price 0.
      {3, kRecommendCashFirstBuyButton, 5000, 300, {}, u"0", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.button << " " << c.balance_a);
    Balances(c.balance_a, c.balance_b);
    buy.SetVisible(0);
    Captions().SetVisible(1);
    panel.SetVisible(1);
    bar.SetVisible(1);
    GetCashShopPort().OnCashOfferButton(c.button, c.mode);
    EXPECT_EQ(buy.visible, 1);
    EXPECT_EQ(Rows(buy), c.rows);
    EXPECT_EQ(Text(buy, kCashBuyPriceA), c.price_a);
    EXPECT_EQ(Text(buy, kCashBuyPriceB), c.price_b);
    EXPECT_EQ(Text(buy, kCashBuyBalanceA), FormatW(u"%d", c.balance_a));
    EXPECT_EQ(Captions().visible, 0);
    EXPECT_EQ(panel.visible, 0);
    EXPECT_EQ(bar.visible, 0);
  }
  // Another mode or button: nothing opens, nothing closes.
  buy.SetVisible(0);
  panel.SetVisible(1);
  using Press = std::pair<uint32_t, int32_t>;
  for (auto [button, mode] :
       {Press{kRecommendCashFirstBuyButton, 4}, Press{kRecommendCashFirstBuyButton, 0},
        Press{kRecommendCashThirdBuyButton + 1, 1}}) {
    GetCashShopPort().OnCashOfferButton(button, mode);
    EXPECT_EQ(buy.visible, 0) << button << " " << mode;
    EXPECT_EQ(panel.visible, 1) << button << " " << mode;
  }
}

// A click on the panel's buy button in the protection charm's mode (500009): the offer's row
// carries the list's price and second price and its place in the list, which the purchase
// request sends; an item the list lacks comes at 0 with index -1.
TEST_F(CashOfferButtonsTest, TheRecommendedOffersRowCarriesBothPricesAndItsListIndex) {
  List(0, 8844101, 1, 1);
  List(4, 8844029, 120, 150);
  List(9, 8844029, 500, 500);  // the first match holds
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8844029, u"Elixir"), 6)
      .Add(test::ItemRecordWriter(6, 8844028, u"Tonic"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  BuildRecommendCashDialog();
  BuildRecommendCashBuyDialog();
  CGUIDialog& panel = GetCashBuyDialogs().RecommendCashDialog;
  CGUIDialog& buy = GetCashBuyDialogs().RecommendCashBuyDialog;
  CGUIListBoxSCol* list = buy.GetSColListBox(kCashBuyItemList);
  ASSERT_NE(list, nullptr);
  GUIManager.dialogList.Add(&panel);
  for (auto& m : CaptionEntryList) m.active = m.id == 500009 ? 1 : 0;
  Balances(5000, 300);
  struct Case {
    uint32_t button;
    int32_t item, price, second, index;
    const char16_t* shown;
  };
  for (const Case& c : {Case{kRecommendCashSecondBuyButton, 8844029, 120, 150, 4, u"120"},
                        Case{kRecommendCashFirstBuyButton, 8844028, 0, 0, -1, u"0"}}) {
    SCOPED_TRACE(c.item);
    panel.SetVisible(1);
    ASSERT_NE(panel.GetButton(c.button), nullptr);
    Click(panel.GetButton(c.button));
    ASSERT_EQ(list->GetItemCount(), 1);
    const ListBoxSColItem& row = *list->GetItem(0);
    EXPECT_EQ(row.data, static_cast<uint32_t>(c.item));
    EXPECT_EQ(row.value1, c.price);
    EXPECT_EQ(row.value2, c.second);
    EXPECT_EQ(row.badge, 0);
    EXPECT_EQ(row.count, 1);
    EXPECT_EQ(row.value3, 0);
    EXPECT_EQ(row.value4, 0);
    EXPECT_EQ(row.value5, 2);
    EXPECT_EQ(row.value6, 0);
    EXPECT_EQ(row.value7, c.index);
    EXPECT_EQ(Text(buy, kCashBuyPriceA), c.shown);
    EXPECT_EQ(panel.visible, 0);
  }
  for (auto& m : CaptionEntryList) m.active = 0;
}

TEST_F(CashOfferButtonsTest, TheItemServiceOffersTakeTheSecondOrFirstItemAndTheNoteUnder1012) {
  test::StringTableFixture strings{{1015535}};
  Sell(8849042, 450);
  BuildItemOperationCashBuyDialog();
  CGUIDialog& offer = GetCashBuyDialogs().ItemOperationCashBuyDialog;
  Balances(10, 300);
  GetCashShopPort().OnCashDialogOfferSelect(2);
  EXPECT_EQ(offer.visible, 1) << "the second offer's purchase window";
  EXPECT_EQ(Rows(offer), std::vector<uint32_t>{8849042u});
  EXPECT_EQ(Text(offer, kCashBuyPriceB), u"450");
  EXPECT_EQ(Text(offer, kCashBuyPriceA), u"") << "the smaller balance";
  EXPECT_EQ(Text(offer, kCashBuyPeriodCaption), u"");
  // Under the launch code 1012 the option note goes with it.
  PartnerCode = "1012";
  GetCashShopPort().OnCashDialogOfferSelect(1);
  EXPECT_EQ(Rows(offer), std::vector<uint32_t>{8849041u});
  EXPECT_EQ(Text(offer, kCashBuyPeriodCaption), std::u16string(StringText(1015535)));
  // Other selections open nothing.
  offer.SetVisible(0);
  for (int32_t selection : {0, 3, -1}) {
    GetCashShopPort().OnCashDialogOfferSelect(selection);
    EXPECT_EQ(offer.visible, 0) << selection;
  }
}

}  // namespace
}  // namespace vaelmoor
