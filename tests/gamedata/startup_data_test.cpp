#include "gamedata/startup_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "device/cursor_set.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/word_filter.h"
#include "gamedata_test_files.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "support/effect_pack_port_fake.h"
#include "support/scratch_dir.h"
#include "support/startup_steps_port_fake.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

// A sprite file with one empty frame and a motion file without motions, naming themselves.
void WriteCharacter(const std::string& stem) {
  std::vector<uint8_t> sprite(256, 0);
  const std::string name = stem + ".spr";
  std::copy(name.begin(), name.end(), sprite.begin());
  test::PutLe(sprite, 1);
  test::PutLe(sprite, 0);
  test::PutLe(sprite, 0);
  test::PutLe(sprite, 0);
  sprite.push_back(0);
  test::WriteBytes("data/OBJ/" + stem + ".spr", sprite);
  std::vector<uint8_t> motion(256, 0);
  const std::string motionName = stem + ".mot";
  std::copy(motionName.begin(), motionName.end(), motion.begin());
  test::PutLe(motion, 0);
  test::WriteBytes("data/OBJ/" + stem + ".mot", motion);
}

class StartupDataTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetGameDataState();
    // No .tbl file here: the catalogue's tables exist (unloaded, their boxes shown before the
    // test looks), so the data start-up does not create them again.
    CreateGameDataTables();
    const std::string folder = "zKorea/table/";
    test::EtbWriter help(1, 1);
    help.IntColumn(u"A").TextColumn(u"Q");
    help.Save(folder + "helpsay.etb");
    test::EtbWriter say(1, 10);
    say.IntColumn(u"B");
    say.Save(folder + "PetSay.etb");
    test::EtbWriter pet(1, 10);
    pet.IntColumn(u"A");
    pet.Save(folder + "Pet.etb");
    test::ItemFileWriter items;
    items.Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0);
    test::WriteBytes(folder + "item.itm", items.Bytes());
    std::vector<uint8_t> skills;
    test::AddSkillField(skills, u"0");
    test::WriteBytes(folder + "M000011.spr", skills);
    std::vector<uint8_t> words;
    for (int i = 0; i < 4; ++i) test::AddWordField(words, u"0");
    test::WriteBytes(folder + "M000012.spr", words);
    test::WriteBytes(folder + "skillcnt.cnt", skills);
    WriteCharacter("boy");
    WriteCharacter("girl");
  }
  void TearDown() override {
    ReleaseCatalogueTables();
    if (CursorSet != nullptr) CursorSet->ReleaseCursors();
    delete CursorSet;
    CursorSet = nullptr;
    ResetGameDataState();
    ResetMessageQueue();
  }
  test::EffectPackPortFake effects_;
  test::StartupStepsPortFake steps_;
  const std::vector<int32_t>& packs_ = effects_.groups;
};

TEST_F(StartupDataTest, EveryFilePresentLoadsAllPacks) {
  test::WriteBytes("table/EquipSetItem.etb", {1});
  test::WriteBytes("zKorea/table/EquipSetItem.etb", {1});
  EXPECT_EQ(InitGameData(), 1);
  EXPECT_NE(GetItemDatabase().FindSection0(8010001), nullptr);
  EXPECT_EQ(packs_,
            (std::vector<int32_t>{65, 49, 50, 51, 52, 53, 59, 57, 58, 56, 55, 48, 63, 54, 60}));
  EXPECT_FALSE(std::filesystem::exists("table/EquipSetItem.etb"));
  EXPECT_TRUE(std::filesystem::exists("zKorea/table/EquipSetItem.etb"));
}

TEST_F(StartupDataTest, MissingItemFileShowsItsBoxAndStopsStartUp) {
  std::filesystem::remove("zKorea/table/item.itm");
  std::filesystem::remove("zKorea/table/M000012.spr");  // would fail later, never reached
  RecordedMessageBoxes boxes;
  EXPECT_EQ(InitGameData(), -1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"item table read failed.");
  EXPECT_EQ(boxes.boxes()[0].caption, u"Message");
  EXPECT_TRUE(packs_.empty());
}

