// The bag grid's drawing: icons, the held item, counts and the expansion button.
#include "ui/inventory/inven_list_box_drawing.h"
#include "gui/shop_window_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/keyed_tables.h"
#include "gui/beauty_shop_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/tutorial_window_ids.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "state/own_trade.h"
#include "state/skill_data.h"
#include "support/cash_shop_port_fake.h"
#include "support/monster_dictionary_port_fake.h"
#include "support/sized_sprite.h"
#include "support/tutorial_guide_port_fake.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/cooldown_overlays.h"
#include "ui/inventory/drag_icon_adapter.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_test_support.h"
#include "ui/inventory/service_reply_state.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kA = 8910001;
constexpr int32_t kB = 8910002;

class InvenListBoxDrawingTest : public test::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    ResetResourcesState();
    ResetGameDataState();
    test::MakeSprite(iconA_, {{34, 34}}, &calls_, &releases_);
    test::MakeSprite(iconB_, {{34, 34}}, &calls_, &releases_);
    GetResourcesState().item_icons[kA].sprite = &iconA_;
    GetResourcesState().item_icons[kB].sprite = &iconB_;
  }
  void TearDown() override {
    ResetGameDataState();
    ResetResourcesState();
    InventoryTest::TearDown();
  }
  const test::ImageDrawCall* DrawOf(const jSprite& icon) const {
    for (const test::ImageDrawCall& c : calls_)
      if (test::FrameIn(icon, c) == 0) return &c;
    return nullptr;
  }
  jSprite iconA_, iconB_;
};

