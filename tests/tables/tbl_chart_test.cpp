/*
 * Writes small binary tables into a scratch directory, loads them through minimal CTblChart
 * subclasses and checks the records, texts, lookups, message boxes and quit requests that follow.
 * The columns a test declares have to add up to the packed struct's size, because the load
 * compares the two widths before it accepts a file. A table reads its file on the first Load or
 * Find, so the file is written first. Message boxes and the quit count gather over a test, and
 * loops that check them per case clear them on each pass.
 */
#include "tables/tbl_chart.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "support/scoped_resource_config.h"
#include "support/scratch_dir.h"
#include "tables/table_services.h"
#include "tbl_file_builder.h"

namespace vaelmoor {
namespace {

using test::TblFileBuilder;

#pragma pack(push, 1)
// A text takes a fixed 4-byte reference inside the record, however long it is in the file, which
// gives 4 + 1 + 4 = 9 bytes.
struct TB_CHATBUFF {
  uint32_t nID;
  uint8_t enabled;
  TblTextRef text;
};
struct TB_MAPLIKE {
  uint32_t nID;
  uint32_t subId;
  TblTextRef name;
};
// Every fixed width, an empty column and a 2-byte key.
struct TB_MIXED {
  // Narrower than the int32_t keys used for lookups, so this field shows how a short key is
  // widened.
  uint16_t nID;
  uint8_t small;
  uint32_t medium;
  uint64_t large;
  int16_t pair;
};
#pragma pack(pop)
// These sizes are what the column widths must sum to. Without the packing, medium would be aligned
// and TB_MIXED would no longer be 17 bytes.
static_assert(sizeof(TB_CHATBUFF) == 9);
static_assert(sizeof(TB_MAPLIKE) == 12);
static_assert(sizeof(TB_MIXED) == 17);

// Text cells are named by their byte offset in the record, here 5. The derived destructor releases
// them because this class is the one that knows its layout.
class ChatBuffTbl : public CTblChart<TB_CHATBUFF> {
 public:
  ChatBuffTbl() : CTblChart(u"tb_ChatBuff.tbl", u"nID") {}
  ~ChatBuffTbl() override { ReleaseTextCells({offsetof(TB_CHATBUFF, text)}); }
  bool Load() override { return LoadRecords(); }
  const char16_t* Text(const TB_CHATBUFF* r) const { return TextOf(r->text); }
  // Takes a bare reference so that a test can still ask for a text after the cell in the record
  // has been cleared.
  const char16_t* TextOfRef(TblTextRef ref) const { return TextOf(ref); }
  void ReleaseTexts() { ReleaseTextCells({offsetof(TB_CHATBUFF, text)}); }
};

// The multimap container lets several records share one key, where ChatBuffTbl refuses the file.
class MapLikeTbl : public CTblChart<TB_MAPLIKE, std::multimap<int32_t, TB_MAPLIKE*>> {
 public:
  MapLikeTbl() : CTblChart(u"tb_Map.tbl", u"nID") {}
  ~MapLikeTbl() override { ReleaseTextCells({offsetof(TB_MAPLIKE, name)}); }
  bool Load() override { return LoadRecords(); }
  const char16_t* Name(const TB_MAPLIKE* r) const { return TextOf(r->name); }
};

// Has no text cells, so unlike the other two it needs no destructor to release them.
class MixedTbl : public CTblChart<TB_MIXED> {
 public:
  MixedTbl() : CTblChart(u"tb_Mixed.tbl", u"nID") {}
  bool Load() override { return LoadRecords(); }
};

// Codes 6, 1 and 7 are 4, 1 and 4 bytes wide, the 9 bytes of TB_CHATBUFF. The builder is returned
// by value, so each test appends records to its own copy.
TblFileBuilder ChatBuffColumns() {
  TblFileBuilder b;
  b.Column(6, "nID").Column(1, "bEnable").Column(7, "szText");
  return b;
}

// Each test needs a fresh start here, since several expect exactly one quit request and would also
// count one left by an earlier test.
class TblChartTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetTablesState();
    SetQuitFlag(false);
  }
  // Keeps the boxes in the order shown. GoogleTest builds a new fixture for each test, so the list
  // starts empty every time.
  RecordedMessageBoxes boxes_;
};

