/*
 * Writes a generated .tbl file for every class in the table catalogue and checks that the class
 * loads it byte for byte, refuses a wrong record size and treats repeated keys as its container
 * demands. KindOf turns each class into a TableKind of plain function pointers, which CheckLoads
 * and CheckRepeatedKey use without knowing the type. The later tests cover the functions that
 * create and release the global tables, the filter words and the skill levels. Files are written
 * before the step that reads them, and deleting zKorea afterwards exposes a second read.
 */
#include "tables/table_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "record_file_writer.h"
#include "support/scratch_dir.h"
#include "tables/table_services.h"

namespace vaelmoor {
namespace {

using test::RecordBytesWriter;
using test::RecordFileWriter;
using test::TblFileBuilder;

// The tables that keep several records under one key; every other table refuses a repeat.
const std::set<std::string> kMultimapTables = {"PocketInfoTbl",   "SelectboxTbl",
                                               "SetequipitemTbl", "SetequipitemTblValue",
                                               "ThemeStageTbl",   "MapTbl"};

// Gives each byte a value that depends on its record and place, modulo 256: record 1, position 4
// gives 37 + 28 + 1 = 66. Neighbouring bytes differ by 7 and the same place in neighbouring
// records by 37, so shifted or swapped data does not match.
uint8_t Pattern(size_t record, size_t position) {
  return static_cast<uint8_t>(record * 37 + position * 7 + 1);
}

// Record 1 at position 8 gives "r1@8", so a misplaced text names the cell it came from.
std::string TextFor(size_t record, size_t position) {
  return "r" + std::to_string(record) + "@" + std::to_string(position);
}

std::u16string Num(size_t n) {
  return Utf8ToUtf16(std::to_string(n));
}

template <typename Table>
std::unique_ptr<Table> MakeTable(const char16_t* file_name) {
  // The choice is made at compile time because the branch not taken would not compile for that
  // class. Classes built without a name ignore the argument, so CheckLoads compares FileName()
  // with the catalogue afterwards.
  if constexpr (std::is_constructible_v<Table, const char16_t*>) {
    return std::make_unique<Table>(file_name);
  } else {
    return std::make_unique<Table>();
  }
}

template <typename Record>
constexpr bool kTextKey = RecordFileWriter<Record>::kStartsWithText;

// What the checks below need of one table class. The checks reach each class through this
// only, so that they compile once instead of once for each of the catalogue's classes.
struct TableKind {
  // The size of the packed record, which is also the "Code Size" of the mismatch message.
  size_t record_size = 0;
  size_t key_width = 0;  // 0: the record starts with a text, whose cell gives the key
  // The string table reads its file in its constructor; every other table waits for Load.
  bool loads_in_constructor = false;
  // Both checks declare the name string before the table, so the characters passed here outlive
  // the table.
  std::unique_ptr<TblChartBase> (*make)(const char16_t* file_name) = nullptr;
  // The find by key of the chart itself, which a table's own Find may hide.
  const uint8_t* (*find)(TblChartBase& table, int32_t key) = nullptr;
  // The records kept under `key`, in the container's order.
  std::vector<const uint8_t*> (*records_under)(TblChartBase& table, int32_t key) = nullptr;
  // The size of the container itself, checked beside the table's own RecordCount.
  size_t (*record_total)(TblChartBase& table) = nullptr;
};

// The lambdas capture nothing, so they convert to plain function pointers. Each casts the base
// reference to Table without a check, so a kind's functions may only be given a table that came
// from the same kind's `make`.
template <typename Table>
TableKind KindOf() {
  using Record = typename Table::RecordType;
  using Chart = CTblChart<Record, typename Table::ContainerType>;
  TableKind kind;
  kind.record_size = sizeof(Record);
  // A record that starts with a text has no nID to measure, and its width stays 0.
  if constexpr (!kTextKey<Record>) kind.key_width = sizeof(Record::nID);
  kind.loads_in_constructor = std::is_same_v<Table, StringTbl>;
  kind.make = [](const char16_t* file_name) -> std::unique_ptr<TblChartBase> {
    return MakeTable<Table>(file_name);
  };
  kind.find = [](TblChartBase& table, int32_t key) {
    Chart& chart = static_cast<Table&>(table);
    return reinterpret_cast<const uint8_t*>(chart.Find(key));
  };
  kind.records_under = [](TblChartBase& table, int32_t key) {
    std::vector<const uint8_t*> under;
    // equal_range serves maps and multimaps alike, so one body covers both kinds of container.
    auto [begin, end] = static_cast<Table&>(table).Records().equal_range(key);
    for (auto it = begin; it != end; ++it)
      under.push_back(reinterpret_cast<const uint8_t*>(it->second));
    return under;
  };
  kind.record_total = [](TblChartBase& table) {
    return static_cast<Table&>(table).Records().size();
  };
  return kind;
}

// The key the loader takes from a record: the key bytes of the image, or, where the record
// starts with a text, the first four stored bytes of that text cell.
int32_t ExpectedKey(const uint8_t* image, size_t key_width, const std::string& first_text) {
  // Starts at zero so that a narrow key is widened with zero bytes, not by its sign: a one-byte
  // 0xFF gives 255. The width must not exceed these four bytes.
  uint8_t bytes[4] = {};
  if (key_width == 0) {
    const auto stored = TblFileBuilder::Scramble(first_text);
    // A text cell is stored as a two-byte length, low byte first, followed by the scrambled text.
    // The key of "kkk" is therefore 3, 0 and the first two scrambled bytes; a shorter text leaves
    // the remaining places zero.
    bytes[0] = static_cast<uint8_t>(stored.size());
    bytes[1] = static_cast<uint8_t>(stored.size() >> 8);
    std::memcpy(bytes + 2, stored.data(), std::min<size_t>(2, stored.size()));
  } else {
    std::memcpy(bytes, image, key_width);
  }
  int32_t key = 0;
  std::memcpy(&key, bytes, 4);
  return key;
}

// One catalogue entry. The text cells are byte offsets into the record, each the start of a 4-byte
// text reference.
struct CatalogueRow {
  std::string class_name;
  std::string file_name;
  std::vector<size_t> text_cells;
  TableKind kind;
};

// Three records with distinct keys, written out of key order: every byte and every text lands
// at its place, and a file one byte wider than the record is refused with the record's size.
void CheckLoads(const CatalogueRow& row) {
  // Failed ASSERTs return from this function only, so the calling loop still goes on to the next
  // class.
  const TableKind& kind = row.kind;
  const bool text_key = kind.key_width == 0;
  RecordedMessageBoxes boxes;
  RecordBytesWriter writer(kind.record_size, kind.key_width, row.text_cells);
  std::vector<std::vector<uint8_t>> images(3, std::vector<uint8_t>(kind.record_size));
  std::vector<std::string> first_texts;
  std::vector<int32_t> keys;
  // Out of key order, so that the KeyList check below can tell file order from sorted order.
  const uint8_t file_keys[] = {3, 1, 2};
  for (size_t i = 0; i < images.size(); ++i) {
    uint8_t* bytes = images[i].data();
    // The pattern fills the whole record first; the key bytes are overwritten after it.
    for (size_t p = 0; p < kind.record_size; ++p) bytes[p] = Pattern(i, p);
    std::map<size_t, std::string> texts;
    for (size_t position : row.text_cells) texts[position] = TextFor(i, position);
    if (text_key) {
      // Lengths 3, 4 and 5 land in the first key byte, which is enough to keep the keys apart.
      texts[0] = std::string(i + 3, 'k');  // lengths differ, so the keys do
    } else {
      // Clearing the whole key leaves 3, 1 or 2 as its value at any key width.
      std::memset(bytes, 0, kind.key_width);
      bytes[0] = file_keys[i];
    }
    // For a record without a text at 0 this adds an empty entry, which does no harm because the
    // writer looks up only the positions of its text columns.
    first_texts.push_back(texts[0]);
    keys.push_back(ExpectedKey(bytes, kind.key_width, texts[0]));
    writer.AddBytes(bytes, texts);
  }
  writer.Write(row.file_name);

  const std::u16string file16 = Utf8ToUtf16(row.file_name);
  auto table = kind.make(file16.c_str());
  EXPECT_EQ(table->IsLoaded(), kind.loads_in_constructor);
  // StringTbl has already read its file here; the call must still succeed, and the counts below
  // show that the records are not added twice.
  ASSERT_TRUE(table->Load());
  EXPECT_EQ(boxes.size(), 0u);
  EXPECT_EQ(std::u16string(table->FileName()), file16);
  EXPECT_EQ(table->RecordCount(), 3);
  EXPECT_EQ(kind.record_total(*table), 3u);
  // The key list follows the file, 3, 1, 2, for the records that have an nID.
  EXPECT_EQ(table->KeyList(), keys);

  for (size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    const uint8_t* bytes = kind.find(*table, keys[i]);
    ASSERT_NE(bytes, nullptr);
    const uint8_t* image = images[i].data();
    for (size_t p = 0; p < kind.record_size; ++p) {
      // Text cells hold references made at load time, not the bytes of the image, so a cell at 8
      // takes bytes 8 to 11 out of this comparison.
      const bool in_text = std::any_of(row.text_cells.begin(), row.text_cells.end(),
                                       [&](size_t t) { return p >= t && p < t + 4; });
      if (!in_text) {
        EXPECT_EQ(bytes[p], image[p]) << "byte " << p;
      }
    }
    for (size_t position : row.text_cells) {
      TblTextRef ref = 0;
      // Copied instead of read through a pointer, because a text cell in a packed record need not
      // be aligned.
      std::memcpy(&ref, bytes + position, sizeof ref);
      const char16_t* text = table->TextOf(ref);
      ASSERT_NE(text, nullptr) << "text at " << position;
      // In a text-keyed record the cell at 0 was given the k's in place of the usual pattern text.
      const std::string expected =
          position == 0 && text_key ? first_texts[i] : TextFor(i, position);
      EXPECT_EQ(Utf16ToUtf8(text), expected) << "text at " << position;
    }
  }

  // This file has columns but no records, so the refusal has to come from the column widths alone:
  // a 20-byte record would report 20 against 21.
  writer.WriteOversized(row.file_name);
  boxes.clear();
  // A fresh table is needed, as the first one is already loaded.
  auto oversized = kind.make(file16.c_str());
  // For StringTbl the constructor has made the attempt, and its single box is the one counted
  // below.
  if (!kind.loads_in_constructor) {
    EXPECT_FALSE(oversized->Load());
  }
  EXPECT_FALSE(oversized->IsLoaded());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"Table Size Mismatch [" + file16 + u"] -  Code Size = " +
                                       Num(kind.record_size) + u", Data Size = " +
                                       Num(kind.record_size + 1));
}

// Two records under one key: a multimap table keeps both in file order, a map table refuses
// the file with the duplicate-key message and asks to quit. The records tell themselves apart
// by their first fixed byte after the key, or by a text where they have none.
void CheckRepeatedKey(const CatalogueRow& row) {
  const TableKind& kind = row.kind;
  const bool text_key = kind.key_width == 0;
  // Without this, a quit request left by the previous class would satisfy the check at the end.
  ResetQuitRequested();
  RecordedMessageBoxes boxes;
  // A text key fills the 4-byte cell at the start of the record, so the search for a marker begins
  // behind it.
  const size_t key_width = text_key ? 4 : kind.key_width;
  auto in_text = [&](size_t p) {
    return std::any_of(row.text_cells.begin(), row.text_cells.end(),
                       [&](size_t t) { return p >= t && p < t + 4; });
  };
  // Finds the first byte behind the key that is in no text cell. With a 4-byte key and texts at 4
  // and 8, a 14-byte record is marked at 12, while a 12-byte record has no free byte and must be
  // marked by a text.
  size_t marker = key_width;
  while (marker < kind.record_size && in_text(marker)) ++marker;
  const bool text_marker = marker == kind.record_size;

  std::vector<uint8_t> images[2] = {std::vector<uint8_t>(kind.record_size),
                                    std::vector<uint8_t>(kind.record_size)};
  std::map<size_t, std::string> texts[2];
  for (int i = 0; i < 2; ++i) {
    uint8_t* bytes = images[i].data();
    if (text_key) {
      // Equal texts have the same length and the same scrambled start, hence the same key.
      texts[i][0] = "same";
    } else {
      bytes[0] = 5;
    }
    if (text_marker) {
      // Uses the last text cell, which relies on the record having a text apart from its key.
      texts[i][row.text_cells.back()] = i == 0 ? "first" : "second";
    } else {
      // Gives 17 and 34, the decimal values expected below; all other bytes behind the key are
      // equal in both records.
      bytes[marker] = static_cast<uint8_t>(0x11 * (i + 1));
    }
  }
  RecordBytesWriter writer(kind.record_size, kind.key_width, row.text_cells);
  writer.AddBytes(images[0].data(), texts[0]).AddBytes(images[1].data(), texts[1]);
  writer.Write(row.file_name);
  // Both records give the same key, so the first is enough.
  const int32_t key = ExpectedKey(images[0].data(), kind.key_width, texts[0][0]);

  const std::u16string file16 = Utf8ToUtf16(row.file_name);
  auto table = kind.make(file16.c_str());
  const bool multi = kMultimapTables.count(row.class_name) != 0;
  if (!kind.loads_in_constructor) {
    EXPECT_EQ(table->Load(), multi);
  }
  EXPECT_EQ(table->IsLoaded(), multi);
  if (multi) {
    EXPECT_EQ(boxes.size(), 0u);
    // The container must return the pair in file order, not merely hold both.
    const std::vector<const uint8_t*> under = kind.records_under(*table, key);
    ASSERT_EQ(under.size(), 2u);
    std::vector<std::string> order;
    for (const uint8_t* bytes : under) {
      if (text_marker) {
        TblTextRef ref = 0;
        std::memcpy(&ref, bytes + row.text_cells.back(), sizeof ref);
        order.push_back(Utf16ToUtf8(table->TextOf(ref)));
      } else {
        order.push_back(std::to_string(bytes[marker]));
      }
    }
    const std::vector<std::string> expected = text_marker
                                                  ? std::vector<std::string>{"first", "second"}
                                                  : std::vector<std::string>{"17", "34"};
    EXPECT_EQ(order, expected);
  } else {
    ASSERT_EQ(boxes.size(), 1u);
    // The key is printed as a signed decimal number.
    EXPECT_EQ(boxes.boxes()[0].text,
              file16 + u" Table Duplication Error[ID: " + Utf8ToUtf16(std::to_string(key)) + u"]");
    EXPECT_TRUE(QuitRequested());
  }
}

// Turns one catalogue entry into a CatalogueRow. The class name becomes a string, the trailing
// arguments become the list of text offsets, which may be empty, and the closing comma separates
// the rows of the initializer.
#define VM_ROW(Class, File, Record, ...) \
  CatalogueRow{#Class, Utf16ToUtf8(File), {__VA_ARGS__}, KindOf<Class>()},
// Entries that also carry a base and a keeper lose both here, so the two forms give the same row.
#define VM_TABLE_ROW(Class, File, Record, Base, Keeper, ...) \
  VM_ROW(Class, File, Record, __VA_ARGS__)
const std::vector<CatalogueRow>& Catalogue() {
  // Built at the first call and kept for the whole run, so references to rows stay valid.
  static const std::vector<CatalogueRow> rows = {VM_TABLE_CATALOGUE(VM_TABLE_ROW, VM_ROW)};
  return rows;
}
#undef VM_TABLE_ROW
#undef VM_ROW

class CatalogueTest : public test::ScratchDirTest {
 protected:
  void SetUp() override { ResetTablesState(); }
  // The created tables sit in globals that outlive the fixture; releasing them keeps one test's
  // tables out of the next.
  void TearDown() override {
    ReleaseCatalogueTables();
    ResetTablesState();
  }
};

TEST_F(CatalogueTest, EveryTableClassLoadsAFileOfItsRecordSize) {
  std::set<std::string> files;
  for (const CatalogueRow& row : Catalogue()) {
    SCOPED_TRACE(row.class_name);
    files.insert(row.file_name);
    CheckLoads(row);
  }
  // The set drops repeats, so its size equals the row count only when every class has its own
  // file.
  EXPECT_EQ(files.size(), Catalogue().size()) << "two classes read one file";
}

TEST_F(CatalogueTest, ExactlyTheMultimapTablesKeepRepeatedKeys) {
  for (const CatalogueRow& row : Catalogue()) {
    SCOPED_TRACE(row.class_name);
    CheckRepeatedKey(row);
  }
}

// Writes a two-record file for a table with the given texts at its first text cell.
template <typename Table>
void WriteSmall(const std::string& file, const std::vector<size_t>& text_cells, int keys = 2) {
  using Record = typename Table::RecordType;
  RecordFileWriter<Record> writer(text_cells);
  for (int k = 1; k <= keys; ++k) {
    Record image{};
    // Sets the lowest key byte on a little-endian host; the rest of the zeroed record keeps the
    // key at exactly k. Every text cell of record k then gets "t" followed by k.
    reinterpret_cast<uint8_t*>(&image)[0] = static_cast<uint8_t>(k);
    std::map<size_t, std::string> texts;
    for (size_t p : text_cells) texts[p] = "t" + std::to_string(k);
    writer.Add(image, texts);
  }
  writer.Write(file);
}

// An unknown name throws, so a misspelled class fails its test instead of using a wrong row.
const CatalogueRow& RowOf(const std::string& name) {
  for (const CatalogueRow& row : Catalogue())
    if (row.class_name == name) return row;
  throw std::runtime_error("no row " + name);
}

// The name must be that of Table: the type supplies the record layout and the row the file and
// offsets, and the compiler cannot check that they belong together.
template <typename Table>
void WriteRow(const std::string& name) {
  const CatalogueRow& row = RowOf(name);
  WriteSmall<Table>(row.file_name, row.text_cells);
}

TEST_F(CatalogueTest, SingletonsAreCreatedAndReadOnce) {
  WriteRow<ResourcePathTbl>("ResourcePathTbl");
  WriteRow<FortuneBaseTbl>("FortuneBaseTbl");
  WriteRow<FortuneTextTbl>("FortuneTextTbl");
  RecordedMessageBoxes boxes;
  CreateTableSingletons();
  ASSERT_TRUE(g_pResourcePathTbl && g_pFortuneBaseTbl && g_pFortuneTextTbl);
  EXPECT_TRUE(g_pResourcePathTbl->IsLoaded());
  EXPECT_TRUE(g_pFortuneBaseTbl->IsLoaded());
  EXPECT_TRUE(g_pFortuneTextTbl->IsLoaded());
  const ResourcePathTbl* first = g_pResourcePathTbl.get();

  std::filesystem::remove_all("zKorea");  // a second read would fail loudly
  CreateTableSingletons();
  // The same address and no box show that the second call neither rebuilt nor reread the table.
  EXPECT_EQ(g_pResourcePathTbl.get(), first);
  EXPECT_EQ(boxes.size(), 0u);
}

TEST_F(CatalogueTest, NewTablesStepRunsToItsEndPastAMissingFile) {
  // Only two of the eleven tables get a file, one of them checked last in the list below, so the
  // step has to survive failures on its way.
  WriteRow<GameTipTbl>("GameTipTbl");
  WriteRow<WeaponAccTbl>("WeaponAccTbl");
  RecordedMessageBoxes boxes;
  CreateNewTables();
  // Every table of the step exists; the ones without files reported themselves and asked to
  // quit, the others are loaded.
  ASSERT_TRUE(g_pGameTipTbl && g_pSkillAttrTbl && g_pConditionTbl && g_pJobBaseTbl &&
              g_pJobGrowthTbl && g_pAuctionBuyCtrlTbl && g_pAuctionSellCtrlTbl && g_pRecycleTbl &&
              g_pMantleTbl && g_pMantleFrmTbl && g_pWeaponAccTbl);
  EXPECT_TRUE(g_pGameTipTbl->IsLoaded());
  EXPECT_TRUE(g_pWeaponAccTbl->IsLoaded());
  EXPECT_FALSE(g_pSkillAttrTbl->IsLoaded());
  EXPECT_TRUE(QuitRequested());
  ASSERT_FALSE(boxes.boxes().empty());
  // rfind with position 0 is a prefix test: it can match only at the start of the text.
  EXPECT_EQ(boxes.boxes()[0].text.rfind(u"LinkFail - "), 0u);
  // The skill attribute table is the first to miss its file, so its box comes first.
  EXPECT_NE(boxes.boxes()[0].text.find(u"/zKorea/Chart/tb_SkillAttribute.tbl"),
            std::u16string::npos);
}

TEST_F(CatalogueTest, BeautyShopIsReadAtItsFirstLookupOnly) {
  RecordedMessageBoxes boxes;
  // No file exists yet, so tables that read at creation may report themselves; the loop below
  // checks that none of those boxes names the beauty shop.
  CreateGameDataTables();
  ASSERT_TRUE(g_pBeautyshopTbl);
  EXPECT_FALSE(g_pBeautyshopTbl->IsLoaded());
  EXPECT_TRUE(g_pIndunUiInfo && g_pSkillEffectTbl && g_pRankingEventTbl);
  EXPECT_FALSE(g_pLearnSkillTbl || g_pPocketInfoTbl || g_pThemeTbl) << "later steps make these";
  for (const MessageBoxRecord& box : boxes.boxes())
    EXPECT_EQ(box.text.find(u"tb_BeautyShop.tbl"), std::u16string::npos);

  // The file appears only after the table was created, and the lookup still finds its row, so the
  // read really waits until then.
  WriteRow<BeautyshopTbl>("BeautyshopTbl");
  EXPECT_NE(g_pBeautyshopTbl->FindByValue(2), nullptr);
  EXPECT_TRUE(g_pBeautyshopTbl->IsLoaded());
}

TEST_F(CatalogueTest, MapChangeReusesItsTables) {
  WriteRow<MapTbl>("MapTbl");
  WriteRow<NPCNameTbl>("NPCNameTbl");
  RecordedMessageBoxes boxes;
  CreateMapChangeTables();
  ASSERT_TRUE(g_pMapTbl);
  ASSERT_NE(g_pNPCNameTbl, nullptr);
  EXPECT_TRUE(g_pMapTbl->IsLoaded());
  EXPECT_TRUE(g_pNPCNameTbl->IsLoaded());
  const MapTbl* map = g_pMapTbl.get();
  const NPCNameTbl* npc = g_pNPCNameTbl;

  // With the folder gone, rereading either table would put up a box.
  std::filesystem::remove_all("zKorea");
  CreateMapChangeTables();
  EXPECT_EQ(g_pMapTbl.get(), map);
  EXPECT_EQ(g_pNPCNameTbl, npc);
  EXPECT_EQ(boxes.size(), 0u);

  ReleaseCatalogueTables();
  EXPECT_FALSE(g_pMapTbl);
  // This global is a plain pointer, so it becomes null only because the release sets it; the smart
  // pointer above empties itself when reset.
  EXPECT_EQ(g_pNPCNameTbl, nullptr);
  ReleaseCatalogueTables();  // a second release finds nothing to do
}

TEST_F(CatalogueTest, ATableDeletedWithoutAccessReadsNothing) {
  RecordedMessageBoxes boxes;
  { ComebackItemTbl comeback; }
  { auto rolling = std::make_unique<CashShopRollingMsgTbl>(); }
  // Both scopes above have ended, so destroying a table on the stack and one on the heap is
  // covered: neither may trigger the delayed read.
  EXPECT_EQ(boxes.size(), 0u);
  EXPECT_FALSE(QuitRequested());
}

TEST_F(CatalogueTest, FilterWordsComeInKeyOrderAndTheTableIsGone) {
  TblFileBuilder()
      .Column(5, "nID")
      .Column(7, "szWord")
      .Record()
      .U32(9)
      .Text("zeta")
      .Record()
      .U32(2)
      .Text("alpha")
      .WriteChart("tb_FilterName.tbl");
  // The file holds 9 before 2, and the words come back as 2, then 9.
  EXPECT_EQ(ReadFilterTableWords(u"tb_FilterName.tbl"),
            (std::vector<std::u16string>{u"alpha", u"zeta"}));
  // The recorder starts after the good read, so its first box belongs to the missing chat file.
  RecordedMessageBoxes boxes;
  EXPECT_TRUE(ReadFilterTableWords(u"tb_FilterChat.tbl").empty());
  // at() throws when no box was recorded, which fails the test cleanly instead of reading past the
  // end.
  EXPECT_NE(boxes.boxes().at(0).text.find(u"/zKorea/Chart/tb_FilterChat.tbl"),
            std::u16string::npos);
}

TEST_F(CatalogueTest, ConfigTablesAreCreatedAndReleased) {
  WriteRow<ChatBuffTbl>("ChatBuffTbl");
  WriteRow<YangYakTextTbl>("YangYakTextTbl");
  CreateConfigTables();
  ASSERT_TRUE(g_pChatBuffTbl && g_pYangYakTextTbl);
  EXPECT_TRUE(g_pChatBuffTbl->IsLoaded() && g_pYangYakTextTbl->IsLoaded());
  ReleaseConfigTables();
  EXPECT_FALSE(g_pChatBuffTbl || g_pYangYakTextTbl);
}

// Skill levels: the row's values and its pairs up to the first kind 0.
struct SkillLevelCase {
  const char* name;
  std::vector<uint8_t> kinds;  // seven kinds
  // The number of leading kinds before the first 0, or 7 when there is none.
  size_t expected_pairs;
};

TEST_F(CatalogueTest, SkillLevelRowsBecomeLevelEntries) {
  // In the last case 9 and 8 are kept and the 0 ends the list, so 7, 6, 5 and 4 are dropped
  // although they are not zero.
  const SkillLevelCase cases[] = {
      {"first kind zero", {0, 1, 2, 3, 4, 5, 6}, 0},
      {"seven kinds", {1, 2, 3, 4, 5, 6, 7}, 7},
      {"third kind zero", {9, 8, 0, 7, 6, 5, 4}, 2},
  };
  // These records have no text, so the list of text positions is empty.
  RecordFileWriter<TB_SKILL_LEVEL_ORG> writer(std::vector<size_t>{});
  for (int32_t i = 0; i < 3; ++i) {
    TB_SKILL_LEVEL_ORG row{};
    row.nID = 10 + i;
    row.value1 = 100 + i;
    // The signed byte 0xFF is -1 and must arrive in the entry as -1, not as 255.
    row.value2 = static_cast<int8_t>(0xFF);
    row.value3 = 3;
    row.value7 = -7;
    for (int k = 0; k < 7; ++k) {
      row.pairs[k].kind = cases[i].kinds[static_cast<size_t>(k)];
      // Values run from 1000 to 7000, so a pair taken from the wrong place is noticed.
      row.pairs[k].value = 1000 * (k + 1);
    }
    writer.Add(row);
  }
  writer.Write("tb_SkillLevel.tbl");

  // Has to exist before the levels load, because Load puts its entries into this table's level
  // index.
  g_pSkillTbl = std::make_unique<SkillTbl>();
  SkillLevelTbl levels;
  ASSERT_TRUE(levels.Load());
  auto& index = g_pSkillTbl->LevelIndex();
  ASSERT_EQ(index.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].name);
    const SkillLevelData& entry = *index.at(10 + i);
    EXPECT_EQ(entry.values[0], 100 + i);
    EXPECT_EQ(entry.values[1], -1);
    EXPECT_EQ(entry.values[2], 3);
    EXPECT_EQ(entry.values[6], -7);
    ASSERT_EQ(entry.pairs.size(), cases[i].expected_pairs);
    for (size_t k = 0; k < entry.pairs.size(); ++k) {
      EXPECT_EQ(entry.pairs[k].kind, cases[i].kinds[k]);
      // The unary plus passes a copy of the value; EXPECT_EQ takes its arguments by reference,
      // which a packed field would not allow.
      EXPECT_EQ(+entry.pairs[k].value, static_cast<int32_t>(1000 * (k + 1)));
    }
  }
}

TEST_F(CatalogueTest, SkillLevelsLoadWithoutASkillTableOrAFile) {
  RecordFileWriter<TB_SKILL_LEVEL_ORG> writer(std::vector<size_t>{});
  TB_SKILL_LEVEL_ORG row{};
  row.nID = 1;
  writer.Add(row).Write("tb_SkillLevel.tbl");
  // With no skill table to fill, the load must still succeed and keep the row in its own records.
  g_pSkillTbl.reset();
  SkillLevelTbl levels;
  EXPECT_TRUE(levels.Load());
  EXPECT_EQ(levels.Records().size(), 1u);

  std::filesystem::remove_all("zKorea");
  // Now the skill table exists and the file does not: the load fails and leaves the index empty.
  g_pSkillTbl = std::make_unique<SkillTbl>();
  RecordedMessageBoxes boxes;
  SkillLevelTbl missing;
  EXPECT_FALSE(missing.Load());
  EXPECT_TRUE(g_pSkillTbl->LevelIndex().empty());
}

}  // namespace
}  // namespace vaelmoor
