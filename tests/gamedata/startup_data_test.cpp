#include "gamedata/startup_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/client_log.h"
#include "device/cursor_set.h"
#include "gamedata/convenient_functions.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/word_filter.h"
#include "gamedata_test_files.h"
#include "platform/cursor_test_files.h"
#include "platform/log_sink.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "resources/effect_resources.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "support/client_log_lines.h"
#include "support/pack_file_builder.h"
#include "support/scratch_dir.h"
#include "support/startup_steps_port_fake.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

// A sprite file with one empty frame and a motion file without motions, naming themselves.
void WriteSpriteAndMotion(const std::string& folder, const std::string& stem) {
  std::vector<uint8_t> sprite(256, 0);
  const std::string name = stem + ".spr";
  std::copy(name.begin(), name.end(), sprite.begin());
  test::PutLe(sprite, 1);
  test::PutLe(sprite, 0);
  test::PutLe(sprite, 0);
  test::PutLe(sprite, 0);
  sprite.push_back(0);
  test::WriteBytes(folder + stem + ".spr", sprite);
  std::vector<uint8_t> motion(256, 0);
  const std::string motionName = stem + ".mot";
  std::copy(motionName.begin(), motionName.end(), motion.begin());
  test::PutLe(motion, 0);
  test::WriteBytes(folder + stem + ".mot", motion);
}

void WriteCharacter(const std::string& stem) {
  WriteSpriteAndMotion("data/OBJ/", stem);
}

// The data start-up's avatar packs, in their load order.
const std::pair<const char*, int32_t> kAvatarPacks[] = {
    {"Avatar_skin", 65},      {"Avatar_dress", 49},     {"Avatar_dress1", 50},
    {"Avatar_dress_2", 51},   {"Avatar_dress_2_2", 52}, {"Avatar_dress_2_3", 53},
    {"Avatar_eye", 59},       {"Avatar_face", 57},      {"Avatar_face_2", 58},
    {"Avatar_hat", 56},       {"Avatar_hair", 55},      {"Avatar_weapon", 48},
    {"Avatar_weaponAcc", 63}, {"Avatar_mantle", 54},    {"Avatar_hairaccessory", 60}};

// Each avatar pack holds one lazily read record tagged with its group's number; the mantle's
// motion pack has the pack layout.
void WriteAvatarPacks() {
  for (const auto& [name, group] : kAvatarPacks) {
    const std::string stem = std::string("data/Avatar/") + name;
    const uint32_t id = static_cast<uint32_t>(group);
    test::WriteBytes(stem + ".csp",
                     test::SpritePackBytes({{0, 0, {id}, test::PlainSpriteRecord(name, 1)}}));
    test::WriteBytes(
        stem + ".cmo",
        test::MotionPackBytes({{0, 0, {id}, test::PlainMotionRecord(name, 1, group == 54, 7)}}));
  }
}

// The groups whose one record the start-up read, in group order.
std::vector<int32_t> LoadedAvatarGroups() {
  std::vector<int32_t> groups;
  if (g_pEffectResources == nullptr) return groups;
  for (int16_t g = 0; g < CEffectResources::kGroupCount; ++g) {
    if (!g_pEffectResources->GetGroup(g)->spriteEntries.empty()) groups.push_back(g);
  }
  return groups;
}

std::vector<int32_t> Sorted(std::vector<int32_t> groups) {
  std::sort(groups.begin(), groups.end());
  return groups;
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
    WriteAvatarPacks();
  }
  void TearDown() override {
    ReleaseCatalogueTables();
    if (CursorSet != nullptr) CursorSet->ReleaseCursors();
    delete CursorSet;
    CursorSet = nullptr;
    ResetGameDataState();
    ResetMessageQueue();
    ReleaseEffectResources();
  }
  test::StartupStepsPortFake steps_;
};

