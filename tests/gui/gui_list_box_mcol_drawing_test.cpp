// The layouts the multi-column list box draws by control id.
#include <algorithm>
#include <cstring>
#include <string>

#include "gui/auction_ids.h"
#include "gui/emoticon_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/ranking_event_ids.h"
#include "gui/shop_window_ids.h"
#include "resources/resource_services.h"
#include "support/item_rules_port_fake.h"
#include "support/shop_state_port_fake.h"
#include "support/stage_flags_port_fake.h"

namespace vaelmoor {
namespace {

// Has an icon through SetUp and lies outside the section-7 ids, so it draws an icon without a
// durability cover.
constexpr int32_t kItem = 5000100;

// Tells what was drawn by matching recorded draw calls to the sprite they came from, and reads
// text widths from the quads sent to the text device.
class MColDrawingTest : public test::GuiTest {
 protected:
  // The base set-up has to run first because its reset would undo the port set here, and the
  // resource reset has to come before the icon is entered.
  void SetUp() override {
    GuiTest::SetUp();
    SetItemRulesPort(&rules_);  // the toolkit reset put the null port back
    ResetResourcesState();
    test::MakeSprite(icon_, {{34, 34}}, &calls_, &releases_);
    GetResourcesState().item_icons[kItem].sprite = &icon_;
    test::MakeSprite(GlobalSpriteTable()[CGUIListBoxMCol::kAuctionSelectSlot], {{8, 8}}, &calls_,
                     &releases_);
    test::MakeSprite(GlobalSpriteTable()[CGUIListBoxMCol::kCalendarCheckSlot], {{8, 8}}, &calls_,
                     &releases_);
  }
  void TearDown() override {
    // The icon table holds a pointer to icon_, so it is reset while the fixture and its sprite
    // still exist.
    ResetResourcesState();
    GuiTest::TearDown();
  }
  // A list of `rows` rows of 20 pixels at (50, 50) in a fresh dialog.
  CGUIListBoxMCol* List(uint32_t id, int32_t rows, CGUIDialog** out = nullptr) {
    // The dialog id comes from the list id, so lists with different ids in one test get dialogs of
    // their own.
    CGUIDialog& d = Dialog(id + 1, 0, 0, 800, 800);
    CGUIListBoxMCol* list = nullptr;
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a pointer.
    EXPECT_TRUE(d.AddListBoxMCol(id, 50, 50, 300, 20, rows, &list));
    d.Refresh();
    if (out != nullptr) *out = &d;
    return list;
  }
  int IconDraws() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [this](const auto& c) {
      // The icon sprite has a single frame, so a draw from it is reported as frame 0.
      return test::FrameIn(icon_, c) == 0;
    }));
  }
  // The widest text quad drawn (texts of the test font are 8 pixels a glyph).
  float WidestText() const {
    // Stays 0 when there are no quads, which the calendar cases use as their sign for no text.
    float widest = 0;
    for (const auto& q : textDevice_.quads) {
      // The bounds start beyond any screen coordinate on the wrong side, so the first vertex
      // replaces both.
      float lo = 1e9f, hi = -1e9f;
      for (const auto& v : q.v) {
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
      }
      widest = std::max(widest, hi - lo);
    }
    return widest;
  }

  jSprite icon_;
  test::ItemRulesPortFake rules_;
};