TEST_F(InvenListBoxDrawingTest, TheHeldItemIsDrawnEnlargedAndTranslucentInItsCell) {
  ShowTab(4);
  Put(4, 0, kA, 1);
  Put(4, 1, kB, 2);
  HeldItemRef.Set(kA, 4, 0);
  list_->Render();
  const test::ImageDrawCall* held = DrawOf(iconA_);
  const test::ImageDrawCall* other = DrawOf(iconB_);
  ASSERT_NE(held, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_FLOAT_EQ(held->scaleX, 1.35f);
  EXPECT_EQ(held->colour, 0xC8FFFFFFu);
  EXPECT_FLOAT_EQ(other->scaleX, 1.0f);
  EXPECT_EQ(other->colour, 0xFFFFFFFFu);
}

TEST_F(InvenListBoxDrawingTest, WithoutACheckedTabNothingIsDrawnAndTheButtonStays) {
  ShowTab(0);
  Put(1, 0, kA);
  bag_->GetButton(kInventoryExtendButton)->visible = 1;
  list_->Render();
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(bag_->GetButton(kInventoryExtendButton)->visible, 1);

  // Scrolled into the last row below eight extensions the button shows; at 8 never.
  ShowTab(1);
  list_->scrollBar.SetTrackRange(0, 8);
  list_->scrollBar.SetPosition(1);
  list_->Render();
  EXPECT_EQ(bag_->GetButton(kInventoryExtendButton)->visible, 1);
  list_->SetPocketExtension(0, 8);
  list_->scrollBar.SetTrackRange(0, 12);
  list_->scrollBar.SetPosition(8);
  list_->Render();
  EXPECT_EQ(bag_->GetButton(kInventoryExtendButton)->visible, 0);
}

TEST_F(InvenListBoxDrawingTest, ACooldownWithoutATotalDrawsNothing) {
  GetInventorySprites().coolTime =
      test::FramesOfSize(std::vector<std::pair<int, int>>(60, {20, 20}), &calls_);
  EXPECT_EQ(CooldownFrame(5.0f, 0.0f), -1);
  DrawCooldownOverlay(10, 10, 5.0f, 0.0f);
  DrawCooldownOverlayScaled(10, 10, 1.0f, 0.0f, 5.0f);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(CooldownFrame(30.0f, 60.0f), 30);
  DrawCooldownOverlay(10, 10, 90.0f, 60.0f);  // past the total: the last frame
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(test::FrameOfCall(*GetInventorySprites().coolTime, calls_[0]), 59);
  DrawCooldownOverlayScaled(10, 10, 1.0f, 60.0f, 90.0f);  // skipped
  EXPECT_EQ(calls_.size(), 1u);

  // A skill's cool-down: its counter over its length, skipped when done or without a length.
  SkillData skill;
  skill.timerA2 = 60;
  skill.timerA = 45;
  calls_.clear();
  DrawSkillCooldownOverlay(4, 6, &skill);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(test::FrameOfCall(*GetInventorySprites().coolTime, calls_[0]), 15);
  EXPECT_EQ(calls_[0].colour, 0xC8323232u);
  skill.timerA = 0;
  DrawSkillCooldownOverlay(4, 6, &skill);
  skill.timerA2 = 0;
  DrawSkillCooldownOverlay(4, 6, &skill);
  DrawSkillCooldownOverlay(4, 6, nullptr);
  EXPECT_EQ(calls_.size(), 1u);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Counts: a stack of 1 draws no text; 2 and more at 0.54 of the font at (x + 1, y + 1) of
// their own cell, in pockets 3 to 5 only.
TEST_F(InvenListBoxDrawingTest, CountsAboveOneAreDrawnSmallInTheirOwnCell) {
  Renderer();
  struct Case {
    int32_t pocket;
    int16_t count;
    bool drawn;
  } cases[] = {{3, 1, false}, {3, 2, true},  {4, 37, true},
               {5, 2, true},  {1, 2, false}, {2, 5, false}};
  for (const Case& c : cases) {
    ShowTab(c.pocket);
    Put(c.pocket, 1, kA, c.count);
    textDevice_.quads.clear();
    list_->Render();
    Renderer().Flush();
    const int32_t left = bag_->x + list_->x + 37;
    const int32_t top = bag_->y + list_->y;
    EXPECT_EQ(!textDevice_.quads.empty(), c.drawn) << c.pocket << " " << c.count;
    // The text and its outline around (x + 1, y + 1), the texel centre half a pixel back;
    // each line as wide as its digits of the 8-pixel font at 0.54.
    const float digits = c.count >= 10 ? 2.0f : 1.0f;
    for (const test::QuadCall& q : textDevice_.quads) {
      EXPECT_GE(q.v[0].x, left - 1.0f) << c.count;
      EXPECT_LE(q.v[0].x, left + 2.5f) << c.count;
      EXPECT_GE(q.v[0].y, top - 1.0f) << c.count;
      EXPECT_LE(q.v[0].y, top + 2.5f) << c.count;
      EXPECT_NEAR(q.v[1].x - q.v[0].x, digits * 8 * 0.54f, 0.01f) << c.count;
    }
    Put(c.pocket, 1, 0, 0);
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The marks over the icons: the trade cover of an offered cell, the grade overlay's colour and
// the red region of a weapon accessory the worn weapon refuses.
TEST_F(InvenListBoxDrawingTest, OfferedCellsAreCoveredAndGradesColoured) {
  GetInventorySprites().white = std::make_unique<jSprite>();
  test::MakeSprite(*GetInventorySprites().white, {{8, 8}}, &calls_, &releases_);
  ShowTab(1);
  Put(1, 0, kA);
  Put(1, 1, kB);
  Cell(1, 1).OptionBytes[8] = 2;
  state_->Trade().tradeMode = 1;
  state_->Trade().tradeMarksA[0] = TradeMark{1, 0};
  list_->Render();
  std::vector<uint32_t> regions;
  for (const test::ImageDrawCall& c : calls_)
    if (c.image == GetInventorySprites().white->frames[0].image.get()) regions.push_back(c.colour);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0], 0x7FFFFFFFu) << "the trade cover of the offered cell 0";
  EXPECT_EQ(regions[1] & 0xFFFFFFu, 0x1346DBu) << "grade 2's colour on cell 1, blinking";
  GetInventorySprites().white.reset();
}

// Pocket 3 tints by the record's kind and marks a full charge of kind 59 and a card whose piece
// the dictionary holds; a card without its record is not drawn.
TEST_F(InvenListBoxDrawingTest, Pocket3MarksFullChargesAndHeldCards) {
  GetInventorySprites().white = std::make_unique<jSprite>();
  test::MakeSprite(*GetInventorySprites().white, {{8, 8}}, &calls_, &releases_);
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8849052).Field(4, 59).Field(5, 200), 6);
  file.Add(test::ItemRecordWriter(6, 8849051).Field(4, 59).Field(5, 200), 6);
  file.Add(test::ItemRecordWriter(6, 8810005).Field(4, 5), 6);
  file.Add(test::ItemRecordWriter(17, 1100001), 17);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  jSprite charged, unfilled, other, card, loose;
  for (jSprite* s : {&charged, &unfilled, &other, &card, &loose})
    test::MakeSprite(*s, {{34, 34}}, &calls_, &releases_);
  GetResourcesState().item_icons[8849052].sprite = &charged;
  GetResourcesState().item_icons[8849051].sprite = &unfilled;
  GetResourcesState().item_icons[8810005].sprite = &other;
  GetResourcesState().item_icons[1100001].sprite = &card;
  GetResourcesState().item_icons[1100002].sprite = &loose;
  test::MonsterDictionaryPortFake dictionary;
  dictionary.pieces = {1100001};
  ShowTab(3);
  Put(3, 0, 8849052);
  Cell(3, 0).ValueA = 200;
  Put(3, 1, 8849051);
  Cell(3, 1).ValueA = 199;
  Cell(3, 1).LockCounter = 1;
  Put(3, 2, 8810005);
  Cell(3, 2).LockCounter = 1;
  Put(3, 3, kB);
  Cell(3, 3).LockCounter = 1;
  Put(3, 4, 1100001);
  Put(3, 5, 1100002);
  list_->Render();
  std::vector<uint32_t> regions;
  for (const test::ImageDrawCall& c : calls_)
    if (c.image == GetInventorySprites().white->frames[0].image.get()) regions.push_back(c.colour);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0] & 0xFFFFFFu, 0x00FF00u) << "8849052 at its full charge, blinking green";
  EXPECT_EQ(regions[1] & 0xFFFFFFu, 0xFF0000u) << "the card the dictionary holds";
  ASSERT_NE(DrawOf(unfilled), nullptr);
  EXPECT_EQ(DrawOf(unfilled)->colour, 0xFF323232u) << "kind 59 dims while counted";
  ASSERT_NE(DrawOf(other), nullptr);
  EXPECT_EQ(DrawOf(other)->colour, 0xFF969696u) << "another kind greys";
  ASSERT_NE(DrawOf(iconB_), nullptr);
  EXPECT_EQ(DrawOf(iconB_)->colour, 0xFF323232u) << "no record dims";
  EXPECT_EQ(DrawOf(loose), nullptr) << "a card without its record";
  GetInventorySprites().white.reset();
}

