// The growth window's source cell: a held item goes into the empty cell with its name, the first
// growth record that asks for a first material gives the cost and the four materials (dark while
// the bag holds too few), and the held item is let go; a filled cell or an empty hand does
// nothing. Then the window's upgrade button finds everything it needs.
#include "ui/inventory/growth_source_cell.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/item_work_ids.h"
#include "platform/window_messages.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/slot_mouse.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class GrowthSourceCellTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    CGUIDialog& w = Window();
    w.RemoveAllControls();
    w.id = kUpgradeItemDialogId;
    w.visible = 1;
    for (uint32_t id : std::initializer_list<uint32_t>{
             kUpgradeItemCell, kUpgradeItemFirstMaterial, kUpgradeItemFirstMaterial + 1,
             kUpgradeItemFirstMaterial + 2, kUpgradeItemLastMaterial})
      ASSERT_TRUE(w.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr));
    for (uint32_t id : {kUpgradeItemName, kUpgradeItemCost})
      w.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    w.AddButton(kUpgradeItemStartButton, 0, 0, nullptr, 0, 1, nullptr);
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(0, 8010001, u"Moor Blade"), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    // The first record asks for no first material and is passed over.
    WriteGrowths({{1, 8010001, 0, 9, 0, 0, 8990009, 0, 0, 0, 0, 0, 0, 0},
                  {2, 8010001, 0, 700, 0, 0, 8990001, 2, 8990002, 1, 0, 0, 0, 0}});
  }
  void TearDown() override {
    g_pEquipGrowupTbl.reset();
    GetItemDatabase() = ItemDatabase{};
    HeldItemRef.Clear();
    Window().RemoveAllControls();
    Window().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Window() { return GetItemWorkDialogs().UpgradeItemDialog; }
  static CGUISlot& Cell(uint32_t id) { return *Window().GetSlot(id); }
  static std::u16string Text(uint32_t id) { return Window().GetStatic(id)->text; }
  static void WriteGrowths(const std::vector<std::array<uint32_t, 14>>& records) {
    TblFileWriter table;
    for (int i = 0; i < 14; ++i) table.Column(5, i == 0 ? "nID" : "f" + std::to_string(i));
    for (const auto& r : records) {
      table.Record();
      for (uint32_t v : r) table.U32(v);
    }
    table.WriteChart("tb_UpgradeItem.tbl");
    g_pEquipGrowupTbl = std::make_unique<EquipGrowupTbl>();
  }
  static void Put(int32_t pocket, size_t cell, int32_t item, int16_t count) {
    ItemData& d = g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)][cell];
    d = {};
    d.itemId = item;
    d.Count = count;
  }
  static void ClickCell() { HandleSlotMouse(Cell(kUpgradeItemCell), WM_LBUTTONDOWN, 0, 0, 0, 0); }
};

TEST_F(GrowthSourceCellTest, AHeldItemFillsTheEmptyCellWithItsCostAndMaterials) {
  Put(1, 0, 8990001, 2);  // the first material in full, the second missing
  Put(1, 4, 8010001, 1);
  HeldItemRef.Set(8010001, 1, 4);
  ClickCell();
  EXPECT_EQ(Cell(kUpgradeItemCell).ContentId, 8010001);
  EXPECT_EQ(Cell(kUpgradeItemCell).SourceList, 1);
  EXPECT_EQ(Cell(kUpgradeItemCell).SourceIndex, 4);
  EXPECT_EQ(Text(kUpgradeItemName), u"Moor Blade");
  EXPECT_EQ(Text(kUpgradeItemCost), u"700") << "the second record: the first asks for no material";
  EXPECT_EQ(Cell(kUpgradeItemFirstMaterial).ContentId, 8990001);
  EXPECT_EQ(Cell(kUpgradeItemFirstMaterial).Amount, 2);
  EXPECT_EQ(Cell(kUpgradeItemFirstMaterial).SourceList, 255);
  EXPECT_EQ(Cell(kUpgradeItemFirstMaterial + 1).ContentId, 8990002);
  EXPECT_EQ(Cell(kUpgradeItemFirstMaterial + 1).SourceList, 90) << "too few in the bag: darkened";
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  // A filled cell takes nothing more and keeps the held item.
  HeldItemRef.Set(8010002, 1, 5);
  ClickCell();
  EXPECT_EQ(Cell(kUpgradeItemCell).ContentId, 8010001);
  EXPECT_EQ(+HeldItemRef.itemId, 8010002);
}

TEST_F(GrowthSourceCellTest, AnEmptyHandDoesNothingAndAnItemWithoutGrowthIsStillPlaced) {
  ClickCell();
  EXPECT_EQ(Cell(kUpgradeItemCell).ContentId, 0);
  HeldItemRef.Set(8020001, 1, 2);
  ClickCell();
  EXPECT_EQ(Cell(kUpgradeItemCell).ContentId, 8020001);
  EXPECT_EQ(Text(kUpgradeItemCost), u"");
  EXPECT_EQ(Cell(kUpgradeItemFirstMaterial).ContentId, 0);
  EXPECT_EQ(+HeldItemRef.itemId, -1) << "let go also without a record";
}

TEST_F(GrowthSourceCellTest, ThePlacedItemIsWhatTheUpgradeButtonStarts) {
  Put(1, 0, 8990001, 2);
  Put(1, 1, 8990002, 1);
  g_pMyInfoState->Pockets().money = 9;
  HeldItemRef.Set(8010001, 1, 4);
  ClickCell();
  Click(Window().GetButton(kUpgradeItemStartButton));
  EXPECT_EQ(g_pMyInfoState->Display().service.request732B.start, 1)
      << "the button uses the first record for the item, whose cost is 9";
}

}  // namespace
}  // namespace vaelmoor