// The keys run 30, 10 so that file order and key order differ: KeyList must give the first,
// GetByIndex the second.
TEST_F(TblChartTest, LoadsFixedAndTextCellsInFileOrder) {
  ChatBuffColumns()
      .Record()
      .U32(30)
      .U8(1)
      .Text("third")
      .Record()
      .U32(10)
      .U8(0)
      .Text("\xED\x95\x9C\xEA\xB8\x80")  // Korean: multibyte UTF-8
      .WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  ASSERT_TRUE(table.Load());
  EXPECT_TRUE(table.IsLoaded());
  EXPECT_EQ(table.RecordCount(), 2);
  EXPECT_EQ(table.KeyList(), (std::vector<int32_t>{30, 10}));
  EXPECT_TRUE(table.HasStringHeap());
  // Two records need just 18 bytes, yet the block is a whole page.
  EXPECT_EQ(table.RecordBlockSize(), 4096u);

  const TB_CHATBUFF* third = table.Find(30);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->enabled, 1);
  EXPECT_EQ(std::u16string(table.Text(third)), u"third");
  const TB_CHATBUFF* ten = table.Find(10);
  ASSERT_NE(ten, nullptr);
  // Six UTF-8 bytes in the file become two UTF-16 units.
  EXPECT_EQ(std::u16string(table.Text(ten)), u"\uD55C\uAE00");
  // Records lie back to back in file order; the container orders by key.
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(ten) - reinterpret_cast<const uint8_t*>(third), 9);
  EXPECT_EQ(table.GetByIndex(0), ten);
  EXPECT_EQ(table.GetByIndex(1), third);
  // Index 2 equals the record count and -1 lies below the first; both give null.
  EXPECT_EQ(table.GetByIndex(2), nullptr);
  EXPECT_EQ(table.GetByIndex(-1), nullptr);
  EXPECT_EQ(boxes_.size(), 0u);
}

TEST_F(TblChartTest, EveryFixedWidthCopiesAsStoredAndEmptyColumnsTakeNothing) {
  // The codes are 2, 0, 1, 4, 8 and 2 bytes wide, together the 17 bytes of TB_MIXED. No value is
  // written for the column of width 0, so the next value follows the key directly.
  TblFileBuilder()
      .Column(4, "nID")
      .Column(0, "empty")
      .Column(2, "b")
      .Column(8, "c")
      .Column(10, "d")
      .Column(3, "e")
      .Record()
      .U16(0xFFFF)
      .U8(0x80)
      .U32(0xDEADBEEF)
      .U64(0x0102030405060708ull)
      .U16(0xFFFE)
      .WriteChart("tb_Mixed.tbl");
  MixedTbl table;
  ASSERT_TRUE(table.Load());
  EXPECT_FALSE(table.HasStringHeap());
  // A 2-byte key is zero-extended: 0xFFFF is 65535, not -1.
  EXPECT_EQ(table.Find(-1), nullptr);
  const TB_MIXED* r = table.Find(65535);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->small, 0x80);
  EXPECT_EQ(uint32_t{r->medium}, 0xDEADBEEFu);  // packed fields are read by value
  EXPECT_EQ(uint64_t{r->large}, 0x0102030405060708ull);
  // The stored bits 0xFFFE read as a signed 16-bit field give -2; the load copies bits and leaves
  // the sign to the struct.
  EXPECT_EQ(int16_t{r->pair}, -2);
}

// A file with columns but no records is valid, not an error. No string heap exists even though a
// text column is declared.
TEST_F(TblChartTest, EmptyTableLoadsWithOnePageBlock) {
  ChatBuffColumns().WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(table.RecordCount(), 0);
  EXPECT_EQ(table.RecordBlockSize(), 4096u);
  EXPECT_TRUE(table.Records().empty());
  EXPECT_FALSE(table.HasStringHeap());
}