// The loaded ammunition stack of pocket 3 is framed, before its shadow and icon, only while the
// weapon in hand is one that loads it.
TEST_F(InvenListBoxDrawingTest, TheLoadedAmmunitionStackIsFramedForAWeaponThatLoadsIt) {
  struct Case {
    int32_t weapon;
    uint8_t pocket;
    int8_t slot;
    bool framed;
  };
  const Case cases[] = {{8040005, 3, 1, true},   {9300031, 3, 1, true},  {17940001, 3, 1, true},
                        {8090020, 3, 1, true},   {8090021, 3, 1, false}, {8040005, 4, 1, false},
                        {8040005, 3, -1, false}, {0, 3, 1, false}};
  ShowTab(3);
  Put(3, 0, kA, 5);
  Put(3, 1, kB, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    GetInventorySprites().selection = test::FramesOfSize({{36, 36}}, &calls_);
    state_->Pockets().equipment[0].itemId = c.weapon;
    state_->Pockets().ammoPocket = c.pocket;
    state_->Pockets().ammoSlot = c.slot;
    calls_.clear();
    list_->Render();
    const jSprite& frame = *GetInventorySprites().selection;
    std::vector<std::pair<int32_t, int32_t>> at;
    size_t first = calls_.size();
    for (size_t i = 0; i < calls_.size(); ++i)
      if (test::FrameIn(frame, calls_[i]) == 0) {
        at.emplace_back(calls_[i].x, calls_[i].y);
        first = std::min(first, i);
      }
    if (!c.framed) {
      EXPECT_TRUE(at.empty());
      continue;
    }
    const int32_t x = bag_->x + list_->x + 37, y = bag_->y + list_->y;
    EXPECT_EQ(at, (std::vector<std::pair<int32_t, int32_t>>{{x, y}})) << "cell 1's corner";
    size_t icon = calls_.size();
    for (size_t i = 0; i < calls_.size(); ++i)
      if (test::FrameIn(iconB_, calls_[i]) == 0) icon = std::min(icon, i);
    EXPECT_LT(first, icon) << "the frame lies under the icon";
  }
  GetInventorySprites().selection.reset();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The trade lists draw each side's offer; a side that closed its offer is covered whole.
TEST_F(InvenListBoxDrawingTest, TheTradeListsDrawEachSideAndCoverAClosedOne) {
  GetInventorySprites().white = std::make_unique<jSprite>();
  test::MakeSprite(*GetInventorySprites().white, {{8, 8}}, &calls_, &releases_);
  CGUIDialog& trade = Dialog(kTradeDialogId, 300, 0, 300, 300);
  CGUIInvenListBox* own = nullptr;
  CGUIInvenListBox* partner = nullptr;
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOwnGrid, 33, 87, 37, 37, 3, 4, &own));
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOtherGrid, 183, 87, 37, 37, 3, 4, &partner));
  trade.Refresh();
  state_->Trade().tradeItemsB[4].itemId = kB;
  state_->Trade().tradeByte = 2;
  own->Render();
  EXPECT_TRUE(calls_.empty()) << "nothing offered, the own side still open";
  partner->Render();
  ASSERT_NE(DrawOf(iconB_), nullptr);
  EXPECT_EQ(DrawOf(iconA_), nullptr);
  const test::ImageDrawCall& cover = calls_.back();
  EXPECT_EQ(cover.colour, 0x80FFFFFFu);
  GetInventorySprites().white.reset();
}

