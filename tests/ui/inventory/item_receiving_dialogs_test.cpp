// The combination, exchange and growth dialogs as the bag meets them.
#include "ui/inventory/item_receiving_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/item_receiving_windows.h"
#include "ui/inventory/item_registration_rules.h"
#include "ui_case_fixture.h"

namespace vaelmoor::test {
namespace {

// Puts one item-working dialog on screen with just the slots, texts and list a case needs, then
// asks the bag's three questions of it: IsItemAcceptedByOpenWindow for the tint,
// IsInventoryItemBlocked for the pick-up and PlaceItemInOpenWindow for the right click. The
// answers depend on global state, namely the own pockets, GUIManager's dialog list, the item
// database and the refine and growth tables, so a case fills what it needs before it asks.
// TearDown then empties the dialog list, the database and the tables.
class ItemReceivingDialogsTest : public UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    SetInventoryPort(&inventory_);  // the room rules read the own pockets
  }
  void TearDown() override {
    SetInventoryPort(nullptr);
    // The list holds plain pointers to dialogs that dialogs_ owns, so it has to be emptied before
    // dialogs_.clear() destroys them.
    GUIManager.dialogList.RemoveAll();
    dialogs_.clear();
    // The tables and the database are globals that outlive the fixture. A record left here would
    // still answer in the next case of the same process.
    g_pEquipGrowupTbl.reset();
    g_pEquipRefineTbl.reset();
    GetItemDatabase() = ItemDatabase{};
    UiCaseTest::TearDown();
  }
  // dialogs_ owns the dialog and GUIManager only borrows it. Each one has its own heap block, so
  // the returned reference stays valid when a later Open makes the vector grow.
  CGUIDialog& Open(uint32_t id) {
    dialogs_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *dialogs_.back();
    d.id = id;
    d.visible = 1;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  // Pockets count from 1 and cells from 0: Put(2, 1, ...) writes pockets[1][1]. The pocket must be
  // at least 1. The cell is reset first, so no option or lock of an earlier item stays on the new
  // one.
  static void Put(int32_t pocket, size_t cell, int32_t item, int16_t count = 1) {
    ItemData& d = g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)][cell];
    d = {};
    d.itemId = item;
    d.Count = count;
  }
  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  StateInventory inventory_;
};

TEST_F(ItemReceivingDialogsTest, CombinationKind2TintsEverySection2Material) {
  CGUIDialog& d = Open(kTorvaMixtureDialogId);
  for (uint32_t id : {kTorvaMixtureFirstCell, kTorvaMixtureAdditiveCell, kTorvaMixtureSecondCell,
                      kTorvaMixtureResultCell})
    ASSERT_TRUE(d.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr));
  // The kind lives outside the dialog and TearDown does not reset it, so each combination case
  // sets its own.
  CombineKind() = 2;
  // Refused and blocked are two separate answers, since a window may tint an item and still let
  // the bag pick it up. This kind does both to the material ids tried here.
  for (int32_t id : {9510001, 9550000, 9609998, 8849013}) {
    EXPECT_FALSE(IsItemAcceptedByOpenWindow(id, 0, 1)) << id;
    EXPECT_TRUE(IsInventoryItemBlocked(id, 0, 1)) << id;
  }
  // Its own catalyst, from pocket 3, is taken with no material placed; another kind's is not.
  EXPECT_TRUE(IsItemAcceptedByOpenWindow(8844110, 0, 3));
  EXPECT_FALSE(IsItemAcceptedByOpenWindow(8844016, 0, 3));
  // Nothing in this case puts an item into pocket 3; the id, cell and pocket passed here are
  // enough for the fill. The catalyst goes to the additive cell while both material cells are
  // empty.
  PlaceItemInOpenWindow(8844110, 4, 3);
  EXPECT_EQ(d.GetSlot(kTorvaMixtureAdditiveCell)->ContentId, 8844110);
}