TEST_F(TblChartTest, RecordBlockTakesWholePagesWithOneToSpare) {
  // 9-byte records: 455 fill 4095 bytes, 456 need a second page.
  for (auto [records, block] : {std::pair{455, 4096u}, std::pair{456, 8192u}}) {
    // A fresh builder for each pair keeps the first pair's 455 records out of the second file.
    TblFileBuilder file = ChatBuffColumns();
    for (int i = 0; i < records; ++i) file.Record().U32(static_cast<uint32_t>(i)).U8(0).Text("t");
    file.WriteChart("tb_ChatBuff.tbl");
    ChatBuffTbl table;
    ASSERT_TRUE(table.Load()) << records;
    EXPECT_EQ(table.RecordBlockSize(), block) << records;
    EXPECT_EQ(table.Records().size(), static_cast<size_t>(records));
    // Key records - 1 is the last record written, so this reads the cell nearest the end of the
    // block. With 456 records (4104 bytes) that cell lies on the second page.
    EXPECT_EQ(std::u16string(table.Text(table.Find(records - 1))), u"t");
  }
}

// Text cells of every length, short and long, with multibyte and broken UTF-8, read back as
// their UTF-16 (a broken sequence as one replacement), each at its own place.
TEST_F(TblChartTest, TextCellsOfEveryLengthReadBackAsTheirUtf16) {
  TblFileBuilder file = ChatBuffColumns();
  std::vector<std::string> texts;
  // Text i has i pieces, so the first is empty and the last has 299.
  for (int32_t i = 0; i < 300; ++i) {
    std::string text;
    for (int32_t k = 0; k < i; ++k) {
      // Letters, a two-byte and a three-byte letter, a four-byte one, now and then a cut one.
      static const char* const kPieces[] = {
          "a", "Z", "\xC3\xA9", "\xED\x95\x9C", "\xF0\x9F\x98\x80", "\xC3", "q"};
      // Steps of 3 modulo 7 visit all seven pieces in turn, starting at i % 7. The cut byte at
      // index 5 is followed by index (5 + 3) % 7 = 1, "Z", or by the end of the text, so the next
      // piece never completes it by accident.
      text += kPieces[(i + k * 3) % 7];
    }
    texts.push_back(text);
    file.Record().U32(static_cast<uint32_t>(i + 1)).U8(0).Text(text);
  }
  file.WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  ASSERT_TRUE(table.Load());
  for (int32_t i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    const char16_t* text = table.Text(table.Find(i + 1));
    ASSERT_NE(text, nullptr);
    // The expected value comes from the same conversion function, so this loop proves that the
    // loader agrees with it; the literal below pins down the conversion itself.
    EXPECT_EQ(std::u16string(text), Utf8ToUtf16(texts[static_cast<size_t>(i)]));
  }
  // The three-byte letter and the cut one, as the conversion gives them.
  EXPECT_EQ(Utf8ToUtf16("\xED\x95\x9C\xC3q"), u"\uD55C\uFFFDq");
  // A released cell is cleared and its text is found no more, the others' neither.
  const TblTextRef first = table.Find(1)->text, last = table.Find(300)->text;
  ASSERT_NE(table.TextOfRef(last), nullptr);
  // The destructor releases the same cells again at the end of the test, so a release has to
  // accept cells that are already 0.
  table.ReleaseTexts();
  // The record itself stays and is still found by its key; just its text cell is cleared.
  EXPECT_EQ(table.Find(300)->text, 0u);
  EXPECT_EQ(table.TextOfRef(first), nullptr);
  EXPECT_EQ(table.TextOfRef(last), nullptr);
}

// A cell of length 0 and a cell whose first byte is 0 are the two inputs DescrambleTblString
// refuses further down. The table still loads and answers with an empty text, not null.
TEST_F(TblChartTest, EmptyAndZeroLeadingTextCellsBecomeEmptyTexts) {
  ChatBuffColumns()
      .Record()
      .U32(1)
      .U8(0)
      .RawText({})
      .Record()
      .U32(2)
      .U8(0)
      .RawText({0x00, 0x41, 0x42})
      .WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  ASSERT_TRUE(table.Load());
  for (int32_t id : {1, 2}) {
    const char16_t* text = table.Text(table.Find(id));
    ASSERT_NE(text, nullptr) << id;
    EXPECT_EQ(std::u16string(text), u"") << id;
  }
}

