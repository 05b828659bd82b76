#include "scripting/quest_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "gamedata/shared_lookups.h"
#include "gamedata/shared_records.h"
#include "platform/process_memory.h"
#include "support/scoped_resource_config.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

// One row of tb_ListQuest.tbl as the quest table reads it.
struct Row {
  uint16_t id;
  uint16_t questNumber;
  std::string name;
  std::array<std::string, 4> description;
  uint8_t listed = 1;
  int8_t questKind = 3;
  uint8_t category = 2;
  std::string guide = "[guide]";
  int8_t guideKind = -2;
  std::array<std::string, 4> steps = {"s0", "s1", "s2", "s3"};
};

class QuestTableTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ClearQuestTable();
    InitQuestTable(QuestTable);
    g_pListQuestTbl.reset();
  }

  // The columns add up to the 104-byte record with the texts where the table reads them.
  static void WriteTable(const std::vector<Row>& rows) {
    test::TblFileBuilder builder;
    builder.Column(3, "nID");
    for (int i = 0; i < 10; ++i) builder.Column(1, "b" + std::to_string(i));
    builder.Column(3, "questNumber").Column(3, "value12").Column(1, "value14");
    builder.Column(1, "kind").Column(7, "name").Column(1, "category");
    for (int i = 0; i < 5; ++i) builder.Column(7, "text" + std::to_string(i));
    builder.Column(1, "guideKind");
    for (int i = 0; i < 5; ++i) builder.Column(7, "step" + std::to_string(i));
    for (int i = 0; i < 40; ++i) builder.Column(1, "tail" + std::to_string(i));
    for (const Row& r : rows) {
      builder.Record().U16(r.id).U8(r.listed);
      for (uint8_t b : {5, 60, 2, 0xFF, 0xFF, 0, 7, 8, 2}) builder.U8(b);
      builder.U16(r.questNumber).U16(900).U8(0xFE).U8(static_cast<uint8_t>(r.questKind));
      builder.Text(r.name).U8(r.category);
      for (const std::string& d : r.description) builder.Text(d);
      builder.Text(r.guide).U8(static_cast<uint8_t>(r.guideKind));
      for (const std::string& s : r.steps) builder.Text(s);
      builder.Text("");
      for (int i = 0; i < 40; ++i) builder.U8(0);
    }
    builder.WriteChart("tb_ListQuest.tbl");
  }

  test::ScratchDir scratch_;
  test::ScopedResourceConfig config_{u"./zKorea"};
};

// A title of an entry of the shared table, read as bytes: it may fill its block without a
// terminator.
std::u16string SharedText(int32_t slot, size_t offset, size_t units) {
  const QuestTableEntry& entry = std::as_const(QuestTable).entries[slot];
  std::u16string text(units, u'\0');
  std::memcpy(text.data(), reinterpret_cast<const uint8_t*>(&entry) + offset,
              units * sizeof(char16_t));
  return text.substr(0, text.find(u'\0'));
}

TEST_F(QuestTableTest, RowsFillTheirSlotsByIdWhateverTheirOrder) {
  WriteTable({{3, 41, "third", {"c", "", "", ""}},
              {1, 10, "first", {"a", "", "", ""}},
              {2, 20, "second", {"b", "", "", ""}}});
  LoadAndBuildQuestTable();
  const QuestTableBlock& table = GetQuestTable();
  ASSERT_EQ(table.count, 3);
  EXPECT_EQ(std::u16string(table.records[0].name), u"first");
  EXPECT_EQ(std::u16string(table.records[1].name), u"second");
  EXPECT_EQ(std::u16string(table.records[2].name), u"third");
  // Quest number 41 is quest id 42 for the scripts; the shared title lookup finds it.
  EXPECT_EQ(table.records[2].questNumber, 41);
  char16_t title[64] = {};
  GetQuestTitle(42, title, 64);
  EXPECT_EQ(std::u16string(title), u"third");
  EXPECT_EQ(g_pListQuestTbl, nullptr);
}