TEST_F(ItemReceivingDialogsTest, CombinationRefusesASecondMaterialOfAnotherGrade) {
  // The grade is found by its byte offset in a section 2 record. An answer of 0 means that no
  // field starts there, so the assert stops the case before the records are written without a
  // grade.
  const int gradeField = FieldAtRecordOffset(2, 128);
  ASSERT_NE(gradeField, 0);
  ItemFileWriter file;
  file.Add(ItemRecordWriter(2, 9510011, u"First").Field(gradeField, 1), 2);
  file.Add(ItemRecordWriter(2, 9510021, u"Other grade").Field(gradeField, 2), 2);
  file.Add(ItemRecordWriter(2, 9510031, u"Same grade").Field(gradeField, 1), 2);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  // Each listed id answers with T and its own number, which lets a notice be matched by number.
  StringTableFixture strings{{1131016, 1130034}};
  CGUIDialog& d = Open(kTorvaMixtureDialogId);
  for (uint32_t id : {kTorvaMixtureFirstCell, kTorvaMixtureAdditiveCell, kTorvaMixtureSecondCell,
                      kTorvaMixtureResultCell})
    ASSERT_TRUE(d.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr));
  Put(1, 0, 9510011);
  Put(1, 1, 9510021);
  Put(1, 2, 9510031);
  CombineKind() = 0;
  EXPECT_TRUE(IsItemAcceptedByOpenWindow(9510011, 0, 1));
  PlaceItemInOpenWindow(9510011, 0, 1);
  EXPECT_EQ(d.GetSlot(kTorvaMixtureFirstCell)->ContentId, 9510011);
  EXPECT_FALSE(IsItemAcceptedByOpenWindow(9510011, 0, 1)) << "the same bag place";
  EXPECT_FALSE(IsItemAcceptedByOpenWindow(9510021, 1, 1)) << "another grade";
  // The placement checks the grade itself and does not count on the tint having been asked: grade
  // 2 against the placed grade 1 leaves the second cell empty and gives a notice.
  PlaceItemInOpenWindow(9510021, 1, 1);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1131016") << "the placed material has grade 1";
  // A slot is empty when its ContentId is 0 or less. Emptying one with SetContent(-1, -1, -1)
  // leaves a negative id, so the checks use LE and not equality with 0.
  EXPECT_LE(d.GetSlot(kTorvaMixtureSecondCell)->ContentId, 0);
  EXPECT_TRUE(IsItemAcceptedByOpenWindow(9510031, 2, 1));
  // Some content has to be in the result cell first, or the check that a fill empties it would
  // pass without proving anything.
  d.GetSlot(kTorvaMixtureResultCell)->SetContent(1, 1, 1);
  PlaceItemInOpenWindow(9510031, 2, 1);
  EXPECT_EQ(d.GetSlot(kTorvaMixtureSecondCell)->ContentId, 9510031);
  EXPECT_LE(d.GetSlot(kTorvaMixtureResultCell)->ContentId, 0) << "the result empties on every fill";
  // A section 8 material conflicts with the placed section 2 pair.
  EXPECT_FALSE(IsItemAcceptedByOpenWindow(8610011, 3, 2));
}

TEST_F(ItemReceivingDialogsTest, RefineMaterialsFillTheirSlotsBesideTheFirstPiece) {
  TblFileWriter table;
  // The values of a record must follow the columns in order and width: type 3 is written with U16,
  // type 5 with U32 and type 1 with U8.
  table.Column(3, "nID").Column(5, "material").Column(5, "catalyst");
  for (int i = 0; i < 10; ++i) table.Column(1, "b" + std::to_string(i));
  table.Record().U16(1).U32(8990101).U32(8990201);
  for (int i = 0; i < 10; ++i) table.U8(0);
  // The chart must be written before EquipRefineTbl is made, because no later step loads the
  // records.
  table.WriteChart("tb_EquipRefine.tbl");
  g_pEquipRefineTbl = std::make_unique<EquipRefineTbl>();
  CGUIDialog& d = Open(kEquipRefineDialogId);
  // The cell ids are consecutive, so this one loop also creates the second equipment cell and the
  // material cell that are checked below.
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineCatalystCell; ++id)
    ASSERT_TRUE(d.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr));
  d.GetSlot(kEquipRefineEquipmentCell)->SetContent(8010001, 1, 0);
  // The first piece was written straight into its slot, so the matching armour choice is set by
  // hand. The next case places its first piece through PlaceItemInOpenWindow and does not set it.
  GetRefineChoice().RefineArmourChosen = 1;
  EXPECT_TRUE(IsItemAcceptedByOpenWindow(8990101, 3, 4));
  EXPECT_FALSE(IsItemAcceptedByOpenWindow(8990102, 3, 4)) << "no record names it";
  EXPECT_TRUE(IsInventoryItemBlocked(8990102, 3, 4));
  PlaceItemInOpenWindow(8990101, 3, 4);
  EXPECT_EQ(d.GetSlot(kEquipRefineMaterialCell)->ContentId, 8990101);
  EXPECT_LE(d.GetSlot(kEquipRefineSecondEquipmentCell)->ContentId, 0)
      << "the second piece's slot is left alone";
  PlaceItemInOpenWindow(8990201, 4, 4);
  EXPECT_EQ(d.GetSlot(kEquipRefineCatalystCell)->ContentId, 8990201);
  EXPECT_LE(d.GetSlot(kEquipRefineSecondEquipmentCell)->ContentId, 0);
  g_pEquipRefineTbl.reset();
}