TEST_F(MColDrawingTest, TheListingPageStaticChoosesTheTenEntriesDrawn) {
  const struct {
    const char16_t* page;
    int drawn;
    // The offset is (page - 1) x 10: page 2 starts at entry 10, and page 3 at 20, where 5 of the
    // 25 entries are left. Page 0 draws nothing and leaves the offset at 0.
    int32_t number, offset;
  } cases[] = {{u"2", 10, 2, 10}, {u"0", 0, 0, 0}, {u"1", 10, 1, 0}, {u"3", 5, 3, 20}};
  for (const auto& c : cases) {
    CGUIDialog* d = nullptr;
    CGUIListBoxMCol* list = List(kAuctionBuyList, 10, &d);
    CGUIStatic* page = nullptr;
    ASSERT_TRUE(d->AddStatic(kAuctionBuyPage, 0, 0, nullptr, 0, 1, &page));
    // The list reads its page from the text of this static in its own dialog, so the text has to
    // be there before Render.
    page->SetTextNoResize(c.page);
    for (int i = 0; i < 25; ++i) {
      auto* e = new MColListingEntry();
      e->itemId = kItem;
      e->number = i;
      ASSERT_EQ(list->Listings.Add(e), S_OK);
    }
    calls_.clear();
    list->Render();
    EXPECT_EQ(IconDraws(), c.drawn) << c.number;
    EXPECT_EQ(ListingPageNumber, c.number);
    EXPECT_EQ(ListingPageOffset, c.offset) << c.number;
  }
}

TEST_F(MColDrawingTest, TheSelectedRowOfASecondPageFramesItsEntry) {
  CGUIDialog* d = nullptr;
  CGUIListBoxMCol* list = List(kAuctionBuyList, 10, &d);
  CGUIStatic* page = nullptr;
  ASSERT_TRUE(d->AddStatic(kAuctionBuyPage, 0, 0, nullptr, 0, 1, &page));
  page->SetTextNoResize(u"2");
  // Page 2 begins at entry 10, so 12 entries give it two rows: row 0 is entry 10 and row 1 is
  // entry 11.
  for (int i = 0; i < 12; ++i) {
    auto* e = new MColListingEntry();
    e->itemId = i == 11 ? 0 : kItem;  // entry 11 has no icon and is skipped
    ASSERT_EQ(list->Listings.Add(e), S_OK);
  }
  // The selection is a row of the page, not an entry number: 0 stands for entry 10 here, the one
  // entry of the page with an icon.
  list->selected = 0;
  list->selectedCell = 0;
  list->Render();
  const jSprite& frame = GlobalSpriteTable()[CGUIListBoxMCol::kAuctionSelectSlot];
  int frames = 0;
  for (const auto& c : calls_) frames += test::FrameIn(frame, c) == 0;
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(IconDraws(), 1);
}

TEST_F(MColDrawingTest, CalendarCellsShowTheirDaysOrTheirCount) {
  Renderer();
  const struct {
    uint32_t duration, count;
    // A day is 86400, so 172800 is 2 days and gives 4 glyphs, 4 x 8 = 32; 12 days need one digit
    // more, hence 40. 3600 is less than a day and shows no text, not even the count. The count
    // appears when the duration is 0, as 2 glyphs.
    float width;  // of the text, 8 pixels a glyph; 0 when none
  } cases[] = {{172800, 9, 32}, {3600, 9, 0}, {0, 5, 16}, {86400 * 12, 1, 40}};
  for (const auto& c : cases) {
    CGUIListBoxMCol* list = List(kEventCalendar, 4);
    auto* cell = new MColCalendarCell();
    cell->words[1] = kItem;
    cell->words[4] = c.count;
    cell->words[6] = c.duration;
    cell->words[2] = 42;  // item B without an icon: neither icon nor text
    // Enough for a 32-pixel text of its own, so the case that expects width 0 would fail if item B
    // drew its duration without an icon.
    cell->words[11] = 172800;
    ASSERT_EQ(list->CalendarCells.Add(cell), S_OK);
    textDevice_.quads.clear();
    calls_.clear();
    list->Render();
    EXPECT_EQ(IconDraws(), 1) << c.duration;
    EXPECT_FLOAT_EQ(WidestText(), c.width) << c.duration << " " << c.count;
  }
}