TEST_F(StartupDataTest, EveryFilePresentLoadsAllPacks) {
  test::WriteBytes("table/EquipSetItem.etb", {1});
  test::WriteBytes("zKorea/table/EquipSetItem.etb", {1});
  EXPECT_EQ(InitGameData(), 1);
  EXPECT_NE(GetItemDatabase().FindSection0(8010001), nullptr);
  std::vector<int32_t> all;
  for (const auto& pack : kAvatarPacks) all.push_back(pack.second);
  EXPECT_EQ(LoadedAvatarGroups(), Sorted(all));
  // Lazily read: the ids are known, the sprites stay in the files.
  EffectGroup& skin = *g_pEffectResources->GetGroup(65);
  EXPECT_EQ(skin.spriteEntries[0]->ids, std::vector<uint32_t>{65});
  EXPECT_FALSE(skin.spriteEntries[0]->HasFrames());
  ASSERT_EQ(skin.motionEntries.size(), 1u);
  // The mantle's motions were read in the pack layout, with its trailing value.
  ASSERT_EQ(g_pEffectResources->GetGroup(54)->motionEntries.size(), 1u);
  EXPECT_EQ(g_pEffectResources->GetGroup(54)->motionEntries[0]->motions.packValue, 7u);
  EXPECT_FALSE(std::filesystem::exists("table/EquipSetItem.etb"));
  EXPECT_TRUE(std::filesystem::exists("zKorea/table/EquipSetItem.etb"));
}

TEST_F(StartupDataTest, MissingItemFileShowsItsBoxAndStopsStartUp) {
  std::filesystem::remove("zKorea/table/item.itm");
  std::filesystem::remove("zKorea/table/M000012.spr");  // would fail later, never reached
  RecordedMessageBoxes boxes;
  EXPECT_EQ(InitGameData(), -1);
  // The last box is the item file's (the interface sprites before it have no folder here).
  ASSERT_FALSE(boxes.boxes().empty());
  EXPECT_EQ(boxes.boxes().back().text, u"item table read failed.");
  EXPECT_EQ(boxes.boxes().back().caption, u"Message");
  EXPECT_TRUE(LoadedAvatarGroups().empty());
}

TEST_F(StartupDataTest, MissingOrDamagedAvatarPackLeavesTheLaterPacksUnloaded) {
  std::filesystem::remove("data/Avatar/Avatar_hat.cmo");
  EXPECT_EQ(InitGameData(), 0);
  EXPECT_EQ(LoadedAvatarGroups(), Sorted({65, 49, 50, 51, 52, 53, 59, 57, 58}));
  ReleaseEffectResources();
  ClearPathCache();
  WriteAvatarPacks();
  // A pack whose record count promises more than the file holds is refused.
  test::WriteBytes("data/Avatar/Avatar_eye.csp", {0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0});
  EXPECT_EQ(InitGameData(), 0);
  EXPECT_EQ(LoadedAvatarGroups(), Sorted({65, 49, 50, 51, 52, 53}));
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
  CEffectResources* const groups = g_pEffectResources;
  ASSERT_NE(groups, nullptr);
  EXPECT_EQ(groups->GroupCount(), 83);
  EXPECT_EQ(steps_.steps,
            (std::vector<std::string>{"feature texts", "pocket item table", "preview players"}));
  EXPECT_EQ(steps_.feature_text_folder, u"./zKorea/table");
  ASSERT_NE(CursorSet, nullptr);
  CCursorSet* const cursors = CursorSet;
  EXPECT_EQ(InitGameData(), 1);
  EXPECT_EQ(CursorSet, cursors);
  EXPECT_EQ(g_pEffectResources, groups) << "the effect groups are made once";
}

// With both cursor files the cursor object's owner is asked to create it; without either file,
// or when no object came of it, the system cursor shows.
TEST_F(StartupDataTest, TheSpriteCursorNeedsBothFilesOrTheSystemCursorShows) {
  CursorShown = false;
  LoadCursorObject();
  EXPECT_TRUE(steps_.steps.empty()) << "no cursor files: nothing to create the object on";
  EXPECT_EQ(CursorSprite, nullptr);
  EXPECT_EQ(CursorMotionSet, nullptr);
  EXPECT_TRUE(CursorShown);

  WriteSpriteAndMotion("Image/Cursor/", "cursor");
  CursorShown = false;
  steps_.creates_cursor = true;
  LoadCursorObject();
  EXPECT_EQ(steps_.steps, (std::vector<std::string>{"cursor object"}));
  EXPECT_NE(CursorSprite, nullptr);
  EXPECT_NE(CursorMotionSet, nullptr);
  EXPECT_FALSE(CursorShown) << "the sprite cursor replaces the system one";

  steps_.creates_cursor = false;
  LoadCursorObject();
  EXPECT_TRUE(CursorShown);

  std::filesystem::remove("Image/Cursor/cursor.mot");
  steps_.steps.clear();
  CursorShown = false;
  LoadCursorObject();
  EXPECT_TRUE(steps_.steps.empty());
  EXPECT_EQ(CursorMotionSet, nullptr) << "a motion set that failed to load is dropped";
  EXPECT_TRUE(CursorShown);
}

