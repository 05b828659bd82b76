/*
 * Draws the rows of the two personal shop lists, the player's own and a visited shop's, and checks
 * the recorded sprite and text calls. PShopListRows is installed as the row port, so a list's
 * Render reaches it; one test calls it directly to watch the row rectangle move. The own list also
 * depends on the shop dialog's mode in gameValues[0] and on its visibility. Pockets, tooltip
 * target, marked item and blink value are global state that must be set before rendering. Sprites
 * are told apart by their image pointers, so a test that draws twice clears the recorded calls in
 * between.
 */
#include "ui/personal_shop/pshop_list_rows.h"
#include "gui/personal_shop_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "gamedata/item_data.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_test_support.h"
#include "gui/item_drag_state.h"
#include "gui/tooltip_state.h"
#include "resources/resource_services.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/monster_dictionary_port_fake.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// The one item id that gets an icon in SetUp; a row with another id has nothing to draw as its
// picture.
constexpr int32_t kRowItem = 5000100;
constexpr int32_t kRowHeight = 40;

// A 120-byte shop-item record with the fields the rows read.
std::array<uint8_t, kShopItemRecordSize> ShopRecord(int32_t id, int16_t count, int64_t price,
                                                    uint16_t useValue = 0) {
  // The record starts out zeroed, so fields that are not copied in, such as the socket item, read
  // as 0.
  std::array<uint8_t, kShopItemRecordSize> r{};
  std::memcpy(r.data() + ShopItemField::kItemId, &id, 4);
  std::memcpy(r.data() + ShopItemField::kCount, &count, 2);
  std::memcpy(r.data() + ShopItemField::kPrice, &price, 8);
  std::memcpy(r.data() + ShopItemField::kUseValue, &useValue, 2);
  return r;
}

