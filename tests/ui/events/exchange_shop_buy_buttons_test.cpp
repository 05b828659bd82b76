// The exchange shops' purchases: the chosen cell, the currency counted by the shop id, the price
// at exactly the held count, the target pocket's room, the bag tab turned and the trade sent.
#include "ui/events/exchange_shop_buy_buttons.h"
#include "gui/event_league_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/inventory_port.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// RecordTabClick is a plain function with no fixture to write to, so the clicks go into this
// function-local static. It outlives each test, which is why SetUp empties it.
std::vector<uint32_t>& TabClicks() {
  static std::vector<uint32_t> clicks;
  return clicks;
}

// Stands in as the inventory dialog's callback. It notes the control id and checks no other tab,
// so tab 1 stays the shown one and a later purchase for pocket 3 turns the tab again.
uint32_t RecordTabClick(uint32_t, uint32_t controlId, CGUIControl*) {
  TabClicks().push_back(controlId);
  return 1;
}

class ExchangeShopBuyButtonsTest : public test::UiCaseTest {
 protected:
  // The inventory dialog comes from a shared accessor, not from the fixture, so whatever is set on
  // it here has to be undone in TearDown.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    state_->loaded = 1;
    TabClicks().clear();
    CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
    inventory.id = kInventoryDialogId;
    inventory.callback = &RecordTabClick;
    // The loop relies on the five tab ids being consecutive. Tab 1 starts checked, so a purchase
    // that goes to pocket 1 records no click unless a test unchecks that tab first.
    for (uint32_t tab = kInventoryPocket1Tab; tab <= kInventoryPocket5Tab; ++tab)
      inventory.AddRadioButton(tab, 1, 0, 0, nullptr, 0, 1, tab == kInventoryPocket1Tab ? 1 : 0,
                               nullptr);
  }
  void TearDown() override {
    // One test points the port at inventory_, a member of this fixture, so the pointer must be
    // dropped before the fixture is destroyed.
    SetInventoryPort(nullptr);
    CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
    inventory.RemoveAllControls();
    inventory.callback = nullptr;
    inventory.visible = 0;
    // Shop adds an entry on each call, so a dialog set up repeatedly, such as scratch_ in the
    // table test, is listed and emptied more than once.
    for (CGUIDialog* d : dialogs_) {
      d->RemoveAllControls();
      d->visible = 0;
    }
    test::UiCaseTest::TearDown();
  }
  // A shop dialog with its buy button (keeping `kept`) and a list whose row 0 offers 8000001 for
  // 1 on the left and `item` for `price` on the right, the right cell chosen.
  CGUIButton* Shop(CGUIDialog& d, uint32_t button, uint32_t listId, int32_t kept, int32_t item,
                   int32_t price) {
    // Registering the dialog here is what gets it emptied in TearDown. Calling Shop again on the
    // same dialog removes its earlier controls, so a button pointer from the previous call must
    // not be used afterwards.
    dialogs_.push_back(&d);
    d.RemoveAllControls();
    CGUIButton* b = nullptr;
    d.AddButton(button, 0, 0, nullptr, 0, 1, &b);
    b->userValue1 = kept;
    CGUIListBoxMCol* list = nullptr;
    d.AddListBoxMCol(listId, 0, 0, 304, 42, 6, &list);
    // Values fill a row from left to right, two cells to a row. The next two values added by a
    // test therefore form row 1.
    list->AddItemValue(8000001, 1);
    list->AddItemValue(item, price);
    list->selected = 0;
    list->selectedCell = 1;
    return b;
  }
  // Puts a new stack in the first empty cell and never merges, so repeated calls add up over
  // several cells: 2, 2 and 1 make 5. Pockets are numbered from 1. In a full pocket nothing is
  // stored and nothing is reported, so hold the currency before filling the same pocket.
  void Hold(int32_t pocket, int32_t item, int16_t count) {
    for (ItemData& cell : state_->Pockets().pockets[static_cast<size_t>(pocket - 1)])
      if (cell.itemId == 0) {
        cell.itemId = item;
        cell.Count = count;
        return;
      }
  }
  // Takes just the empty cells, so currency already held in the pocket stays and still counts.
  // Tests make room again by resetting a single cell.
  void FillPocket(int32_t pocket) {
    for (ItemData& cell : state_->Pockets().pockets[static_cast<size_t>(pocket - 1)])
      if (cell.itemId == 0) cell.itemId = 7000001;
  }
  void ClearPockets() {
    for (auto& pocket : state_->Pockets().pockets)
      for (ItemData& cell : pocket) cell = ItemData{};
  }
  // Keeps the messages of type 376. Sent() hands over what was sent since it was last asked, so a
  // second call does not repeat a trade. Tests therefore store the result before checking both its
  // size and its bytes, and an emptiness check covers the time since the previous call.
  std::vector<std::vector<uint8_t>> Trades() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == 376) out.push_back(m);
    return out;
  }
  static void ExpectTrade(const std::vector<uint8_t>& m, uint32_t shop, uint32_t item,
                          uint32_t price) {
    // The last field starts at byte 20 and takes 4 bytes, hence 24. The assertion leaves this
    // helper on another size, so the reads below stay inside the message.
    ASSERT_EQ(m.size(), 24u);
    EXPECT_EQ(GetLe32(m.data() + 8), 0u) << "sent without a serial";
    EXPECT_EQ(GetLe32(m.data() + 12), shop);
    EXPECT_EQ(GetLe32(m.data() + 16), item);
    // The third value is not the list price in every shop: the blood seed shop offers at 4 and
    // sends 1. Pass what the message should carry.
    EXPECT_EQ(GetLe32(m.data() + 20), price);
  }

  std::vector<CGUIDialog*> dialogs_;
  // Dialogs that dialogs_ lists live as long as the fixture: its TearDown empties them.
  CGUIDialog npc_shop_;
  // Serves the shops whose handler is given the pressed button. The handler reaches the list
  // through that button, so the dialog need not be the shop's real one.
  CGUIDialog scratch_;
  StateInventory inventory_;
  // The message ids the tests look up with StringText when they compare notices and boxes. A test
  // that expects a further message needs its id here.
  test::StringTableFixture strings_{{1110074, 1015562, 1042011, 1015563, 1140397, 1140375,
                                     1064132, 1074345, 1073093, 1074241, 1064034, 1149251,
                                     110021,  110022,  110023,  110024,  110025,  110026,
                                     1140414, 1015561, 1140480}};
};