// The theme table's values land sign-extended by theme number and the table is freed; the
// learn-skill table loads in its own step.
TEST_F(StartupDataTest, ThemeValuesAreSignExtendedAndTheTableIsFreed) {
  ReleaseCatalogueTables();
  test::TblFileBuilder theme;
  theme.Column(3, "nID").Column(1, "value");
  for (const auto& [number, value] :
       {std::pair<uint16_t, uint8_t>{1, 5}, {110, 0xFE}, {65535, 0x80}}) {
    theme.Record().U16(number).U8(value);
  }
  test::WriteBytes("zKorea/Chart/tb_theme.tbl", theme.Bytes());
  CreateGameDataTables();
  EXPECT_EQ(g_pThemeTbl, nullptr) << "the theme table is the data start-up's own step";
  EXPECT_EQ(InitGameData(), 1);
  EXPECT_EQ(g_pThemeTbl, nullptr) << "the theme table outlived its values";
  ASSERT_EQ(ThemeValues().size(), kThemeNumberCount);
  EXPECT_EQ(ThemeValue(1), 5);
  EXPECT_EQ(ThemeValue(110), -2);
  EXPECT_EQ(ThemeValue(65535), -128);
  EXPECT_EQ(ThemeValue(2), 0);
  EXPECT_EQ(ThemeValue(-1), 0);
  EXPECT_TRUE(g_pLearnSkillTbl);
}

// The convenient-function table's records land in the slot their byte 10 names; a record that
// is not shown, is marked 255 in byte 9, names a negative slot or one beyond the 20 slots is not
// copied, and a later record of a slot overwrites an earlier one.
TEST_F(StartupDataTest, ConvenientFunctionRecordsFillTheSlotsTheyName) {
  ReleaseCatalogueTables();
  test::TblFileBuilder table;
  table.Column(5, "nID").Column(6, "value");
  for (int i = 0; i < 8; ++i) table.Column(1, "b" + std::to_string(8 + i));
  table.Column(7, "szText16").Column(7, "szText20");
  struct Row {
    uint32_t key;
    uint32_t control;
    uint8_t shown;
    uint8_t byte9;
    uint8_t slot;
    uint8_t frame;
  };
  const Row rows[] = {
      {1, 11062, 1, 0, 3, 7},     // slot 3
      {2, 11063, 0, 0, 4, 8},     // not shown
      {3, 11064, 1, 255, 5, 9},   // byte 9 is 255
      {4, 11065, 1, 0, 0xFF, 1},  // slot -1
      {5, 11066, 1, 0, 20, 2},    // beyond the slots
      {6, 11067, 1, 0, 0, 4},     // slot 0
      {7, 11068, 1, 0, 3, 5},     // slot 3 again: overwrites key 1
  };
  for (const Row& r : rows) {
    table.Record().U32(r.key).U32(r.control).U8(r.shown).U8(r.byte9).U8(r.slot).U8(r.frame);
    for (int i = 0; i < 4; ++i) table.U8(0);
    table.Text("entry").Text("");
  }
  test::WriteBytes("zKorea/Chart/tb_ConvenientFunction.tbl", table.Bytes());
  CreateGameDataTables();
  ASSERT_EQ(InitGameData(), 1);
  std::vector<uint32_t> controls;
  for (const ConvenientFunctionRecord& slot : ConvenientFunctionSlots)
    controls.push_back(slot.ControlId());
  std::vector<uint32_t> expected(kConvenientFunctionSlotCount, 0);
  expected[0] = 11067;
  expected[3] = 11068;
  EXPECT_EQ(controls, expected);
  EXPECT_EQ(ConvenientFunctionSlots[3].BaseFrame(), 5);
  EXPECT_TRUE(ConvenientFunctionSlots[0].Active());
  EXPECT_NE(g_pConvenientFunctionTbl, nullptr) << "the table object stays";
}