// Pocket 1's items of the 7410000 band are drawn only when the item table has their record;
// the same ids elsewhere and other ids of pocket 1 are drawn without one.
TEST_F(InvenListBoxDrawingTest, Pocket1LeavesOutBandItemsWithoutTheirRecord) {
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(16, 7410001), 16);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  jSprite known, unknown;
  for (jSprite* s : {&known, &unknown}) test::MakeSprite(*s, {{34, 34}}, &calls_, &releases_);
  GetResourcesState().item_icons[7410001].sprite = &known;
  GetResourcesState().item_icons[7410002].sprite = &unknown;
  ShowTab(1);
  Put(1, 0, 7410001);
  Put(1, 1, 7410002);
  Put(1, 2, kA);
  list_->Render();
  EXPECT_NE(DrawOf(known), nullptr);
  EXPECT_EQ(DrawOf(unknown), nullptr);
  EXPECT_NE(DrawOf(iconA_), nullptr);
  calls_.clear();
  ShowTab(4);
  Put(4, 0, 7410002);
  list_->Render();
  EXPECT_NE(DrawOf(unknown), nullptr) << "another pocket draws it";
}

// The warehouse and both trade lists mark a card whose piece the dictionary already holds, as the
// bag does; a card it lacks stays unmarked.
TEST_F(InvenListBoxDrawingTest, StoredAndOfferedCardsTheDictionaryHoldsBlinkRed) {
  GetInventorySprites().white = std::make_unique<jSprite>();
  test::MakeSprite(*GetInventorySprites().white, {{8, 8}}, &calls_, &releases_);
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(17, 1100001), 17);
  file.Add(test::ItemRecordWriter(17, 1100002), 17);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  jSprite held, lacking;
  for (jSprite* s : {&held, &lacking}) test::MakeSprite(*s, {{34, 34}}, &calls_, &releases_);
  GetResourcesState().item_icons[1100001].sprite = &held;
  GetResourcesState().item_icons[1100002].sprite = &lacking;
  test::MonsterDictionaryPortFake dictionary;
  dictionary.pieces = {1100001};

  CGUIDialog& warehouse = Dialog(kStorageDialogId, 100, 0, 300, 500);
  warehouse.AddRadioButton(kStorageFirstTab, 6, 8, 28, nullptr, 0, 0, 1, nullptr);
  CGUIInvenListBox* stored = nullptr;
  ASSERT_TRUE(warehouse.AddInvenListBox(kStorageGrid, 10, 51, 37, 37, 5, 8, &stored));
  CGUIDialog& trade = Dialog(kTradeDialogId, 300, 0, 300, 300);
  CGUIInvenListBox* own = nullptr;
  CGUIInvenListBox* partner = nullptr;
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOwnGrid, 33, 87, 37, 37, 3, 4, &own));
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOtherGrid, 183, 87, 37, 37, 3, 4, &partner));
  warehouse.Refresh();
  trade.Refresh();
  state_->Pockets().warehouse[0].itemId = 1100001;
  state_->Pockets().warehouse[0].Count = 1;
  state_->Pockets().warehouse[1].itemId = 1100002;
  state_->Pockets().warehouse[1].Count = 1;
  state_->Trade().tradeItemsA[0] = state_->Pockets().warehouse[0];
  state_->Trade().tradeItemsA[1] = state_->Pockets().warehouse[1];
  state_->Trade().tradeItemsB[2] = state_->Pockets().warehouse[0];
  state_->Trade().tradeItemsB[3] = state_->Pockets().warehouse[1];
  for (CGUIInvenListBox* list : {stored, own, partner}) {
    SCOPED_TRACE(list->id);
    calls_.clear();
    list->Render();
    const test::ImageDrawCall* card = DrawOf(held);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(DrawOf(lacking), nullptr) << "the card it lacks is drawn too";
    std::vector<const test::ImageDrawCall*> regions;
    for (const test::ImageDrawCall& c : calls_)
      if (c.image == GetInventorySprites().white->frames[0].image.get()) regions.push_back(&c);
    ASSERT_EQ(regions.size(), 1u) << "only the held card";
    EXPECT_EQ(regions[0]->colour & 0xFFFFFFu, 0xFF0000u);
  }
  GetInventorySprites().white.reset();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The selection box's contents: a grid four pixels apart that scrolls by rows, the pressed cell
