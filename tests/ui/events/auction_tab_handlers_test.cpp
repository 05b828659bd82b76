// The auction's tab buttons: the buy tab's item groups, the sell tab's option combos by the held
// options, the messages it sends and the other window put away; and the option item buttons'
// purchase dialog.
#include "ui/events/auction_tab_handlers.h"
#include "gui/cash_buy_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../tables/tbl_file_builder.h"
#include "field/field_state.h"
#include "field/item_listing_messages.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "support/cash_shop_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the tabs and option buttons of the buy and sell windows and checks the combos, fees,
// messages and window visibility that follow. A test first writes a small table file and loads it
// into the matching global table, then sets the held listing dates, then clicks; the handlers read
// the table and the dates at the moment they fill the combos. Filling a combo selects its first
// entry, which in turn runs the selection handler, so sub-groups and fees are already set when the
// click returns. The dialogs, tables and dates are shared globals, so setup builds them and
// teardown clears them.
class AuctionTabHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    BuildAuctionBuyDialog();
    BuildAuctionSellDialog();
    // All dates at zero mean that no option is held, so a test that sets none sees the kind 0
    // rows.
    ListingDateTimes = {};
  }
  void TearDown() override {
    g_pAuctionBuyCtrlTbl.reset();
    g_pAuctionSellCtrlTbl.reset();
    ListingDateTimes = {};
    Buy().RemoveAllControls();
    Sell().RemoveAllControls();
    Buy().visible = Sell().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Buy() { return GetAuctionDialogs().AuctionBuyDialog; }
  static CGUIDialog& Sell() { return GetAuctionDialogs().AuctionSellDialog; }
  // The id must name a combo box in that dialog, since the result of the cast is dereferenced at
  // once. The builders run in SetUp put the combos there.
  static CGUIComboBox& Combo(CGUIDialog& d, uint32_t id) {
    return *dynamic_cast<CGUIComboBox*>(d.GetControl(id, kGuiComboBox));
  }
  // Keeps the combo's own order, so comparing the result checks the order of the entries as well
  // as which ones are there.
  static std::vector<uint32_t> Data(CGUIComboBox& c) {
    std::vector<uint32_t> data;
    for (int32_t i = 0; i < c.GetItemCount(); ++i) data.push_back(c.GetItem(i)->data);
    return data;
  }
  // The search table: the keys given, each named "g<key>".
  static void SearchTable(const std::vector<uint32_t>& keys) {
    // The file has to be written before the table object is made, and the fields of a record go in
    // the order of the columns declared above them.
    test::TblFileBuilder b;
    b.Column(5, "nID").Column(1, "c4").Column(7, "szName");
    for (uint32_t key : keys) b.Record().U32(key).U8(0).Text("g" + std::to_string(key));
    b.WriteChart("tb_AucTionSearch.tbl");
    g_pAuctionBuyCtrlTbl = std::make_unique<AuctionBuyCtrlTbl>();
  }
  // The id places a row in a band and the kind says when it shows: 0 while the band's date is
  // zero, 1 once it is set, 2 in neither case. The band decides the combo, so 5 lands in the
  // period combo and 301 in the max count combo.
  struct SellRow {
    uint16_t id;
    uint8_t kind;
    uint32_t fee;
  };
  static void SellTable(const std::vector<SellRow>& rows) {
    test::TblFileBuilder b;
    b.Column(3, "nID").Column(1, "kind").Column(5, "c3").Column(5, "fee").Column(7, "szName");
    for (const SellRow& r : rows)
      b.Record().U16(r.id).U8(r.kind).U32(0).U32(r.fee).Text("o" + std::to_string(r.id));
    b.WriteChart("tb_AucTionSellList.tbl");
    g_pAuctionSellCtrlTbl = std::make_unique<AuctionSellCtrlTbl>();
  }
  // Reading Sent() empties it, so messages of other types are dropped here too and a second call
  // finds just what was sent in between.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
};

