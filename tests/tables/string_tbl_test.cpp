/*
 * Checks the lookups of StringTbl and NPCNameTbl against small .tbl files built by each test. The
 * file has to be written before a StringTbl is made, because its constructor does the reading,
 * while NPCNameTbl waits for its first lookup. Missing ids answer with a fallback text instead of
 * null, and the recorded message boxes separate the silent lookups from the one that reports.
 */
#include "tables/string_tbl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"
#include "tables/npc_name_tbl.h"
#include "tables/table_services.h"
#include "tbl_file_builder.h"

namespace vaelmoor {
namespace {

using test::TblFileBuilder;

// The same two syllables appear below as U+D55C U+AE00 in UTF-16 and as C7 D1 B1 DB in code page
// 949.
const std::string kHangul = "\xED\x95\x9C\xEA\xB8\x80";  // two Korean syllables in UTF-8

// Records must supply their cells in this column order: U32, U8, Text, Text. Types 7 and 12 both
// hold text.
TblFileBuilder StringColumns() {
  TblFileBuilder b;
  b.Column(6, "nID").Column(1, "nType").Column(7, "szString").Column(12, "szName");
  return b;
}

class StringTblTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    // Clears what an earlier test left in the tables and the quit flag, and fixes the code page so
    // that the expected narrow bytes do not depend on the machine.
    ResetTablesState();
    SetQuitFlag(false);
    SetServiceCodePage(949);
  }
  // Call this before constructing a StringTbl. The ids are out of order on purpose, -5 is stored
  // as its 32-bit two's complement, and two records share the name "greeting".
  void WriteStrings() {
    std::string long_text;
    for (int i = 0; i < 100; ++i) long_text += kHangul;  // 200 syllables, 400 bytes in CP949
    StringColumns()
        .Record()
        .U32(100)
        .U8(2)
        .Text("Hello")
        .Text("greeting")
        .Record()
        .U32(0)
        .U8(0)
        .Text("zero")
        .Text("Greeting")
        .Record()
        .U32(static_cast<uint32_t>(-5))
        .U8(0xFD)
        .Text("minus five")
        .Text("neg")
        .Record()
        .U32(200)
        .U8(0)
        .Text(kHangul)
        .Text("greeting")
        .Record()
        .U32(300)
        .U8(0)
        .Text(long_text)
        .Text("long")
        .WriteChart("tb_string.tbl");
  }
  RecordedMessageBoxes boxes_;
};

TEST_F(StringTblTest, LoadsInItsConstructorAndFindsTextsById) {
  WriteStrings();
  StringTbl table;
  EXPECT_TRUE(table.IsLoaded());
  EXPECT_EQ(std::u16string(table.GetString(100)), u"Hello");
  EXPECT_EQ(std::u16string(table.GetString(0)), u"zero");
  EXPECT_EQ(std::u16string(table.GetString(-5)), u"minus five");
  EXPECT_EQ(std::u16string(table.GetString(200)), u"\uD55C\uAE00");
  // The same pointer every time: lookups neither copy nor convert.
  EXPECT_EQ(table.GetString(100), table.GetString(100));
  EXPECT_EQ(boxes_.size(), 0u);
}

TEST_F(StringTblTest, MissingIdsGiveNonDataSilently) {
  WriteStrings();
  StringTbl table;
  for (int32_t id : {1, 42, -1, 1150009}) {
    EXPECT_EQ(std::u16string(table.GetString(id)), u"NonData") << id;
    // Id 0 also stores 0 here, so this answer alone does not tell a missing id from a stored zero.
    EXPECT_EQ(table.GetByte(id), 0) << id;
  }
  EXPECT_EQ(boxes_.size(), 0u);
}

// Enough ids that many share a first probe place and probes run past the end of the index:
// every id still finds its own text, and every id between them finds none.
TEST_F(StringTblTest, EveryIdOfALargeTableFindsItsOwnText) {
  TblFileBuilder b = StringColumns();
  std::vector<int32_t> ids;
  // The ids run from -2000000 to 3535381 in steps of 7919, so no id plus one is itself in the
  // table.
  for (int32_t i = 0; i < 700; ++i) ids.push_back(i * 7919 - 2000000);
  ids.push_back(std::numeric_limits<int32_t>::min());
  ids.push_back(std::numeric_limits<int32_t>::max());
  for (size_t i = 0; i < ids.size(); ++i)
    b.Record().U32(static_cast<uint32_t>(ids[i])).U8(0).Text("t" + std::to_string(i)).Text("n");
  b.WriteChart("tb_string.tbl");
  StringTbl table;
  ASSERT_TRUE(table.IsLoaded());
  for (size_t i = 0; i < ids.size(); ++i) {
    // Each text carries its record number, so a probe that stops at the wrong entry shows up as a
    // wrong text.
    const std::u16string expected = u"t" + Utf8ToUtf16(std::to_string(i));
    EXPECT_EQ(std::u16string(table.GetString(ids[i])), expected) << ids[i];
    // Adding one to the largest int32_t would overflow, which is undefined for signed integers.
    if (ids[i] != std::numeric_limits<int32_t>::max()) {
      EXPECT_EQ(std::u16string(table.GetString(ids[i] + 1)), u"NonData") << ids[i] + 1;
    }
  }
}