TEST_F(MColDrawingTest, TheCalendarTicksTheDaysDone) {
  test::StageFlagsPortFake stage;
  SetStageFlagsPort(&stage);
  stage.calendarDaysDone = 3;
  CGUIListBoxMCol* list = List(kEventCalendar, 4);
  // Nine cells against three days done: the ticks have to stop at the count and not run on to the
  // last cell.
  for (int i = 0; i < 9; ++i) ASSERT_EQ(list->CalendarCells.Add(new MColCalendarCell()), S_OK);
  list->Render();
  const jSprite& check = GlobalSpriteTable()[CGUIListBoxMCol::kCalendarCheckSlot];
  std::vector<int32_t> xs;
  for (const auto& c : calls_)
    if (test::FrameIn(check, c) == 0) xs.push_back(c.x);
  // The ticks come in cell order, 97 pixels apart, from 10 pixels inside the list's left edge at
  // 50.
  EXPECT_EQ(xs, (std::vector<int32_t>{60, 157, 254}));
  // The fake is a local object, so the port must let go of it before the test returns.
  SetStageFlagsPort(nullptr);
}

TEST_F(MColDrawingTest, ScoreRowsWithoutANumberOrANameDrawLess) {
  Renderer();
  CGUIListBoxMCol* list = List(71977, 4);
  // The list keeps the pointer, so the changes made to this row after Add show up in the next
  // Render.
  auto* empty = new MColScoreRow();
  ASSERT_EQ(list->ScoreRows.Add(empty), S_OK);
  list->Render();
  // A number of 0 counts as no number, so a fresh row draws no text at all.
  EXPECT_TRUE(textDevice_.quads.empty());
  empty->number = 7;
  list->Render();
  EXPECT_FLOAT_EQ(WidestText(), 8);  // the number alone
  std::strcpy(empty->name, "Kestrel");
  textDevice_.quads.clear();
  list->Render();
  // Seven glyphs of 8 pixels; the one-glyph number is narrower and does not affect the widest
  // quad.
  EXPECT_FLOAT_EQ(WidestText(), 56);  // the name is drawn too
}

TEST_F(MColDrawingTest, GoodsShowNameAndCount) {
  Renderer();
  // The name comes from the item rules port, not from the entry, which carries just the id and the
  // count.
  rules_.name = u"Ore";
  CGUIListBoxMCol* list = List(71978, 4);
  auto* goods = new MColGoodsEntry();
  goods->itemId = kItem;
  goods->count = 3;
  ASSERT_EQ(list->GoodsEntries.Add(goods), S_OK);
  list->Render();
  EXPECT_EQ(IconDraws(), 1);
  EXPECT_FLOAT_EQ(WidestText(), 48);  // "Ore X3"
}

