// The auction windows' money figures, page labels, option labels and ticket icon.
#include "ui/static/auction_window_cases.h"

#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/auction_ids.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/inventory_window_ids.h"
#include "resources/resource_services.h"
#include "state/own_pockets.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"

namespace vaelmoor::test {
namespace {

class AuctionWindowCasesTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    // The four windows lie at different places, so a position worked out from the wrong window
    // fails the coordinate checks.
    inventory_ = &Dialog(kInventoryDialogId, 100, 50, 300, 400);
    buy_ = &Dialog(kAuctionBuyDialogId, 10, 20, 600, 400);
    sell_ = &Dialog(kAuctionSellDialogId, 30, 40, 600, 400);
    search_ = &Dialog(kAuctionSearchDialogId, 50, 60, 600, 400);
  }
  void TearDown() override {
    ResetFieldState();
    GetResourcesState().item_icons.clear();
    StaticTest::TearDown();
  }
  CGUIStatic& Sized(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w) {
    CGUIStatic& s = Static(d, id, x, y, nullptr);
    s.width = w;
    return s;
  }
  CGUIListBoxMCol& List(CGUIDialog& d, uint32_t id) {
    CGUIListBoxMCol* list = nullptr;
    EXPECT_TRUE(d.AddListBoxMCol(id, 0, 0, 500, 20, 10, &list));
    return *list;
  }
  // Clears the recorded draws first, so the result holds just the texts of this one draw.
  std::vector<std::string> Line(CGUIStatic& control) {
    ClearDrawn();
    Draw(control);
    return TextStrings();
  }
  CGUIDialog* inventory_ = nullptr;
  CGUIDialog* buy_ = nullptr;
  CGUIDialog* sell_ = nullptr;
  CGUIDialog* search_ = nullptr;
};

TEST_F(AuctionWindowCasesTest, TheMoneyIsCommaGroupedAndEndsFivePixelsInsideTheRightEdge) {
  Own().Pockets().money = 1234567;
  for (CGUIStatic* money : {&Sized(*inventory_, kInventoryMoney, 20, 30, 120),
                            &Sized(*buy_, kAuctionMoney, 20, 30, 120)}) {
    ClearDrawn();
    Draw(*money);
    const auto drawn = Texts();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "1,234,567");
    EXPECT_EQ(drawn[0].colour, 0xFFFFFF00u);
    const ScreenPoint p = ControlPoint(*money);
    // The right edge is fixed and the text grows to the left: nine glyphs of 8 pixels take 72, so
    // the text starts 120 - 72 - 5 = 43 pixels into the control.
    EXPECT_EQ(drawn[0].x, p.x + 120 - 9 * 8 - 5);
    EXPECT_EQ(drawn[0].y, p.y + 3);
  }
}

TEST_F(AuctionWindowCasesTest, WhileAnotherPlayerIsViewedTheInventoryShowsTheirMoney) {
  CGUIStatic& money = Sized(*inventory_, kInventoryMoney, 20, 30, 120);
  Own().Pockets().money = 5;
  uint8_t record[ViewedPlayerRecord::kSize] = {};
  // A value beyond 32 bits shows that all eight bytes at offset 19456 of the record are read.
  const int64_t theirs = 9876543210LL;
  std::memcpy(record + 19456, &theirs, 8);
  Ui().ViewedPlayerInfo.Store(record, sizeof record);
  ViewingOtherPlayer = 1;
  EXPECT_EQ(Line(money), (std::vector<std::string>{"9,876,543,210"}));
  // The stored record stays in place here; clearing the flag alone brings the own money back.
  ViewingOtherPlayer = 0;
  EXPECT_EQ(Line(money), (std::vector<std::string>{"5"}));
}

TEST_F(AuctionWindowCasesTest, AfterTheMoneyFigureFontSlotOneStaysSelected) {
  WriteTestFont("second.fnt");
  // The name is copied as its 10 characters without a terminator, so the zero fill has to come
  // first to end the string.
  FontFiles[1].fill(0);
  std::copy_n("second.fnt", 10, FontFiles[1].begin());
  Renderer().SelectFont("second.fnt");
  jFont* slotOne = Renderer().CurrentFont();
  // Another font is made current before the draw; otherwise the last check would hold even if the
  // draw selected nothing.
  Renderer().SelectFont("font.fnt");
  ASSERT_NE(slotOne, Renderer().CurrentFont());
  Draw(Sized(*buy_, kAuctionMoney, 20, 30, 120));
  EXPECT_EQ(Renderer().CurrentFont(), slotOne);
}

TEST_F(AuctionWindowCasesTest, TheSecondAmountEnds148PixelsBeyondTheControl) {
  Own().Pockets().moneySecond = -4500;
  CGUIStatic& second = Sized(*sell_, kAuctionSellFee, 20, 30, 60);
  const auto drawn = (Draw(second), Texts());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "-4,500");
  // The text ends at 30 + 20 + 60 + 148 = 258. The sign and the comma count as glyphs, so "-4,500"
  // is 48 pixels wide and starts at 210.
  EXPECT_EQ(drawn[0].x, 30 + 20 + 60 + 148 - 6 * 8);
  EXPECT_EQ(drawn[0].y, 40 + 30);
}

