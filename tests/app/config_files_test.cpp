/*
 * Writes small config, table and version files under relative paths, loads them through the real
 * loaders and compares the globals that result. The service area decides folders and font sizes,
 * so a test selects it first, then writes its files, then calls LoadClientConfig. That state is
 * shared by the whole process, so the fixture starts each test in area 0 and releases the config
 * after it. The version tests need no config and read one line straight from the data folder.
 */
#include "app/config_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "gamedata/gamedata_state.h"
#include "platform/paths.h"
#include "support/scratch_dir.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the path cache is cleared. Clearing it keeps an earlier lookup from hiding the new
  // file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  ClearPathCache();
}

// A string table in the chart folder of `area_folder` with the given (id, text) records.
void WriteStringTable(const std::string& area_folder,
                      const std::vector<std::pair<int32_t, std::string>>& texts) {
  test::TblFileBuilder builder;
  // The cells of a record are added in column order: U32, U8, then two texts. A change to the
  // columns needs the same change in the loop below.
  builder.Column(5, "nID").Column(1, "kind").Column(7, "szText").Column(7, "szName");
  for (const auto& [id, text] : texts)
    builder.Record().U32(static_cast<uint32_t>(id)).U8(0).Text(text).Text("n");
  test::TblFileBuilder::WriteTo(std::filesystem::path(area_folder) / "Chart" / "tb_string.tbl",
                                builder.Bytes());
}

// A filter table in the chart folder of `area_folder`: one record per word, ids from 1.
void WriteFilterTable(const std::string& area_folder, const std::string& file_name,
                      const std::vector<std::string>& words) {
  test::TblFileBuilder builder;
  builder.Column(5, "nID").Column(7, "szWord");
  // Ids rise with the position in the vector, so key order in the loaded list equals the order the
  // test passed.
  uint32_t id = 1;
  for (const std::string& word : words) builder.Record().U32(id++).Text(word);
  test::TblFileBuilder::WriteTo(std::filesystem::path(area_folder) / "Chart" / file_name,
                                builder.Bytes());
}

class ConfigFilesTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetQuitRequested();
    SelectConfigArea(0);
  }
  void TearDown() override {
    // Also runs after a test that has already released the config, so a second release must do no
    // harm.
    ReleaseClientConfig();
    ResetGameDataState();
  }
  // Sets the area together with its font files, because the tests expect both to match: slots
  // start at 10 in area 0 and at 20 in area 3.
  void SelectConfigArea(int area) {
    ServiceArea = area;
    SelectAreaFontFiles(area);
  }
};

TEST_F(ConfigFilesTest, ResourceFoldersFollowTheServiceArea) {
  struct Case {
    int area;
    std::u16string folder;
  };
  const Case cases[] = {{0, u"zKorea"},    {1, u"zZxq"},    {2, u"zChina"},
                        {3, u"zThailand"}, {4, u"zTaiwan"}, {5, u"zVietnam"}};
  // No Resource.cfg is written, so the folders come from the area alone: area 2 gives "./zChina"
  // and from it "./zChina/Chart".
  for (const Case& c : cases) {
    SelectConfigArea(c.area);
    LoadClientConfig();
    ASSERT_NE(ResourceConfig, nullptr);
    const std::u16string root = u"./" + c.folder;
    EXPECT_EQ(ResourceConfig->file_name, u"./Config/Resource.cfg");
    EXPECT_EQ(ResourceFolderText(ResourceConfig->chart_folder), root + u"/Chart");
    EXPECT_EQ(ResourceFolderText(ResourceConfig->table_folder), root + u"/table");
    EXPECT_EQ(ResourceFolderText(ResourceConfig->script_folder), root + u"/Script");
    EXPECT_EQ(ResourceFolderText(ResourceConfig->ui_folder), root + u"/Ui/Main");
    EXPECT_EQ(ResourceFolderText(ResourceConfig->ui_image_folder), root + u"/Image/Ui/Main");
    // The table loaders read from the same folders.
    EXPECT_EQ(TablesChartFolder(), root + u"/Chart");
    EXPECT_EQ(TablesUiFolder(), root + u"/Ui/Main");
    EXPECT_EQ(TablesUiImageFolder(), root + u"/Image/Ui/Main");
    // Releasing in each pass makes the next load start from nothing with the new area.
    ReleaseClientConfig();
  }
}