// Each row takes one button through three presses: currency one short, target pocket full, then
// one cell free. State is built up from press to press, so the order of the steps matters.
TEST_F(ExchangeShopBuyButtonsTest, EachPatternShopSellsAtExactlyTheHeldCurrencyForItsShopId) {
  struct Row {
    uint32_t button, list;
    // kept is the value stored on the button and sentShop the id expected in the message. They
    // differ in the first row, where the button keeps 0 and the shop still sends 4319002.
    int32_t kept, currency, currencyPocket, item, notice, sentShop;
    int32_t roomPocket;  // filled once to show its refusal; 0 none
    // The text belongs to the shop and not to the pocket: 110022 refuses pocket 3 in several rows
    // but pocket 1 in the kTradeShopTradeButton row.
    int32_t roomText;
    // The tab expected to be clicked. It is 0 in the rows that deliver to pocket 1, because that
    // tab is already checked.
    uint32_t tab;
  };
  const Row kRows[] = {
      {kJungsuExchangeTradeButton, kJungsuExchangeList, 0, 8990145, 4, 8000101, 1110074, 4319002, 2,
       110021, kInventoryPocket2Tab},
      {kProtectExchangeTradeButton, kProtectExchangeList, 4316009, 8990204, 4, 8000102, 1015562,
       4316009, 1, 110024, 0},
      {70798, 70801, 4300129, 8980169, 4, 8000103, 1042011, 4300129, 3, 110022,
       kInventoryPocket3Tab},
      {kEventExchangeShopTradeButton, kEventExchangeShopList, 4300129, 8980205, 4, 8000104, 1015563,
       4300129, 3, 110022, kInventoryPocket3Tab},
      {kSeventhEventShopSecondTradeButton, kSeventhEventShopSecondList, 4300138, 8980203, 4,
       8855003, 1140397, 4300138, 3, 110022, kInventoryPocket3Tab},
      {kPvpPointExchangeTradeButton, kPvpPointExchangeList, 4300129, 8980188, 4, 8846122, 1140375,
       4300129, 3, 110022, kInventoryPocket3Tab},
      {kPvpPointThirdTradeButton, kPvpPointThirdList, 4214005, 8890252, 3, 7200997, 1064132,
       4214005, 2, 110025, kInventoryPocket2Tab},
      {kTradeShopTradeButton, kTradeShopList, 4300999, 8990207, 4, 8000105, 1140414, 4300999, 1,
       110022, 0},
      {kTradeShopSecondTradeButton, kTradeShopSecondList, 4314026, 8990165, 4, 8000106, 1140414,
       4314026, 3, 110022, kInventoryPocket3Tab},
  };
  // The tab is turned only for an inventory that is on screen, so without this line no click would
  // be recorded.
  GetInventoryDialogs().InventoryDialog.visible = 1;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.button);
    ClearPockets();
    TabClicks().clear();
    ClearRecentSystemMessages();
    // The last two rows expect the same notice, 1140414. Without this reset, the one left by the
    // earlier row could satisfy the later check.
    MainNoticeLines = CNoticeLines{};
    CGUIButton* buy = Shop(scratch_, row.button, row.list, row.kept, row.item, 5);
    // One short: the red notice only.
    Hold(row.currencyPocket, row.currency, 2);
    // A second stack brings the total to 4 against a price of 5, so the count has to run over all
    // cells of the pocket and still fall short.
    Hold(row.currencyPocket, row.currency, 2);
    OnExchangeShopBuy(buy);
    EXPECT_EQ(std::get<0>(NewestNotice()), StringText(row.notice));
    EXPECT_EQ(std::get<1>(NewestNotice()), 255);
    EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
    EXPECT_TRUE(Trades().empty());
    // Enough, but the target pocket full: its box.
    Hold(row.currencyPocket, row.currency, 1);
    FillPocket(row.roomPocket);
    OnExchangeShopBuy(buy);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(row.roomText)});
    EXPECT_TRUE(Trades().empty());
    // Room: the trade, with the tab turned when the shown inventory shows another one.
    state_->Pockets().pockets[static_cast<size_t>(row.roomPocket - 1)][5] = ItemData{};
    OnExchangeShopBuy(buy);
    const auto sent = Trades();
    ASSERT_EQ(sent.size(), 1u);
    ExpectTrade(sent[0], static_cast<uint32_t>(row.sentShop), static_cast<uint32_t>(row.item), 5);
    // The clicks were cleared at the start of the row, so a single entry also shows that neither
    // refusal before it turned the tab.
    EXPECT_EQ(TabClicks(), row.tab == 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{row.tab});
  }
}