// The private-shop dialog 15000 with its list 15003, a visited shop's list 15004, an icon for
// kRowItem, the white sprite and the shared marker sprite; every draw is recorded.
class PShopRowsTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetUiState();
    ResetResourcesState();
    // The lists draw their rows through this port, so it has to be set before a test renders.
    SetPShopRowPort(&rows_);
    test::MakeSprite(icon_, {{34, 34}}, &calls_, &releases_);
    GetResourcesState().item_icons[kRowItem].sprite = &icon_;
    test::MakeSprite(white_, {{1, 1}}, &calls_, &releases_);
    GetGuiServices().fillSprite = &white_;
    // Thirty frames are needed because the use-value mark is looked up as frame 29, the last of
    // them.
    test::MakeSprite(
        marker_, {{6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6},
                  {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6},
                  {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}},
        &calls_, &releases_);
    GetGuiServices().markerSprite = &marker_;
    test::MakeSprite(GlobalSpriteTable()[769], {{140, 35}}, &calls_, &releases_);
    Renderer();
    shop_ = &Dialog(kPersonalShopDialogId, 0, 0, 400, 400);
    ASSERT_TRUE(
        shop_->AddListBoxPShop(kPersonalShopSellList, 10, 10, 200, kRowHeight, 5, 1, &own_));
    // The visited list sits in a dialog of its own, which keeps it apart from the mode and
    // visibility tests on the shop dialog.
    visited_dialog_ = &Dialog(15010, 0, 0, 400, 400);
    ASSERT_TRUE(visited_dialog_->AddListBoxPShop(kPersonalShopBrowseList, 10, 10, 200, kRowHeight,
                                                 5, 1, &visited_));
    shop_->Refresh();
    visited_dialog_->Refresh();
    state_->loaded = 1;
    // A bare pointer to the fixture's own state; TearDown clears it before the state is destroyed.
    g_pMyInfoState = state_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetResourcesState();
    ResetUiState();
    GuiTest::TearDown();
  }
  void AddVisited(int32_t id, int16_t count, int64_t price, uint16_t useValue = 0) {
    const auto r = ShopRecord(id, count, price, useValue);
    ASSERT_EQ(visited_->AddItem(0, 0, 0, 0, 0, r.data()), S_OK);
  }
  // A row of the own list: (pocket, slot), the shop count and price, and the record.
  void AddOwn(int16_t slot, int32_t shopCount, int64_t price, int32_t id, int16_t count) {
    const auto r = ShopRecord(id, count, price);
    // The high half of the price is fixed at 0, so a price given here has to fit in 32 bits.
    ASSERT_EQ(own_->AddItem(1, slot, static_cast<uint32_t>(price), 0,
                            static_cast<uint32_t>(shopCount), r.data()),
              S_OK);
  }
  // The top-left corners of the row icon's draws.
  std::vector<std::pair<int32_t, int32_t>> IconDraws() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& c : calls_)
      if (c.image == icon_.frames[0].image.get()) out.emplace_back(c.x, c.y);
    return out;
  }
  // The white sprite's regions as (x, y, w, h, colour).
  std::vector<std::array<int64_t, 5>> WhiteRegions() const {
    // For these draws right and bottom hold the width and height of the region, not its far
    // corner.
    std::vector<std::array<int64_t, 5>> out;
    for (const auto& c : calls_)
      if (c.image == white_.frames[0].image.get())
        out.push_back({c.x, c.y, c.right, c.bottom, c.colour});
    return out;
  }
  bool TextInRow(const CGUIListBoxPShop& list, int row) const {
    const float top = static_cast<float>(list.textRect.top + row * kRowHeight);
    return std::any_of(textDevice_.quads.begin(), textDevice_.quads.end(), [&](const auto& q) {
      // A piece of text belongs to the row in which its first corner lies. The lower edge is
      // excluded, so text starting exactly there counts for the next row.
      return q.v[0].y >= top && q.v[0].y < top + kRowHeight;
    });
  }
  bool TextInColour(uint32_t colour) const {
    return std::any_of(textDevice_.quads.begin(), textDevice_.quads.end(),
                       [&](const auto& q) { return q.colour == colour; });
  }

  PShopListRows rows_;
  jSprite icon_;
  jSprite white_;
  jSprite marker_;
  CGUIDialog* shop_ = nullptr;
  CGUIDialog* visited_dialog_ = nullptr;
  CGUIListBoxPShop* own_ = nullptr;
  CGUIListBoxPShop* visited_ = nullptr;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(PShopRowsTest, AnItemIdOfZeroLeavesAnEmptyVisitedRowButIsDrawnInTheOwnSlots) {
  // An item id of 0 draws nothing in the visited list but still takes its height: the next icon is
  // at top + 40 + 4.
  AddVisited(0, 4, 900);
  AddVisited(kRowItem, 2, 500);
  visited_->Render();
  const int32_t left = visited_->textRect.left;
  const int32_t top = visited_->textRect.top;
  EXPECT_FALSE(TextInRow(*visited_, 0));
  ASSERT_EQ(IconDraws().size(), 1u);
  EXPECT_EQ(IconDraws()[0], std::make_pair(left + 3, top + kRowHeight + 4));

  calls_.clear();
  textDevice_.quads.clear();
  shop_->gameValues[0] = 1;
  AddOwn(0, 0, 0, 0, 0);
  AddOwn(1, 0, 700, kRowItem, 3);
  own_->Render();
  EXPECT_TRUE(TextInRow(*own_, 0));  // its count and price, both 0
  ASSERT_EQ(IconDraws().size(), 1u);
  // The own list centres the 34-pixel icon on the middle of the 40-pixel row: 20 - 17 = 3 below
  // the row's top.
  EXPECT_EQ(IconDraws()[0].second, own_->textRect.top + kRowHeight + 20 - 17);
}

TEST_F(PShopRowsTest, AVisitedItemWithoutAnIconTakesNoRowAndTheSelectedRowIsMarked) {
  // Unlike an id of 0, an item without an icon does not move the rectangle on, so the next row is
  // drawn in its place.
  AddVisited(7777777, 1, 10);  // no icon
  AddVisited(kRowItem, 2, 150000, 2);
  visited_->selected = 1;
  visited_->Render();
  const int32_t left = visited_->textRect.left;
  const int32_t top = visited_->textRect.top;
  ASSERT_EQ(IconDraws().size(), 1u);
  EXPECT_EQ(IconDraws()[0], std::make_pair(left + 3, top + 4));  // moved up into row 0
  // The selection frame was drawn for row 1 at the rectangle row 0 left behind.
  const auto* select = GlobalSpriteTable()[769].frames[0].image.get();
  ASSERT_EQ(std::count_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.image == select; }),
            1);
  EXPECT_TRUE(TextInColour(0xFFFFEA1E));  // 150,000 in its price colour
  // Use value 2 marks the icon with frame 29.
  EXPECT_TRUE(std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
    return test::FrameIn(marker_, c) == 29 && c.x == left + 25 && c.y == top + 27;
  }));
}