// Key 7 returns in the third record, after two good ones, so the load has to give up records it
// had already accepted.
TEST_F(TblChartTest, RepeatedKeyInMapTableIsRefusedAndRetryStartsClean) {
  ChatBuffColumns()
      .Record()
      .U32(7)
      .U8(1)
      .Text("a")
      .Record()
      .U32(8)
      .U8(1)
      .Text("b")
      .Record()
      .U32(7)
      .U8(1)
      .Text("c")
      .WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  EXPECT_FALSE(table.Load());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"tb_ChatBuff.tbl Table Duplication Error[ID: 7]");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR");
  EXPECT_EQ(QuitRequestCount(), 1);
  EXPECT_FALSE(table.IsLoaded());
  // The failed load kept nothing: no half table answers lookups.
  EXPECT_TRUE(table.KeyList().empty());

  // Emptied so that the final size check speaks for the retry alone.
  boxes_.clear();
  ChatBuffColumns().Record().U32(7).U8(1).Text("a").Record().U32(8).U8(1).Text("b").WriteChart(
      "tb_ChatBuff.tbl");
  // Find is called without Load: the lookup itself starts the load, and the earlier failure does
  // not stop the same object from trying again.
  const TB_CHATBUFF* seven = table.Find(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(std::u16string(table.Text(seven)), u"a");
  EXPECT_EQ(table.KeyList(), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(boxes_.size(), 0u);
}

TEST_F(TblChartTest, MultimapKeepsEqualKeysInFileOrder) {
  // Type code 12 carries text here just as 7 does in the other table.
  TblFileBuilder()
      .Column(6, "nID")
      .Column(6, "nSub")
      .Column(12, "szName")
      .Record()
      .U32(5)
      .U32(1)
      .Text("first")
      .Record()
      .U32(3)
      .U32(9)
      .Text("other")
      .Record()
      .U32(5)
      .U32(2)
      .Text("second")
      .WriteChart("tb_Map.tbl");
  MapLikeTbl table;
  ASSERT_TRUE(table.Load());
  // std::multimap places a new equal key after those already present, so inserting in file order
  // keeps "first" before "second".
  auto [begin, end] = table.Records().equal_range(5);
  std::vector<std::u16string> names;
  for (auto it = begin; it != end; ++it) names.push_back(table.Name(it->second));
  EXPECT_EQ(names, (std::vector<std::u16string>{u"first", u"second"}));
  EXPECT_EQ(table.Records().size(), 3u);
}

// The text column is left out, so the file's widths add up to 4 + 1 = 5 against 9 in the struct.
TEST_F(TblChartTest, WidthMismatchShowsBothSizes) {
  TblFileBuilder()
      .Column(6, "nID")
      .Column(1, "bEnable")
      .Record()
      .U32(1)
      .U8(1)
      .WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  EXPECT_FALSE(table.Load());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text,
            u"Table Size Mismatch [tb_ChatBuff.tbl] -  Code Size = 9, Data Size = 5");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR");
  EXPECT_EQ(QuitRequestCount(), 1);
}

// An empty column list sums to 0 and is reported as a width mismatch, with no message of its own
// about a missing key column.
TEST_F(TblChartTest, NoColumnsIsASizeMismatch) {
  TblFileBuilder().WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  EXPECT_FALSE(table.Load());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text,
            u"Table Size Mismatch [tb_ChatBuff.tbl] -  Code Size = 9, Data Size = 0");
}

// Unlike the format errors in this suite, a refused language shows a box under its own caption and
// leaves the program running.
TEST_F(TblChartTest, OtherLanguagesAreRefusedWithoutQuitting) {
  for (const char* lang : {"cn", "KR", "CNX", ""}) {
    boxes_.clear();
    ChatBuffColumns().Lang(lang).Record().U32(1).U8(1).Text("x").WriteChart("tb_ChatBuff.tbl");
    ChatBuffTbl table;
    EXPECT_FALSE(table.Load()) << lang;
    ASSERT_EQ(boxes_.size(), 1u) << lang;
    EXPECT_EQ(boxes_.boxes()[0].caption, u" Table load fail");
    // The box quotes the language as the header holds it, so the empty one ends in "Lang=]".
    std::u16string expected = u"./zKorea/Chart/tb_ChatBuff.tbl is invalid Game Lang[header.Lang=";
    for (const char* c = lang; *c; ++c) expected += static_cast<char16_t>(*c);
    expected += u"]";
    EXPECT_EQ(boxes_.boxes()[0].text, expected);
  }
  // Checked after the loop without a reset in between, so it covers all four languages at once.
  EXPECT_EQ(QuitRequestCount(), 0);
  EXPECT_FALSE(QuitRequested());
}