// framed, and nothing while the box is hidden.
TEST_F(InvenListBoxDrawingTest, TheSelectionBoxDrawsItsContentsFourPixelsApartAndScrolled) {
  GetInventorySprites().boxChoice = std::make_unique<jSprite>();
  test::MakeSprite(*GetInventorySprites().boxChoice, {{37, 37}}, &calls_, &releases_);
  CGUIDialog& box = Dialog(kSelectBoxDialogId, 200, 100, 140, 200);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(box.AddInvenListBox(kSelectBoxGrid, 9, 28, 37, 37, 3, 3, &list));
  box.Refresh();
  for (int32_t item : {kA, kA, kA, kA, kB}) {
    SelectBoxRecord row;
    row.a = 8856001;
    row.b = item;
    SelectBoxTable().push_back(row);
  }
  FillItemBoxContents(8856001);
  box.visible = 0;
  list->Render();
  EXPECT_TRUE(calls_.empty()) << "a hidden box draws nothing";

  box.visible = 1;
  list->pressedCell = 4;
  list->Render();
  const test::ImageDrawCall* b = DrawOf(iconB_);
  ASSERT_NE(b, nullptr);
  // Cell 4: column 1, row 1, 41 pixels a step; the 34-pixel icon centred on (18, 18) of its
  // 37-pixel cell has its corner 17 pixels back.
  const int32_t left = box.x + list->x, top = box.y + list->y;
  EXPECT_EQ(b->x, left + 41 + 18 - 17);
  EXPECT_EQ(b->y, top + 41 + 18 - 17);
  const SpriteImage* frame = GetInventorySprites().boxChoice->frames[0].image.get();
  const auto pressed = std::find_if(calls_.begin(), calls_.end(),
                                    [&](const test::ImageDrawCall& c) { return c.image == frame; });
  ASSERT_NE(pressed, calls_.end());
  EXPECT_EQ(pressed->x, left + 41);
  EXPECT_EQ(pressed->y, top + 41);

  calls_.clear();
  list->scrollBar.SetTrackRange(0, 4);
  list->scrollBar.SetPosition(1);
  list->Render();
  b = DrawOf(iconB_);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->y, top + 18 - 17) << "one row up";
  const auto icons = std::count_if(calls_.begin(), calls_.end(), [&](const test::ImageDrawCall& c) {
    return test::FrameIn(iconA_, c) == 0 || test::FrameIn(iconB_, c) == 0;
  });
  EXPECT_EQ(icons, 2) << "cells 3 and 4 are left below the first row";
  GetInventorySprites().boxChoice.reset();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// What the mouse holds follows the pointer: a bag item picked up by its press is drawn centred
