// The pocket item table: a pocket-info record's slot fields, the lookups, the window beside the
// inventory and the entries the pocket cells read.
#include "features/minigame/pocket/pocket_item_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "../../../ui/ui_case_fixture.h"
#include "core/screen_size.h"
#include "features/minigame/pocket/pocket_item_table_adapter.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "tables/table_records.h"

namespace vaelmoor {
namespace {

// Builds pocket-info records byte by byte, turns them into slots and checks what the table, its
// window and the adapter for the pocket cells make of them. The fields are packed without gaps, so
// the item id starts at byte 5 and the row is filled by copying the finished image. ShowPocket
// links the parts: it selects the pocket the adapter reads from, fills the window's cells and
// places the window beside the inventory.
TB_POCKETINFOTABLE PocketInfoRow(int32_t pocket, int8_t slot, uint32_t item, uint8_t flag, int8_t a,
                                 uint32_t b, uint16_t c, int8_t d) {
  uint8_t bytes[sizeof(TB_POCKETINFOTABLE)] = {};
  PutLe32(bytes, static_cast<uint32_t>(pocket));
  bytes[4] = static_cast<uint8_t>(slot);
  PutLe32(bytes + 5, item);
  bytes[9] = flag;
  bytes[10] = static_cast<uint8_t>(a);
  PutLe32(bytes + 11, b);
  bytes[15] = static_cast<uint8_t>(c);
  bytes[16] = static_cast<uint8_t>(c >> 8);
  bytes[17] = static_cast<uint8_t>(d);
  TB_POCKETINFOTABLE row;
  std::memcpy(&row, bytes, sizeof(row));
  return row;
}

class PocketItemTableTest : public test::UiCaseTest {
 protected:
  // The table is global, so pockets left by an earlier test are cleared before the window is
  // built.
  void SetUp() override {
    ResetPocketItemTableState();
    table_ = &GetPocketItemTable();
    table_->BuildWindow();
  }
  // The table's state is reset before the base class takes the GUI down.
  void TearDown() override {
    ResetPocketItemTableState();
    test::UiCaseTest::TearDown();
  }
  // Borrowed from GetPocketItemTable, not owned by the fixture.
  GPorketItemTable* table_ = nullptr;
};

TEST_F(PocketItemTableTest, ASlotTakesItsFieldsFromTheRecordImageSignedWhereTheyAreBytes) {
  // Each argument tests a width or a sign: -2 and -5 travel as 0xFE and 0xFB, 70000 needs more
  // than 16 bits, and 0xBEEF must not turn negative.
  const PocketSlot s =
      GPorketItemTable::ReadSlot(PocketInfoRow(8900001, 3, 1110001, 7, -2, 70000, 0xBEEF, -5));
  EXPECT_EQ(s.itemId, 1110001u);
  EXPECT_EQ(s.flag, 1) << "any non-zero byte is set";
  EXPECT_EQ(s.valueA, -2);
  EXPECT_EQ(s.valueB, 70000u);
  EXPECT_EQ(s.valueC, 0xBEEFu);
  EXPECT_EQ(s.valueD, -5);
  // Nothing in the record is set for this field; it starts at -1.
  EXPECT_EQ(s.last, -1);
}

TEST_F(PocketItemTableTest, FindKnowsOnlyPocketsAndTheCellsReadTheShownOne) {
  // ReadSlot ignores the slot number in the row, so the test puts the slots at index 0 and 8
  // itself.
  PocketRecord record;
  record.slots[0] = GPorketItemTable::ReadSlot(PocketInfoRow(8900001, 1, 1110001, 1, 3, 0, 0, 2));
  record.slots[8] = GPorketItemTable::ReadSlot(PocketInfoRow(8900001, 9, 1210001, 0, 1, 0, 0, 0));
  table_->pockets[8900001] = record;
  table_->pockets[0] = record;  // a zero key is never looked up
  // The entry stored under 0 exists, yet the lookup refuses the key before it could be found.
  EXPECT_EQ(table_->Find(0), nullptr);
  EXPECT_EQ(table_->Find(8900002), nullptr);
  ASSERT_NE(table_->Find(8900001), nullptr);

  // The adapter takes a cell index, not a pocket, and answers from the shown pocket. That is why
  // cell 0 is empty until ShowPocket is called.
  PocketItemTableAdapter cells;
  EXPECT_FALSE(cells.Find(0).has_value()) << "nothing shown yet";
  EXPECT_EQ(cells.ShownPocketItem(), 0);
  table_->ShowPocket(8900001);
  EXPECT_EQ(table_->window.visible, 1);
  EXPECT_EQ(cells.ShownPocketItem(), 8900001) << "the title names the shown pocket";
  const auto first = cells.Find(0);
  ASSERT_TRUE(first.has_value());
  // The slot's flag arrives as locked, valueA as count and valueD as markKind.
  EXPECT_EQ(first->locked, 1);
  EXPECT_EQ(first->count, 3);
  EXPECT_EQ(first->markKind, 2);
  // A pocket has the cells 0 to 8, so 9 and -1 are the nearest indexes outside on either side.
  EXPECT_FALSE(cells.Find(9).has_value());
  EXPECT_FALSE(cells.Find(-1).has_value());
  // The window's own cells are filled too: the last one shows the item of slots[8].
  const CGUISlot* cell = table_->window.GetSlot(kPocketTableLastSlot);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->ContentId, 1210001);
}

// A free drag of another window while the bag is open closes the shown pocket; a drag that
// does not move, or one while the bag is closed, keeps it.
TEST_F(PocketItemTableTest, AFreeDragBesideTheOpenBagClosesTheShownPocket) {
  PocketItemTableAdapter pocket;
  // The adapter is local, so the port is cleared again at the end of the test.
  SetGiftPocketPort(&pocket);
  CGUIDialog bag;
  bag.id = kInventoryDialogId;
  bag.x = 20;
  bag.y = 20;
  bag.width = 100;
  bag.height = 100;
  CGUIDialog dragged;
  dragged.x = 400;
  dragged.y = 300;
  dragged.width = 80;
  dragged.height = 60;
  GUIManager.dialogList.Add(&bag);
  GUIManager.dialogList.Add(&dragged);
  struct Case {
    uint8_t bagVisible;
    int32_t dx;
    int32_t shownAfter;
  } const cases[] = {{1, 0, 1}, {0, 5, 1}, {1, 5, 0}};
  for (const Case& c : cases) {
    // Shown again for each case, so that the result does not depend on what the previous drag did.
    table_->window.SetVisible(1);
    bag.visible = c.bagVisible;
    dragged.SnapToEdges(dragged.x + 10, dragged.y + 10, c.dx, 0);
    EXPECT_EQ(table_->window.visible, c.shownAfter) << int(c.bagVisible) << " " << c.dx;
  }
  // The list holds pointers to dialogs on the stack, so both are taken out before they go. The
  // index is looked up each time, as a removal can shift the others.
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&dragged));
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&bag));
  SetGiftPocketPort(nullptr);
}