// Slots up to 5 need no ticket, slot 6 needs one, and slot 12 needs a larger one: 8950201 opens
// slot 6 but leaves 12 dimmed, while 8950231 opens 12.
TEST_F(PShopRowsTest, SlotsBeyondTheTicketsAreDimmed) {
  const struct {
    int16_t slot;
    int32_t ticket;
    bool dimmed;
  } cases[] = {{5, 0, false},       {6, 0, true},         {6, 8950201, false}, {6, 8950303, false},
               {12, 8950201, true}, {12, 8950231, false}, {12, 8950233, false}};
  shop_->gameValues[0] = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " ticket " << c.ticket);
    calls_.clear();
    // Removing the earlier row makes the new one row 0, so the expected square stays at the same
    // place whatever the slot number is.
    own_->RemoveAllItems();
    ItemData ticket{};
    ticket.itemId = c.ticket;
    state_->Pockets().pockets[3][0] = ticket;
    AddOwn(c.slot, 0, 100, kRowItem, 1);
    own_->Render();
    const int32_t left = own_->textRect.left;
    const int32_t top = own_->textRect.top;
    // The dimming square is white at about half opacity (alpha 0x7F), and the icon under it is
    // drawn in that same colour.
    const std::array<int64_t, 5> square{left + 2, top + 2, 35, 35, 0x7FFFFFFF};
    const auto regions = WhiteRegions();
    EXPECT_EQ(std::find(regions.begin(), regions.end(), square) != regions.end(), c.dimmed);
    ASSERT_EQ(IconDraws().size(), 1u);
    const auto& icon = *std::find_if(calls_.begin(), calls_.end(), [&](auto& d) {
      return d.image == icon_.frames[0].image.get();
    });
    EXPECT_EQ(icon.colour, c.dimmed ? 0x7FFFFFFFu : 0xFFFFFFFFu);
  }
}

TEST_F(PShopRowsTest, ASellersRowWithNothingLeftIsCoveredGrey) {
  shop_->gameValues[0] = 0;
  // The shop count of 0 decides the cover, not the 5 in the record. The second row has the same
  // record with 2 left and stays uncovered.
  AddOwn(3, 0, 100, kRowItem, 5);
  AddOwn(4, 2, 100, kRowItem, 5);
  own_->Render();
  const int32_t left = own_->textRect.left;
  const int32_t top = own_->textRect.top;
  const auto regions = WhiteRegions();
  const std::array<int64_t, 5> grey{left + 2, top + 2, 139, 35, 0x96323232};
  const std::array<int64_t, 5> second{left + 2, top + kRowHeight + 2, 139, 35, 0x96323232};
  EXPECT_NE(std::find(regions.begin(), regions.end(), grey), regions.end());
  EXPECT_EQ(std::find(regions.begin(), regions.end(), second), regions.end());
  // The cover is laid over a finished row, so the icon of the sold-out item is drawn as well.
  EXPECT_EQ(IconDraws().size(), 2u);
}

TEST_F(PShopRowsTest, OtherModesAndAHiddenShopDrawNoRowButEveryRowKeepsItsHeight) {
  AddOwn(0, 1, 100, kRowItem, 1);
  // Modes 2 and -1 are tried with the shop shown, and the valid mode 0 with it hidden, so each
  // pair has one reason to draw nothing.
  for (const auto& [mode, shown] : {std::pair{2, 1}, {-1, 1}, {0, 0}}) {
    SCOPED_TRACE(mode);
    calls_.clear();
    textDevice_.quads.clear();
    shop_->gameValues[0] = mode;
    shop_->visible = static_cast<uint8_t>(shown);
    Rect row{0, 100, 200, 100 + kRowHeight};
    // Called directly so that the test can see the rectangle afterwards: its top moves from 100 to
    // 140 even though nothing is drawn.
    rows_.DrawPShopRow(*own_, 0, *own_->GetItem(0), row);
    EXPECT_EQ(row.top, 100 + kRowHeight);
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(textDevice_.quads.empty());
  }
}