// on the pointer at scale 1 in its own colours, a quick-slot entry holding an item likewise; the
// quantity box takes the held item over, and with nothing held nothing is drawn.
TEST_F(InvenListBoxDrawingTest, TheHeldIconIsDrawnCentredOnThePointer) {
  DragIconAdapter drag;
  drag.DrawDraggedIcon(300, 200);
  EXPECT_TRUE(calls_.empty());

  ShowTab(3);
  Put(3, 2, kA, 5);
  ASSERT_FALSE(Press(2));
  ASSERT_EQ(HeldItemRef.itemId, kA);
  calls_.clear();
  drag.DrawDraggedIcon(300, 200);
  const test::ImageDrawCall* held = DrawOf(iconA_);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->x, 300 - 17);
  EXPECT_EQ(held->y, 200 - 17);
  EXPECT_FLOAT_EQ(held->scaleX, 1.0f);
  EXPECT_EQ(held->colour, 0xFFFFFFFFu);

  CGUIDialog& box = QuantityBox();
  box.visible = 1;
  calls_.clear();
  drag.DrawDraggedIcon(300, 200);
  EXPECT_TRUE(calls_.empty());
  box.visible = 0;

  HeldItemRef.Clear();
  HeldSlotContent = SlotDragRef{kB, 0, 1};
  calls_.clear();
  drag.DrawDraggedIcon(40, 50);
  const test::ImageDrawCall* entry = DrawOf(iconB_);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->x, 40 - 17);
  EXPECT_EQ(entry->y, 50 - 17);
  EXPECT_EQ(DrawOf(iconA_), nullptr);
}

// A held pocket-5 item whose cell has a registered pet shows the pet on the pointer, and the held
// pet slot of the equipment shows its substitute icon; without either the item's own icon.
TEST_F(InvenListBoxDrawingTest, AHeldPetShowsThePetsIconOnThePointer) {
  DragIconAdapter drag;
  ShowTab(5);
  Put(5, 3, kA);
  ASSERT_FALSE(Press(3));
  ASSERT_EQ(HeldItemRef.itemId, kA);
  calls_.clear();
  drag.DrawDraggedIcon(300, 200);
  EXPECT_NE(DrawOf(iconA_), nullptr);

  state_->Pockets().pocket5Extra[3][0] = static_cast<uint32_t>(kB);
  calls_.clear();
  drag.DrawDraggedIcon(300, 200);
  EXPECT_NE(DrawOf(iconB_), nullptr);
  EXPECT_EQ(DrawOf(iconA_), nullptr);

  HeldItemRef.Set(kA, 0, 10);
  calls_.clear();
  drag.DrawDraggedIcon(300, 200);
  EXPECT_NE(DrawOf(iconA_), nullptr);
  GetStaticContentState().Slot10IconId = kB;
  calls_.clear();
  drag.DrawDraggedIcon(300, 200);
  EXPECT_NE(DrawOf(iconB_), nullptr);
  EXPECT_EQ(DrawOf(iconA_), nullptr);
  HeldItemRef.Set(kA, 0, 9);  // another equipment slot keeps its own icon
  calls_.clear();
  drag.DrawDraggedIcon(300, 200);
  EXPECT_NE(DrawOf(iconA_), nullptr);
  GetStaticContentState().Slot10IconId = 0;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The lists beside the bag, each from its own source: the first draw of a sprite's frame 0 and
// its place.
class OtherListsDrawingTest : public InvenListBoxDrawingTest {
 protected:
  void SetUp() override {
    InvenListBoxDrawingTest::SetUp();
    InventorySprites& s = GetInventorySprites();
    for (auto* sprite : {&s.lookSelect, &s.selection, &s.miniIcons, &s.socket, &s.white}) {
      *sprite = test::FramesOfSize(std::vector<std::pair<int, int>>(40, {36, 36}), &calls_);
    }
  }
  void TearDown() override {
    GetServiceReplyState().LookChangeCandidates.clear();
    InvenListBoxDrawingTest::TearDown();
  }
  CGUIInvenListBox& List(uint32_t dialog, uint32_t id, int32_t cell, int32_t columns,
                         int32_t rows) {
    CGUIDialog& d = Dialog(dialog, 200, 100, 300, 300);
    CGUIInvenListBox* list = nullptr;
    EXPECT_TRUE(d.AddInvenListBox(id, 10, 20, cell, cell, columns, rows, &list));
    d.Refresh();
    return *list;
  }
  // The frame draws of a sprite as (frame, x, y), in drawing order.
  std::vector<std::tuple<int, int32_t, int32_t>> Frames(const jSprite& sprite) const {
    std::vector<std::tuple<int, int32_t, int32_t>> out;
    for (const test::ImageDrawCall& c : calls_)
      if (const int f = test::FrameIn(sprite, c); f >= 0) out.emplace_back(f, c.x, c.y);
    return out;
  }
  size_t Order(const jSprite& sprite) const {
    for (size_t i = 0; i < calls_.size(); ++i)
      if (test::FrameIn(sprite, calls_[i]) >= 0) return i;
    return calls_.size();
  }
};

// The look change's candidates: a scrolled grid, the pressed candidate's frame under its icon.
TEST_F(OtherListsDrawingTest, TheLookCandidatesFrameThePressedOneBeforeItsIcon) {
  CGUIInvenListBox& list = List(kLookChangeDialogId, kLookChangeList, 38, 4, 2);
  GetServiceReplyState().LookChangeCandidates = {kA, 0, kB};
  list.pressedCell = 2;
  list.Render();
  const int32_t left = 200 + 10, top = 100 + 20;
  const test::ImageDrawCall* a = DrawOf(iconA_);
  const test::ImageDrawCall* b = DrawOf(iconB_);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::pair(a->x, a->y), std::pair(left + 19 - 17, top + 19 - 17));
  EXPECT_EQ(std::pair(b->x, b->y), std::pair(left + 76 + 19 - 17, top + 19 - 17));
  EXPECT_EQ(Frames(*GetInventorySprites().lookSelect),
            (std::vector<std::tuple<int, int32_t, int32_t>>{{0, left + 76, top}}));
  EXPECT_LT(Order(*GetInventorySprites().lookSelect), Order(iconB_));
}

