#include "state/emoticon_cheat_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "net/wire_bytes.h"
#include "platform/file_io.h"
#include "state/state_state.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class EmoticonCheatTableTest : public test::ScratchDirTest {
 protected:
  EmoticonCheatTableTest() {
    ResetStateState();
    std::filesystem::create_directories("UserData");
  }
  void TearDown() override { ResetStateState(); }
  EmoticonCheatTable table_;
};

TEST_F(EmoticonCheatTableTest, LinesFindTheFirstEntryOfTheLowestTabIgnoringCase) {
  table_.Add(2, EmoticonCheat(6120001, u"wave"));
  table_.Add(1, EmoticonCheat(6110002, u"LOL"));
  table_.Add(5, EmoticonCheat(6110003, u"never"));
  EXPECT_EQ(table_.FindInLine(u"wave at me lol").id, 6110002) << "tab 1 before tab 2";
  EXPECT_EQ(table_.FindInLine(u"a WAVE").id, 6120001);
  EXPECT_EQ(table_.FindInLine(u"never").id, 0) << "tab 5 does not exist";
  EXPECT_EQ(table_.FindInLine(u"").id, 0);
  EXPECT_EQ(table_.FindById(6120001).Text(), u"wave");
  EXPECT_EQ(table_.FindById(42).id, 0);
  EXPECT_EQ(table_.IsTextFree(u"lol"), 0);
  EXPECT_EQ(table_.IsTextFree(u""), 1);
  EXPECT_EQ(table_.IsTextFree(u"smile"), 1);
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
  EXPECT_EQ(bytes->size(), 44u);

  table_.hotKeyEmoticon = {1, 2, 3, 4, 5, 6, 7};
  table_.Add(0, EmoticonCheat(6110001, u"hi"));
  table_.Add(0, EmoticonCheat(6110002, u"bye"));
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
  EXPECT_EQ(back.List(0).size(), 2u);
  EXPECT_EQ(back.Load(u"nobody"), 0);
}

// A damaged file: counts are capped by the bytes that are there and long texts are cut.
TEST_F(EmoticonCheatTableTest, ACountBeyondTheFileAndALongTextAreBounded) {
  std::vector<uint8_t> b(28 + 4 + 66, 0);
  PutLe32(b.data() + 28, 1000000);  // tab 0 promises far more than one entry
  PutLe32(b.data() + 32, 6110001);
  const std::u16string long_text = u"AbcdefghijklmnopqrstuvwxyzABCD";  // 30 characters
  for (size_t i = 0; i < long_text.size(); ++i) PutLe16(b.data() + 36 + 2 * i, long_text[i]);
  ASSERT_TRUE(WriteFileAtomic("UserData/key_heath.emo", b));
  ASSERT_EQ(table_.Load(u"heath"), 1);
  ASSERT_EQ(table_.List(0).size(), 1u);
  EXPECT_EQ(table_.List(0)[0].Text(), u"Abcdefghijk");
  for (int32_t tab = 1; tab < EmoticonCheatTable::kTabs; ++tab)
    EXPECT_TRUE(table_.List(tab).empty());
  // Shorter than the seven hot keys: nothing is read.
  ASSERT_TRUE(WriteFileAtomic("UserData/key_short.emo", std::vector<uint8_t>(10, 1)));
  EmoticonCheatTable other;
  EXPECT_EQ(other.Load(u"short"), 0);
  EXPECT_EQ(other.loaded, 0);
}

TEST_F(EmoticonCheatTableTest, TheFileNameKeepsOnlySafeCharactersOfTheLoginId) {
  struct Case {
    std::u16string id;
    std::string file;
  };
  for (const Case& c :
       {Case{u"heath", "key_heath.emo"}, Case{u"../../etc/passwd", "key_etcpasswd.emo"},
        Case{u"a/b\\c:d", "key_abcd.emo"}, Case{u"Hé_th-1", "key_H_th-1.emo"}}) {
    const auto path = EmoticonFilePath(c.id);
    ASSERT_TRUE(path) << c.file;
    EXPECT_EQ(*path, std::filesystem::path("UserData") / c.file);
  }
  EXPECT_FALSE(EmoticonFilePath(u"../..").has_value());
  EXPECT_FALSE(EmoticonFilePath(u"").has_value());
  EXPECT_EQ(table_.Save(u"/.."), 0);
}

}  // namespace
}  // namespace vaelmoor
