// The auction lists' handlers: the sort buttons' page reset and direction, the withdraw of the
// selected listing by page, the search window's request by page, the sell and the buy.
#include "ui/events/auction_list_handlers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/word_filter.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "net/wire_bytes.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "support/own_state_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/auction_search_handlers.h"
#include "ui/events/auction_trade_handlers.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Calls the auction and recycle handlers against real dialogs built in SetUp or by the test, with
// the field connected so that requests can be read back as bytes. The shared pattern is that a
// handler combines the page number, kept as text in a static, with the list's selected row to find
// an entry, checks it against the own state, then either shows a box or sends one message. Page
// sizes differ by window: five rows when selling, ten when buying or searching. Tests therefore
// set page, selection and money first, then call the handler.
class AuctionListHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    state_->loaded = 1;
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    BuildAuctionBuyDialog();
    BuildAuctionSellDialog();
    BuildAuctionItemSearchDialog();
  }
  static AuctionDialogs& A() { return GetAuctionDialogs(); }
  // The recycle window, built, with its recipe list and its category combo.
  static CGUIDialog& BuiltRecycleDialog() {
    BuildRecycleDialog();
    return GetItemWorkDialogs().RecycleDialog;
  }
  // The control is asked for by id and by list box kind, which is what makes the static_cast
  // valid. It passes a null on, so the tests check the result before use.
  static CGUIListBox* RecycleList() {
    return static_cast<CGUIListBox*>(
        GetItemWorkDialogs().RecycleDialog.GetControl(kRecycleRecipeList, kGuiListBox));
  }
  static CGUIComboBox* RecycleCategory() {
    return dynamic_cast<CGUIComboBox*>(
        GetItemWorkDialogs().RecycleDialog.GetControl(kRecycleCategoryCombo, kGuiComboBox));
  }
  // Listings whose keys are (100 + k, 200 + k) and whose item is a pocket-3 item.
  static void FillListings(CGUIListBoxMCol& list, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
      std::array<uint8_t, 252> r{};
      PutLe32(r.data(), static_cast<uint32_t>(100 + k));
      PutLe32(r.data() + 4, static_cast<uint32_t>(200 + k));
      // The two keys fill the first eight bytes and the item id lies at byte 92; the rest of the
      // 252 bytes stays 0.
      PutLe32(r.data() + 92, 8890065);
      list.AddRecordItem(0, r.data());
    }
  }
  // Rows for the search list: 232-byte records whose first word, 500 + k, is the id a request must
  // carry.
  static void FillNamed(CGUIListBoxMCol& list, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
      std::array<uint8_t, 232> r{};
      PutLe32(r.data(), static_cast<uint32_t>(500 + k));
      list.AddNamedListing(0, r.data());
    }
  }
  static std::u16string PageText(CGUIDialog& d, uint32_t id) {
    return std::u16string(d.GetStatic(id)->text);
  }
  // Sent() hands over what was sent since it was last called, so a message is seen once and a
  // later empty result means nothing new went out. Messages of other types taken by the same call
  // are dropped here, so ask for one type per step.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }

  // The ids are the texts the tests compare with. 1046028 gets its own text because the buy
  // question fills its %s with the seller's name.
  test::StringTableFixture strings_{{1074210, 110021, 1071016, 1046031, 1046027, 1046035, 1046026,
                                     1046022, 1046021, 100020, 1080101},
                                    {{1046028, "Buy from %s?"}}};
};