TEST_F(PocketItemTableTest, TheWindowSitsRightOfTheInventoryUnlessTheScreenEndsThere) {
  CGUIDialog bag;
  bag.id = kInventoryDialogId;
  bag.width = 300;
  bag.height = 400;
  GUIManager.dialogList.Add(&bag);
  // A fixed size makes the expected positions computable whatever BuildWindow chose.
  table_->window.width = 150;
  table_->window.height = 140;
  struct Case {
    int32_t bagX, bagY, x, y;
  };
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  // In the first case x = 100 + 300 = 400 and y = 100 + 400 - 140 = 360. In the second the bag
  // ends 100 before the screen's edge, too little for a width of 150, so the window's right side
  // meets the bag's left at w - 400. In the third the bag's bottom would be at h + 200, so the
  // window stops at h - 140.
  const Case cases[] = {
      {100, 100, 400, 360},                      // right of it, bottoms aligned
      {w - 300 - 100, 100, w - 400 - 150, 360},  // no room on the right: its left
      {100, h - 200, 400, h - 140},              // held above the screen's bottom
  };
  for (const Case& c : cases) {
    bag.x = c.bagX;
    bag.y = c.bagY;
    // Pocket 1 is not in the table; the window is placed all the same.
    table_->ShowPocket(1);
    EXPECT_EQ(table_->window.x, c.x) << c.bagX;
    EXPECT_EQ(table_->window.y, c.y) << c.bagY;
  }
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&bag));
}

}  // namespace
}  // namespace vaelmoor