TEST_F(MColDrawingTest, AHiddenListDrawsNothing) {
  CGUIListBoxMCol* list = List(71978, 4);
  // The entry has an item with an icon and would draw if the list were visible, so the empty
  // record is due to the flag.
  ASSERT_EQ(list->GoodsEntries.Add(new MColGoodsEntry{kItem, 1, 0, {}}), S_OK);
  list->visible = 0;
  list->Render();
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The item-pair layout of the shop lists.
class ItemPairDrawingTest : public MColDrawingTest {
 protected:
  // An id of 0 leaves that side of the row empty. The row is returned so that a test can fill in
  // amounts after it has been added.
  MColItemPairRow* Row(CGUIListBoxMCol* list, int32_t left, int32_t right) {
    auto* row = new MColItemPairRow();
    row->itemId[0] = left;
    row->itemId[1] = right;
    EXPECT_EQ(list->ItemPairRows.Add(row), S_OK);
    return row;
  }
  void TearDown() override {
    // The flag is a global that changes amounts and covers, so it is cleared for the tests that
    // follow.
    X100DisplayFlag = 0;
    MColDrawingTest::TearDown();
  }
};

TEST_F(ItemPairDrawingTest, EachFilledCellDrawsItsIconAndTheSelectedCellItsFrame) {
  test::MakeSprite(GlobalSpriteTable()[CGUIListBoxMCol::kShopSelectSlot], {{8, 8}}, &calls_,
                   &releases_);
  CGUIListBoxMCol* list = List(kShopGoodsList, 4);
  Row(list, kItem, kItem);
  Row(list, kItem, 0);
  // Row 0, cell 1 is the right-hand item of the first row; cells count from 0 at the left.
  list->selected = 0;
  list->selectedCell = 1;
  list->Render();
  // Two icons from the first row and one from the second, whose right cell holds no item.
  EXPECT_EQ(IconDraws(), 3);
  const jSprite& frame = GlobalSpriteTable()[CGUIListBoxMCol::kShopSelectSlot];
  std::vector<int32_t> xs;
  for (const auto& c : calls_)
    if (test::FrameIn(frame, c) == 0) xs.push_back(c.x);
  // A single entry, so the frame is drawn once, and its place is measured from the list's right
  // edge because the right cell is selected.
  EXPECT_EQ(xs, (std::vector<int32_t>{list->textRect.left + list->listWidth - 3}));
}

TEST_F(ItemPairDrawingTest, AmountsCountTheStackAndTheX100ShopDiscounts) {
  test::ShopStatePortFake shop;
  shop.levelDiscount = 1;
  CGUIDialog* d = nullptr;
  CGUIListBoxMCol* list = List(kShopGoodsList, 4, &d);
  // List gave the dialog another id. The shop's id and the buy button are set up here because the
  // NPC is read from that button's userValue1 below.
  d->id = kNpcShopDialogId;
  CGUIButton* npc = nullptr;
  ASSERT_TRUE(d->AddButton(kShopBuyButton, 0, 0, nullptr, 0, 1, &npc));
  MColItemPairRow* row = Row(list, kItem, kItem);
  row->amount[0] = 10;
  row->amount[1] = 0x100000000LL + 10;  // only the low 32 bits count
  row->stackCount[0] = 3;
  row->perUnit[0] = 1;
  // With perUnit set, the amount is multiplied by the stack: 10 x 3 = 30. The right cell has no
  // perUnit and keeps its 10.
  EXPECT_EQ(list->ItemPairAmount(*row, 0), 30);
  EXPECT_EQ(list->ItemPairAmount(*row, 1), 10);

  X100DisplayFlag = 1;
  const struct {
    // The single-precision 0.9 is slightly under 0.9, so ten times it falls just short of 9 and
    // truncates to 8. In the last two rows the faction discount does not apply and the level
    // discount is all that is taken: 10 - 1 = 9.
    int32_t npc, player, state, discount, shown;
  } cases[] = {
      // The side matches: 10 x the single-precision 0.9 truncates to 8, then the level
      // discount takes 1.
      {4210002, 2, -1, 2, 7},
      {4210002, 2, 1, 1, 7},     // the game state's side stands in for a player of side 2
      {4210002, -1, -1, -1, 9},  // no side: no faction discount
      {4200004, 2, -1, 2, 9},    // an NPC without the discount
  };
  for (const auto& c : cases) {
    // The amount is worked out again at each call from the button and the port, so the cases can
    // change both without a Render.
    npc->userValue1 = c.npc;
    shop.playerSide = c.player;
    shop.stateSide = c.state;
    shop.discountSide = c.discount;
    EXPECT_EQ(list->ItemPairAmount(*row, 1), c.shown) << c.npc << " " << c.player;
  }
}

TEST_F(ItemPairDrawingTest, LongNamesAreCutWhereTheyPassTheCellWidth) {
  Renderer();
  rules_.name = std::u16string(25, u'n');  // 200 pixels in the test font
  CGUIListBoxMCol* list = List(kShopGoodsList, 4);
  // The left cell stays empty, so the widest text can only come from the right cell's name.
  Row(list, 0, kItem);
  list->Render();
  // 15 characters make 120 + 15 > 130; with "..." 18 glyphs at scale 0.66.
  EXPECT_NEAR(WidestText(), 18 * 8 * 0.66f, 1.0f);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

using RewardDrawingTest = MColDrawingTest;

TEST_F(RewardDrawingTest, RewardLinesMarkTheFirstLinesAndTiersTakeTheirPlaces) {
  test::StageFlagsPortFake stage;
  SetStageFlagsPort(&stage);
  // Two marks for three lines, so the last line has to stay without one although it has an icon.
  stage.rewardMarks = 2;
  test::MakeSprite(GlobalSpriteTable()[CGUIListBoxMCol::kAchieveMarkSlot], {{8, 8}}, &calls_,
                   &releases_);
  CGUIListBoxMCol* lines = List(kRankingEventPointRewardList, 5);
  for (int i = 0; i < 3; ++i) {
    auto* e = new MColRewardLine();
    e->itemId = kItem;
    ASSERT_EQ(lines->RewardLines.Add(e), S_OK);
  }
  lines->Render();
  const jSprite& mark = GlobalSpriteTable()[CGUIListBoxMCol::kAchieveMarkSlot];
  int marks = 0;
  for (const auto& c : calls_) marks += test::FrameIn(mark, c) == 0;
  EXPECT_EQ(marks, 2);
  EXPECT_EQ(IconDraws(), 3);

  // The same icon sprite serves both lists, so the first list's draws have to go before the second
  // is counted.
  calls_.clear();
  CGUIListBoxMCol* tiers = List(kRankingEventRankRewardList, 5);
  // Two entries more than there are places; the surplus ones draw no icon, which leaves the eight
  // checked below.
  for (int i = 0; i < 10; ++i) {
    auto* e = new MColRewardLine();
    e->itemId = kItem;
    ASSERT_EQ(tiers->RewardLines.Add(e), S_OK);
  }
  tiers->Render();
  std::vector<int32_t> ys;
  for (const auto& c : calls_)
    if (test::FrameIn(icon_, c) == 0) ys.push_back(c.y - tiers->textRect.top);
  // Frame centres of a 34-pixel icon at the eight places (10, 11, 27, 28, 44, 45, 61, 77).
  ASSERT_EQ(ys.size(), 8u);
  // The centring of the icon is the same at each place and cancels out in the differences: 11 - 10
  // = 1, 27 - 10 = 17 and 77 - 10 = 67.
  EXPECT_EQ(ys[1] - ys[0], 1);
  EXPECT_EQ(ys[2] - ys[0], 17);
  EXPECT_EQ(ys[7] - ys[0], 67);
  SetStageFlagsPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The bars behind the emoticons are filled from the shared fill sprite, so giving it a sprite of
// its own lets a test pick the bars out of the recorded draws.
class EmoticonDrawingTest : public MColDrawingTest {
 protected:
  void SetUp() override {
    MColDrawingTest::SetUp();
    test::MakeSprite(white_, {{4, 4}}, &calls_, &releases_);
    GetGuiServices().fillSprite = &white_;
  }
  void TearDown() override {
    // The services hold a bare pointer to white_, a member of this fixture, so it is cleared
    // before the fixture goes.
    GetGuiServices().fillSprite = nullptr;
    MColDrawingTest::TearDown();
  }
  std::vector<uint32_t> BarColours() const {
    std::vector<uint32_t> colours;
    for (const auto& c : calls_)
      if (test::FrameIn(white_, c) == 0) colours.push_back(c.colour);
    return colours;
  }
  jSprite white_;
};

TEST_F(EmoticonDrawingTest, RowsNeedTheFavouritesBoxWhoseStateColoursTheBars) {
  CGUIDialog* d = nullptr;
  CGUIListBoxMCol* list = List(kEmoticonListRows, 4, &d);
  // The second emoticon id of this row is 0, so the row has one filled cell. With the two of the
  // next row that makes three bars.
  ASSERT_EQ(list->AddEmoticonRow(3, u"smile", u"/s", 0, u"", u""), S_OK);
  ASSERT_EQ(list->AddEmoticonRow(4, u"wave", u"/w", 5, u"nod", u"/n"), S_OK);
  list->Render();
  EXPECT_TRUE(calls_.empty());  // no check box 14502: nothing at all
  CGUICheckBox* favourites = nullptr;
  ASSERT_TRUE(d->AddCheckBox(kEmoticonListEditCheck, 0, 0, nullptr, 0, 1, 0, &favourites));
  list->Render();
  EXPECT_EQ(BarColours(), (std::vector<uint32_t>(3, 0xC8323232u)));
  calls_.clear();
  // Setting the field is enough, as the list reads the box's state during each Render.
  favourites->checked = 1;
  list->Render();
  EXPECT_EQ(BarColours(), (std::vector<uint32_t>(3, 0xDCA8E224u)));
}

TEST_F(EmoticonDrawingTest, TheEditBoxFollowsItsRowWhenTheListScrolls) {
  CGUIDialog* d = nullptr;
  CGUIListBoxMCol* list = List(kEmoticonListRows, 3, &d);
  CGUICheckBox* favourites = nullptr;
  ASSERT_TRUE(d->AddCheckBox(kEmoticonListEditCheck, 0, 0, nullptr, 0, 1, 0, &favourites));
  CGUIIMEEditBox* edit = nullptr;
  // The box starts on row 2 with the list unscrolled: 68 + 42 x 2 = 152. Render then places it at
  // 68 + 42 x (2 - position), so position 1 gives 110 and position 3 gives 26.
  ASSERT_TRUE(d->AddIMEEditBox(kEmoticonListShortcutEdit, nullptr, 10, 100, 0, 68 + 42 * 2, 100, 20,
                               1, &edit));
  // Eight rows in a list that shows three leave room to scroll to position 3.
  for (int i = 0; i < 8; ++i) ASSERT_EQ(list->AddEmoticonRow(1, u"a", u"/a", 2, u"b", u"/b"), S_OK);
  list->scrollBar.SetPosition(1);
  list->Render();
  EXPECT_EQ(edit->y, 68 + 42);
  EXPECT_EQ(edit->visible, 1);
  list->scrollBar.SetPosition(3);
  list->Render();
  EXPECT_EQ(edit->y, 68 - 42);  // scrolled above the list's first row
  EXPECT_EQ(edit->visible, 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The pulsing pink cover over a section-7 item whose durability has reached its record's
// maximum, in every layout that carries a durability.
class DurabilityOverlayTest : public MColDrawingTest {
 protected:
  // Shares icon_ with the ordinary item, and its maximum of 40 in the rules fake is what the
  // durabilities below are measured against.
  static constexpr int32_t kWorn = 8510005;
  void SetUp() override {
    MColDrawingTest::SetUp();
    test::MakeSprite(white_, {{4, 4}}, &calls_, &releases_);
    GetGuiServices().fillSprite = &white_;
    GetResourcesState().item_icons[kWorn].sprite = &icon_;
    rules_.section7Maximums[kWorn] = 40;
    // Fixed here so that the pulse has a known value; it comes back as the top byte of the cover's
    // colour, 0x7BFF96FF.
    BlinkValue = 0x7B;
  }
  void TearDown() override {
    GetGuiServices().fillSprite = nullptr;
    X100DisplayFlag = 0;
    MColDrawingTest::TearDown();
  }
  // Returns whole draw calls and not just a count, because the cover's colour and size are checked
  // as well.
  std::vector<ImageDrawCall> Covers() const {
    std::vector<ImageDrawCall> out;
    for (const auto& c : calls_)
      if (test::FrameIn(white_, c) == 0) out.push_back(c);
    return out;
  }
  jSprite white_;
};

TEST_F(DurabilityOverlayTest, AShopItemAtItsMaximumDurabilityPulsesAndOthersDoNot) {
  const struct {
    int32_t itemId;
    uint32_t durability;
    uint8_t x100;
    size_t covers;
  } cases[] = {
      {kWorn, 40, 0, 1},    // at the maximum
      {kWorn, 41, 0, 1},    // past it
      {kWorn, 39, 0, 0},    // 97 in a hundred
      {kWorn, 0, 0, 0},     // no durability
      {kWorn, 40, 1, 0},    // the X100 shops show no cover
      {kItem, 40, 0, 0},    // outside the section-7 ids
      {8510006, 40, 0, 0},  // no record
  };
  // With an icon in place, the missing cover for this id comes from the missing maximum and not
  // from an item that could not be drawn.
  GetResourcesState().item_icons[8510006].sprite = &icon_;
  for (const auto& c : cases) {
    CGUIListBoxMCol* list = List(kShopGoodsList, 4);
    auto* row = new MColItemPairRow();
    row->itemId[1] = c.itemId;
    // The first index is the side of the row, the right cell here, and element 5 of its attributes
    // carries the durability.
    row->attributes[1][5] = c.durability;
    ASSERT_EQ(list->ItemPairRows.Add(row), S_OK);
    X100DisplayFlag = c.x100;
    calls_.clear();
    list->Render();
    const auto covers = Covers();
    // An ASSERT, since the lines below read the first cover and need the count to be right.
    ASSERT_EQ(covers.size(), c.covers) << c.itemId << " " << c.durability << " " << int{c.x100};
    if (covers.empty()) continue;
    EXPECT_EQ(covers[0].colour, 0x7BFF96FFu);
    EXPECT_EQ(covers[0].kind, "region");
    // The cover spans the full 34 by 34 pixels of the icon.
    EXPECT_EQ(covers[0].right, 34);
    EXPECT_EQ(covers[0].bottom, 34);
  }
}

TEST_F(DurabilityOverlayTest, ListingsNamedListingsRewardsAndTiersCoverAWornItem) {
  // Clearing first makes the count belong to this one Render, so the same list can be measured
  // again after its entry changes.
  const auto cover_after = [this](CGUIListBoxMCol* list) {
    calls_.clear();
    list->Render();
    return Covers().size();
  };
  auto* listing = new MColListingEntry();
  listing->itemId = kWorn;
  listing->durability = 40;
  // The paged lists draw the page their page static names.
  const auto first_page = [](CGUIDialog* d, uint32_t pageStatic) {
    CGUIStatic* page = nullptr;
    ASSERT_TRUE(d->AddStatic(pageStatic, 0, 0, nullptr, 0, 1, &page));
    page->SetTextNoResize(u"1");
  };
  CGUIDialog* d = nullptr;
  CGUIListBoxMCol* buy = List(kAuctionBuyList, 10, &d);
  // Without a page text of at least 1 the list would draw no entries, and the count would say
  // nothing about the cover.
  first_page(d, kAuctionBuyPage);
  ASSERT_EQ(buy->Listings.Add(listing), S_OK);
  EXPECT_EQ(cover_after(buy), 1u);

  auto* named = new MColNamedListingEntry();
  named->itemId = kWorn;
  named->durability = 20;  // half worn: no cover
  CGUIListBoxMCol* search = List(kAuctionSearchList, 10, &d);
  first_page(d, kAuctionSearchPage);
  ASSERT_EQ(search->NamedListings.Add(named), S_OK);
  EXPECT_EQ(cover_after(search), 0u);
  // The list sees the change through the pointer it was given, so the entry goes from 20 of 40 to
  // its maximum without being added again.
  named->durability = 40;
  EXPECT_EQ(cover_after(search), 1u);

  const struct {
    uint32_t id;
    int entries;
  } rewards[] = {{kRankingEventPointRewardList, 3}, {kRankingEventRankRewardList, 10}};
  for (const auto& r : rewards) {
    CGUIListBoxMCol* list = List(r.id, 5);
    for (int i = 0; i < r.entries; ++i) {
      auto* e = new MColRewardLine();
      e->itemId = static_cast<uint32_t>(kWorn);
      e->durability = 40;
      ASSERT_EQ(list->RewardLines.Add(e), S_OK);
    }
    // The tiers cover their entries past the eight places too.
    EXPECT_EQ(cover_after(list), static_cast<size_t>(r.entries)) << r.id;
  }
}

}  // namespace
}  // namespace vaelmoor