TEST_F(AuctionListHandlersTest, TheSortButtonsStartThePagesAgainAndFlipTheirColumn) {
  CGUIDialog& buy = A().AuctionBuyDialog;
  CGUIDialog& sell = A().AuctionSellDialog;
  buy.GetStatic(kAuctionBuyPage)->SetTextNoResize(u"4");
  sell.GetStatic(kAuctionSellPage)->SetTextNoResize(u"3");
  // Both windows have a page above 1, but only the sell window is shown, so its page alone may go
  // back to 1.
  buy.visible = 0;
  sell.visible = 1;
  CGUIListBoxMCol* list = sell.GetListBoxMCol(kAuctionSellList);
  OnAuctionListSortButton(kAuctionSellLevelSortButton);
  EXPECT_EQ(PageText(sell, kAuctionSellPage), u"1");
  EXPECT_EQ(PageText(buy, kAuctionBuyPage), u"4");
  // sortDirections has an entry per column, and the level button drives column 1. The first click
  // sets it to 1, the next back to 0.
  EXPECT_EQ(list->sortDirections[1], 1);
  OnAuctionListSortButton(kAuctionSellLevelSortButton);
  EXPECT_EQ(list->sortDirections[1], 0) << "a second click reverses";

  // With the buy window shown only its count starts again.
  buy.visible = 1;
  // Put back to 3 so that a reset of the sell page would show. Both windows are visible now, and
  // the buy window takes precedence.
  sell.GetStatic(kAuctionSellPage)->SetTextNoResize(u"3");
  OnAuctionListSortButton(kAuctionBuyNameSortButton);
  EXPECT_EQ(PageText(buy, kAuctionBuyPage), u"1");
  EXPECT_EQ(PageText(sell, kAuctionSellPage), u"3");

  CGUIDialog& search = A().AuctionItemSearchDialog;
  search.visible = 1;
  search.GetStatic(kAuctionSearchPage)->SetTextNoResize(u"2");
  OnAuctionSearchSortButton(kAuctionSearchSellerSortButton);
  EXPECT_EQ(PageText(search, kAuctionSearchPage), u"1");
  // The seller button drives column 3 of the search list.
  EXPECT_EQ(search.GetListBoxMCol(kAuctionSearchList)->sortDirections[3], 1);
}

TEST_F(AuctionListHandlersTest, TheWithdrawSendsTheSelectedRowOfTheShownPage) {
  CGUIDialog& sell = A().AuctionSellDialog;
  CGUIListBoxMCol* list = sell.GetListBoxMCol(kAuctionSellList);
  // -1 means no row is chosen, which brings up the box asked for below.
  list->selected = -1;
  OnAuctionSellWithdraw();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1074210)});

  FillListings(*list, 15);
  // The sell window shows five rows a page, so row 1 of page 3 is listing (3 - 1) * 5 + 1 = 11,
  // whose keys are 111 and 211.
  list->selected = 1;
  sell.GetStatic(kAuctionSellPage)->SetTextNoResize(u"3");
  OnAuctionSellWithdraw();
  const auto sent = OfType(800);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 52u);
  // This word tells the two uses of message 800 apart: 1 for a withdraw, 2 for the registration
  // tested further down.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 111u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 211u);
  // The withdraw names no item: bytes 24 to 51 stay 0, not the initial form's -1 at 24 and 28.
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 24, sent[0].end()), std::vector<uint8_t>(28, 0));

  // A full pocket refuses; a page past the rows sends nothing.
  for (int32_t s = 0; s < GetPocketSlotCount(3); ++s)
    state_->Pockets().pockets[2][static_cast<size_t>(s)].itemId = 8890065;
  // Empties the box history so the comparison with a one-element list sees this refusal alone.
  // Pocket 3 is pockets[2], as the array counts from 0.
  ClearRecentSystemMessages();
  OnAuctionSellWithdraw();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110021)});
  // One free slot takes away the full-pocket refusal, so the next call gets as far as the page.
  // Page 4, row 1 is listing 3 * 5 + 1 = 16, and there are 15.
  state_->Pockets().pockets[2][0].itemId = 0;
  sell.GetStatic(kAuctionSellPage)->SetTextNoResize(u"4");
  OnAuctionSellWithdraw();
  EXPECT_TRUE(OfType(800).empty());
}

TEST_F(AuctionListHandlersTest, TheSearchRequestPagesByTenRows) {
  CGUIDialog& search = A().AuctionItemSearchDialog;
  CGUIListBoxMCol* list = search.GetListBoxMCol(kAuctionSearchList);
  FillNamed(*list, 25);
  // Ten rows a page here: row 1 of page 3 is entry 2 * 10 + 1 = 21, hence id 521. On page 4 it
  // would be entry 31 of 25, which is treated like no selection.
  list->selected = 1;
  search.GetStatic(kAuctionSearchPage)->SetTextNoResize(u"3");
  OnAuctionSearchConfirm();
  const auto sent = OfType(902);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 521u);
  search.GetStatic(kAuctionSearchPage)->SetTextNoResize(u"4");
  OnAuctionSearchConfirm();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1074210)});
  EXPECT_TRUE(OfType(902).empty());
}