TEST_F(AuctionWindowCasesTest, PageLabelsCountWholePagesAndNeverShowZero) {
  // Page sizes differ by window: the buy list goes to a second page at row 11, while 11 rows in
  // the sell list already make 3 pages, as 5 rows fill one. An empty list still counts as one
  // page.
  struct Case {
    CGUIDialog* dialog;
    uint32_t label;
    uint32_t list;
    int32_t rows;
    const char* text;
    int32_t dx, dy;
  } cases[] = {{buy_, kAuctionBuyPage, kAuctionBuyList, 0, "1 / 1", 10, -2},
               {buy_, kAuctionBuyPage, kAuctionBuyList, 10, "1 / 1", 10, -2},
               {buy_, kAuctionBuyPage, kAuctionBuyList, 11, "1 / 2", 10, -2},
               {sell_, kAuctionSellPage, kAuctionSellList, 11, "1 / 3", -110, 288},
               {sell_, kAuctionSellPage, kAuctionSellList, 5, "1 / 1", -110, 288},
               {search_, kAuctionSearchPage, kAuctionSearchList, 21, "1 / 3", 10, -10}};
  for (const Case& c : cases) {
    CGUIListBoxMCol* list = c.dialog->GetListBoxMCol(c.list);
    // A list made for one case is found again by the next case on the same window, so it is
    // created once and then emptied.
    if (list == nullptr) list = &List(*c.dialog, c.list);
    list->RemoveAllItemsB();
    list->RemoveAllItemsC();
    for (int32_t i = 0; i < c.rows; ++i) {
      // The search list is counted by its NamedListings and the other two by Listings, so the rows
      // must go into the matching collection.
      if (c.list == kAuctionSearchList)
        list->NamedListings.Add(new MColNamedListingEntry{});
      else
        list->Listings.Add(new MColListingEntry{});
    }
    CGUIStatic* label = c.dialog->GetStatic(c.label);
    if (label == nullptr) label = &Static(*c.dialog, c.label, 40, 50, nullptr);
    // The label's own text supplies the current page; the draw adds the slash and the page count.
    label->SetTextNoResize(u"1");
    const auto drawn = (ClearDrawn(), Draw(*label), Texts());
    ASSERT_EQ(drawn.size(), 1u) << c.label << " " << c.rows;
    EXPECT_EQ(drawn[0].text, c.text) << c.label << " " << c.rows;
    // Centred on the offset: five 8-pixel glyphs.
    EXPECT_EQ(drawn[0].x + 20, c.dialog->x + 40 + c.dx);
    EXPECT_EQ(drawn[0].y, c.dialog->y + 50 + c.dy);
  }
}

TEST_F(AuctionWindowCasesTest, APageLabelWithoutItsListReadsOnePageAndALongTextIsCut) {
  CGUIStatic& label = Static(*buy_, kAuctionBuyPage, 40, 50, nullptr);
  label.SetTextNoResize(u"12345678901234567890");
  // The full line would end in " / 1", but it is cut after 21 characters: the 20 digits and the
  // space.
  EXPECT_EQ(Line(label), (std::vector<std::string>{"12345678901234567890 "}));
}

TEST_F(AuctionWindowCasesTest, AnUnusedOptionIsWhiteAndADatedOneOrange) {
  StringTableFixture texts{{}, {{1046007, "Not in use"}}};
  CGUIStatic& option = Sized(*sell_, kAuctionMaxCountOptionLabel, 20, 30, 50);
  // This text equals string table entry 1046007, which gives white; the date further down differs
  // from it and gives orange.
  option.SetTextNoResize(u"Not in use");
  auto drawn = (Draw(option), Texts());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].colour, 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(drawn[0].scale, 0.88f);
  option.SetTextNoResize(u"12/24 18h");
  drawn = (ClearDrawn(), Draw(option), Texts());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].colour, 0xFFFF6400u);
}

TEST_F(AuctionWindowCasesTest, TheTicketShowsOnlyWhileChargesRemainAndAnIconExists) {
  jSprite icon;
  MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  CGUIStatic& ticket = Static(*sell_, kAuctionTicket, 20, 30, nullptr);
  // Element 5 holds the remaining charges. Each of the first two draws lacks one condition, the
  // icon or the charges, so neither can pass for the other.
  ListingDateTimes[5] = 1;
  Draw(ticket);
  EXPECT_TRUE(DrawsOf(icon).empty()) << "no icon";
  GetResourcesState().item_icons[8950611].sprite = &icon;
  ListingDateTimes[5] = 0;
  Draw(ticket);
  EXPECT_TRUE(DrawsOf(icon).empty()) << "no charges";
  ListingDateTimes[5] = 1;
  Draw(ticket);
  const auto draws = DrawsOf(icon);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].second.x, 30 + 20);
  EXPECT_EQ(draws[0].second.y, 40 + 30);
  EXPECT_FLOAT_EQ(draws[0].second.scaleX, 0.8f);
  EXPECT_EQ(draws[0].second.mirror, 0);
  // The icon table holds the address of the local sprite, so the entry must go before the sprite
  // does at the end of this body; TearDown runs later than that.
  GetResourcesState().item_icons.clear();
}

}  // namespace
}  // namespace vaelmoor::test