TEST_F(AuctionTabHandlersTest, TheBuyTabShowsTheGroupsUpToTheFirstMissingThousand) {
  // The groups are looked up in steps of a thousand from 11000. 11000 and 12000 exist and 13000
  // doesn't, so the walk ends there and 14000 and 15000 stay out; 11001 and 12005 are not group
  // keys.
  SearchTable({11000, 11001, 11002, 12000, 12005, 14000, 15000});
  Sell().visible = 1;
  Combo(Sell(), kAuctionColourCombo).AddItemWithData(u"kept", 7);
  CGUISlot* slot = Sell().GetSlot(kAuctionSellCell);
  // Gives the sell window's cell an item, so that the -1 values checked after the click come from
  // the tab clearing it and not from an untouched cell.
  slot->SetContent(8890065, 3, 4);
  Buy().visible = 0;
  Buy().GetIMEEditBox(kAuctionBuyNameEdit)->buffer.SetText(u"old", 3);
  Click(Buy().GetButton(kAuctionBuyTab));
  EXPECT_FALSE(Sell().visible);
  EXPECT_EQ(Combo(Sell(), kAuctionColourCombo).GetItemCount(), 0);
  EXPECT_EQ(slot->ContentId, -1);
  EXPECT_EQ(slot->SourceList, -1);
  EXPECT_TRUE(Buy().visible);
  EXPECT_EQ(Buy().GetIMEEditBox(kAuctionBuyNameEdit)->buffer.GetLength(), 0);
  CGUIComboBox& groups = Combo(Buy(), kAuctionBuyGroupCombo);
  EXPECT_EQ(Data(groups), (std::vector<uint32_t>{11000, 12000}));
  EXPECT_EQ(std::u16string(groups.GetItem(1)->text), u"g12000");
  EXPECT_EQ(groups.selected, 0);
  EXPECT_TRUE(OfType(802).empty()) << "the tab asks nothing";

  // Pressed again while the buy window shows: nothing changes.
  Buy().GetIMEEditBox(kAuctionBuyNameEdit)->buffer.SetText(u"typed", 5);
  Click(Buy().GetButton(kAuctionBuyTab));
  EXPECT_EQ(Buy().GetIMEEditBox(kAuctionBuyNameEdit)->buffer.GetLength(), 5);
  EXPECT_EQ(groups.GetItemCount(), 2);
}

// The sell tab asks for the listing dates and fills its combos at once, by the dates held then;
// the dates' reply refills them by the new dates through the installed port, and sends nothing.
TEST_F(AuctionTabHandlersTest, TheListingDatesRefillTheShownSellWindowsOptions) {
  // Two bands with a kind 0 and a kind 1 row each, so a change of one date swaps the entry of one
  // combo and leaves the other alone.
  SellTable({{5, 0, 10}, {6, 1, 20}, {301, 0, 40}, {302, 1, 50}});
  Buy().visible = 1;
  Click(Buy().GetButton(kAuctionSellTab));
  ASSERT_TRUE(Sell().visible);
  EXPECT_EQ(Data(Combo(Sell(), kAuctionPeriodCombo)), (std::vector<uint32_t>{5}));
  EXPECT_EQ(Data(Combo(Sell(), kAuctionMaxCountCombo)), (std::vector<uint32_t>{301}));
  EXPECT_EQ(Sent().size(), 2u) << "the dates' request and the initial sale";

  std::array<uint8_t, 36> dates{};
  WriteFieldMsgHeader(dates.data(), 806, 36, 0);
  // The dates follow the 12-byte header as four-byte values, so the third one sits at offset 12 +
  // 4 * 2 = 20. It turns the max count entry from 301 to 302, while the period's zero date keeps
  // 5.
  PutLe32(dates.data() + 12 + 4 * 2, 1700000000);  // the third band's option is held
  OnListingDates(dates.data(), dates.size());
  EXPECT_EQ(Data(Combo(Sell(), kAuctionPeriodCombo)), (std::vector<uint32_t>{5}));
  EXPECT_EQ(Data(Combo(Sell(), kAuctionMaxCountCombo)), (std::vector<uint32_t>{302}));
  EXPECT_EQ(Combo(Sell(), kAuctionMaxCountCombo).selected, 0);
  EXPECT_TRUE(Sent().empty()) << "the refill asks for nothing";

  // A hidden sell window is left as it is.
  Sell().visible = 0;
  // All dates back at zero would bring 301 into a shown window's combo; 302 staying proves that
  // the hidden window was skipped.
  dates = {};
  WriteFieldMsgHeader(dates.data(), 806, 36, 0);
  OnListingDates(dates.data(), dates.size());
  EXPECT_EQ(Data(Combo(Sell(), kAuctionMaxCountCombo)), (std::vector<uint32_t>{302}));
}