TEST_F(AuctionListHandlersTest, ThePageButtonsStayWithinTheRowsAndTheWindowsLastPage) {
  CGUIDialog& buy = A().AuctionBuyDialog;
  CGUIListBoxMCol* list = buy.GetListBoxMCol(kAuctionBuyList);
  FillListings(*list, 20);
  // A selection is set so that the page turn can be seen to drop it.
  list->selected = 3;
  OnAuctionBuyPageButton(false);
  EXPECT_EQ(PageText(buy, kAuctionBuyPage), u"1");
  OnAuctionBuyPageButton(true);
  EXPECT_EQ(PageText(buy, kAuctionBuyPage), u"2");
  // The row number is relative to the page, so keeping it would point at another listing after the
  // turn. This window marks that with 255, not with the -1 used elsewhere.
  EXPECT_EQ(list->selected, 255);
  // Twenty rows fill exactly two pages: no third.
  OnAuctionBuyPageButton(true);
  EXPECT_EQ(PageText(buy, kAuctionBuyPage), u"2");
  // Added to the 20 rows already there, this makes 220, enough for 22 pages. Page 20 still does
  // not advance, so the stop there is the window's own limit and not a lack of rows.
  FillListings(*list, 200);
  buy.GetStatic(kAuctionBuyPage)->SetTextNoResize(u"20");
  OnAuctionBuyPageButton(true);
  EXPECT_EQ(PageText(buy, kAuctionBuyPage), u"20");
  OnAuctionBuyPageButton(false);
  EXPECT_EQ(PageText(buy, kAuctionBuyPage), u"19");

  // The sell window's next page needs a value in its first row and keeps the selection.
  CGUIDialog& sell = A().AuctionSellDialog;
  CGUIListBoxMCol* mine = sell.GetListBoxMCol(kAuctionSellList);
  FillListings(*mine, 10);
  mine->selected = 2;
  OnAuctionSellPageButton(true);
  EXPECT_EQ(PageText(sell, kAuctionSellPage), u"1");
  // Page 2 starts at listing 5, and the button looks at that row's value. While it had none the
  // page stayed at 1, although ten rows were there.
  mine->GetItemB(5)->value = 7;
  OnAuctionSellPageButton(true);
  EXPECT_EQ(PageText(sell, kAuctionSellPage), u"2");
  EXPECT_EQ(mine->selected, 2);
  OnAuctionSellPageButton(true);
  EXPECT_EQ(PageText(sell, kAuctionSellPage), u"2") << "ten rows on page 2 do not advance";

  CGUIDialog& search = A().AuctionItemSearchDialog;
  // Eleven rows put a single one on page 2, which is enough to turn to it; page 3 would need a
  // 21st.
  FillNamed(*search.GetListBoxMCol(kAuctionSearchList), 11);
  OnAuctionAppraisePageButton(true);
  EXPECT_EQ(PageText(search, kAuctionSearchPage), u"2");
  OnAuctionAppraisePageButton(true);
  EXPECT_EQ(PageText(search, kAuctionSearchPage), u"2");
}