// The beauty shop's looks sit three pixels right; a hair look without its record is left out,
// and the frame marks the cell the pressed record names.
TEST_F(OtherListsDrawingTest, TheBeautyLooksLeaveOutLooksWithoutARecordAndFrameThePicked) {
  CGUIInvenListBox& list = List(kBeautyShopDialogId, kBeautyShopLooksList, 40, 4, 3);
  jSprite hair;
  test::MakeSprite(hair, {{34, 34}}, &calls_, &releases_);
  GetResourcesState().item_icons[9110001].sprite = &hair;
  auto& looks = state_->Pockets().itemAreaB;
  looks[0].itemId = 9110001;
  looks[1].itemId = kA;
  looks[5].itemId = kB;
  looks[5].ValueA = 1;
  list.pressedCell = 5;
  list.Render();
  const int32_t left = 200 + 10 + 3, top = 100 + 20;
  EXPECT_EQ(DrawOf(hair), nullptr) << "no section-10 record";
  const test::ImageDrawCall* a = DrawOf(iconA_);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(std::pair(a->x, a->y), std::pair(left + 40 + 20 - 17, top + 20 - 17));
  EXPECT_EQ(Frames(*GetInventorySprites().lookSelect),
            (std::vector<std::tuple<int, int32_t, int32_t>>{{0, left + 40, top}}));
  GetResourcesState().item_icons.erase(9110001);
}

// The storage window's two lists sit on the table of centres: the storage with its marked
// entries' lock mark, the gift box with its counts, marks and the hovered gift's attached item;
// the gift box draws nothing while no shop keeps it.
TEST_F(OtherListsDrawingTest, TheStorageListsDrawOnTheirTableOfCentres) {
  test::CashShopPortFake shop;
  CGUIInvenListBox& storage = List(kCashStorageDialogId, kCashStorageList, 38, 5, 6);
  CGUIInvenListBox* gifts = nullptr;
  ASSERT_TRUE(FindDialog(kCashStorageDialogId)
                  ->AddInvenListBox(kCashStorageGiftList, 10, 20, 40, 40, 5, 6, &gifts));
  const int32_t left = 200 + 10, top = 100 + 20;
  gifts->Render();
  EXPECT_TRUE(calls_.empty());

  shop.storage_entries = std::vector<StorageWindowEntry>(80);
  (*shop.storage_entries)[0] = {kA, 1, 1, 0};
  (*shop.storage_entries)[6] = {kB, 1, 0, 0};
  storage.pressedCell = 6;
  storage.Render();
  const test::ImageDrawCall* b = DrawOf(iconB_);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::pair(b->x, b->y), std::pair(left + 59 - 17, top + 55 - 17));
  EXPECT_EQ(Frames(*GetInventorySprites().selection),
            (std::vector<std::tuple<int, int32_t, int32_t>>{{0, left + 59 - 18, top + 55 - 18}}));
  EXPECT_EQ(Frames(*GetInventorySprites().miniIcons),
            (std::vector<std::tuple<int, int32_t, int32_t>>{{16, left + 18 - 17, top + 16 - 17}}));

  calls_.clear();
  shop.gift_entries = std::vector<StorageWindowEntry>(30);
  (*shop.gift_entries)[29] = {kA, 3, 1, 1230005};
  HoverItemPos = ItemPos{23, 29, kCashStorageGiftList};
  gifts->Render();
  const test::ImageDrawCall* a = DrawOf(iconA_);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(std::pair(a->x, a->y), std::pair(left + 182 - 17, top + 211 - 17));
  EXPECT_EQ(
      Frames(*GetInventorySprites().miniIcons),
      (std::vector<std::tuple<int, int32_t, int32_t>>{{16, left + 182 - 16, top + 211 - 16}}));
  const auto socket = Frames(*GetInventorySprites().socket);
  ASSERT_EQ(socket.size(), 1u);
  EXPECT_EQ(std::get<0>(socket[0]), ClassifyItemIdRange(1230005));
  HoverItemPos.Clear();
}

