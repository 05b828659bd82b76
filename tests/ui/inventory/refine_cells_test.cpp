// The refine window's cells: a refinable weapon or any armour piece in the first (which empties
// the second), a piece of the same kind and level in the second, the refine table's material and
// catalyst in the third and fourth; refusals let the held item go.
#include "ui/inventory/refine_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "platform/window_messages.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/slot_mouse.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the left button on the refine window's cells and reads back what the cell, the hand and
// the message boxes hold afterwards. The set-up fills the shared dialog with empty slots and feeds
// the global item database and refine table with a handful of records. Drop puts an item in the
// hand and presses one cell, so a test is a chain of drops. The order matters, because the second
// cell judges an item against what the first already holds. Dialog, hand, database and table are
// globals, which TearDown clears for the next test.
int RoleField(int section, ItemRole role) {
  return GetItemSectionLayout(section).roleField[static_cast<size_t>(role)];
}

class RefineCellsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    CGUIDialog& d = Refine();
    d.RemoveAllControls();
    d.id = kEquipRefineDialogId;
    d.visible = 1;
    // Walking from the equipment cell to the result cell relies on their ids being consecutive.
    for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
      ASSERT_TRUE(d.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr));
    // A content id of -1 means an empty cell, and the refusal checks below compare with it.
    for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
      Cell(id).SetContent(-1, -1, -1);
    // Weapon() writes a 1 into this field, so the set-up stops here if the weapon section has no
    // place for that role.
    ASSERT_GT(RoleField(0, ItemRole::kKind2), 0);
    test::ItemFileWriter file;
    file.Add(Weapon(8010001, 40, 5), 0);
    file.Add(Weapon(8010002, 20, 5), 0);  // too low
    file.Add(Weapon(8010003, 40, 0), 0);  // no look group
    file.Add(Weapon(8010004, 41, 5), 0);  // another level
    file.Add(Weapon(8010005, 40, 6), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    TblFileWriter table;
    table.Column(3, "nID").Column(5, "material").Column(5, "catalyst");
    for (int i = 0; i < 10; ++i) table.Column(1, "b" + std::to_string(i));
    // Record 1 names 8990101 as material and 8990201 as catalyst. Ten zero bytes follow, one for
    // each of the ten columns declared above; the two loops must keep the same count.
    table.Record().U16(1).U32(8990101).U32(8990201);
    for (int i = 0; i < 10; ++i) table.U8(0);
    table.WriteChart("tb_EquipRefine.tbl");
    g_pEquipRefineTbl = std::make_unique<EquipRefineTbl>();
  }
  void TearDown() override {
    g_pEquipRefineTbl.reset();
    GetItemDatabase() = ItemDatabase{};
    HeldItemRef.Clear();
    Refine().RemoveAllControls();
    Refine().visible = 0;
    test::UiCaseTest::TearDown();
  }
  // A refinable weapon record but for its level byte and its look group (field 18).
  static test::ItemRecordWriter Weapon(int32_t id, uint32_t level, uint32_t group) {
    test::ItemRecordWriter w(0, id, u"W");
    // Weapon(8010002, 20, 5) thus differs from the accepted Weapon(8010001, 40, 5) by its level
    // byte alone.
    w.Field(RoleField(0, ItemRole::kKind2), 1).Field(5, level).Field(18, group);
    return w;
  }
  static CGUIDialog& Refine() { return GetItemWorkDialogs().EquipRefineDialog; }
  static CGUISlot& Cell(uint32_t id) { return *Refine().GetSlot(id); }
  static EquipRefineState& Modes() { return g_pMyInfoState->Display().equipRefine; }
  static void Drop(uint32_t cell, int32_t item, uint8_t slot = 3) {
    ClearRecentSystemMessages();
    // The hand is said to come from container 1, slot 3 unless told otherwise; an accepting cell
    // copies these into SourceList and SourceIndex. Messages are cleared first, so a box read
    // afterwards belongs to this press.
    HeldItemRef.Set(item, 1, slot);
    HandleSlotMouse(Cell(cell), WM_LBUTTONDOWN, 0, 0, 0, 0);
  }

  test::StringTableFixture strings_{{1083042, 1083045}};
};