// The button keeps 4300130 while this shop counts its currency for 4300129. The 50 pieces held
// therefore count as 0, and even a price of 1 is refused.
TEST_F(ExchangeShopBuyButtonsTest, AShopIdTheShopDoesNotNameCountsNoCurrencyAndNoCellBuysNothing) {
  CGUIButton* buy =
      Shop(scratch_, kEventExchangeShopTradeButton, kEventExchangeShopList, 4300130, 8000104, 1);
  Hold(4, 8980205, 50);
  OnExchangeShopBuy(buy);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1015563));
  EXPECT_TRUE(Trades().empty());

  // No chosen cell: not even a notice.
  MainNoticeLines = CNoticeLines{};
  buy->userValue1 = 4300129;
  // 0xFF in selectedCell means that no cell is chosen. The shop id was corrected just before, so
  // the missing choice is the one thing left to stop the purchase.
  scratch_.GetListBoxMCol(kEventExchangeShopList)->selectedCell = 0xFF;
  OnExchangeShopBuy(buy);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_TRUE(Trades().empty());
  scratch_.GetListBoxMCol(kEventExchangeShopList)->selectedCell = 1;
  OnExchangeShopBuy(buy);
  // Confirms that the same setup buys once the cell is back, and takes that trade out of the sent
  // messages so the last check starts from none.
  ASSERT_EQ(Trades().size(), 1u);
  // A button of no pattern shop does nothing.
  OnExchangeShopBuy(nullptr);
  // The shop is picked by the button's id. With the exit button's id the same list and currency
  // lead to no purchase.
  buy->id = kEventExchangeShopExitButton;
  OnExchangeShopBuy(buy);
  EXPECT_TRUE(Trades().empty());
}