TEST_F(StartupDataTest, MissingAvatarPackLeavesTheLaterPacksUnloaded) {
  effects_.missing = {u"Avatar_hat"};
  EXPECT_EQ(InitGameData(), 0);
  EXPECT_EQ(packs_, (std::vector<int32_t>{65, 49, 50, 51, 52, 53, 59, 57, 58, 56}));
}

TEST_F(StartupDataTest, FailingRequiredFilesFailStartUp) {
  const char* required[] = {"helpsay.etb", "PetSay.etb",  "Pet.etb",
                            "M000011.spr", "M000012.spr", "skillcnt.cnt"};
  for (const char* name : required) {
    const std::string path = std::string("zKorea/table/") + name;
    const auto bytes = test::ReadBytes(path);
    std::filesystem::remove(path);
    ClearPathCache();
    EXPECT_EQ(InitGameData(), -1) << name;
    test::WriteBytes(path, bytes);
  }
  std::filesystem::remove("data/OBJ/girl.mot");
  EXPECT_EQ(InitGameData(), -1);
  WriteCharacter("girl");
  test::WriteBytes("data/OBJ/boy.spr", std::vector<uint8_t>(300, 0));  // names no file
  EXPECT_EQ(InitGameData(), -1);
}

TEST_F(StartupDataTest, PumpPointsLetQueuedMessagesThroughOnce) {
  int handled = 0;
  SetWindowProcedure([&](uint32_t, uint64_t, int64_t) -> int64_t {
    ++handled;
    return 0;
  });
  PostWindowMessage(0x0400 + 77);
  EXPECT_EQ(InitGameData(), 1);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(PendingWindowMessages(), 0u);
}

// The steps later subsystems own run in start-up's order around the data files; the cursor
// set exists afterwards. A second run keeps the one cursor set.
TEST_F(StartupDataTest, LaterSubsystemsStepsRunInOrder) {
  EXPECT_EQ(InitGameData(), 1);
  EXPECT_EQ(effects_.resource_creations, 1);
  EXPECT_EQ(steps_.steps,
            (std::vector<std::string>{"feature texts", "pocket and theme tables", "preview players",
                                      "ui sprites", "learn skill table"}));
  EXPECT_EQ(steps_.feature_text_folder, u"./zKorea/table");
  ASSERT_NE(CursorSet, nullptr);
  CCursorSet* const cursors = CursorSet;
  EXPECT_EQ(InitGameData(), 1);
  EXPECT_EQ(CursorSet, cursors);
}

// Without an effect-resource owner a pack loads when both its files open.
TEST_F(StartupDataTest, WithoutTheEffectOwnerAPackNeedsBothFiles) {
  SetEffectPackPort(nullptr);
  EXPECT_EQ(InitGameData(), 0);  // no Avatar_skin files
  test::WriteBytes("data/Avatar/Avatar_skin.csp", {1});
  EXPECT_EQ(InitGameData(), 0);
  test::WriteBytes("data/Avatar/Avatar_skin.cmo", {1});
  ClearPathCache();
  EXPECT_EQ(NullEffectPackPort().LoadSpritePack(65, u"./data/Avatar/Avatar_skin.csp",
                                                u"./data/Avatar/Avatar_skin.cmo", false),
            true);
  SetEffectPackPort(&effects_);
}

// LoadNewTables turns WeaponAccTbl into the weapon-accessory list and deletes the table; a
// table that failed to load gives an empty list.
TEST_F(StartupDataTest, NewTablesLeaveNoWeaponAccessoryTable) {
  EXPECT_TRUE(LoadNewTables());
  EXPECT_EQ(g_pWeaponAccTbl, nullptr);
  EXPECT_TRUE(WeaponAccList().empty());
  EXPECT_TRUE(TakeWeaponAccRecords().empty());
}

}  // namespace
}  // namespace vaelmoor