TEST_F(AuctionListHandlersTest, TheSellChecksTheFeeThePriceAndTheSlotInOrder) {
  CGUIDialog& sell = A().AuctionSellDialog;
  CGUIIMEEditBox* price = sell.GetIMEEditBox(kAuctionSellPriceEdit);
  CGUIStatic* fee = nullptr;
  // The fee static is added only if the built window lacks it, since the handler reads the fee
  // from this text.
  if (sell.GetStatic(kAuctionSellFee) == nullptr)
    sell.AddStatic(kAuctionSellFee, 0, 0, nullptr, 0, 1, nullptr);
  fee = sell.GetStatic(kAuctionSellFee);
  fee->SetTextNoResize(u"500");
  state_->Pockets().money = 499;
  // Both the money, 499 against a fee of 500, and the price are too low. The box about the money
  // shows that the fee is checked first.
  price->buffer.text = u"9";
  OnAuctionSell();
  EXPECT_EQ(BoxTexts().back(), StringText(1071016));
  state_->Pockets().money = 500;
  CGUISlot* slot = sell.GetSlot(kAuctionSellCell);
  slot->SetContent(8890065, 3, 4);
  OnAuctionSell();
  EXPECT_EQ(BoxTexts().back(), StringText(1046031)) << "9 is refused with an item in the slot";
  // 10 is the lowest price that passes, so now the empty slot is the one thing left to refuse.
  price->buffer.text = u"10";
  slot->SetContent(-1, -1, -1);
  OnAuctionSell();
  EXPECT_EQ(BoxTexts().back(), StringText(1046027));
  // A price text of twenty characters reads as 0.
  price->buffer.text = std::u16string(20, u'9');
  slot->SetContent(8890065, 3, 4);
  OnAuctionSell();
  EXPECT_EQ(BoxTexts().back(), StringText(1046031));
  price->buffer.text = u"10";
  OnAuctionSell();
  // With money equal to the fee, a price of 10 and an item in the slot, the handler asks first;
  // the request itself is sent by OnAuctionRegisterReply.
  EXPECT_EQ(RecentSystemMessages().back().kind, kAuctionRegisterQuestion);
}

TEST_F(AuctionListHandlersTest, TheRegistrationSendsTheSlotsItemOptionsAndPriceAtExactlyTheFee) {
  CGUIDialog& sell = A().AuctionSellDialog;
  sell.visible = 1;
  sell.GetStatic(kAuctionSellFee)->SetTextNoResize(u"500");
  CGUIIMEEditBox* price = sell.GetIMEEditBox(kAuctionSellPriceEdit);
  CGUISlot* slot = sell.GetSlot(kAuctionSellCell);
  const uint32_t kOptions[] = {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionMaxCountCombo,
                               kAuctionFirstPlaceCombo, kAuctionHighlightCombo};
  // Each combo gets its own data, and the second entry is chosen: 11, 12, 13, 14 and 15 in the
  // order of kOptions. The values in the message then tell which combo filled which field.
  for (uint32_t k = 0; k < 5; ++k) {
    auto* combo = dynamic_cast<CGUIComboBox*>(sell.GetControl(kOptions[k], kGuiComboBox));
    combo->AddItemWithData(u"first", 1 + k);
    combo->AddItemWithData(u"second", 11 + k);
    combo->selected = 1;
  }
  // Without an item, or with the window hidden, nothing happens at all.
  price->buffer.text = u"5000000000";
  // The slot is still empty in this first call. In the second it is filled but the window is
  // hidden, so each condition is tried alone.
  OnAuctionRegisterReply();
  slot->SetContent(8890065, 3, 4);
  sell.visible = 0;
  OnAuctionRegisterReply();
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(price->buffer.text, u"5000000000");

  // Too little money: the box, and the price and slot are emptied.
  sell.visible = 1;
  // One below the fee. The money is checked again here, because this handler can be reached
  // without OnAuctionSell having run just before.
  state_->Pockets().money = 499;
  OnAuctionRegisterReply();
  EXPECT_EQ(BoxTexts().back(), StringText(1071016));
  EXPECT_EQ(price->buffer.GetLength(), 0);
  EXPECT_EQ(slot->ContentId, -1);
  EXPECT_TRUE(OfType(800).empty());

  state_->Pockets().money = 500;
  slot->SetContent(8890065, 3, 4);
  price->buffer.text = u"5000000000";
  // Values unlike those expected after the call, so that the reset at the end of the registration
  // can be seen.
  state_->Trade().auctionValue = 7;
  state_->Trade().auctionEntryWords = {1, 2, 3, 4};
  OnAuctionRegisterReply();
  const auto sent = OfType(800);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 52u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 8890065u);
  EXPECT_EQ(GetLe32(sent[0].data() + 28), 3u);
  EXPECT_EQ(GetLe32(sent[0].data() + 32), 4u);
  // 70724, then 70730, 70726 and 70732.
  EXPECT_EQ(GetLe16(sent[0].data() + 36), 11);
  EXPECT_EQ(GetLe16(sent[0].data() + 38), 14);
  EXPECT_EQ(GetLe16(sent[0].data() + 40), 12);
  EXPECT_EQ(GetLe16(sent[0].data() + 42), 15);
  // The price is 64 bits wide, low word first: 5000000000 = 1 * 4294967296 + 705032704. Sending
  // just the low word would list the item for a fraction of the price.
  EXPECT_EQ(GetLe32(sent[0].data() + 44), 705032704u);
  EXPECT_EQ(GetLe32(sent[0].data() + 48), 1u);
  EXPECT_EQ(price->buffer.GetLength(), 0);
  EXPECT_EQ(slot->ContentId, -1);
  for (uint32_t id :
       {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionFirstPlaceCombo, kAuctionHighlightCombo})
    EXPECT_EQ(dynamic_cast<CGUIComboBox*>(sell.GetControl(id, kGuiComboBox))->selected, 0) << id;
  // The maximum count keeps its choice while the other four combos go back to their first entry.
  EXPECT_EQ(
      dynamic_cast<CGUIComboBox*>(sell.GetControl(kAuctionMaxCountCombo, kGuiComboBox))->selected,
      1);
  EXPECT_EQ(state_->Trade().auctionValue, 100);
  EXPECT_EQ(state_->Trade().auctionEntryWords, (std::array<int32_t, 4>{}));
  EXPECT_EQ(state_->Trade().auctionEntryValue, 100);
}

