// The sample world's files, read back by the client's own loaders.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/config_files.h"
#include "gamedata/file_cipher.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "gamedata/startup_data.h"
#include "gamedata/word_filter.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "support/scratch_dir.h"
#include "tables/etb_table.h"
#include "tables/j_file.h"
#include "tables/npc_name_tbl.h"
#include "tables/resource_path_tbl.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue_list.h"
#include "tables/table_classes.h"
#include "tables/table_services.h"
#include "world/world_generator.h"

namespace vaelmoor::world {
namespace {

class WorldDataTest : public test::ScratchDirTest {
 protected:
  void Generate(LaunchForm form) {
    std::string error;
    files_ = GenerateWorld(".", form, error);
    ASSERT_TRUE(error.empty()) << error;
    ClearPathCache();
    ResetQuitRequested();
  }
  std::vector<std::filesystem::path> files_;
};

struct TableLoad {
  const char* name;
  bool (*load)();
};

template <typename Table>
bool LoadTable() {
  if constexpr (std::is_default_constructible_v<Table>) {
    Table table;
    return table.Load();
  } else {
    return false;  // FilterTbl: needs its file name, loaded on its own below
  }
}

#define VM_WORLD_LOAD_TABLE(Class, ...) TableLoad{#Class, &LoadTable<Class>},
const TableLoad kTableLoads[] = {VM_TABLE_CATALOGUE(VM_WORLD_LOAD_TABLE, VM_WORLD_LOAD_TABLE)};
#undef VM_WORLD_LOAD_TABLE

// Every table class of the catalogue reads its file: header, column widths adding up to the
// record, names and cells, without a box and without asking the client to quit.
TEST_F(WorldDataTest, EveryCatalogueTableLoadsWithoutComplaint) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  for (const TableLoad& table : kTableLoads) {
    if (std::string(table.name) == "FilterTbl") continue;  // needs its file name, below
    EXPECT_TRUE(table.load()) << table.name;
  }
  for (const char16_t* filter : {u"tb_FilterChat.tbl", u"tb_FilterName.tbl"}) {
    FilterTbl table(filter);
    EXPECT_TRUE(table.Load()) << Utf16ToUtf8(filter);
    EXPECT_EQ(table.RecordCount(), 2);
  }
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
  EXPECT_FALSE(QuitRequested());
}

TEST_F(WorldDataTest, StringTableHoldsEveryWorldText) {
  Generate(LaunchForm::kArea);
  StringTbl strings;
  ASSERT_TRUE(strings.Load());
  for (const WorldText& t : WorldTexts()) {
    EXPECT_EQ(std::u16string(strings.GetString(t.id)), Utf8ToUtf16(t.text)) << t.id;
  }
  EXPECT_EQ(std::u16string(strings.GetString(424242)), u"NonData");
}

// Each interface name is placed by the resource-path table into a file the sprite and motion
// readers take whole: every frame record, image and motion frame in its place.
TEST_F(WorldDataTest, InterfaceSpritesResolveAndRead) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  ResourcePathTbl paths;
  ASSERT_TRUE(paths.Load());
  struct Expected {
    const char* name;
    int32_t frames;
  };
  const Expected kFrames[] = {{"intro.spr", 2},           {"Login.spr", 1},
                              {"Login_start.spr", 4},     {"Login_end.spr", 4},
                              {"Dialog_Message.spr", 1},  {"slider.spr", 3},
                              {"ResourceLoading.spr", 3}, {"Dialog_Tooltip_Piece.spr", 9}};
  for (const std::string& name : InterfaceSpriteNames()) {
    std::u16string path;
    paths.MakeUiPath(path, Utf8ToUtf16(name));
    ASSERT_FALSE(path.empty()) << name;
    jSprite sprite;
    ASSERT_TRUE(sprite.Load(path)) << name;
    EXPECT_GE(sprite.frameCount, 1) << name;
    for (const Expected& e : kFrames) {
      if (name == e.name) {
        EXPECT_EQ(sprite.frameCount, e.frames) << name;
      }
    }
    jMotionSet motion;
    const std::u16string motion_path = path.substr(0, path.size() - 4) + u".mot";
    ASSERT_TRUE(motion.Load(motion_path)) << name;
    ASSERT_EQ(motion.motionCount, 1) << name;
    EXPECT_EQ(MotionTable::GetMotion(&motion, 0)->frameCount, sprite.frameCount) << name;
  }
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
}

// The data start-up checks that the base characters' stored names name their files.
TEST_F(WorldDataTest, BaseCharactersCarryTheirFileNames) {
  Generate(LaunchForm::kArea);
  for (const char* who : {"boy", "girl"}) {
    jSprite sprite;
    ASSERT_TRUE(sprite.Load(std::string("./data/OBJ/") + who + ".spr")) << who;
    EXPECT_NE(sprite.name.view().find(Utf8ToUtf16(std::string(who) + ".spr")),
              std::u16string::npos);
    jMotionSet motion;
    ASSERT_TRUE(motion.Load(std::string("./data/OBJ/") + who + ".mot")) << who;
    EXPECT_EQ(MotionTable::GetMotion(&motion, 0)->frameCount, sprite.frameCount);
  }
}