// The tutorial's bag draws the guide's practice pocket of the checked radio, the held cell
// enlarged; without a guide nothing.
TEST_F(OtherListsDrawingTest, TheTutorialBagDrawsThePracticePocketOfItsRadio) {
  CGUIDialog& d = Dialog(kTutorialInventoryDialogId, 200, 100, 300, 400);
  for (uint32_t k = 0; k < 5; ++k)
    d.AddRadioButton(kTutorialInventoryFirstTab + k, 5, 0, 0, nullptr, 0, 1, k == 1 ? 1 : 0,
                     nullptr);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(d.AddInvenListBox(kTutorialInventoryGrid, 10, 204, 37, 37, 6, 4, &list));
  d.Refresh();
  test::TutorialGuidePortFake guide;
  guide.bag.pockets[1][3].itemId = kA;
  guide.bag.pockets[1][7].itemId = kB;
  guide.bag.pockets[0][0].itemId = kB;
  guide.bag.heldValue = 1;
  guide.bag.heldPocket = 2;
  guide.bag.heldCell = 7;
  list->Render();
  EXPECT_TRUE(calls_.empty()) << "no guide";
  guide.runs = true;
  list->Render();
  const test::ImageDrawCall* a = DrawOf(iconA_);
  const test::ImageDrawCall* b = DrawOf(iconB_);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::pair(a->x, a->y), std::pair(200 + 10 + 3 * 37 + 18 - 17, 100 + 204 + 18 - 17));
  EXPECT_FLOAT_EQ(a->scaleX, 1.0f);
  EXPECT_FLOAT_EQ(b->scaleX, 1.35f);
  EXPECT_EQ(b->colour, 0xC8FFFFFFu);
  EXPECT_EQ(
      std::count_if(calls_.begin(), calls_.end(),
                    [&](const test::ImageDrawCall& c) { return test::FrameIn(iconB_, c) == 0; }),
      1)
      << "pocket 1's item stays undrawn";
}

// Pocket 4's stall item in use is covered by a dim box six pixels larger than its icon.
TEST_F(OtherListsDrawingTest, TheStallItemInUseIsDimmedWhileTheStallRuns) {
  jSprite stall;
  test::MakeSprite(stall, {{34, 34}}, &calls_, &releases_);
  GetResourcesState().item_icons[8996100].sprite = &stall;
  ShowTab(4);
  Put(4, 2, 8996100);
  const auto covers = [&] {
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, uint32_t>> out;
    for (const test::ImageDrawCall& c : calls_)
      if (test::FrameIn(*GetInventorySprites().white, c) == 0)
        out.emplace_back(c.x, c.y, c.right, c.bottom, c.colour);
    calls_.clear();
    return out;
  };
  list_->Render();
  EXPECT_TRUE(covers().empty()) << "no stall";
  state_->Trade().StallState = 2;
  list_->Render();
  const int32_t x = bag_->x + list_->x + 2 * 37, y = bag_->y + list_->y;
  EXPECT_EQ(covers(), (std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, uint32_t>>{
                          {x, y, 40, 40, 0xB4323232u}}));
  Cell(4, 2).Locked = 1;
  list_->Render();
  EXPECT_TRUE(covers().empty()) << "a locked stall item";
  GetResourcesState().item_icons.erase(8996100);
}

}  // namespace
}  // namespace vaelmoor