TEST_F(ConfigFilesTest, StringTableLoadsFromTheAreaChartFolder) {
  SelectConfigArea(2);
  WriteStringTable("zChina", {{100, "china text"}});
  LoadClientConfig();
  ASSERT_NE(g_pStringTbl, nullptr);
  EXPECT_EQ(std::u16string(g_pStringTbl->GetString(100)), u"china text");
  // An id without a record gives the placeholder text instead of a null pointer.
  EXPECT_EQ(std::u16string(g_pStringTbl->GetString(101)), u"NonData");
}

TEST_F(ConfigFilesTest, TenFontSizesSetTheSlotsInOrder) {
  SelectConfigArea(3);
  WriteFile("Config/Font.cfg", "[TAILAND]\r\nFONTSIZE=11 12 13 14 15 16 17 18 19 20\r\n");
  LoadClientConfig();
  ASSERT_NE(FontConfig, nullptr);
  EXPECT_EQ(FontConfig->file_name, u"./Config/Font.cfg");
  // The ten sizes all differ, so a shifted or swapped slot shows up: slot 0 is 11 and slot 9 is
  // 20.
  for (int slot = 0; slot < kFontSlotCount; ++slot) EXPECT_EQ(FontSizes[slot], 11 + slot);
}

TEST_F(ConfigFilesTest, MissingFontConfigSetsSlotZeroToZeroAndKeepsTheRest) {
  SelectConfigArea(3);
  LoadClientConfig();
  // A missing file acts like a list holding the single size 0: it overwrites slot 0 and leaves the
  // others at the 20 of area 3.
  EXPECT_EQ(FontSizes[0], 0);
  for (int slot = 1; slot < kFontSlotCount; ++slot) EXPECT_EQ(FontSizes[slot], 20);
}

TEST_F(ConfigFilesTest, ShortFontSizeListKeepsTheAreaSizesOfTheOtherSlots) {
  // This runs in area 0, yet the same section is read as in area 3, so the section name does not
  // follow the area.
  WriteFile("config/font.cfg", "[tailand]\nfontsize = 9 8\n");  // names in another case
  LoadClientConfig();
  EXPECT_EQ(FontSizes[0], 9);
  EXPECT_EQ(FontSizes[1], 8);
  // Two numbers fill slots 0 and 1 only; the later slots keep the 10 of area 0.
  EXPECT_EQ(FontSizes[2], 10);
  EXPECT_EQ(FontSizes[9], 10);
}