// With a piece of one kind in the first slot, a right-clicked piece of the other kind that is no
// refine material is refused with the box, as an unnamed item of no kind is.
TEST_F(ItemReceivingDialogsTest, RefineRefusesThePieceOfTheOtherKindForTheSecondSlot) {
  StringTableFixture strings({1083045});
  TblFileWriter table;
  table.Column(3, "nID").Column(5, "material").Column(5, "catalyst");
  for (int i = 0; i < 10; ++i) table.Column(1, "b" + std::to_string(i));
  table.Record().U16(1).U32(8990101).U32(8990201);
  for (int i = 0; i < 10; ++i) table.U8(0);
  table.WriteChart("tb_EquipRefine.tbl");
  g_pEquipRefineTbl = std::make_unique<EquipRefineTbl>();
  CGUIDialog& d = Open(kEquipRefineDialogId);
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineCatalystCell; ++id)
    ASSERT_TRUE(d.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr));
  struct Case {
    int32_t first;
    int32_t other;
  };
  // Armour before a weapon, a weapon before armour, and armour before an item that the refine
  // record does not name. All three must end in the same box.
  for (const Case& c : {Case{8010001, 8110001}, Case{8110001, 8010001}, Case{8010001, 8990102}}) {
    SCOPED_TRACE(c.other);
    // Without this the piece from the pass before would still be in the first slot, and c.first
    // would arrive as a second piece.
    d.GetSlot(kEquipRefineEquipmentCell)->SetContent(-1, -1, -1);
    PlaceItemInOpenWindow(c.first, 0, 1);
    ASSERT_EQ(d.GetSlot(kEquipRefineEquipmentCell)->ContentId, c.first);
    // BoxTexts is compared as a whole list, so boxes raised earlier have to be gone before the
    // refusal.
    ClearRecentSystemMessages();
    PlaceItemInOpenWindow(c.other, 1, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1083045"});
    EXPECT_LE(d.GetSlot(kEquipRefineSecondEquipmentCell)->ContentId, 0);
  }
}