TEST_F(QuestTableTest, EveryFieldIsCopiedFromItsPosition) {
  WriteTable({{1, 10, "q", {"a", "", "", ""}}});
  LoadAndBuildQuestTable();
  const QuestRecord& r = GetQuestTable().records[0];
  EXPECT_EQ(r.listed, 1);
  EXPECT_EQ(r.minLevel, 5);
  EXPECT_EQ(r.maxLevel, 60);
  EXPECT_EQ(r.job1Req, 2);
  EXPECT_EQ(r.factionReq, -1);
  EXPECT_EQ(r.job2Req, -1);
  EXPECT_EQ(r.transformerReq, 0);
  EXPECT_EQ(r.condition7, 7);
  EXPECT_EQ(r.condition8, 8);
  EXPECT_EQ(r.sexReq, 2);
  EXPECT_EQ(r.value12, 900);
  EXPECT_EQ(r.value14, -2);
  EXPECT_EQ(r.questKind, 3);
  EXPECT_EQ(r.category, 2);
  EXPECT_EQ(std::u16string(r.stepTexts[3]), u"s3");
  EXPECT_EQ(std::u16string(GetQuestGuideRecords()[0].guideText), u"[guide]");
  EXPECT_EQ(GetQuestGuideRecords()[0].guideKind, -2);
}

TEST_F(QuestTableTest, DescriptionsJoinTheirNonEmptyTextsWithAnEmptyLine) {
  WriteTable({{1, 1, "a", {"one", "", "three", ""}},
              {2, 2, "b", {"", "two", "", "four"}},
              {3, 3, "c", {"only", "", "", ""}}});
  LoadAndBuildQuestTable();
  const QuestTableBlock& table = GetQuestTable();
  EXPECT_EQ(std::u16string(table.records[0].description), u"one\n\nthree");
  EXPECT_EQ(std::u16string(table.records[1].description), u"\n\ntwo\n\nfour");
  EXPECT_EQ(std::u16string(table.records[2].description), u"only");
}

TEST_F(QuestTableTest, RowsOutsideTheSlotsAreSkippedAndLongTextsCut) {
  Row long_row{4, 4, std::string(100, 'n'), {std::string(600, 'd'), "", "", ""}};
  long_row.steps[0] = std::string(700, 's');
  WriteTable({{1, 1, "ok", {"a", "", "", ""}},
              {4001, 9, "far", {"x", "", "", ""}},
              {0, 9, "zero", {"x", "", "", ""}},
              long_row});
  LoadAndBuildQuestTable();
  const QuestTableBlock& table = GetQuestTable();
  EXPECT_EQ(table.count, 4);  // the file's row count
  EXPECT_EQ(std::u16string(table.records[0].name), u"ok");
  EXPECT_EQ(std::u16string(table.records[3].name), std::u16string(63, u'n'));
  EXPECT_EQ(std::u16string(table.records[3].description), std::u16string(511, u'd'));
  EXPECT_EQ(std::u16string(table.records[3].stepTexts[0]), std::u16string(511, u's'));
  // The shared table gets the same texts, cut to its smaller fields and terminated.
  EXPECT_EQ(SharedText(3, offsetof(QuestTableEntry, title), 32), std::u16string(31, u'n'));
  const QuestTableEntry& shared = std::as_const(QuestTable).entries[3];
  EXPECT_EQ(shared.text, std::u16string(255, u'd'));
  EXPECT_EQ(shared.notes[0], std::u16string(255, u's'));
  EXPECT_EQ(shared.notes[1], u"s1");
  for (int32_t i = 4; i < kQuestTableSlots; ++i) EXPECT_EQ(table.records[i].name[0], 0) << i;
}

TEST_F(QuestTableTest, NoRowsLeaveTheTableEmptyAndTheObjectIsStillDeleted) {
  WriteTable({});
  LoadAndBuildQuestTable();
  EXPECT_EQ(GetQuestTable().count, 0);
  EXPECT_EQ(g_pListQuestTbl, nullptr);
  EXPECT_EQ(GetQuestTable().records[0].sexReq, 1);  // initial values stay
  BuildQuestTable();                                // no table object: nothing
  EXPECT_EQ(GetQuestTable().count, 0);
}