TEST_F(AuctionListHandlersTest, TheRecycleRequestTakesTheShownViewsEntryWithEnoughOfEachMaterial) {
  CGUIDialog& recycle = BuiltRecycleDialog();
  CGUIListBox* list = RecycleList();
  CGUIComboBox* category = RecycleCategory();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(category, nullptr);
  category->AddItemWithData(u"all", 11000);
  category->AddItemWithData(u"weapons", 12000);
  // Entry k asks for `materials` kinds of 8000001 + k, two each; request id 700 + k.
  auto recipe = [](uint32_t k, uint8_t materials) {
    // The record holds the request id at byte 0, the number of materials at 28 and then five bytes
    // per material from 29: a 32-bit item id and a one-byte amount. For m = 1 these lie at 34 and
    // 38.
    std::array<uint8_t, kMaterialRecordSize> r{};
    PutLe32(r.data(), 700 + k);
    r[28] = materials;
    for (uint8_t m = 0; m < materials; ++m) {
      PutLe32(r.data() + 29 + 5 * m, 8000001 + k + 10 * m);
      r[29 + 5 * m + 4] = 2;
    }
    return r;
  };
  for (uint32_t k = 0; k < 3; ++k) list->AddMaterialList(recipe(k, k == 2 ? 0 : 2).data(), 0, 0);
  // The filtered view gets entry 1 as its first row, so row 0 means request 700 in the full list
  // and 701 in the view.
  list->AddFilteredMaterialList(*list->GetItemB(1), 0, 0);
  test::OwnStatePortFake held;

  // Nothing selected.
  list->selected = -1;
  Click(recycle.GetButton(kRecycleOkButton));
  EXPECT_EQ(BoxTexts().back(), StringText(1080101));
  // Entry 0 of every entry: short of its materials, then enough of them.
  list->selected = 0;
  // Each material asks for two, so holding one is short and holding two is exactly enough.
  held.heldCount = 1;
  Click(recycle.GetButton(kRecycleOkButton));
  EXPECT_EQ(BoxTexts().size(), 2u);
  EXPECT_TRUE(OfType(762).empty());
  held.heldCount = 2;
  Click(recycle.GetButton(kRecycleOkButton));
  auto sent = OfType(762);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 700u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  // An entry without materials is refused.
  list->selected = 2;
  Click(recycle.GetButton(kRecycleOkButton));
  EXPECT_EQ(BoxTexts().size(), 3u);
  // Another category reads the filtered view: its first row is entry 1.
  category->selected = 1;
  list->selected = 0;
  Click(recycle.GetButton(kRecycleOkButton));
  sent = OfType(762);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 701u);
  recycle.RemoveAllControls();
}