// The currency is sufficient from the start, 2 held for a price of 2, so the first three presses
// differ only by the item and the pockets that are full.
TEST_F(ExchangeShopBuyButtonsTest, TheSeventhEventShopTurnsTheBagTabBeforeItJudgesTheRoom) {
  CGUIButton* buy = Shop(GetExchangeShopDialogs().SeventhEventShopDialog,
                         kSeventhEventShopTradeButton, kSeventhEventShopList, 4300143, 8800859, 2);
  GetInventoryDialogs().InventoryDialog.visible = 1;
  Hold(4, 8980220, 2);
  FillPocket(3);
  Click(buy);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110022)});
  EXPECT_EQ(TabClicks(), std::vector<uint32_t>{kInventoryPocket3Tab}) << "turned although refused";
  EXPECT_TRUE(Trades().empty());
  // 8980217-8980219 need room in pocket 4 and show its tab; other items need none.
  ClearRecentSystemMessages();
  TabClicks().clear();
  // Index 1 is the right cell of row 0, the chosen one. Replacing just the item id keeps the price
  // of 2.
  buy->dialog->GetListBoxMCol(kSeventhEventShopList)->GetItem(0)->itemId[1] = 8980218;
  // The currency lies in pocket 4 as well. Filling leaves its stack in place, so the press gets
  // past the currency check and is refused for room.
  FillPocket(4);
  Click(buy);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110026)});
  EXPECT_EQ(TabClicks(), std::vector<uint32_t>{kInventoryPocket4Tab});
  buy->dialog->GetListBoxMCol(kSeventhEventShopList)->GetItem(0)->itemId[1] = 8000107;
  TabClicks().clear();
  // Pockets 3 and 4 are still full here, so the trade going out shows that this item is not
  // checked for room.
  Click(buy);
  const auto sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4300143, 8000107, 2);
  EXPECT_TRUE(TabClicks().empty());
  // Another kept id counts no currency.
  buy->userValue1 = 4300129;
  Click(buy);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1140414));
  EXPECT_TRUE(Trades().empty());
}

TEST_F(ExchangeShopBuyButtonsTest, TheSpecialExchangeShopNeedsRoomInEveryPocket) {
  // The bag-wide room check counts the pockets' usable cells through the own state.
  SetInventoryPort(&inventory_);
  CGUIButton* buy = Shop(scratch_, 71620, 71623, 4307001, 8000108, 1);
  GetInventoryDialogs().InventoryDialog.visible = 1;
  // With tab 1 unchecked, the turn to it after a successful purchase becomes visible as a click.
  GetInventoryDialogs().InventoryDialog.GetRadioButton(kInventoryPocket1Tab)->checked = 0;
  Hold(4, 8999061, 1);
  // Pocket 5 is the only full one, and that alone refuses the purchase.
  FillPocket(5);
  Click(buy);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110021)});
  EXPECT_TRUE(Trades().empty());
  EXPECT_TRUE(TabClicks().empty());
  // Index 4 is pocket 5. The one freed cell lifts the refusal.
  state_->Pockets().pockets[4][0] = ItemData{};
  Click(buy);
  const auto sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4307001, 8000108, 1);
  EXPECT_EQ(TabClicks(), std::vector<uint32_t>{kInventoryPocket1Tab});
}