// The slots are made as they are written: a table read without writes holds no record memory,
// and every slot it was never given reads as the record defaults.
TEST_F(QuestTableTest, SlotsReadAsDefaultsUntilWrittenAndHoldNoMemoryBefore) {
  const uint64_t before = HeapInUseBytes();
  auto block = std::make_unique<QuestTableBlock>();
  const QuestTableBlock& view = *block;
  for (int32_t slot : {0, 39, 40, kQuestTableSlots - 1}) {
    EXPECT_EQ(view.records[slot].sexReq, 1) << slot;
    EXPECT_EQ(view.records[slot].factionReq, -1) << slot;
    EXPECT_EQ(+view.records[slot].value12, 0xFFFF) << slot;
  }
  EXPECT_LT(HeapInUseBytes() - before, 64u * 1024u);

  block->records[41].minLevel = 9;
  block->records[kQuestTableSlots - 1].questNumber = 77;
  EXPECT_EQ(view.records[41].minLevel, 9);
  EXPECT_EQ(view.records[40].minLevel, 0);  // its neighbour in the block keeps the defaults
  EXPECT_EQ(view.records[40].sexReq, 1);
  EXPECT_EQ(view.records[kQuestTableSlots - 1].questNumber, 77);

  // Outside the table: reads give the defaults, writes reach no slot.
  block->records[kQuestTableSlots].minLevel = 5;
  block->records[-1].minLevel = 5;
  EXPECT_EQ(view.records[kQuestTableSlots].minLevel, 0);
  EXPECT_EQ(view.records[-1].minLevel, 0);
  EXPECT_EQ(view.records[0].minLevel, 0);

  *block = QuestTableBlock{};
  EXPECT_EQ(view.records[41].minLevel, 0);
  EXPECT_EQ(view.records[kQuestTableSlots - 1].questNumber, 0);
}

// A table's rows run without a gap up to its last quest, and most of them have no texts: the
// quest table and the shared table hold each row's texts at their length, so a long table of
// empty rows holds a few hundred bytes a row (its full-size texts would take 7.7 KB a row).
TEST_F(QuestTableTest, RowsWithoutTextsHoldLittleMemory) {
  constexpr uint16_t kRows = 1600;
  std::vector<Row> rows;
  for (uint16_t id = 1; id <= kRows; ++id) {
    Row row{id, static_cast<uint16_t>(id - 1), "", {"", "", "", ""}, 0};
    row.guide.clear();
    row.steps = {"", "", "", ""};
    if (id == 100 || id == kRows) {
      row = Row{id, static_cast<uint16_t>(id - 1), "kept", {"about", "", "more", ""}};
      row.steps[2] = std::string(600, 'x');
    }
    rows.push_back(row);
  }
  WriteTable(rows);
  g_pListQuestTbl = std::make_unique<ListQuestTbl>();
  g_pListQuestTbl->Load();
  const auto before = static_cast<int64_t>(HeapInUseBytes());
  BuildQuestTable();  // also frees the table object
  EXPECT_LT(static_cast<int64_t>(HeapInUseBytes()) - before, int64_t{kRows} * 1024);

  const QuestTableBlock& table = GetQuestTable();
  ASSERT_EQ(table.count, kRows);
  for (int32_t slot : {99, kRows - 1}) {
    const QuestRecord& r = table.records[slot];
    EXPECT_EQ(std::u16string(r.name), u"kept") << slot;
    EXPECT_EQ(r.description, u"about\n\nmore") << slot;
    EXPECT_EQ(r.stepTexts[2], std::u16string(511, u'x')) << slot;
    const QuestTableEntry& e = std::as_const(QuestTable).entries[slot];
    EXPECT_EQ(e.text, u"about\n\nmore") << slot;
    EXPECT_EQ(e.notes[2], std::u16string(255, u'x')) << slot;
  }
  EXPECT_EQ(table.records[500].questNumber, 500);
  EXPECT_TRUE(table.records[500].description.empty());
  EXPECT_TRUE(std::as_const(QuestTable).entries[500].notes[0].empty());
}

}  // namespace
}  // namespace vaelmoor