TEST_F(AuctionListHandlersTest, ACategoryChoiceFiltersTheReceivedEntriesAndTheFirstAsksAgain) {
  CGUIDialog& recycle = BuiltRecycleDialog();
  CGUIListBox* list = RecycleList();
  CGUIComboBox* category = RecycleCategory();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(category, nullptr);
  // Before any entry arrives the first category asks for nothing.
  category->AddItemWithData(u"all", 11000);
  EXPECT_TRUE(OfType(766).empty());
  category->AddItemWithData(u"weapons", 12000);
  category->AddItemWithData(u"armour", 13000);
  // Entry k has request id 700 + k and the category of its row.
  const std::array<uint32_t, 4> categories = {12000, 13000, 12000, 14000};
  for (uint32_t k = 0; k < categories.size(); ++k) {
    std::array<uint8_t, kMaterialRecordSize> r{};
    PutLe32(r.data(), 700 + k);
    PutLe32(r.data() + 4, categories[k]);
    list->AddMaterialList(r.data(), 0, 0);
  }
  // Reads the request ids from the filtered view in row order, so a comparison covers both which
  // entries passed and their order.
  auto filtered = [&] {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < list->FilteredMaterialLists.GetSize(); ++i)
      ids.push_back(list->GetItemC(i)->words[0]);
    return ids;
  };
  // Leaves something from an earlier pick in a cell and in the name, so that the choice below has
  // to clear them.
  recycle.GetControlById(kRecycleFirstCell + 3)->value = 8000001;
  recycle.GetStatic(kRecycleItemName)->SetTextNoResize(u"picked");

  // Category 12000 belongs to entries 0 and 2, hence 700 and 702. The next choice, 13000, gives
  // 701 alone, which also shows that the view is rebuilt from all received entries and not
  // narrowed further.
  ASSERT_EQ(category->SetSelectedByIndex(1), S_OK);
  EXPECT_EQ(filtered(), (std::vector<uint32_t>{700, 702}));
  EXPECT_EQ(list->MaterialLists.GetSize(), 4) << "the received entries stay";
  for (uint32_t id = kRecycleFirstCell; id <= kRecycleLastCell; ++id)
    EXPECT_EQ(recycle.GetControlById(id)->value, 0xFFFFFFFFu) << id;
  EXPECT_EQ(std::u16string(recycle.GetStatic(kRecycleItemName)->text), u"");
  ASSERT_EQ(category->SetSelectedByIndex(2), S_OK);
  EXPECT_EQ(filtered(), (std::vector<uint32_t>{701}));
  EXPECT_TRUE(OfType(766).empty()) << "another category asks nothing";

  // The first category empties the view and asks for the list again.
  ASSERT_EQ(category->SetSelectedByIndex(0), S_OK);
  EXPECT_TRUE(filtered().empty());
  const auto asked = OfType(766);
  ASSERT_EQ(asked.size(), 1u);
  // Twelve bytes is where the body of the other messages begins, so this request carries no fields
  // of its own.
  EXPECT_EQ(asked[0].size(), 12u);
  recycle.RemoveAllControls();
}