TEST_F(PShopRowsTest, TheMarkedSlotIsShownEnlargedAndTheSocketMarkOnlyOnTheHoveredRow) {
  test::MakeSprite(GlobalSpriteTable()[676], {{8, 8}, {8, 8}, {8, 8}}, &calls_, &releases_);
  shop_->gameValues[0] = 1;
  auto r = ShopRecord(kRowItem, 1, 100);
  const int32_t socket = 1220001;  // the first socket range: frame 1
  std::memcpy(r.data() + ShopItemField::kSocketItem, &socket, 4);
  for (int16_t slot = 0; slot < 2; ++slot)
    ASSERT_EQ(own_->AddItem(1, slot, 0, 0, 0, r.data()), S_OK);
  // The mark names pocket 1, slot 1, which is the second row, while the tooltip target below
  // points at row 0. That way the two effects cannot be confused.
  MarkedItemRef.Set(kRowItem, 1, 1);
  ItemTooltipTarget.index.second = 0;
  ItemTooltipTarget.controlId = kPersonalShopDialogId;
  own_->Render();
  const int32_t top = own_->textRect.top;
  int enlarged = 0;
  for (const auto& c : calls_)
    if (c.image == icon_.frames[0].image.get() && c.colour == 0xC8FFFFFFu) {
      ++enlarged;
      EXPECT_FLOAT_EQ(c.scaleX, 1.35f);
      // At 1.35 the 34-pixel icon is about 46 pixels high, more than the row's 40, so it may begin
      // a little above the row.
      EXPECT_GE(c.y, top + kRowHeight - 10) << "row 1's icon, the marked slot";
    }
  EXPECT_EQ(enlarged, 1);
  const jSprite& sockets = GlobalSpriteTable()[676];
  std::vector<std::pair<int, int32_t>> marks;
  for (const auto& c : calls_)
    if (const int f = test::FrameIn(sockets, c); f >= 0) marks.emplace_back(f, c.y);
  // Both rows carry the socket item, but a single mark is drawn, in the hovered row 0: 21 - 4
  // centres the 8-pixel sprite at 21.
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].first, 1);
  EXPECT_EQ(marks[0].second - top, 21 - 4);
}

TEST_F(PShopRowsTest, TheFrameDrawsNothingWhileHiddenAndOnlyItsTwoListsDrawRows) {
  AddVisited(kRowItem, 1, 10);
  visited_->visible = 0;
  visited_->Render();
  EXPECT_TRUE(calls_.empty());
  CGUIListBoxPShop* other = nullptr;
  // This list has an item with an icon and is visible, so its id, which is neither of the two shop
  // lists', is what keeps the rows from being drawn.
  ASSERT_TRUE(visited_dialog_->AddListBoxPShop(15005, 10, 10, 200, kRowHeight, 5, 1, &other));
  const auto r = ShopRecord(kRowItem, 1, 10);
  ASSERT_EQ(other->AddItem(0, 0, 0, 0, 0, r.data()), S_OK);
  other->Render();
  EXPECT_TRUE(IconDraws().empty());
}

// A row whose card piece the dictionary holds is covered red, with the own state's blink value
// as its alpha: the cover pulses with the bag's and the lists' overlays.
TEST_F(PShopRowsTest, ACardPieceAlreadyHeldIsCoveredWithTheBlinkingRed) {
  test::MonsterDictionaryPortFake dictionary;
  dictionary.pieces = {kRowItem};
  AddVisited(kRowItem, 1, 100);
  const auto red_covers = [this] {
    calls_.clear();
    visited_->Render();
    std::vector<uint32_t> colours;
    // The mask leaves out the alpha byte, so the cover is found by its red alone and its alpha can
    // be compared with the blink value.
    for (const auto& region : WhiteRegions())
      if ((region[4] & 0xFFFFFF) == 0xFF0000) colours.push_back(static_cast<uint32_t>(region[4]));
    return colours;
  };
  // The blink value becomes the top byte of the colour: 0x40 gives 0x40FF0000. It is read at each
  // draw, so the second render follows the new value.
  BlinkValue = 0x40;
  EXPECT_EQ(red_covers(), (std::vector<uint32_t>{0x40FF0000u}));
  BlinkValue = 0xC8;
  EXPECT_EQ(red_covers(), (std::vector<uint32_t>{0xC8FF0000u}));
  BlinkValue = 0;
}

}  // namespace
}  // namespace vaelmoor