TEST_F(ExchangeShopBuyButtonsTest, TheFirstCurrencyShopSendsItsTopCellsToBagTwo) {
  CGUIButton* buy = Shop(GetEventLeagueDialogs().TradeShopThirdDialog, kTradeShopThirdTradeButton,
                         kTradeShopThirdList, 4391112, 8000500, 3);
  CGUIListBoxMCol* list = buy->dialog->GetListBoxMCol(kTradeShopThirdList);
  // These two values form row 1: 8000501 in column 0 and 8000502 in column 1, each for 2. Row 0
  // costs 3, so the 2 pieces held are short there but enough here.
  list->AddItemValue(8000501, 2);
  list->AddItemValue(8000502, 2);
  GetInventoryDialogs().InventoryDialog.visible = 1;
  Hold(4, 8980243, 2);
  Click(buy);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1140414));
  EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
  EXPECT_TRUE(Trades().empty());

  // Column 0, row 1: pocket 2, refused by a red notice while it is full.
  list->selected = 1;
  list->selectedCell = 0;
  FillPocket(2);
  Click(buy);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1015561));
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  // The room notice carries 1000 where the currency notice above carries 1600, so the two refusals
  // differ in more than their text.
  EXPECT_EQ(std::get<4>(NewestNotice()), 1000);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "a notice, not a box";
  state_->Pockets().pockets[1][0] = ItemData{};
  Click(buy);
  auto sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4391112, 8000501, 2);
  EXPECT_EQ(TabClicks(), std::vector<uint32_t>{kInventoryPocket2Tab});

  // Column 1, row 1: pocket 1, whose tab is shown already.
  TabClicks().clear();
  list->selectedCell = 1;
  // Sending a trade takes nothing from the pockets in this test, so the same 2 pieces pay again.
  Click(buy);
  sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4391112, 8000502, 2);
  EXPECT_TRUE(TabClicks().empty());
}

// The chosen cell is row 0, column 1. A full pocket 1 is refused with the same notice as in the
// first currency shop, and one free cell lets the trade through.
TEST_F(ExchangeShopBuyButtonsTest, TheSecondCurrencyShopAlwaysUsesBagOne) {
  CGUIButton* buy = Shop(GetEventLeagueDialogs().TradeShopFourthDialog, kTradeShopFourthTradeButton,
                         kTradeShopFourthList, 4323012, 8000600, 4);
  GetInventoryDialogs().InventoryDialog.visible = 1;
  Hold(4, 8980260, 4);
  FillPocket(1);
  Click(buy);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1015561));
  EXPECT_TRUE(Trades().empty());
  state_->Pockets().pockets[0][2] = ItemData{};
  Click(buy);
  const auto sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4323012, 8000600, 4);
}

TEST_F(ExchangeShopBuyButtonsTest, ThePvpPointShopCountsItsCurrencyOnlyForItsOwnShopId) {
  CGUIButton* buy =
      Shop(GetExchangeShopDialogs().PvpPointExchangeSecondDialog,
           kPvpPointExchangeSecondTradeButton, kPvpPointExchangeSecondList, 4300130, 8000700, 1);
  GetInventoryDialogs().InventoryDialog.visible = 1;
  GetInventoryDialogs().InventoryDialog.GetRadioButton(kInventoryPocket1Tab)->checked = 0;
  // 30 pieces against a price of 1 rule out a real shortage, so the refusal comes from the kept id
  // 4300130. Changing it to 4300129 moves the next press on to the room check.
  Hold(4, 8980259, 30);
  Click(buy);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1140480));
  EXPECT_TRUE(Trades().empty());
  buy->userValue1 = 4300129;
  FillPocket(1);
  Click(buy);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110024)});
  EXPECT_TRUE(Trades().empty());
  state_->Pockets().pockets[0][1] = ItemData{};
  Click(buy);
  const auto sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4300129, 8000700, 1);
  EXPECT_EQ(TabClicks(), std::vector<uint32_t>{kInventoryPocket1Tab});
}

