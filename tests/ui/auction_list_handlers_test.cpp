// The auction lists' handlers: the sort buttons' page reset and direction, the withdraw of the
// selected listing by page and the search window's request by page.
#include "ui/events/auction_list_handlers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Calls the auction list handlers directly and reads their effect from the page labels, the lists'
// sort directions and selection, the message texts and the packets sent. SetUp builds the buy,
// sell and search windows because the tests fetch lists and labels from them by id. A handler
// takes its page from the text of a label, so tests set that text first. The sell list pages by
// five rows, the buy and search lists by ten.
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
  // Listings whose keys are (100 + k, 200 + k) and whose item is a pocket-3 item.
  static void FillListings(CGUIListBoxMCol& list, int32_t count) {
    // The keys give the row index away: row 11 holds 111 and 211. A second call starts again at
    // 100, so its rows repeat earlier keys.
    for (int32_t k = 0; k < count; ++k) {
      std::array<uint8_t, 252> r{};
      PutLe32(r.data(), static_cast<uint32_t>(100 + k));
      PutLe32(r.data() + 4, static_cast<uint32_t>(200 + k));
      PutLe32(r.data() + 92, 8890065);
      list.AddRecordItem(0, r.data());
    }
  }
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
  // Reading Sent() uses the packets up: later checks see just what came after, and packets of
  // other types are dropped with them.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }

  test::StringTableFixture strings_{{1074210, 110021}};
};

TEST_F(AuctionListHandlersTest, TheSortButtonsStartThePagesAgainAndFlipTheirColumn) {
  CGUIDialog& buy = A().AuctionBuyDialog;
  CGUIDialog& sell = A().AuctionSellDialog;
  buy.GetStatic(70710)->SetTextNoResize(u"4");
  sell.GetStatic(70738)->SetTextNoResize(u"3");
  buy.visible = 0;
  sell.visible = 1;
  CGUIListBoxMCol* list = sell.GetListBoxMCol(70720);
  OnAuctionListSortButton(70735);
  EXPECT_EQ(PageText(sell, 70738), u"1");
  EXPECT_EQ(PageText(buy, 70710), u"4");
  EXPECT_EQ(list->sortDirections[1], 1);
  OnAuctionListSortButton(70735);
  EXPECT_EQ(list->sortDirections[1], 0) << "a second click reverses";

  // With the buy window shown only its count starts again.
  buy.visible = 1;
  // The sell window is still shown here, so the buy window takes precedence when both are visible.
  sell.GetStatic(70738)->SetTextNoResize(u"3");
  OnAuctionListSortButton(70704);
  EXPECT_EQ(PageText(buy, 70710), u"1");
  EXPECT_EQ(PageText(sell, 70738), u"3");

  CGUIDialog& search = A().AuctionItemSearchDialog;
  search.visible = 1;
  search.GetStatic(70782)->SetTextNoResize(u"2");
  OnAuctionSearchSortButton(70790);
  EXPECT_EQ(PageText(search, 70782), u"1");
  EXPECT_EQ(search.GetListBoxMCol(70786)->sortDirections[3], 1);
}

TEST_F(AuctionListHandlersTest, TheWithdrawSendsTheSelectedRowOfTheShownPage) {
  CGUIDialog& sell = A().AuctionSellDialog;
  CGUIListBoxMCol* list = sell.GetListBoxMCol(70720);
  list->selected = -1;
  OnAuctionSellWithdraw();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1074210)});

  FillListings(*list, 15);
  list->selected = 1;
  // Five rows to a page: page 3 with selection 1 is row (3 - 1) * 5 + 1 = 11, whose keys are 111
  // and 211.
  sell.GetStatic(70738)->SetTextNoResize(u"3");
  OnAuctionSellWithdraw();
  const auto sent = OfType(800);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 52u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 111u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 211u);

  // A full pocket refuses; a page past the rows sends nothing.
  for (int32_t s = 0; s < GetPocketSlotCount(3); ++s)
    state_->Pockets().pockets[2][static_cast<size_t>(s)].itemId = 8890065;
  ClearRecentSystemMessages();
  OnAuctionSellWithdraw();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110021)});
  // One free slot lifts the refusal, leaving the page as the reason: (4 - 1) * 5 + 1 = 16 is past
  // the last row, 14.
  state_->Pockets().pockets[2][0].itemId = 0;
  sell.GetStatic(70738)->SetTextNoResize(u"4");
  OnAuctionSellWithdraw();
  // The packets were last read before the refusal, so this covers both the full pocket and the
  // page past the rows.
  EXPECT_TRUE(OfType(800).empty());
}