TEST(ParseFontSizeListTest, ReadsNumbersUntilTheFirstThatIsNot) {
  struct Case {
    std::string text;
    std::vector<int32_t> sizes;
  };
  // Spaces and tabs separate the numbers, and at most ten are kept. Reading stops for good at the
  // first character that cannot belong to a number: "5 x 6" never reaches the 6, while "12px 13"
  // still keeps the 12 read before the letter. A value too large for int32_t becomes its maximum
  // instead of wrapping.
  const Case cases[] = {
      {"0", {0}},
      {"  7\t8  9 ", {7, 8, 9}},
      {"1 2 3 4 5 6 7 8 9 10 11 12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"5 x 6", {5}},
      {"12px 13", {12}},
      {"-3 +4", {-3, 4}},
      {"", {}},
      {"abc", {}},
      {"99999999999", {2147483647}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFontSizeList(c.text), c.sizes) << c.text;
}

TEST_F(ConfigFilesTest, FilterTablesFillTheWordListsInKeyOrder) {
  WriteFilterTable("zKorea", "tb_FilterChat.tbl", {"bad", "\xEA\xB0\x80\xEB\x82\x98", "worse"});
  WriteFilterTable("zKorea", "tb_FilterName.tbl", {"admin"});

  LoadClientConfig();

  // The table holds UTF-8, but the lists hold code page 949: the six bytes of the second word
  // become four, two for each syllable.
  const std::vector<std::string> chat = {"bad", "\xB0\xA1\xB3\xAA", "worse"};
  EXPECT_EQ(FilterWords(FilterWordList::kChat), chat);
  EXPECT_EQ(FilterWords(FilterWordList::kName), (std::vector<std::string>{"admin"}));
  // The word filter received each list.
  EXPECT_EQ(GetGameDataState().chat_words, chat);
  EXPECT_EQ(GetGameDataState().name_words, (std::vector<std::string>{"admin"}));
}

TEST_F(ConfigFilesTest, LongFilterWordsAndListsAreCutToTheFilterArrays) {
  // 40 Hangul syllables: 80 bytes in 949, cut to 31 whole characters (62 bytes).
  std::string hangul;
  for (int i = 0; i < 40; ++i) hangul += "\xEA\xB0\x80";
  WriteFilterTable("zKorea", "tb_FilterChat.tbl", {hangul, std::string(70, 'a')});
  WriteFilterTable("zKorea", "tb_FilterName.tbl",
                   std::vector<std::string>(kFilterWordCount + 5, "w"));

  LoadClientConfig();

  const auto& chat = FilterWords(FilterWordList::kChat);
  ASSERT_EQ(chat.size(), 2u);
  // A word holds at most 63 bytes. After 31 syllables, 62 are used and the next would need two
  // more, so it is dropped whole rather than split. The single-byte word below fills all 63.
  EXPECT_EQ(chat[0].size(), 62u);
  EXPECT_EQ(chat[1], std::string(63, 'a'));
  // Of the words in the table, the five beyond the limit are dropped.
  EXPECT_EQ(FilterWords(FilterWordList::kName).size(), kFilterWordCount);
}

TEST_F(ConfigFilesTest, ReleaseDeletesEverythingOnceAndTablesFallBack) {
  SelectConfigArea(2);
  LoadClientConfig();
  // The two further text tables exist from the configuration step on.
  EXPECT_NE(g_pChatBuffTbl, nullptr);
  EXPECT_NE(g_pYangYakTextTbl, nullptr);

  ReleaseClientConfig();
  // The second call finds everything already gone and must not delete it again.
  ReleaseClientConfig();

  EXPECT_EQ(g_pChatBuffTbl, nullptr);
  EXPECT_EQ(g_pYangYakTextTbl, nullptr);
  EXPECT_EQ(ResourceConfig, nullptr);
  EXPECT_EQ(FontConfig, nullptr);
  EXPECT_EQ(g_pStringTbl, nullptr);
  // ServiceArea is still 2 here, so this default does not depend on the area.
  EXPECT_EQ(TablesChartFolder(), u"./zKorea/Chart");  // the loaders' own default again
}

class ClientVersionTest : public test::ScratchDirTest {};

TEST_F(ClientVersionTest, FirstLineKeepsItsLineEnd) {
  WriteFile("DATA/common.dat", "2026061001\r\nsecond line\r\n");
  // The line end stays in the result, so a user of the text has to drop it; CrashDumpName does.
  EXPECT_EQ(ReadClientVersionLine(), "2026061001\r\n");
}

TEST_F(ClientVersionTest, LineWithoutEndGivesAtMost255Bytes) {
  WriteFile("DATA/common.dat", std::string(300, 'v'));
  EXPECT_EQ(ReadClientVersionLine(), std::string(255, 'v'));
  // Truncates the longer file from before; a short last line without a line end comes back whole.
  WriteFile("DATA/common.dat", "abc");
  EXPECT_EQ(ReadClientVersionLine(), "abc");
}

TEST_F(ClientVersionTest, MissingFileGivesEmptyText) {
  EXPECT_EQ(ReadClientVersionLine(), "");
}

TEST_F(ClientVersionTest, FileNameCaseDoesNotMatter) {
  WriteFile("data/COMMON.DAT", "GGLOGIN");
  EXPECT_EQ(ReadClientVersionLine(), "GGLOGIN");
}

TEST_F(ClientVersionTest, ReportFieldHoldsTheLineInUtf16) {
  // Set before the read, because the bytes B0 A1 form the one character U+AC00 only in this code
  // page.
  ClientCodePage = 949;
  WriteFile("DATA/common.dat", "v\xB0\xA1\n");
  std::array<char16_t, kReportVersionUnits> field{};
  EXPECT_TRUE(ReadClientVersion(field));
  // The field is read up to its first zero unit, so the text must end inside the array. The line
  // feed is kept here too.
  EXPECT_EQ(std::u16string(field.data()), u"v\uAC00\n");
}

}  // namespace
}  // namespace vaelmoor