TEST_F(TblChartTest, MissingFileShowsPathAndDirectoryAndQuits) {
  // Moves the resource root, which shows that the path in the message follows the configuration.
  test::ScopedResourceConfig china(u"./zChina");
  ChatBuffTbl table;
  EXPECT_EQ(table.Find(1), nullptr);
  // One failure shows two boxes, the path tried and then the working directory, but asks to quit
  // once.
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"LinkFail - ./zChina/Chart/tb_ChatBuff.tbl");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR");
  EXPECT_EQ(boxes_.boxes()[1].caption, u"CurDir");
  EXPECT_EQ(boxes_.boxes()[1].text, std::filesystem::current_path().u16string());
  EXPECT_EQ(QuitRequestCount(), 1);
}

// The file name is all upper case while the table asks for tb_ChatBuff.tbl. On a case-sensitive
// file system a plain open would miss it.
TEST_F(TblChartTest, ChartFolderMatchesCaseInsensitively) {
  ChatBuffColumns().Record().U32(4).U8(1).Text("x").WriteChart("TB_CHATBUFF.TBL");
  ChatBuffTbl table;
  EXPECT_TRUE(table.Load());
  EXPECT_NE(table.Find(4), nullptr);
}

TEST_F(TblChartTest, LoadedTableDoesNotReadAgain) {
  const auto path = ChatBuffColumns().Record().U32(4).U8(1).Text("x").WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  ASSERT_TRUE(table.Load());
  // With the file gone, a second read would fail and show boxes, so success without a box proves
  // that Load kept its records.
  std::filesystem::remove(path);
  EXPECT_TRUE(table.Load());
  EXPECT_NE(table.Find(4), nullptr);
  EXPECT_EQ(boxes_.size(), 0u);
}

// No file exists here, so a read in the constructor or destructor would show the boxes of a
// missing file.
TEST_F(TblChartTest, UnusedTableReadsNoFile) {
  { ChatBuffTbl table; }
  EXPECT_EQ(boxes_.size(), 0u);
  EXPECT_EQ(QuitRequestCount(), 0);
}

// Cuts run from the empty file up to one byte short of the full one, so they fall in the header,
// the column list and both records.
TEST_F(TblChartTest, EveryTruncationIsRefusedWithoutReadingPastTheFile) {
  const std::vector<uint8_t> full = ChatBuffColumns()
                                        .Record()
                                        .U32(1)
                                        .U8(1)
                                        .Text("alpha")
                                        .Record()
                                        .U32(2)
                                        .U8(0)
                                        .Text("beta")
                                        .Bytes();
  // The header up to the language is needed to reach the language check at all.
  for (size_t cut = 0; cut < full.size(); ++cut) {
    boxes_.clear();
    // Without this reset the count would grow with each cut and the check for exactly 1 would fail
    // on the second.
    ResetQuitRequested();
    TblFileBuilder::WriteTo("zKorea/Chart/tb_ChatBuff.tbl",
                            std::vector<uint8_t>(full.begin(), full.begin() + cut));
    ChatBuffTbl table;
    EXPECT_FALSE(table.Load()) << "cut at " << cut;
    // A cut must give one "ERROR" box, so a header that ends within the language counts as a
    // broken file, not as a foreign language.
    ASSERT_EQ(boxes_.size(), 1u) << "cut at " << cut;
    EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR") << "cut at " << cut;
    EXPECT_EQ(QuitRequestCount(), 1) << "cut at " << cut;
    EXPECT_TRUE(table.KeyList().empty()) << "cut at " << cut;
  }
}

// Holds the builder itself, which the loop writes out later, and the whole message expected for
// it.
struct MalformedCase {
  const char* what;
  TblFileBuilder file;
  std::u16string message;
};

