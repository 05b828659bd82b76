/*
 * Tests the table of emoticon texts kept in tabs, together with its seven hot keys and the
 * per-login file they are saved in. Lookups scan a chat line for a stored text, and Save and Load
 * carry the table through a file under UserData. EmoticonFile builds the same byte layout by hand,
 * so that tests can bend single fields and watch Load refuse the result. A refused load empties
 * the table and writes one log line with the reason.
 */
#include "state/emoticon_cheat_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "net/wire_bytes.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "state/state_state.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class EmoticonCheatTableTest : public test::ScratchDirTest {
 protected:
  EmoticonCheatTableTest() {
    ResetStateState();
    // The file tests write to this relative folder directly, so it has to exist before they run.
    std::filesystem::create_directories("UserData");
  }
  void TearDown() override { ResetStateState(); }
  EmoticonCheatTable table_;
};

TEST_F(EmoticonCheatTableTest, LinesFindTheFirstEntryOfTheLowestTabIgnoringCase) {
  table_.Add(2, EmoticonCheat(6120001, u"wave"));
  table_.Add(1, EmoticonCheat(6110002, u"LOL"));
  table_.Add(5, EmoticonCheat(6110003, u"never"));
  // The tab order decides, not the position in the line: "wave" comes first in the text, but its
  // entry is in tab 2.
  EXPECT_EQ(table_.FindInLine(u"wave at me lol").id, 6110002) << "tab 1 before tab 2";
  EXPECT_EQ(table_.FindInLine(u"a WAVE").id, 6120001);
  EXPECT_EQ(table_.FindInLine(u"never").id, 0) << "tab 5 does not exist";
  EXPECT_EQ(table_.FindInLine(u"").id, 0);
  EXPECT_EQ(table_.FindById(6120001).Text(), u"wave");
  EXPECT_EQ(table_.FindById(42).id, 0);
  EXPECT_EQ(table_.IsTextFree(u"lol"), 0);
  EXPECT_EQ(table_.IsTextFree(u""), 1);
  EXPECT_EQ(table_.IsTextFree(u"smile"), 1);
  // An empty string is contained in every line, so without a special case this entry would answer
  // for any chat text.
  table_.Add(3, EmoticonCheat(6140001, u""));
  EXPECT_EQ(table_.FindInLine(u"anything").id, 0) << "an empty text matches no line";
  table_.ClearList(1);
  EXPECT_EQ(table_.IsTextFree(u"lol"), 1);
  table_.ClearAll();
  EXPECT_EQ(table_.FindById(6120001).id, 0);
}

TEST_F(EmoticonCheatTableTest, AnEmptyTableSavesFortyFourBytesAndATableComesBackAsSaved) {
  ASSERT_EQ(table_.Save(u"heath"), 1);
  auto bytes = ReadFileBytes("UserData/key_heath.emo");
  ASSERT_TRUE(bytes);
  // Seven hot keys of 4 bytes make 28, and four tabs with a 4-byte count each add 16, which gives
  // 44.
  EXPECT_EQ(bytes->size(), 44u);

  table_.hotKeyEmoticon = {1, 2, 3, 4, 5, 6, 7};
  table_.Add(0, EmoticonCheat(6110001, u"hi"));
  table_.Add(0, EmoticonCheat(6110002, u"bye"));
  // Eleven characters is the longest text a load keeps, so this entry shows that the limit itself
  // is not cut.
  table_.Add(3, EmoticonCheat(6140006, u"Elevenchars"));
  ASSERT_EQ(table_.Save(u"heath"), 1);
  EmoticonCheatTable back;
  ASSERT_EQ(back.Load(u"heath"), 1);
  EXPECT_EQ(back.loaded, 1);
  EXPECT_EQ(back.hotKeyEmoticon, table_.hotKeyEmoticon);
  for (int32_t tab = 0; tab < EmoticonCheatTable::kTabs; ++tab) {
    ASSERT_EQ(back.List(tab).size(), table_.List(tab).size()) << tab;
    for (size_t i = 0; i < back.List(tab).size(); ++i) {
      EXPECT_EQ(back.List(tab)[i].id, table_.List(tab)[i].id);
      EXPECT_EQ(back.List(tab)[i].Text(), table_.List(tab)[i].Text());
    }
  }
  // A second load replaces what the first read.
  ASSERT_EQ(back.Load(u"heath"), 1);
  // Two entries, not four: Load clears the lists before it fills them.
  EXPECT_EQ(back.List(0).size(), 2u);
  EXPECT_EQ(back.Load(u"nobody"), 0);
}

// A damaged file: counts are capped by the bytes that are there and long texts are cut.
// The header (seven hot keys), then per tab a count and that many 66-byte entries.
std::vector<uint8_t> EmoticonFile(std::vector<uint32_t> counts) {
  std::vector<uint8_t> b(28, 0);
  PutLe32(b.data(), 6110009);  // hot key 0
  for (const uint32_t count : counts) {
    // The offset is taken before the resize and b.data() is read again after it, since growing the
    // vector may move its buffer.
    const size_t at = b.size();
    b.resize(at + 4 + 66 * static_cast<size_t>(count), 0);
    PutLe32(b.data() + at, count);
    // An entry is a 4-byte id followed by 62 bytes of text, room for 31 UTF-16 units. The text
    // stays zero here, so a test fills in its own.
    for (uint32_t n = 0; n < count; ++n) PutLe32(b.data() + at + 4 + 66 * n, 6110001 + n);
  }
  return b;
}