TEST_F(AuctionListHandlersTest, TheBuyTakesTheRowOfTheShownPageAndTheConfirmChecksMoneyAndOwner) {
  CGUIDialog& buy = A().AuctionBuyDialog;
  CGUIListBoxMCol* list = buy.GetListBoxMCol(kAuctionBuyList);
  for (int32_t k = 0; k < 30; ++k) {
    std::array<uint8_t, 252> r{};
    PutLe32(r.data(), static_cast<uint32_t>(100 + k));
    PutLe32(r.data() + 4, static_cast<uint32_t>(200 + k));
    std::memcpy(r.data() + 8, "Seller", 6);
    PutLe32(r.data() + 92, static_cast<uint32_t>(8890000 + k));
    // The price is at byte 208. Byte 228 is set for listing 25 alone, and it is what makes the
    // confirm refuse that row at the end.
    PutLe32(r.data() + 208, 1000);
    if (k == 25) r[228] = 1;
    list->AddRecordItem(0, r.data());
  }
  list->selected = -1;
  OnAuctionBuy();
  EXPECT_EQ(BoxTexts().back(), StringText(1074210));
  list->selected = 4;
  // The buy window shows ten rows a page, so page 3, row 4 is (3 - 1) * 10 + 4 = 24.
  buy.GetStatic(kAuctionBuyPage)->SetTextNoResize(u"3");
  OnAuctionBuy();
  EXPECT_EQ(RecentSystemMessages().back().kind, kAuctionBuyQuestion);
  EXPECT_EQ(BoxTexts().back(), u"Buy from Seller?");

  // The listing costs 1000: 999 is refused and exactly 1000 goes through.
  state_->Pockets().money = 999;
  OnAuctionBuyConfirm();
  EXPECT_EQ(BoxTexts().back(), StringText(1071016));
  state_->Pockets().money = 1000;
  OnAuctionBuyConfirm();
  const auto sent = OfType(804);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 52u);
  // The seller's name takes bytes 12 to 31 and must end in a zero byte, as it is read back here as
  // a C string.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Seller");
  EXPECT_EQ(GetLe32(sent[0].data() + 32), 124u) << "page 3, row 4 is item 24";
  EXPECT_EQ(GetLe32(sent[0].data() + 36), 224u);
  EXPECT_EQ(GetLe32(sent[0].data() + 40), 8890024u);
  EXPECT_EQ(GetLe32(sent[0].data() + 44), 1000u);
  EXPECT_EQ(GetLe32(sent[0].data() + 48), 0u);

  // The confirm is called without asking again, so it must read the selection afresh: row 5 of
  // page 3 is listing 25, the one with byte 228 set.
  list->selected = 5;
  OnAuctionBuyConfirm();
  EXPECT_EQ(BoxTexts().back(), StringText(1046035));
  EXPECT_TRUE(OfType(804).empty());
}

TEST_F(AuctionListHandlersTest, TheBuySearchChecksTheNameThenTheLevelsBeforeThePrices) {
  CGUIDialog& buy = A().AuctionBuyDialog;
  auto set = [&](uint32_t id, const char16_t* text) { buy.GetIMEEditBox(id)->buffer.text = text; };
  auto* combo = dynamic_cast<CGUIComboBox*>(buy.GetControl(kAuctionBuySubGroupCombo, kGuiComboBox));
  ASSERT_NE(combo, nullptr);
  // Emptied first so that index 0 is the entry with data 7, the value expected in the request.
  combo->RemoveAllItems();
  combo->AddItemWithData(u"swords", 7);
  combo->SetSelectedByIndex(0);
  set(kAuctionBuyNameEdit, u"blade");
  set(kAuctionBuyMinLevelEdit, u"30");
  set(kAuctionBuyMaxLevelEdit, u"20");
  set(kAuctionBuyMinPriceEdit, u"900");
  set(kAuctionBuyMaxPriceEdit, u"100");
  // The levels, 30 to 20, and the prices, 900 to 100, are both reversed. The box is the one for
  // the levels, so they are checked before the prices.
  OnAuctionSearchButton();
  EXPECT_EQ(BoxTexts().back(), StringText(1046022));
  set(kAuctionBuyMaxLevelEdit, u"40");
  OnAuctionSearchButton();
  EXPECT_EQ(BoxTexts().back(), StringText(1046021));
  // The prices are put in order as well, so the filtered name is the one thing left to refuse.
  BuildChatFilterListFrom({"blade"});
  set(kAuctionBuyMaxPriceEdit, u"5000000000");
  OnAuctionSearchButton();
  EXPECT_EQ(BoxTexts().back(), StringText(100020));
  EXPECT_TRUE(OfType(802).empty());
  // The word list is shared, so it is emptied both for the search that must succeed and for tests
  // that run later.
  BuildChatFilterListFrom({});

  OnAuctionSearchButton();
  const auto sent = OfType(802);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 76u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 7);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 30);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 40);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 900u);
  // The maximum price is split like the sell price: 705032704 in the low word and 1 in the next
  // make 5000000000.
  EXPECT_EQ(GetLe32(sent[0].data() + 28), 705032704u);
  EXPECT_EQ(GetLe32(sent[0].data() + 32), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 36)), "blade");
}

}  // namespace
}  // namespace vaelmoor