TEST_F(AuctionTabHandlersTest, TheSellTabFillsEachBandByItsHeldOptionAndSendsTheInitialSale) {
  // Besides a row for each band there are the ids 200 and 500, both of kind 0 or at a band's edge.
  // Neither turns up in any combo below, so the exact hundreds belong to no band.
  SellTable({{5, 0, 10},
             {6, 1, 20},
             {200, 0, 1},
             {250, 0, 30},
             {301, 0, 40},
             {302, 1, 50},
             {450, 2, 60},
             {500, 0, 1},
             {501, 1, 70}});
  ListingDateTimes[2] = 1700000000;
  // Any non-zero date counts as held: 1 is enough to show 501 in the fifth band, just as the full
  // time above does for 302 in the third.
  ListingDateTimes[4] = 1;
  Buy().visible = 1;
  Combo(Buy(), kAuctionBuySubGroupCombo).AddItemWithData(u"sub", 11001);
  Sell().visible = 0;
  Sell().GetStatic(kAuctionSellPage)->SetTextNoResize(u"4");
  Sell().GetIMEEditBox(kAuctionSellPriceEdit)->buffer.SetText(u"900", 3);
  auto* bag = static_cast<CGUIInvenListBox*>(Sell().GetControl(kInventoryGrid, kGuiInvenListBox));
  // Starts on another pocket tab so that the bag tab 0 expected after the click is a real change.
  Sell().GetRadioButton(kInventoryPocket3Tab)->SetChecked(1, 1, 0);
  Click(Buy().GetButton(kAuctionSellTab));

  EXPECT_FALSE(Buy().visible);
  EXPECT_EQ(Combo(Buy(), kAuctionBuySubGroupCombo).GetItemCount(), 0);
  EXPECT_TRUE(Sell().visible);
  EXPECT_EQ(Data(Combo(Sell(), kAuctionPeriodCombo)), (std::vector<uint32_t>{5}));
  EXPECT_EQ(Data(Combo(Sell(), kAuctionColourCombo)), (std::vector<uint32_t>{250}));
  EXPECT_EQ(Data(Combo(Sell(), kAuctionMaxCountCombo)), (std::vector<uint32_t>{302}));
  EXPECT_TRUE(Data(Combo(Sell(), kAuctionFirstPlaceCombo)).empty()) << "kind 2 never shows";
  EXPECT_EQ(Data(Combo(Sell(), kAuctionHighlightCombo)), (std::vector<uint32_t>{501}));
  for (uint32_t id :
       {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionMaxCountCombo, kAuctionHighlightCombo})
    EXPECT_EQ(Combo(Sell(), id).selected, 0);
  EXPECT_EQ(std::u16string(Sell().GetStatic(kAuctionSellPage)->text), u"1");
  EXPECT_EQ(Sell().GetIMEEditBox(kAuctionSellPriceEdit)->buffer.GetLength(), 0);
  EXPECT_EQ(bag->GetSelectedBagTab(), 0);
  EXPECT_EQ(bag->scrollBar.position, 0);

  const auto sent = Sent();
  // The order matters here: first the request for the dates, a bare 12-byte header, then the
  // initial sale of 52 bytes with no item chosen, which carries -1 in the two fields at 24 and 28.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 229);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(Type(sent[1]), 800);
  ASSERT_EQ(sent[1].size(), 52u);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 0u);
  EXPECT_EQ(GetLe32(sent[1].data() + 24), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(sent[1].data() + 28), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(sent[1].data() + 32), 0u);

  // Refilled again, not added to.
  Click(Sell().GetButton(kAuctionSellTab));
  EXPECT_EQ(Data(Combo(Sell(), kAuctionPeriodCombo)), (std::vector<uint32_t>{5}));
  // With neither window shown the tab does nothing.
  Sell().visible = 0;
  // Throws away what the previous click sent, so the check below sees the last click alone.
  Sent();
  Click(Sell().GetButton(kAuctionSellTab));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AuctionTabHandlersTest, AGroupChoiceRefillsTheSubGroupsJustAboveItsKeyAtMost99) {
  std::vector<uint32_t> keys = {11000};
  // Gives the first group 102 rows above its key. The range of key + 101 would let 11100 and 11101
  // in, so it is the limit of 99 rows that stops the list at 11099.
  for (uint32_t key = 11001; key <= 11102; ++key) keys.push_back(key);
  keys.insert(keys.end(), {12000, 12050, 12101, 12102});
  SearchTable(keys);
  Buy().visible = 0;
  Click(Buy().GetButton(kAuctionBuyTab));
  CGUIComboBox& groups = Combo(Buy(), kAuctionBuyGroupCombo);
  CGUIComboBox& subGroups = Combo(Buy(), kAuctionBuySubGroupCombo);
  ASSERT_EQ(Data(groups), (std::vector<uint32_t>{11000, 12000}));
  // Filling the groups chose the first one, whose rows stop at the 99th.
  std::vector<uint32_t> first;
  for (uint32_t key = 11001; key <= 11099; ++key) first.push_back(key);
  EXPECT_EQ(Data(subGroups), first);

  // Selecting by index raises the selection event by itself, so the sub-groups are refilled
  // without a call to OnGUIEvent.
  ASSERT_EQ(groups.SetSelectedByIndex(1), S_OK);
  EXPECT_EQ(Data(subGroups), (std::vector<uint32_t>{12050, 12101})) << "12102 is past +101";
  EXPECT_EQ(std::u16string(subGroups.GetItem(0)->text), u"g12050");

  // Only a selection change refills: a click on the combo leaves the sub-groups alone.
  subGroups.RemoveAllItems();
  OnGUIEvent(kGuiEventClicked, kAuctionBuyGroupCombo, &groups);
  EXPECT_EQ(subGroups.GetItemCount(), 0);
  // With no group chosen the sub-groups stay empty.
  subGroups.AddItemWithData(u"stale", 1);
  // Written straight into the field because this raises no event; the event is then sent by hand
  // and the stale row must go without new ones coming in.
  groups.selected = -1;
  OnGUIEvent(kGuiEventComboSelection, kAuctionBuyGroupCombo, &groups);
  EXPECT_EQ(subGroups.GetItemCount(), 0);
}