TEST_F(EmoticonCheatTableTest, ALongTextIsCutToElevenCharacters) {
  std::vector<uint8_t> b = EmoticonFile({1, 0, 0, 0});
  const std::u16string long_text = u"AbcdefghijklmnopqrstuvwxyzABCD";  // 30 characters
  // The first text starts at byte 36: 28 for the hot keys, 4 for the count of tab 0 and 4 for the
  // entry's id. Thirty characters end at byte 96, and the entry's last two bytes stay zero as
  // terminator.
  for (size_t i = 0; i < long_text.size(); ++i) PutLe16(b.data() + 36 + 2 * i, long_text[i]);
  ASSERT_TRUE(WriteFileAtomic("UserData/key_heath.emo", b));
  ASSERT_EQ(table_.Load(u"heath"), 1);
  ASSERT_EQ(table_.List(0).size(), 1u);
  EXPECT_EQ(table_.List(0)[0].Text(), u"Abcdefghijk");
  for (int32_t tab = 1; tab < EmoticonCheatTable::kTabs; ++tab)
    EXPECT_TRUE(table_.List(tab).empty());
}

// A damaged file is refused whole with its reason; what the table held goes and the hot keys
// are back to none, as for a new login.
TEST_F(EmoticonCheatTableTest, ADamagedFileIsRefusedWithItsReasonAndTheTableEmptied) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<uint8_t> promising = EmoticonFile({1, 0, 0, 0});
  // Byte 28 is the count of tab 0, which now claims a million entries while the file still holds
  // one.
  PutLe32(promising.data() + 28, 1000000);
  std::vector<uint8_t> trailing = EmoticonFile({1, 2, 0, 0});
  trailing.push_back(0);
  std::vector<uint8_t> cut = EmoticonFile({1, 2, 0, 0});
  // The file has 242 bytes. Removing 30 takes the two empty counts (8 bytes) and 22 bytes of tab
  // 1's second entry, so that tab has its count of 2 but not all its data.
  cut.resize(cut.size() - 30);
  const Case cases[] = {
      {"shorter than the hot keys", std::vector<uint8_t>(10, 1), "hot keys"},
      {"no count for the last tab", EmoticonFile({1, 0, 0}), "count of tab 3"},
      {"a count beyond the file", promising, "promises 1000000"},
      {"cut inside an entry", cut, "promises 2"},
      {"bytes after the last tab", trailing, "after the last tab"},
      {"longer than any table", std::vector<uint8_t>(kEmoticonFileMaxBytes + 1, 0), "too long"},
  };
  std::vector<std::string> logged;
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A good file is loaded first in every round, so that an empty table afterwards proves the
    // refusal cleared it. Without this the lists would be empty from the round before.
    ASSERT_TRUE(WriteFileAtomic("UserData/key_heath.emo", EmoticonFile({2, 1, 0, 0})));
    ASSERT_EQ(table_.Load(u"heath"), 1);
    ASSERT_EQ(table_.List(0).size(), 2u);
    ASSERT_TRUE(WriteFileAtomic("UserData/key_heath.emo", c.bytes));
    // Dropping earlier lines lets the check below demand exactly one line for the refused load.
    logged.clear();
    EXPECT_EQ(table_.Load(u"heath"), 0);
    for (int32_t tab = 0; tab < EmoticonCheatTable::kTabs; ++tab)
      EXPECT_TRUE(table_.List(tab).empty());
    EXPECT_EQ(table_.hotKeyEmoticon[0], 0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.reason), std::string::npos) << logged[0];
  }
  // The sink refers to the local vector, so it is taken out before that vector is destroyed.
  SetPlatformLogSink(nullptr);
}

TEST_F(EmoticonCheatTableTest, TheFileNameKeepsOnlySafeCharactersOfTheLoginId) {
  struct Case {
    std::u16string id;
    std::string file;
  };
  // Letters, digits, underscore and hyphen stay, while dots, slashes, colons and the non-ASCII
  // letter are dropped. The dot in the result comes from the extension alone.
  for (const Case& c :
       {Case{u"heath", "key_heath.emo"}, Case{u"../../etc/passwd", "key_etcpasswd.emo"},
        Case{u"a/b\\c:d", "key_abcd.emo"}, Case{u"Hé_th-1", "key_H_th-1.emo"}}) {
    const auto path = EmoticonFilePath(c.id);
    ASSERT_TRUE(path) << c.file;
    EXPECT_EQ(*path, std::filesystem::path("UserData") / c.file);
  }
  // When no character is left there is no file name at all, and Save reports 0 instead of writing
  // a nameless file.
  EXPECT_FALSE(EmoticonFilePath(u"../..").has_value());
  EXPECT_FALSE(EmoticonFilePath(u"").has_value());
  EXPECT_EQ(table_.Save(u"/.."), 0);
}

}  // namespace
}  // namespace vaelmoor