TEST_F(ExchangeShopBuyButtonsTest, ThePvpPointShopAsksRoomOnlyForItsListedItems) {
  CGUIButton* buy =
      Shop(scratch_, kPvpPointExchangeTradeButton, kPvpPointExchangeList, 4300129, 8800852, 1);
  Hold(4, 8980188, 9);
  FillPocket(3);
  // Both pockets stay full to the end, so the box text tells which one was judged: 110022 for
  // pocket 3, 110025 for pocket 2. The last item goes through despite both.
  FillPocket(2);
  OnExchangeShopBuy(buy);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110022)});
  ClearRecentSystemMessages();
  scratch_.GetListBoxMCol(kPvpPointExchangeList)->GetItem(0)->itemId[1] = 8219022;
  OnExchangeShopBuy(buy);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110025)});
  ClearRecentSystemMessages();
  scratch_.GetListBoxMCol(kPvpPointExchangeList)->GetItem(0)->itemId[1] = 8000999;
  OnExchangeShopBuy(buy);
  EXPECT_TRUE(RecentSystemMessages().empty());
  ASSERT_EQ(Trades().size(), 1u);
}

TEST_F(ExchangeShopBuyButtonsTest, TheTokenShopsSendTheirShopCodesAndTheHellExchangeItsPrice) {
  ExchangeShopDialogs& shops = GetExchangeShopDialogs();
  GetInventoryDialogs().InventoryDialog.visible = 1;
  // Blood seed: tokens 8990067, pocket 1, the third value 1.
  Shop(shops.BloodSeedExchangeDialog, kBloodSeedExchangeTradeButton, kBloodSeedExchangeList, 0,
       8000200, 4);
  Hold(4, 8990067, 3);
  OnBloodSeedBuyButton();
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1074345));
  Hold(4, 8990067, 1);
  FillPocket(1);
  OnBloodSeedBuyButton();
  // The messages are not cleared in this part, so the newest box is compared instead of the whole
  // list.
  EXPECT_EQ(BoxTexts().back(), StringText(110021));
  state_->Pockets().pockets[0][3] = ItemData{};
  OnBloodSeedBuyButton();
  auto sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  // The button keeps 0, so 4315023 comes from the shop itself.
  ExpectTrade(sent[0], 4315023, 8000200, 1);
  EXPECT_TRUE(TabClicks().empty()) << "the inventory already shows bag 1";

  // Hell exchange: a full pocket 2 refuses even for a pocket-3 item; bag tab by the item.
  ClearPockets();
  Shop(shops.HellExchangeDialog, kHellExchangeTradeButton, kHellExchangeList, 0, 8309998, 6);
  Hold(4, 8990109, 6);
  FillPocket(2);
  ClearRecentSystemMessages();
  OnExchangeShopBuyButton();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110021)});
  state_->Pockets().pockets[1][8] = ItemData{};
  OnExchangeShopBuyButton();
  sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4200002, 8309998, 6);
  EXPECT_EQ(TabClicks(), std::vector<uint32_t>{kInventoryPocket2Tab});
  // The upper bound of a range is outside it.
  TabClicks().clear();
  shops.HellExchangeDialog.GetListBoxMCol(kHellExchangeList)->GetItem(0)->itemId[1] = 7519999;
  OnExchangeShopBuyButton();
  EXPECT_EQ(TabClicks(), std::vector<uint32_t>{kInventoryPocket3Tab});
}