TEST_F(WorldDataTest, EtbTablesParse) {
  Generate(LaunchForm::kArea);
  int tables = 0;
  for (const auto& file : files_) {
    if (file.extension() != ".etb") continue;
    ++tables;
    CEtbTable table;
    EXPECT_TRUE(table.Load(Utf8ToUtf16(file.string()).c_str())) << file;
    // Only the channel bonus table carries rows (read back below).
    EXPECT_EQ(table.RowCount(), file.filename() == "ChannelExp.etb" ? 1 : 0) << file;
  }
  EXPECT_EQ(tables, 11);
}

// The area form's login kind must equal the version line byte for byte; the launcher form has
// no login kind, so its line is empty and serverinfo.cfg names the server instead.
TEST_F(WorldDataTest, VersionLineAndServerInfoMatchEachLaunchForm) {
  const WorldSettings& settings = GetWorldSettings();
  Generate(LaunchForm::kArea);
  EXPECT_EQ(ReadClientVersionLine(), settings.login_kind);
  EXPECT_FALSE(std::filesystem::exists("serverinfo.cfg"));

  Generate(LaunchForm::kLauncher);
  EXPECT_EQ(ReadClientVersionLine(), "");
  jFile file;
  ASSERT_EQ(file.Open(u"serverinfo.cfg", 0), 1);
  char16_t line[jFile::kLineUnitsW] = {};
  ASSERT_EQ(file.ReadLineW(line), 1);
  EXPECT_EQ(std::u16string(line), Utf8ToUtf16(settings.server_address));
  ASSERT_EQ(file.ReadLineW(line), 1);
  EXPECT_EQ(std::u16string(line), Utf8ToUtf16(std::to_string(settings.server_port)));
  file.Close();
}

// The data start-up runs through on the world's files: the enciphered item and skill files, the
// word lists and the skill counters read back with what the generator put in them.
TEST_F(WorldDataTest, DataStartUpReadsTheWorldsGameData) {
  Generate(LaunchForm::kArea);
  for (const char* enciphered : {"zKorea/table/item.itm", "zKorea/table/M000011.spr"}) {
    std::ifstream in(enciphered, std::ios::binary);
    std::vector<uint8_t> head(8);
    in.read(reinterpret_cast<char*>(head.data()), 8);
    EXPECT_EQ(head, std::vector<uint8_t>(kEncipheredSignature, kEncipheredSignature + 8))
        << enciphered;
  }
  RecordedMessageBoxes boxes;
  GetSkillTable().Clear();
  GetSkillCountTable().pairs.Clear();
  EXPECT_EQ(InitGameData(), 1);
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);

  const auto* blade = GetItemDatabase().FindSection0(8010001);
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(std::u16string(blade->name), u"Moor Blade");
  EXPECT_NE(GetItemDatabase().FindSection0(8010002), nullptr);
  EXPECT_EQ(GetItemDatabase().FindSection0(8010003), nullptr);

  const SkillEntry* step = GetSkillTable().Find(101);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(std::u16string(step->name), u"Mist Step");
  EXPECT_FLOAT_EQ(step->coolDown, 1.5f);
  ASSERT_EQ(step->rows.size(), 1u);
  EXPECT_EQ(std::u16string(step->description), u"A quick step.");
  ASSERT_NE(GetSkillCountTable().Find(101), nullptr);
  EXPECT_EQ(GetSkillCountTable().Find(101)->count, 3);

  const WordFilterEntry* word = GetWordFilter().FindInText(u"over the moor");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->id, 2);
  EXPECT_EQ(GetWordFilter().list(0).size(), 2u);
  EXPECT_FALSE(std::filesystem::exists("FCTemp")) << "a plain copy was left behind";
}

TEST(WorldLaunchLineTest, FormsCarryTheSharedSettings) {
  WorldSettings settings;
  settings.server_port = 23456;
  EXPECT_EQ(BuildLaunchLine(LaunchForm::kArea, settings),
            "KOREA 127.0.0.1 23456 " + settings.login_kind);
  const auto words = ScanWords(BuildLaunchLine(LaunchForm::kLauncher, settings), 20);
  ASSERT_EQ(words.size(), 11u);
  EXPECT_EQ(words[0], "INET");
  EXPECT_EQ(words[2], settings.account_id);
  EXPECT_EQ(words[4], settings.password);
  EXPECT_EQ(words[10], settings.partner_code);
}

}  // namespace
}  // namespace vaelmoor::world