TEST_F(TblChartTest, MalformedLayoutsAreRefused) {
  const std::u16string prefix = u"Table Format Error [tb_ChatBuff.tbl] - ";
  std::vector<MalformedCase> cases;
  // Columns are counted from 0 in the messages. The known columns already add up to 4 + 1 + 4 = 9,
  // so a sum that skipped the unknown code would match the struct.
  cases.push_back({"unknown type code",
                   TblFileBuilder().Column(6, "nID").Column(11, "x").Column(2, "y").Column(7, "z"),
                   prefix + u"column 1 has the unknown type 11"});
  // Widths 8 + 1 also make 9, so the size comparison alone would let this file through; the key
  // needs its own check.
  cases.push_back({"key wider than 4 bytes", TblFileBuilder().Column(9, "nID").Column(1, "x"),
                   prefix + u"the key column is 8 bytes wide"});
  // The three usual columns are 0 to 2, which makes the added one number 3. Its 64 bytes are one
  // more than the longest name accepted below.
  cases.push_back({"column name over its buffer", ChatBuffColumns().Column(0, std::string(64, 'n')),
                   prefix + u"column name 3 is 64 bytes long"});
  cases.push_back(
      {"negative record count", ChatBuffColumns().DeclareRecords(-1), prefix + u"record count -1"});
  // 0x7FFFFFFF records of 9 bytes do not fit a 32-bit product, so a check that multiplied in 32
  // bits could wrap and miss this.
  cases.push_back({"more records than the file holds",
                   ChatBuffColumns().DeclareRecords(0x7FFFFFFF).Record().U32(1).U8(1).Text("a"),
                   prefix + u"the file ends before its data"});
  for (auto& c : cases) {
    boxes_.clear();
    ResetQuitRequested();
    c.file.WriteChart("tb_ChatBuff.tbl");
    ChatBuffTbl table;
    EXPECT_FALSE(table.Load()) << c.what;
    ASSERT_EQ(boxes_.size(), 1u) << c.what;
    EXPECT_EQ(boxes_.boxes()[0].text, c.message) << c.what;
    EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR") << c.what;
    EXPECT_EQ(QuitRequestCount(), 1) << c.what;
  }
}

// The upper limit of a column name, one byte under the refused 64. The table names its key "nID",
// yet a first column with another name loads as well.
TEST_F(TblChartTest, ColumnNameOf63BytesIsAccepted) {
  TblFileBuilder()
      .Column(6, std::string(63, 'n'))
      .Column(1, "b")
      .Column(7, "t")
      .Record()
      .U32(1)
      .U8(1)
      .Text("x")
      .WriteChart("tb_ChatBuff.tbl");
  ChatBuffTbl table;
  EXPECT_TRUE(table.Load());
}

// The length passed is 3, without the terminator added by hand. That zero stays in place and ends
// the string that is compared.
TEST(DescrambleTblStringTest, XorsThenReverses) {
  const std::string plain = "nID";
  auto stored = TblFileBuilder::Scramble(plain);
  stored.push_back(0);
  ASSERT_TRUE(DescrambleTblString(stored.data(), 3));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stored.data())), plain);

  // A leading zero, a length of 0 and a null pointer are refused, and the buffers must be left as
  // they were.
  uint8_t zero_first[] = {0, 0x41, 0};
  EXPECT_FALSE(DescrambleTblString(zero_first, 2));
  EXPECT_EQ(zero_first[1], 0x41);
  uint8_t any[] = {0x41, 0};
  EXPECT_FALSE(DescrambleTblString(any, 0));
  EXPECT_EQ(any[0], 0x41);
  EXPECT_FALSE(DescrambleTblString(nullptr, 4));
}

// Width 0 is a valid empty column, while -1 marks an unknown code. The largest unsigned value must
// also answer -1.
TEST(ColumnTypeWidthTest, WidthsOfEveryCode) {
  const std::vector<std::pair<uint32_t, int32_t>> cases = {
      {0, 0}, {1, 1}, {2, 1},  {3, 2},   {4, 2},  {5, 4},   {6, 4},          {7, 4},
      {8, 4}, {9, 8}, {10, 8}, {11, -1}, {12, 4}, {13, -1}, {0xFFFFFFFF, -1}};
  for (auto [code, width] : cases) EXPECT_EQ(ColumnTypeWidth(code), width) << code;
}

}  // namespace
}  // namespace vaelmoor