TEST_F(ItemReceivingDialogsTest, Dialog70928ListsCandidatesFourToAScrollRow) {
  const int32_t group = 77;
  ItemFileWriter file;
  file.Add(ItemRecordWriter(0, 8010001, u"Source").Field(18, group), 0);
  // Ids 8010011 to 8010019 share group 77 with the source, while 8010031 gets group 78 and must
  // stay out of the candidates.
  for (int32_t k = 0; k < 9; ++k)
    file.Add(ItemRecordWriter(0, 8010011 + k, u"Look").Field(18, group), 0);
  file.Add(ItemRecordWriter(0, 8010031, u"Other").Field(18, group + 1), 0);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  ASSERT_EQ(GetItemField18(8010001), group);
  Put(1, 0, 8010001);
  CGUIDialog& d = Open(kLookChangeDialogId);
  ASSERT_TRUE(d.AddSlot(kLookChangeCell, 0, 0, 0, 34, 34, 1, nullptr));
  d.AddStatic(kLookChangeName, 0, 0, nullptr, 0, 1, nullptr);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(d.AddInvenListBox(kLookChangeList, 0, 0, 37, 37, 4, 2, &list));
  EXPECT_TRUE(IsItemAcceptedByOpenWindow(8010001, 0, 1));
  PlaceItemInOpenWindow(8010001, 0, 1);
  EXPECT_EQ(d.GetSlot(kLookChangeCell)->ContentId, 8010001);
  // The item itself shares the group: nine candidates besides it would be ten.
  EXPECT_EQ(ExchangeCandidates().size(), 10u);
  // The scroll end counts rows, rounded up: ten candidates make two full rows and one of two. Nine
  // still need three rows, so the end stays 3 after the second placement.
  EXPECT_EQ(list->scrollBar.end, 3) << "ten candidates, four to a row";
  // The look is read when the item is placed, so the same item is placed again to rebuild the list
  // without its current look.
  g_pMyInfoState->Pockets().pockets[0][0].LookItemId = 8010001;
  PlaceItemInOpenWindow(8010001, 0, 1);
  EXPECT_EQ(ExchangeCandidates().size(), 9u) << "the look applied is left out";
  EXPECT_EQ(list->scrollBar.end, 3);
  EXPECT_EQ(list->scrollBar.position, 0);
}

TEST_F(ItemReceivingDialogsTest, GrowthDarkensAMaterialTheBagHoldsTooFewOf) {
  TblFileWriter table;
  for (int i = 0; i < 14; ++i) table.Column(5, i == 0 ? "nID" : "f" + std::to_string(i));
  table.Record();
  // The values are read by position: the growing item is the second and the cost 42 the fourth.
  // From the seventh on come pairs of a material and its needed count, 8990001 with 5 and 8990002
  // with 2.
  for (uint32_t v :
       std::array<uint32_t, 14>{1, 8610011, 0, 42, 0, 0, 8990001, 5, 8990002, 2, 0, 0, 0, 0})
    table.U32(v);
  table.WriteChart("tb_UpgradeItem.tbl");
  g_pEquipGrowupTbl = std::make_unique<EquipGrowupTbl>();
  Put(2, 0, 8610011);
  Put(2, 1, 8990001, 3);
  Put(2, 2, 8990002, 2);
  CGUIDialog& d = Open(kUpgradeItemDialogId);
  for (uint32_t id : std::initializer_list<uint32_t>{
           kUpgradeItemCell, kUpgradeItemFirstMaterial, kUpgradeItemFirstMaterial + 1,
           kUpgradeItemFirstMaterial + 2, kUpgradeItemLastMaterial})
    ASSERT_TRUE(d.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr));
  for (uint32_t id : {kUpgradeItemName, kUpgradeItemCost})
    d.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
  EXPECT_TRUE(IsItemAcceptedByOpenWindow(8610011, 0, 2));
  EXPECT_FALSE(IsItemAcceptedByOpenWindow(8610011, 0, 1)) << "pocket 2 only";
  EXPECT_FALSE(IsItemAcceptedByOpenWindow(8610012, 0, 2)) << "no growth record";
  PlaceItemInOpenWindow(8610011, 0, 2);
  EXPECT_EQ(d.GetSlot(kUpgradeItemCell)->ContentId, 8610011);
  EXPECT_EQ(std::u16string(d.GetStatic(kUpgradeItemCost)->text), u"42");
  EXPECT_EQ(d.GetSlot(kUpgradeItemFirstMaterial)->ContentId, 8990001);
  // In a material cell SourceList holds a brightness and not a pocket: 90 when the bag has too
  // few, 255 when it has enough. Amount is the needed count, 5, and not the 3 held.
  EXPECT_EQ(d.GetSlot(kUpgradeItemFirstMaterial)->SourceList, 90) << "3 of 5";
  EXPECT_EQ(d.GetSlot(kUpgradeItemFirstMaterial)->Amount, 5);
  EXPECT_EQ(d.GetSlot(kUpgradeItemFirstMaterial + 1)->SourceList, 255) << "2 of 2";
}

}  // namespace
}  // namespace vaelmoor::test