// The pocket-info, theme and learn-skill tables are made in their own steps: the pocket items
// are built from an existing pocket-info table, and a start-up that fails at the help texts
// never makes the learn-skill table.
TEST_F(StartupDataTest, PocketThemeAndLearnSkillTablesComeInTheirOwnSteps) {
  ReleaseCatalogueTables();
  CreateGameDataTables();
  ASSERT_FALSE(g_pPocketInfoTbl || g_pThemeTbl || g_pLearnSkillTbl);
  const std::string help = "zKorea/table/helpsay.etb";
  const auto bytes = test::ReadBytes(help);
  std::filesystem::remove(help);
  ClearPathCache();
  EXPECT_EQ(InitGameData(), -1);
  EXPECT_TRUE(steps_.pocket_info_table_present);
  EXPECT_NE(g_pPocketInfoTbl, nullptr);
  EXPECT_EQ(g_pThemeTbl, nullptr) << "freed once its values were copied";
  EXPECT_EQ(g_pLearnSkillTbl, nullptr) << "made after the help texts only";
  test::WriteBytes(help, bytes);
  EXPECT_EQ(InitGameData(), 1);
  EXPECT_NE(g_pLearnSkillTbl, nullptr);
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

namespace vaelmoor {
namespace {

// Copies an input of the fuzz harnesses' regression corpus to `to`.
void CopyRegression(const char* harness, const char* name, const std::string& to) {
  const std::filesystem::path from =
      std::filesystem::path(VAELMOOR_FUZZ_REGRESSIONS) / harness / name;
  test::WriteBytes(to, test::ReadBytes(from.string()));
  ASSERT_FALSE(test::ReadBytes(to).empty()) << from;
}

bool Logged(const std::vector<std::u16string>& log, std::u16string_view part) {
  return std::any_of(log.begin(), log.end(), [&](const std::u16string& line) {
    return line.find(part) != std::u16string::npos;
  });
}

TEST_F(StartupDataTest, HostileFilesAreRefusedWithALogLineAndStartUpGoesOn) {
  g_ClientLog.Reset();
  InstallPlatformLogSink();
  // Three cursors that once crashed or exhausted the reader, and a sound one after them.
  CopyRegression("ani_cursor", "anih_size_past_end.ani", "Image/Cursor/normal.ani");
  CopyRegression("ani_cursor", "png_frame_16384_square.ani", "Image/Cursor/lighting.ani");
  CopyRegression("ani_cursor", "one_large_frame_repeated.ani", "Image/Cursor/usernpc.ani");
  test::AniSpec click;
  click.frames = {test::MakeSolidCursor(0x112233), test::MakeSolidCursor(0x445566)};
  test::WriteBytes("Image/Cursor/click.ani", test::MakeAniFile(click));
  // A table whose rows promise more than its bytes hold.
  CopyRegression("etb_table", "rows_without_bytes.etb", "zKorea/table/spendcool.etb");

  EXPECT_EQ(InitGameData(), 1);
  // The rest of the data loaded: the cursor after the hostile ones, the items, every pack.
  ASSERT_NE(CursorSet, nullptr);
  EXPECT_EQ(CursorSet->Slot(0), 0u);
  EXPECT_EQ(CursorSet->Slot(1), 0u);
  EXPECT_EQ(CursorSet->Slot(2), 0u);
  EXPECT_NE(CursorSet->Slot(3), 0u);
  EXPECT_NE(GetItemDatabase().FindSection0(8010001), nullptr);
  EXPECT_EQ(LoadedAvatarGroups().size(), 15u);
  EXPECT_TRUE(ItemCooldownTable().empty());

  // The interface sprites load the same way: a hostile one is refused, the next one loads.
  CopyRegression("spr_sprite", "frame_count_beyond_the_file.spr", "data/ui/hostile.spr");
  jSprite hostile, sound;
  LoadSpriteInto(hostile, u"data/ui/hostile.spr");
  EXPECT_EQ(hostile.frameCount, 0);
  EXPECT_TRUE(LoadSpriteInto(sound, u"data/OBJ/boy.spr"));
  EXPECT_EQ(sound.frameCount, 1);

  const std::vector<std::u16string> log = test::ClientLogMessages();
  g_ClientLog.Disable();
  SetPlatformLogSink(nullptr);
  EXPECT_TRUE(Logged(log, u"normal.ani: chunk runs past the file")) << log.size();
  EXPECT_TRUE(Logged(log, u"lighting.ani: frame 1: bad PNG size"));
  EXPECT_TRUE(Logged(log, u"usernpc.ani: animation too large"));
  EXPECT_TRUE(Logged(log, u"rows of 1 x 1 cells without bytes; refused"));
  EXPECT_TRUE(Logged(log, u"hostile.spr: 2147483647 frames do not fit"));
  EXPECT_TRUE(Logged(log, u"[Data Init End]"));
}

}  // namespace
}  // namespace vaelmoor