TEST_F(AuctionTabHandlersTest, EachOptionChoiceKeepsItsBandsFeeAndSumsTheFiveAsSigned) {
  SellTable({{5, 0, 10},
             {6, 0, 15},
             {250, 0, 30},
             {301, 0, 40},
             {401, 0, 50},
             {501, 0, 70},
             {502, 0, 0xFFFFFFF0u}});
  Buy().visible = 1;
  Click(Buy().GetButton(kAuctionSellTab));
  const AuctionState& ui = GetAuctionState();
  // Filling each combo chose its first option.
  EXPECT_EQ(ui.AuctionSellOptionFees, (std::array<int32_t, 5>{10, 30, 40, 50, 70}));
  EXPECT_EQ(ui.AuctionSellFeeTotal, 200);

  ASSERT_EQ(Combo(Sell(), kAuctionPeriodCombo).SetSelectedByIndex(1), S_OK);
  EXPECT_EQ(ui.AuctionSellOptionFees[0], 15);
  // The period fee goes from 10 to 15 and the total is summed afresh: 15 + 30 + 40 + 50 + 70 =
  // 205.
  EXPECT_EQ(ui.AuctionSellFeeTotal, 205);
  ASSERT_EQ(Combo(Sell(), kAuctionHighlightCombo).SetSelectedByIndex(1), S_OK);
  // The table holds the fee as 0xFFFFFFF0, which reads as -16 when signed, so the total drops to
  // 119 instead of growing by a huge amount.
  EXPECT_EQ(ui.AuctionSellOptionFees[4], -16);
  EXPECT_EQ(ui.AuctionSellFeeTotal, 15 + 30 + 40 + 50 - 16);

  // The odd ids are the option item buttons: a selection event on one changes no fee.
  OnGUIEvent(kGuiEventComboSelection, kAuctionColourBuyButton,
             Sell().GetButton(kAuctionColourBuyButton));
  EXPECT_EQ(ui.AuctionSellFeeTotal, 15 + 30 + 40 + 50 - 16);
  // An option id the table no longer has keeps the band's fee.
  Combo(Sell(), kAuctionColourCombo).AddItemWithData(u"gone", 299);
  ASSERT_EQ(Combo(Sell(), kAuctionColourCombo).SetSelectedByIndex(1), S_OK);
  EXPECT_EQ(ui.AuctionSellOptionFees[1], 30);
  EXPECT_EQ(ui.AuctionSellFeeTotal, 15 + 30 + 40 + 50 - 16);
}

// Each option item button asks the cash shop to offer exactly its own item.
TEST_F(AuctionTabHandlersTest, TheOptionItemButtonsOfferTheirOwnItem) {
  test::CashShopPortFake shop;
  for (auto [button, item] :
       {std::pair{kAuctionPeriodBuyButton, 8990152}, std::pair{kAuctionMaxCountBuyButton, 8990154},
        std::pair{kAuctionHighlightBuyButton, 8990156}}) {
    // Cleared for each button, so the comparison also fails if one click makes two offers.
    shop.calls.clear();
    Click(Sell().GetButton(button));
    EXPECT_EQ(shop.calls,
              std::vector<std::string>{"OfferAuctionOptionItem " + std::to_string(item)});
  }
}

}  // namespace
}  // namespace vaelmoor