TEST_F(StringTblTest, TableThatFailsToLoadAnswersNonData) {
  StringTbl table;  // no file: the loader reports it once
  EXPECT_FALSE(table.IsLoaded());
  // One failed load shows two boxes but makes a single quit request.
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"LinkFail - ./zKorea/Chart/tb_string.tbl");
  EXPECT_EQ(QuitRequestCount(), 1);
  EXPECT_TRUE(IsQuitRequested());
  // The failed table can still be asked and gives the fallback.
  EXPECT_EQ(std::u16string(table.GetString(100)), u"NonData");
}

TEST_F(StringTblTest, GetByteIsSignExtended) {
  WriteStrings();
  StringTbl table;
  EXPECT_EQ(table.GetByte(100), 2);
  // The stored 0xFD is 253 unsigned; read as a signed byte it is 253 - 256 = -3.
  EXPECT_EQ(table.GetByte(-5), -3);
}

TEST_F(StringTblTest, GetStringAConvertsToTheServiceCodePage) {
  WriteStrings();
  StringTbl table;
  char buffer[kStringTblNarrowBufferSize];
  const char* result = table.GetStringA(200, buffer);
  // On success the result is the caller's own buffer.
  EXPECT_EQ(result, buffer);
  EXPECT_EQ(std::string(result), "\xC7\xD1\xB1\xDB");
  EXPECT_EQ(std::string(table.GetStringA(100, buffer)), "Hello");
}

TEST_F(StringTblTest, GetStringACutsLongTextsOnAWholeCharacter) {
  WriteStrings();
  StringTbl table;
  // Eight spare bytes filled with 'X' follow the size the function may use, so a write past the
  // limit changes the first of them.
  char buffer[kStringTblNarrowBufferSize + 8];
  std::memset(buffer, 'X', sizeof buffer);
  table.GetStringA(300, buffer);
  // 255 bytes would split a two-byte character; 254 bytes and the terminator remain.
  EXPECT_EQ(std::strlen(buffer), 254u);
  EXPECT_EQ(buffer[kStringTblNarrowBufferSize], 'X');
  std::string expected;
  // 63 repeats of 4 bytes make 252, and one more syllable makes 254.
  for (int i = 0; i < 63; ++i) expected += "\xC7\xD1\xB1\xDB";
  expected += "\xC7\xD1";
  EXPECT_EQ(std::string(buffer), expected);
}

TEST_F(StringTblTest, GetStringAOfMissingIdShowsOneBoxAndLeavesBuffer) {
  WriteStrings();
  StringTbl table;
  char buffer[kStringTblNarrowBufferSize];
  std::strcpy(buffer, "untouched");
  const char* result = table.GetStringA(42, buffer);
  EXPECT_EQ(std::string(result), "NonData");
  // For a missing id the text lies outside the buffer, so callers must use the returned pointer
  // and not read the buffer.
  EXPECT_NE(result, buffer);
  EXPECT_EQ(std::string(buffer), "untouched");
  ASSERT_EQ(boxes_.size(), 1u);
  // Unlike GetString, the narrow lookup reports a missing id.
  EXPECT_EQ(boxes_.boxes()[0].text, u"[tb_string.tbl] Id Not Found[42]");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Table Error");
}

TEST_F(StringTblTest, GetStringByNameTakesFirstExactMatchInKeyOrder) {
  WriteStrings();
  StringTbl table;
  // "greeting" names ids 100 and 200; "Greeting" (id 0) differs only in case.
  EXPECT_EQ(std::u16string(table.GetStringByName(u"greeting")), u"Hello");
  EXPECT_EQ(std::u16string(table.GetStringByName(u"Greeting")), u"zero");
  // Neither another case nor a prefix of a name matches.
  EXPECT_EQ(std::u16string(table.GetStringByName(u"GREETING")), u"NonData");
  EXPECT_EQ(std::u16string(table.GetStringByName(u"greet")), u"NonData");
}

// Takes over the resets, code page and box recorder of the string table tests.
class NpcNameTblTest : public StringTblTest {};

TEST_F(NpcNameTblTest, NamesAndShownFlagsWithTheirFallbacks) {
  TblFileBuilder()
      .Column(6, "nID")
      .Column(7, "szName")
      .Column(1, "bShow")
      .Record()
      .U32(4200001)
      .Text("Guard")
      .U8(1)
      .Record()
      .U32(4200002)
      .Text("Hidden")
      .U8(0)
      .WriteChart("tb_npc.tbl");
  NPCNameTbl table;
  EXPECT_FALSE(table.IsLoaded());  // loads on first use
  EXPECT_EQ(std::u16string(table.GetName(4200001)), u"Guard");
  EXPECT_TRUE(table.IsLoaded());
  // This fallback is spelled with a small d, unlike the "NonData" of StringTbl.
  EXPECT_EQ(std::u16string(table.GetName(1)), u"Nondata");
  EXPECT_TRUE(table.IsNameShown(4200001));
  EXPECT_FALSE(table.IsNameShown(4200002));
  // An unknown id counts as shown although it has no name, so the flag says nothing about whether
  // the row exists.
  EXPECT_TRUE(table.IsNameShown(1));
  // A hidden name is still a name: HasName asks for the row and ignores bShow.
  EXPECT_TRUE(table.HasName(4200002));
  EXPECT_FALSE(table.HasName(1));
  EXPECT_EQ(boxes_.size(), 0u);
}

}  // namespace
}  // namespace vaelmoor
