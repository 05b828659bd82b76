// The set-item queries over the two set tables: membership, the set's name and its size.
#include "features/minigame/set_item_query.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../../tables/record_file_writer.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

// Both set tables are globals. SetUp moves them aside, so a case starts with no tables at all, and
// TearDown moves them back, destroying whatever the case built. WriteTables fills the gap with
// files written to the scratch directory.
class SetItemQueryTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    saved_items_ = std::move(g_pSetequipitemTbl);
    saved_values_ = std::move(g_pSetequipitemTblValue);
  }
  void TearDown() override {
    g_pSetequipitemTbl = std::move(saved_items_);
    g_pSetequipitemTblValue = std::move(saved_values_);
  }
  // Set 7 of three pieces (its text "Moor Guard"), set 9 of one piece without a text.
  static void WriteTables() {
    test::RecordFileWriter<TB_SETEQUIPITEM> items(SetequipitemTbl::TextCells::kPositions);
    for (const auto& [set, item] :
         {std::pair{7, 8110001}, {7, 8110002}, {7, 8110003}, {9, 8210001}}) {
      TB_SETEQUIPITEM r{};
      r.nID = static_cast<uint16_t>(set);
      r.itemId = static_cast<uint32_t>(item);
      items.Add(r, {});
    }
    items.Write("tb_SetEquipItem.tbl");
    test::RecordFileWriter<TB_SETEQUIPITEMVALUE> values(
        SetequipitemTblValue::TextCells::kPositions);
    TB_SETEQUIPITEMVALUE value{};
    value.nID = 7;
    // Cell 9 holds the set's name. Set 9 gets no record in this table, which is why its piece is
    // named "NonData" though it still counts as a set item.
    values.Add(value, {{9, "Moor Guard"}});
    values.Write("tb_SetEquipItemValue.tbl");
    // Built only once both files are written, since the constructors take no data and load what is
    // there.
    g_pSetequipitemTbl = std::make_unique<SetequipitemTbl>();
    g_pSetequipitemTblValue = std::make_unique<SetequipitemTblValue>();
  }

  std::unique_ptr<SetequipitemTbl> saved_items_;
  std::unique_ptr<SetequipitemTblValue> saved_values_;
};

TEST_F(SetItemQueryTest, EachPieceOfASetKnowsItsSetAndItsSize) {
  WriteTables();
  for (int32_t item : {8110001, 8110002, 8110003}) {
    EXPECT_TRUE(SetItemQuery::IsSetItem(item)) << item;
    EXPECT_EQ(Utf16ToUtf8(SetItemQuery::GetSetName(item)), "Moor Guard") << item;
    // The size is the number of item rows sharing the piece's set id, three for set 7.
    EXPECT_EQ(SetItemQuery::CountSetPieces(item), 3u) << item;
  }
  EXPECT_EQ(Utf16ToUtf8(SetItemQuery::GetSetName(8210001)), "NonData") << "a set without text";
  EXPECT_EQ(SetItemQuery::CountSetPieces(8210001), 1u);
}

TEST_F(SetItemQueryTest, AnItemOfNoSetOrWithoutTablesIsNoSetItem) {
  // The pass without tables must come first, because WriteTables leaves the globals filled for the
  // rest of the case.
  for (bool tables : {false, true}) {
    if (tables) WriteTables();
    EXPECT_FALSE(SetItemQuery::IsSetItem(8010001)) << tables;
    EXPECT_EQ(Utf16ToUtf8(SetItemQuery::GetSetName(8010001)), "NonData") << tables;
    EXPECT_EQ(SetItemQuery::CountSetPieces(8010001), 0u) << tables;
  }
}

}  // namespace
}  // namespace vaelmoor