TEST_F(ExchangeShopBuyButtonsTest, TheTradeShopTakesItsNpcFromTheConfirmButtonUnlessSuyohwaServes) {
  ExchangeShopDialogs& shops = GetExchangeShopDialogs();
  MyStage stage;
  // The stage is a local variable, so the global pointer is set back to null at the end of the
  // test.
  g_pMyStage = &stage;
  CGUIDialog& trade = shops.SuyohwaTradeDialog;
  Shop(trade, kSuyohwaTradeTradeButton, kSuyohwaTradeList, 4200777, 8000300, 2);
  Hold(4, 8990086, 2);
  OnTradeShopBuyButton();
  // The handler stores the button's kept value as the stage's NPC and sends that same id as the
  // shop. The third value sent is 1, although the list price is 2.
  EXPECT_EQ(stage.MouseData().ShopNpcId, 4200777);
  auto sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4200777, 8000300, 1);

  // NPC 4200004 sells through the shop dialog 27000 for 8990150 and needs room in bags 1 to 3.
  stage.MouseData().ShopNpcId = 4200004;
  CGUIDialog& npcShop = npc_shop_;
  npcShop.id = kNpcShopDialogId;
  // The handler finds this dialog through the GUI manager's list, so it must be registered there.
  // It is taken out again below because it belongs to the fixture.
  GUIManager.dialogList.Add(&npcShop);
  // The button keeps 0 here, so the 4200004 expected in the trade can only come from the stage's
  // ShopNpcId.
  Shop(npcShop, kShopBuyButton, kShopGoodsList, 0, 8010000, 3);
  Hold(4, 8990150, 2);
  OnTradeShopBuyButton();
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1074241));
  Hold(4, 8990150, 1);
  FillPocket(1);
  OnTradeShopBuyButton();
  EXPECT_EQ(BoxTexts().back(), StringText(110021));
  state_->Pockets().pockets[0][3] = ItemData{};
  GetInventoryDialogs().InventoryDialog.visible = 1;
  OnTradeShopBuyButton();
  sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4200004, 8010000, 1);
  EXPECT_TRUE(TabClicks().empty()) << "8010000 goes to bag 1, already shown";
  npcShop.GetListBoxMCol(kShopGoodsList)->GetItem(0)->itemId[1] = 7510000;
  OnTradeShopBuyButton();
  EXPECT_EQ(TabClicks(), std::vector<uint32_t>{kInventoryPocket2Tab});
  GUIManager.dialogList.RemoveAll();
  npcShop.RemoveAllControls();
  g_pMyStage = nullptr;
}

TEST_F(ExchangeShopBuyButtonsTest, TheExchangeShopWindowChecksItsNpcsCurrencyAndPocket) {
  CGUIDialog& window = GetExchangeShopDialogs().ExchangeShopDialog;
  // The value kept on the trade button is the NPC id that selects which currency is counted. The
  // tests below change it to move from one NPC to another.
  CGUIButton* trade =
      Shop(window, kExchangeShopTradeButton, kExchangeShopList, 4300129, 8000400, 7);
  GetInventoryDialogs().InventoryDialog.visible = 1;
  Hold(4, 8980292, 6);
  OnTradeClicked();
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1149251));
  // 6 + 1 = 7 meets the price exactly, so the next press is refused for room and no longer for
  // currency.
  Hold(4, 8980292, 1);
  FillPocket(1);
  OnTradeClicked();
  EXPECT_EQ(BoxTexts().back(), StringText(110024));
  state_->Pockets().pockets[0][0] = ItemData{};
  OnTradeClicked();
  auto sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4300129, 8000400, 7);

  // NPC 4314003 counts 8980235; another NPC sends unchecked.
  trade->userValue1 = 4314003;
  // None of 8980235 is held, and the 7 pieces of the other currency do not count for this NPC.
  OnTradeClicked();
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1015563));
  EXPECT_TRUE(Trades().empty());
  trade->userValue1 = 4999999;
  OnTradeClicked();
  sent = Trades();
  ASSERT_EQ(sent.size(), 1u);
  ExpectTrade(sent[0], 4999999, 8000400, 7);
  // A selected row of -1 means no choice. Nothing is sent, even for the NPC whose trades go out
  // unchecked.
  window.GetListBoxMCol(kExchangeShopList)->selected = -1;
  OnTradeClicked();
  EXPECT_TRUE(Trades().empty());
}

}  // namespace
}  // namespace vaelmoor