TEST_F(AuctionListHandlersTest, TheSearchRequestPagesByTenRows) {
  CGUIDialog& search = A().AuctionItemSearchDialog;
  CGUIListBoxMCol* list = search.GetListBoxMCol(70786);
  FillNamed(*list, 25);
  list->selected = 1;
  // Ten rows to a page: (3 - 1) * 10 + 1 = 21, so key 521 goes out. Page 4 would mean row 31 of
  // 25, which brings the message text instead.
  search.GetStatic(70782)->SetTextNoResize(u"3");
  OnAuctionSearchConfirm();
  const auto sent = OfType(902);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 521u);
  search.GetStatic(70782)->SetTextNoResize(u"4");
  OnAuctionSearchConfirm();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1074210)});
  EXPECT_TRUE(OfType(902).empty());
}

TEST_F(AuctionListHandlersTest, ThePageButtonsStayWithinTheRowsAndTheWindowsLastPage) {
  CGUIDialog& buy = A().AuctionBuyDialog;
  CGUIListBoxMCol* list = buy.GetListBoxMCol(70703);
  FillListings(*list, 20);
  list->selected = 3;
  OnAuctionBuyPageButton(false);
  EXPECT_EQ(PageText(buy, 70710), u"1");
  OnAuctionBuyPageButton(true);
  EXPECT_EQ(PageText(buy, 70710), u"2");
  // Turning the page replaces the selection of 3 with 255, so the old row number does not carry
  // over to the new page.
  EXPECT_EQ(list->selected, 255);
  // Twenty rows fill exactly two pages: no third.
  OnAuctionBuyPageButton(true);
  EXPECT_EQ(PageText(buy, 70710), u"2");
  FillListings(*list, 200);
  // With 220 rows a page 21 would have rows, so it is the window's own limit of 20 that stops it.
  buy.GetStatic(70710)->SetTextNoResize(u"20");
  OnAuctionBuyPageButton(true);
  EXPECT_EQ(PageText(buy, 70710), u"20");
  OnAuctionBuyPageButton(false);
  EXPECT_EQ(PageText(buy, 70710), u"19");

  // The sell window's next page needs a value in its first row and keeps the selection.
  CGUIDialog& sell = A().AuctionSellDialog;
  CGUIListBoxMCol* mine = sell.GetListBoxMCol(70720);
  FillListings(*mine, 10);
  mine->selected = 2;
  OnAuctionSellPageButton(true);
  EXPECT_EQ(PageText(sell, 70738), u"1");
  // Row 5 is the first row of page 2 at five to a page; until it has a value the button leaves
  // page 1 in place.
  mine->GetItemB(5)->value = 7;
  OnAuctionSellPageButton(true);
  EXPECT_EQ(PageText(sell, 70738), u"2");
  EXPECT_EQ(mine->selected, 2);
  OnAuctionSellPageButton(true);
  EXPECT_EQ(PageText(sell, 70738), u"2") << "ten rows on page 2 do not advance";

  CGUIDialog& search = A().AuctionItemSearchDialog;
  // Eleven rows leave one, row 10, for page 2; page 3 would start at row 20.
  FillNamed(*search.GetListBoxMCol(70786), 11);
  OnAuctionAppraisePageButton(true);
  EXPECT_EQ(PageText(search, 70782), u"2");
  OnAuctionAppraisePageButton(true);
  EXPECT_EQ(PageText(search, 70782), u"2");
}

}  // namespace
}  // namespace vaelmoor