TEST_F(RefineCellsTest, TheFirstCellTakesARefinableWeaponOrAnyArmourAndEmptiesTheSecond) {
  // An item is planted in the second cell so that both outcomes show: refusals must leave it, the
  // later acceptance must empty it.
  Cell(kEquipRefineSecondEquipmentCell).SetContent(8010009, 1, 7);
  // Level 20 is too low, 8010003 has look group 0, and 8010077 has no record in the stream.
  for (int32_t refused : {8010002, 8010003, 8010077}) {
    SCOPED_TRACE(refused);
    Drop(kEquipRefineEquipmentCell, refused);
    EXPECT_EQ(Cell(kEquipRefineEquipmentCell).ContentId, -1);
    EXPECT_EQ(+HeldItemRef.itemId, -1) << "let go";
    EXPECT_TRUE(RecentSystemMessages().empty()) << "without a word";
    EXPECT_EQ(Cell(kEquipRefineSecondEquipmentCell).ContentId, 8010009)
        << "a refusal leaves the second cell";
  }
  // Container 1, slot 3 of the hand is pockets[0][3] here, so the record behind the held weapon is
  // the one given a head value.
  g_pMyInfoState->Pockets().pockets[0][3].HeadValue = 1;
  g_pMyInfoState->Pockets().pockets[0][3].itemId = 8010001;
  Drop(kEquipRefineEquipmentCell, 8010001);
  EXPECT_EQ(Cell(kEquipRefineEquipmentCell).ContentId, -1)
      << "a weapon with a head value stays out";
  g_pMyInfoState->Pockets().pockets[0][3].HeadValue = 0;

  Drop(kEquipRefineEquipmentCell, 8010001);
  EXPECT_EQ(Cell(kEquipRefineEquipmentCell).ContentId, 8010001);
  EXPECT_EQ(Cell(kEquipRefineEquipmentCell).SourceList, 1);
  EXPECT_EQ(Cell(kEquipRefineEquipmentCell).SourceIndex, 3);
  EXPECT_EQ(Modes().weaponMode, 1);
  EXPECT_EQ(Cell(kEquipRefineSecondEquipmentCell).ContentId, -1);
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  Drop(kEquipRefineEquipmentCell, 8150001);
  EXPECT_EQ(Cell(kEquipRefineEquipmentCell).ContentId, 8150001) << "armour needs no record";
  EXPECT_EQ(Modes().armourMode, 1);
  EXPECT_EQ(Modes().weaponMode, 1) << "the other kind's flag stays";
}

TEST_F(RefineCellsTest, TheSecondCellWantsTheFirstOnesKindAndLevel) {
  Drop(kEquipRefineSecondEquipmentCell, 8010005);
  EXPECT_EQ(Cell(kEquipRefineSecondEquipmentCell).ContentId, -1)
      << "nothing before the first cell took an item";
  // Unlike a refusal by the first cell, this one leaves the item in the hand.
  EXPECT_EQ(+HeldItemRef.itemId, 8010005);
  Drop(kEquipRefineEquipmentCell, 8010001);
  // Level 41 against the first cell's 40 is refused with a box, and the hand is emptied.
  Drop(kEquipRefineSecondEquipmentCell, 8010004);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1083042"});
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  Drop(kEquipRefineSecondEquipmentCell, 8150001);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1083045"});
  // Look group 6 against 5 does not matter here: weapon kind and level 40 agree, so the piece goes
  // in.
  Drop(kEquipRefineSecondEquipmentCell, 8010005);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(Cell(kEquipRefineSecondEquipmentCell).ContentId, 8010005);
}

TEST_F(RefineCellsTest, TheThirdAndFourthCellsTakeOnlyWhatTheRefineTableNames) {
  Drop(kEquipRefineMaterialCell, 8990201);
  EXPECT_EQ(Cell(kEquipRefineMaterialCell).ContentId, -1) << "a catalyst is no material";
  EXPECT_EQ(+HeldItemRef.itemId, 8990201) << "kept in hand";
  // The catalyst goes in while the material cell is still empty, so the two may be filled in
  // either order.
  Drop(kEquipRefineCatalystCell, 8990201);
  EXPECT_EQ(Cell(kEquipRefineCatalystCell).ContentId, 8990201);
  Drop(kEquipRefineMaterialCell, 8990101);
  EXPECT_EQ(Cell(kEquipRefineMaterialCell).ContentId, 8990101);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  // An empty hand changes nothing.
  HeldItemRef.Clear();
  HandleSlotMouse(Cell(kEquipRefineEquipmentCell), WM_LBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(Cell(kEquipRefineEquipmentCell).ContentId, -1);
}

}  // namespace
}  // namespace vaelmoor
