// The sample world's files, read back by the client's own loaders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/config_files.h"
#include "app/resource_preloader.h"
#include "app/system_dialogs.h"
#include "charselect/channel_exp_table.h"
#include "core/display_port.h"
#include "core/screen_size.h"
#include "device/device_wiring.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/sprite_image_texture_port.h"
#include "features/cash_shop/cash_shop.h"
#include "features/encyclopedia/monster_dictionary.h"
#include "features/keys/key_config.h"
#include "features/minigame/pocket/pocket_item_table.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/worldmap/world_map_view.h"
#include "field/field_own_state_port.h"
#include "gamedata/file_cipher.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/skill_tables.h"
#include "gamedata/startup_data.h"
#include "gamedata/word_filter.h"
#include "gui/chat_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/key_config_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/title_nickname_ids.h"
#include "net/wire_bytes.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/npc_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/gl_recording_graphics.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "resources/effect_resources.h"
#include "resources/font.h"
#include "resources/job_growth_text.h"
#include "resources/motion_set.h"
#include "resources/own_growth_port.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/sprite_image_port.h"
#include "resources/ui_sprite_loaders.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/npc_script_registry.h"
#include "scripting/npc_talk.h"
#include "scripting/quest_data_binding.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_table.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "skills/combat/map_object_behaviours.h"
#include "stage/my_stage.h"
#include "stage/my_stage_title_list.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/state_field_own_state.h"
#include "state/state_own_growth.h"
#include "state/state_state.h"
#include "support/buff_bar_port_fake.h"
#include "support/scoped_resource_config.h"
#include "support/scratch_dir.h"
#include "tables/etb_table.h"
#include "tables/j_file.h"
#include "tables/npc_name_tbl.h"
#include "tables/resource_path_tbl.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_catalogue_list.h"
#include "tables/table_classes.h"
#include "tables/table_services.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/key_config_dialog.h"
#include "ui/dialogs/quest_sprite_array.h"
#include "ui/events/title_choice_adapter.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "world/field_role_server.h"
#include "world/map_data.h"
#include "world/map_environment.h"
#include "world/map_view.h"
#include "world/scene_project.h"
#include "world/world_canvas.h"
#include "world/world_cash_shop.h"
#include "world/world_dialog_art.h"
#include "world/world_dictionary_art.h"
#include "world/world_event_art.h"
#include "world/world_event_maps.h"
#include "world/world_field_map.h"
#include "world/world_files.h"
#include "world/world_generator.h"
#include "world/world_hunting_ground.h"
#include "world/world_level_up_event.h"
#include "world/world_packs.h"
#include "world/world_project.h"
#include "world/world_select_screen.h"
#include "world/world_settings.h"
#include "world/world_shop.h"
#include "world/world_state.h"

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
// A port shift moves all five ports of the world by the same amount; anything but a number from 0
// to 1000 moves none and says why.
TEST(WorldSettingsTest, APortShiftMovesEveryPortAndABadOneMovesNone) {
  const WorldSettings defaults;
  struct Case {
    const char* text;
    uint16_t shift;
    bool refused;
  };
  const Case cases[] = {{nullptr, 0, false}, {"", 0, false},        {"0", 0, false},
                        {"100", 100, false}, {"1000", 1000, false}, {"1001", 0, true},
                        {"-5", 0, true},     {"12x", 0, true},      {"x", 0, true},
                        {" 7", 0, true},     {"70000", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "(unset)" : c.text);
    std::string error;
    const WorldSettings shifted = ShiftedWorldSettings(c.text, error);
    EXPECT_EQ(!error.empty(), c.refused) << error;
    EXPECT_EQ(shifted.server_port, defaults.server_port + c.shift);
    EXPECT_EQ(shifted.channel_base_port, defaults.channel_base_port + c.shift);
    EXPECT_EQ(shifted.messenger_port, defaults.messenger_port + c.shift);
    EXPECT_EQ(shifted.field_base_port, defaults.field_base_port + c.shift);
    EXPECT_EQ(shifted.relay_port, defaults.relay_port + c.shift);
  }
}

// The world is written below its root and nowhere else: every path it reports is relative and
// stays inside, and the folder around the root holds nothing but the root.
TEST_F(WorldDataTest, EveryFileIsWrittenInsideTheWorldFolder) {
  std::filesystem::create_directories("outer/world");
  std::string error;
  const std::vector<std::filesystem::path> written =
      GenerateWorld("outer/world", LaunchForm::kArea, error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_FALSE(written.empty());
  for (const std::filesystem::path& path : written) {
    EXPECT_TRUE(path.is_relative()) << path;
    EXPECT_FALSE(path.lexically_normal().string().starts_with("..")) << path;
    EXPECT_TRUE(std::filesystem::exists("outer/world" / path)) << path;
  }
  std::vector<std::filesystem::path> around;
  for (const auto& entry : std::filesystem::directory_iterator("outer"))
    around.push_back(entry.path());
  EXPECT_EQ(around, std::vector<std::filesystem::path>{"outer/world"});
}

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

// The quest script is Lua source that runs in the client's sandbox and answers the quest
// getters the client asks.
TEST_F(WorldDataTest, QuestScriptRunsInTheScriptStateAndAnswersTheQuestGetters) {
  Generate(LaunchForm::kLauncher);
  test::ScopedResourceConfig config(u"./zKorea");
  lua_State* state = OpenSandboxedState();
  ASSERT_NE(state, nullptr);
  RegisterQuestDataBinding(state);
  RegisterScriptFunctions(state);
  // Its print goes to the log (standard error here): the game has no console.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunScriptFile(state, "quest.luc"), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Script: print: quest.luc: 2 quests"),
            std::string::npos);
  for (const char* getter : {"getNeedLevel", "getGoalItemKind", "getkillMonsterID", "getLimitTime",
                             "getdeliveryNpcID", "getRewardMoney"}) {
    int32_t value = -1;
    {
      LuaDispatcher call(state, getter, 1, 1);
      call.PopInt(value);
    }
    EXPECT_EQ(value, 0) << getter;
  }
  std::u16string name = u"unset";
  {
    LuaDispatcher call(state, "getName", 1, 1);
    call.PopWString(name);
  }
  EXPECT_EQ(name, u"");
  EXPECT_EQ(lua_gettop(state), 0);
  CloseSandboxedState(state);
}

TEST_F(WorldDataTest, StringTableHoldsEveryWorldText) {
  Generate(LaunchForm::kArea);
  StringTbl strings;
  ASSERT_TRUE(strings.Load());
  for (const WorldText& t : WorldTexts()) {
    EXPECT_EQ(std::u16string(strings.GetString(t.id)), Utf8ToUtf16(t.text)) << t.id;
  }
  EXPECT_EQ(std::u16string(strings.GetString(424242)), u"NonData");
  // The texts the server and channel selection shows: server names and refusals.
  for (int32_t id : {101201, 101202, 101203, 101204, 1150044, 1150047, 1150068, 1150073, 1150085,
                     1150099, 1150113, 1150114, 1030072, 1150082}) {
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  }
  EXPECT_EQ(std::u16string(strings.GetString(101201)), Utf8ToUtf16(ServerNames()[0]));
}

// The cash shop's gift window: OK before a checked receiver, the check's two answers and the
// refusal of one's own character each show a box with a text (the OK showed "NonData").
TEST_F(WorldDataTest, StringTableHoldsTheGiftWindowsTexts) {
  Generate(LaunchForm::kArea);
  StringTbl strings;
  ASSERT_TRUE(strings.Load());
  for (int32_t id : {1130046, 1022057, 1022056, 1010084})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
}

// The texts the stage's road shows: the money lines after a purchase, the character window's
// title and stat tooltips, the menu bar's tooltip, the options' save question, the exit question
// and the refused map move's box. Formats keep the argument their caller passes.
TEST_F(WorldDataTest, StringTableHoldsTheStageRoadsTexts) {
  Generate(LaunchForm::kArea);
  StringTbl strings;
  ASSERT_TRUE(strings.Load());
  for (int32_t id : {1071003, 1071004, 1050976, 1022205, 1090140, 1090137, 1090142, 1090136, 190101,
                     190100, 1130014, 100070, 1013004, 100031, 1010199}) {
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  }
  EXPECT_EQ(FormatW(strings.GetString(1071003), int64_t{250}), u"You spent 250 gold.");
  EXPECT_EQ(FormatW(strings.GetString(190101), std::u16string_view(u"1,250")), u"Money: 1,250");
  EXPECT_EQ(FormatW(strings.GetString(100070), 3), u"Please wait 3 seconds.");
  // The quest kill notice's state after "[Moor Beetles] 1 / 1".
  EXPECT_EQ(std::u16string(strings.GetString(1010135)), u"done");
  EXPECT_EQ(FormatW(strings.GetString(1032205), 2), u"2 to go");
  // The item tooltip's rows of the sample weapons.
  for (int32_t id : {1015071, 220006, 1015003, 1015088, 110032, 1074150})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  // The hints over the bag's line-up and add-row buttons and the minimap's quest-helper tab,
  // and the wait between two presses.
  for (int32_t id : {110000, 110014, 150004})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  // The NPC search box's hint, which the minimap's NPC tab puts into the box on opening; it stands
  // between the box's left end (23) and the search button (194), 171 pixels that the road's font
  // fills with about 24 characters.
  EXPECT_NE(std::u16string(strings.GetString(160100)), u"NonData");
  EXPECT_LE(std::u16string(strings.GetString(160100)).size(), 24u);
  EXPECT_EQ(FormatW(strings.GetString(110001), 3), u"Wait 3 s to ask again.");
  // The pet item's rows, which the bag's pocket 5 shows on the road.
  for (int32_t id : {1015063, 1015022, 151020, 151021, 220035, 1015079, 1015078})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  // The storage courier's label over its icon and the full point gauge's line, both shown
  // without a hover; the fallen character's window: its help lines, button hints and question.
  for (int32_t id : {1016091, 1146371, 1146375, 1015129, 1015130, 1015131, 1015132, 1015133,
                     1015134, 1015135, 1015136, 170900, 170901, 170902, 1062002})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  // The fallen window's help lines stand 14 pixels apart in columns 116 wide: none is longer
  // than the longest that the road's font fits there ("Rise again at the").
  for (int32_t id : {1015129, 1015130, 1015131, 1015132, 1015133, 1015134, 1015135, 1015136})
    EXPECT_LE(std::u16string(strings.GetString(id)).size(), 17u) << id;
  // The courier's label box stands 50 pixels over its icon, which rides the own figure: on one
  // tooltip line it stays above the figure's head, on two it covers it. The tooltip wraps at 150
  // pixels, which the road's font fills with 26 characters ("arrived. Click to open it.").
  EXPECT_LE(std::u16string(strings.GetString(1016091)).size(), 26u);
  // The boxes of the bag's trash can and of the skill rows' link buttons.
  for (int32_t id : {1075009, 1074377, 1015244})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  // The auto-hunt window: its ticket line and low-charge warning show on opening, its running
  // lines, boxes and refusals as it is used.
  for (int32_t id : {1046008, 111101, 111102, 111105, 111106, 111095, 111107, 111110, 111111,
                     111112, 111116, 1010145, 1010141, 1022035, 1010080, 1016101})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  EXPECT_EQ(FormatW(strings.GetString(1046008), 12, 31, 18), u"Ticket until 12/31 18:00");
  EXPECT_EQ(
      FormatW(strings.GetString(111101), 2, std::u16string_view(u"05"), std::u16string_view(u"09")),
      u"Level 2  05:09 left");
  EXPECT_EQ(FormatW(strings.GetString(111102), 2, 40), u"Level 2  gain 40%");
  // The games window's list of games, its questions and refusals, the box that the HELP entry,
  // the guild cafe and the alliance quest share, and the key window's save question; the
  // stall's map refusal names the stall.
  for (int32_t id : {1030054, 1074487, 1074488, 1030056, 810002, 810003, 1030023, 1030021, 1020007,
                     1030074, 810001, 1010002, 160400})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  EXPECT_NE(std::u16string(strings.GetString(1040036)).find(u"stall"), std::u16string::npos);
  // The storage's money box prompts stand on one line of the box's 150-pixel prompt, which the
  // road's font fills with 21 characters ("How much gold to put i") and then wraps, within a
  // word as well.
  for (int32_t id : {1016012, 1016064}) {
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
    EXPECT_LE(std::u16string(strings.GetString(id)).size(), 18u) << id;
  }
  // The cash shop's buy refused for want of cash.
  EXPECT_NE(std::u16string(strings.GetString(1130019)).find(u"cash"), std::u16string::npos);
  // The menu bar's SHOP refused while a quick slot's skill is held.
  EXPECT_NE(std::u16string(strings.GetString(1090037)).find(u"skill"), std::u16string::npos);
  EXPECT_EQ(std::u16string(strings.GetString(1010002)).find(u"alliance"), std::u16string::npos);
}

// Print Screen saves the picture in the folder the world's texts name, under the character's
// name and the time, and says so: every text it formats takes the arguments the save passes,
// in their order, and none is missing (a missing folder text made a folder called "NonData").
TEST_F(WorldDataTest, TheScreenshotsFolderFileNameAndNoticeAreTheWorldsTexts) {
  Generate(LaunchForm::kArea);
  StringTbl strings;
  ASSERT_TRUE(strings.Load());
  for (int32_t id : {1010156, 1014002, 1014009, 1014018, 1014005, 1014016})
    EXPECT_NE(std::u16string(strings.GetString(id)), u"NonData") << id;
  const std::u16string folder = FormatW(strings.GetString(1014002), u"/home/moor/Documents");
  EXPECT_EQ(BackslashedPath(folder), std::filesystem::path("/home/moor/Documents/Vaelmoor"));
  const std::u16string file =
      FormatW(strings.GetString(1014018), folder.c_str(), u"Walker", 2027, 1, 2, 23, 5, 9, u"jpg");
  EXPECT_EQ(BackslashedPath(file),
            std::filesystem::path("/home/moor/Documents/Vaelmoor/Walker_20270102_230509.jpg"));
  // Without a documents folder the picture stays beside the client, in a folder of its own.
  const std::u16string fallback = strings.GetString(1014009);
  EXPECT_TRUE(BackslashedPath(fallback).is_relative());
  EXPECT_EQ(BackslashedPath(fallback).filename(), BackslashedPath(fallback));
  EXPECT_EQ(FormatW(strings.GetString(1014016), u"", u"Screenshots/Walker.jpg"),
            u"The screenshot was saved as Screenshots/Walker.jpg.");
}

// The HUD's menu bar buttons carry their whole word: a label that does not fit its picture
// would be left out of the art.
TEST(WorldArtTest, TheMenuBarsButtonsShowTheirWholeWords) {
  const std::pair<const char*, const char*> buttons[] = {
      {"btn_Menu_Main_Char_ReS3.spr", "CHAR"},
      {"btn_Menu_Main_Community_ReS3.spr", "SOCIAL"},
      {"btn_Menu_Main_Dictionary_ReS3.spr", "BOOKS"},
      {"btn_Menu_Main_Setting_ReS3.spr", "SETUP"},
      {"btn_soulshop_ReS3.spr", "SHOP"},
  };
  auto white = [](const world::Canvas& c) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        const world::Canvas::Colour p = c.At(x, y);
        n += p.r == 255 && p.g == 255 && p.b == 255 ? 1 : 0;
      }
    return n;
  };
  for (const auto& [name, label] : buttons) {
    const std::optional<std::vector<world::Canvas>> art = world::DialogArt(name);
    ASSERT_TRUE(art.has_value() && !art->empty()) << name;
    world::Canvas word(64, 16, world::Canvas::Colour{0, 0, 0, 255});
    word.Text(0, 0, label, 1, world::kWhite);
    EXPECT_GT(white(word), 0) << label;
    EXPECT_EQ(white((*art)[0]), white(word)) << name << " does not show " << label;
  }
}

// The menu bar's pop-up entries: the client draws each entry's key caption with its right edge
// 34 pixels in and its top 22 pixels down, so the entry's word stands above that corner, whole.
TEST(WorldArtTest, TheMenuEntriesLeaveTheirKeyCaptionsCornerFree) {
  const std::pair<const char*, const char*> entries[] = {
      {"btn_SubMenu_Char_Status_ReS3.spr", "STATUS"},
      {"Btn_SubMenu_Char_AutoHunt_ReS3.spr", "HUNT"},
      {"btn_SubMenu_Community_Friends_ReS3.spr", "FRIENDS"},
      {"btn_SubMenu_Dictionary_Help_ReS3.spr", "HELP"},
      {"btn_SubMenu_Dictionary_MinionAlbum_ReS3.spr", "ALBUM"},
      {"btn_SubMenu_Setting_LogOut_ReS3.spr", "LOG OUT"}};
  const std::vector<world::Canvas> captions = world::KeyCaptionFrames();
  int widest = 0;
  for (const world::Canvas& c : captions) widest = std::max(widest, c.width());
  for (const auto& [name, label] : entries) {
    SCOPED_TRACE(name);
    const std::optional<std::vector<world::Canvas>> art = world::DialogArt(name);
    ASSERT_TRUE(art.has_value() && art->size() == 4u);
    for (const world::Canvas& look : *art) {
      int inked = 0, in_corner = 0;
      for (int y = 1; y + 1 < look.height(); ++y)
        for (int x = 1; x + 1 < look.width(); ++x) {
          const world::Canvas::Colour p = look.At(x, y);
          const bool ink =
              (p.r == 255 && p.g == 255 && p.b == 255) ||
              (p.r == world::kMist.r && p.g == world::kMist.g && p.b == world::kMist.b);
          inked += ink ? 1 : 0;
          in_corner += ink && y >= 22 && x >= 34 - widest && x < 34 ? 1 : 0;
        }
      world::Canvas word(128, 16, world::Canvas::Colour{0, 0, 0, 255});
      word.Text(0, 0, label, 2, world::kWhite);
      int word_ink = 0;
      for (int y = 0; y < word.height(); ++y)
        for (int x = 0; x < word.width(); ++x) word_ink += word.At(x, y).r == 255 ? 1 : 0;
      EXPECT_EQ(inked, word_ink) << "does not show " << label;
      EXPECT_EQ(in_corner, 0);
    }
  }
}

// The key captions: one frame per key of the key table, each showing its key's caption (the
// longest shortened) inside the 34 x 12 corner the quick slots and menu entries draw it into;
// Tab's frame is empty.
TEST(WorldArtTest, TheKeyCaptionsShowEachKeysCaption) {
  const std::vector<world::Canvas> frames = world::KeyCaptionFrames();
  ASSERT_EQ(frames.size(), static_cast<size_t>(KeyConfig::kKeys));
  const KeyConfig& keys = GetKeyConfig();
  auto gold_at = [](const world::Canvas& c, int x, int y) {
    const world::Canvas::Colour p = c.At(x, y);
    return p.r == world::kGold.r && p.g == world::kGold.g && p.b == world::kGold.b && p.a != 0;
  };
  for (size_t n = 0; n < frames.size(); ++n) {
    const std::string caption = Utf16ToUtf8(keys.KeyNames[n]);
    SCOPED_TRACE(caption);
    const world::Canvas& f = frames[n];
    EXPECT_LE(f.width(), 34);
    EXPECT_LE(f.height(), 12);
    int ink = 0;
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x) ink += gold_at(f, x, y) ? 1 : 0;
    if (caption.empty()) {
      EXPECT_EQ(ink, 0);
      continue;
    }
    EXPECT_GT(ink, 0);
    if (world::Canvas::TextWidth(caption, 1) + 3 > 34) continue;
    // A caption that fits is drawn as itself, with no hollow box of a missing sign.
    world::Canvas expected(f.width(), f.height(), world::Canvas::Colour{0, 0, 0, 255});
    expected.Text(2, 2, caption, 1, world::kGold);
    world::Canvas unknown(8, 8, world::Canvas::Colour{0, 0, 0, 255});
    unknown.Text(0, 0, "\x01", 1, world::kGold);
    for (char ch : caption) {
      world::Canvas sign(8, 8, world::Canvas::Colour{0, 0, 0, 255});
      sign.Text(0, 0, std::string(1, ch), 1, world::kGold);
      bool same = true;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) same = same && gold_at(sign, x, y) == gold_at(unknown, x, y);
      EXPECT_FALSE(same) << "no glyph for " << ch;
    }
    for (int y = 1; y + 1 < f.height(); ++y)
      for (int x = 1; x + 1 < f.width(); ++x)
        ASSERT_EQ(gold_at(f, x, y), gold_at(expected, x, y)) << x << "," << y;
  }
}

// The options' volume figures are centred 5 pixels into statics that start 17 pixels left of
// their rows' check boxes: the check box keeps its 16 x 16 size and draws its box from 3 pixels
// in, so "100" does not touch it.
TEST(WorldArtTest, TheCheckBoxLeavesRoomForTheVolumeFigures) {
  const std::optional<std::vector<world::Canvas>> art = world::DialogArt("check_1.spr");
  ASSERT_TRUE(art.has_value());
  ASSERT_EQ(art->size(), 2u);
  for (const world::Canvas& frame : *art) {
    ASSERT_EQ(frame.width(), 16);
    ASSERT_EQ(frame.height(), 16);
    int first_drawn = frame.width();
    for (int x = 0; x < frame.width() && first_drawn == frame.width(); ++x)
      for (int y = 0; y < frame.height(); ++y)
        if (frame.At(x, y).a != 0) first_drawn = x;
    EXPECT_EQ(first_drawn, 3);
  }
}

// The daily missions' banner as the client draws it: the mission line goes 35 pixels below the
// board's centre in near-black ink, with a mark 7 pixels before each mission's text; the board
// holds that line on a pale ground, the mark fits its gap, the headlines are words (not boxes),
// and the all-done line's halves, centred 95 pixels apart, neither overlap nor gape.
TEST(WorldArtTest, TheDailyMissionBannerHoldsItsDarkMissionLineAndSmallMarks) {
  const std::optional<std::vector<world::Canvas>> board =
      world::DialogArt("img_Dailymission_NoticeBackGround.spr");
  ASSERT_TRUE(board.has_value());
  ASSERT_EQ(board->size(), 6u);
  for (size_t f = 0; f < board->size(); ++f) {
    const world::Canvas& frame = (*board)[f];
    SCOPED_TRACE(f);
    // The line's top is 35 below the centre and its letters about 14 high.
    EXPECT_GE(frame.height() / 2, 35 + 14);
    if (f > 0) {
      EXPECT_GT(frame.width(), (*board)[f - 1].width());
    }
    const world::Canvas::Colour ground = frame.At(frame.width() / 2, frame.height() / 2 + 40);
    EXPECT_EQ(ground.a, 255);
    EXPECT_GT((ground.r * 299 + ground.g * 587 + ground.b * 114) / 1000, 160)
        << "dark ink would not show on this board";
  }
  const std::optional<std::vector<world::Canvas>> strings =
      world::DialogArt("img_Dailymission_NoticeString.spr");
  ASSERT_TRUE(strings.has_value());
  ASSERT_EQ(strings->size(), 5u);
  const world::Canvas& mark = (*strings)[1];
  EXPECT_LE(mark.width(), 7);
  EXPECT_LE(mark.height(), 14);
  int mark_ink = 0;
  for (int y = 0; y < mark.height(); ++y)
    for (int x = 0; x < mark.width(); ++x) mark_ink += mark.At(x, y).a != 0 ? 1 : 0;
  EXPECT_GT(mark_ink, 4);
  EXPECT_LT(mark_ink, mark.width() * mark.height()) << "the mark is a solid block";
  // A headline is its word alone on a clear ground.
  for (const auto& [frame, word] :
       {std::pair<size_t, const char*>{0, "TODAY'S MISSIONS"}, {2, "ALL MISSIONS DONE"}}) {
    const world::Canvas& c = (*strings)[frame];
    world::Canvas expected(c.width(), c.height(), world::kClear);
    expected.Text(0, 0, word, 2, world::kHeather);
    EXPECT_EQ(c.Bgra(), expected.Bgra()) << word;
  }
  const world::Canvas& first = (*strings)[3];
  const world::Canvas& second = (*strings)[4];
  EXPECT_EQ(first.width() / 2, 95 - second.width() / 2);
  EXPECT_NE(first.At(first.width() - 6 * 3, 2).a, 0) << "the first half's words do not end it";
}

// The road's windows' buttons and tabs show what they do: the character window's title change,
// automatic spending and ten-point raise, the shop's buy-back switch, goods tab and way back, the
// bag's sort button and its panel's page arrows, the quest journal's filter box, the skill
// window's basic and class tabs (where the world's skills sit). The ten-point
// raise sits 23 pixels left of the plus button in rows 20 pixels apart, so it must fit in that
// room.
TEST(WorldArtTest, TheRoadWindowsButtonsShowTheirLabels) {
  const std::pair<const char*, const char*> buttons[] = {
      {"btn_Change30.spr", "TITLE"},
      {"btn_auto.spr", "AUTO"},
      {"btn_plus10.spr", "+10"},
      {"btn_Repurchase_Change.spr", "BUY BACK"},
      {"btn_Shop_Change.spr", "SHOP"},
      {"tab_NpcShop_Category.spr", "GOODS"},
      {"btn_invenlineup.spr", "AZ"},
      {"btn_inven_expert_left.spr", "<"},
      {"btn_inven_expert_right.spr", ">"},
      {"btn_QuestNeo_Radio.spr", "FILTER"},
      {"btn_RarOda.spr", "I/O"},
      {"btn_RarOda_back.spr", "LNK"},
      {"radio_3a.spr", "BASIC"},
      {"radio_3d.spr", "CLASS"},
      // the guild window's page tabs and leave button, the title window's buttons
      {"radio_2a.spr", "NOTICE"},
      {"radio_2b.spr", "DATA"},
      {"radio_2c.spr", "MEMBERS"},
      {"radio_2d.spr", "RELATIONS"},
      {"radio_2e.spr", "REQUESTS"},
      {"radio_mes_4a.spr", "NOTICE"},
      {"radio_mes_4b.spr", "GUILDS"},
      {"radio_mes_4c.spr", "ALLIANCES"},
      {"btn_msg_guild_out.spr", "LEAVE"},
      // the guild pages' buttons: members, relations, requests and the notice's mail
      {"btn_GuildWhisper.spr", "WHISPER"},
      {"btn_ClassEdit.spr", "RANK"},
      {"btn_GuildPersonPurge.spr", "REMOVE"},
      {"btn_GuildBossChanage.spr", "LEADER"},
      {"btn_GuildAdd.spr", "ADD"},
      {"btn_GuildDel.spr", "DELETE"},
      {"btn_GuildWarSay.spr", "WAR"},
      {"btn_GuildWarCancel.spr", "PEACE"},
      {"btn_GuildJoinOK.spr", "ACCEPT"},
      {"btn_GuildJoinReject.spr", "REJECT"},
      {"btn_Guild_Mail.spr", "MAIL"},
      {"btn_CloseBox.spr", "X"},
      {"btn_Equip_68.spr", "EQUIP"},
      {"btn_Clear_68.spr", "REMOVE"},
      // the NPC search window's search and stop buttons, which the minimap's NPC tab opens
      {"btn_searchOK.spr", "FIND"},
      {"btn_searchSTOP.spr", "STOP"},
      // the character window's page tabs outside its right edge
      {"radio_jqv_Char_Info.spr", "CHAR"},
      {"radio_rarodaLink_char_info.spr", "LINK"}};
  // The label's pixels inside the one-pixel border: white on buttons, mist on boxes.
  auto inked = [](const world::Canvas& c, world::Canvas::Colour ink) {
    int n = 0;
    for (int y = 1; y + 1 < c.height(); ++y)
      for (int x = 1; x + 1 < c.width(); ++x) {
        const world::Canvas::Colour p = c.At(x, y);
        n += p.r == ink.r && p.g == ink.g && p.b == ink.b ? 1 : 0;
      }
    return n;
  };
  for (const auto& [name, label] : buttons) {
    SCOPED_TRACE(name);
    const std::optional<std::vector<world::Canvas>> art = world::DialogArt(name);
    ASSERT_TRUE(art.has_value() && !art->empty());
    world::Canvas word(64, 16, world::Canvas::Colour{0, 0, 0, 255});
    word.Text(1, 1, label, 1, world::kWhite);
    // The shop tab's first frame is its checked look (ink on gold); the plain look is its
    // category's frame, 1.
    const bool shop_tab = std::string_view(name) == "tab_NpcShop_Category.spr";
    const world::Canvas& frame = (*art)[shop_tab ? 1 : 0];
    EXPECT_EQ(std::max(inked(frame, world::kWhite), inked(frame, world::kMist)),
              inked(word, world::kWhite))
        << "does not show " << label;
  }
  // Their signs are drawn as themselves, not as the box of a sign the canvas font lacks.
  auto drawn = [](const char* text) {
    world::Canvas c(8, 8, world::Canvas::Colour{0, 0, 0, 255});
    c.Text(0, 0, text, 1, world::kWhite);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) pixels.push_back(c.At(x, y).r);
    return pixels;
  };
  for (const char* sign : {"+", "<", ">", "/", "^"}) EXPECT_NE(drawn(sign), drawn("\x01")) << sign;
  // The title window's close box stands 30 pixels from its right edge, where the points end 27
  // pixels from it: a wider box would cover them.
  EXPECT_LE((*world::DialogArt("btn_CloseBox.spr"))[0].width(), 16);
  const std::vector<world::Canvas> ten = *world::DialogArt("btn_plus10.spr");
  EXPECT_LE(ten[0].width(), 178 - 155);
  EXPECT_LE(ten[0].height(), 20);
}

// The FateWar entry window's picture under its message: before the war WAR and OPEN with the
// middle free for the war's number; while it runs a line that stands beside the JOIN (or MOVE)
// that enters it, never a closed entry's.
TEST(WorldArtTest, TheFateWarEntryPictureReadsAsTheWarsState) {
  const std::optional<std::vector<world::Canvas>> art = world::DialogArt("Static_FB_Time.spr");
  ASSERT_TRUE(art.has_value());
  ASSERT_EQ(art->size(), 2u);
  // The white pixels inside the picture's border, row by row.
  auto white = [](const world::Canvas& c) {
    std::vector<bool> ink;
    for (int y = 1; y + 1 < c.height(); ++y)
      for (int x = 1; x + 1 < c.width(); ++x) {
        const world::Canvas::Colour p = c.At(x, y);
        ink.push_back(p.r == 255 && p.g == 255 && p.b == 255);
      }
    return ink;
  };
  auto written = [&](std::initializer_list<std::pair<int, const char*>> words) {
    world::Canvas c(120, 20, world::Canvas::Colour{0, 0, 0, 255});
    for (const auto& [x, text] : words) c.Text(x, 7, text, 1, world::kWhite);
    return white(c);
  };
  const int opens_at = 114 - world::Canvas::TextWidth("OPEN", 1);
  EXPECT_EQ(white((*art)[0]), written({{6, "WAR"}, {opens_at, "OPEN"}}));
  const int runs_at = 60 - world::Canvas::TextWidth("WAR UNDER WAY", 1) / 2;
  EXPECT_EQ(white((*art)[1]), written({{runs_at, "WAR UNDER WAY"}}));
}

// The store draws its mark at (x - 3, T - 3) of the chosen good's cell (152 x 42): a frame that
// is seen round the cell and leaves its icon, name and price uncovered.
TEST(WorldArtTest, TheStoresChosenGoodIsFramed) {
  const std::optional<std::vector<world::Canvas>> art = world::DialogArt("shop_selectbox.spr");
  ASSERT_TRUE(art.has_value() && !art->empty());
  const world::Canvas& box = (*art)[0];
  EXPECT_GE(box.width(), 140);
  EXPECT_LE(box.width(), 152);
  EXPECT_GE(box.height(), 36);
  EXPECT_LE(box.height(), 42);
  auto opaque = [&](int x, int y) { return box.At(x, y).a == 255; };
  for (int x = 0; x < box.width(); ++x) EXPECT_TRUE(opaque(x, 0) && opaque(x, box.height() - 1));
  for (int y = 0; y < box.height(); ++y) EXPECT_TRUE(opaque(0, y) && opaque(box.width() - 1, y));
  int covered = 0;
  for (int y = 4; y + 4 < box.height(); ++y)
    for (int x = 4; x + 4 < box.width(); ++x) covered += box.At(x, y).a != 0 ? 1 : 0;
  EXPECT_EQ(covered, 0);
  // The world writes it with the other pictures the windows load.
  const std::vector<std::string>& names = world::DialogSpriteNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "shop_selectbox.spr"), 1);
}

// The bag's gift box and trash can buttons are too small for a word: each of their looks shows a
// pictogram in its label's ink, inside the button's border, filling most of its face and drawn in
// strokes (neither a speck nor a solid block).
TEST(WorldArtTest, TheBagsGiftAndTrashButtonsShowTheirPictograms) {
  struct Pictogram {
    const char* name;
    int size;
  };
  const world::Canvas::Colour inks[] = {world::kWhite, world::kWhite, world::kMist, world::kMist};
  for (const Pictogram& p : {Pictogram{"Btn_GiftBox.spr", 20}, Pictogram{"GarBage.spr", 16}}) {
    SCOPED_TRACE(p.name);
    const std::optional<std::vector<world::Canvas>> art = world::DialogArt(p.name);
    ASSERT_TRUE(art.has_value());
    ASSERT_EQ(art->size(), 4u) << "a button's four looks";
    for (size_t look = 0; look < art->size(); ++look) {
      const world::Canvas& face = (*art)[look];
      ASSERT_EQ(face.width(), p.size);
      ASSERT_EQ(face.height(), p.size);
      const world::Canvas::Colour border = face.At(0, 0);
      int left = p.size, right = -1, top = p.size, bottom = -1, inked = 0;
      for (int y = 0; y < p.size; ++y)
        for (int x = 0; x < p.size; ++x) {
          const world::Canvas::Colour c = face.At(x, y);
          const bool edge = x == 0 || y == 0 || x == p.size - 1 || y == p.size - 1;
          if (edge) {
            EXPECT_TRUE(c.r == border.r && c.g == border.g && c.b == border.b)
                << "border broken at " << x << ", " << y;
            continue;
          }
          if (!(c.r == inks[look].r && c.g == inks[look].g && c.b == inks[look].b)) continue;
          ++inked;
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      ASSERT_GE(right, 0) << "look " << look << " has a plain face";
      EXPECT_GE(left, 2) << "the pictogram touches the border";
      EXPECT_LE(right, p.size - 3);
      EXPECT_GE(top, 2);
      EXPECT_LE(bottom, p.size - 3);
      EXPECT_GE(right - left + 1, p.size / 2) << "too small to read";
      EXPECT_GE(bottom - top + 1, p.size / 2) << "too small to read";
      const int box = (right - left + 1) * (bottom - top + 1);
      EXPECT_GT(inked * 4, box) << "a speck";
      EXPECT_LT(inked * 5, box * 4) << "a solid block";
    }
  }
}

// The bag's shut side panel shows only its right edge past the window, with its show button on
// it: the button carries a grip across its middle rows in each look, so it reads as a handle
// and not as the thumb of a scroll bar beside the bag.
TEST(WorldArtTest, TheBagsSidePanelButtonIsAHandle) {
  const std::optional<std::vector<world::Canvas>> art =
      world::DialogArt("btn_inven_expert_show.spr");
  ASSERT_TRUE(art.has_value());
  ASSERT_EQ(art->size(), 4u) << "normal, hovered, pressed, disabled";
  for (const world::Canvas& look : *art) {
    ASSERT_EQ(look.width(), 16);
    ASSERT_EQ(look.height(), 60);
    int grip_rows = 0;
    for (int y = 2; y + 2 < look.height(); ++y) {
      const world::Canvas::Colour p = look.At(look.width() / 2, y);
      grip_rows += p.r == world::kGold.r && p.g == world::kGold.g && p.b == world::kGold.b ? 1 : 0;
    }
    EXPECT_GE(grip_rows, 6) << "no grip drawn";
  }
}

// The messenger's tabs, sort keys and buttons, with its letter and chat-room pages', read whole: a
// word too wide for its picture would be left out, and the tabs must fit in one row across the
// window from x 10.
TEST(WorldArtTest, TheMessengersTabsAndButtonsShowTheirWholeWords) {
  struct Labelled {
    const char* name;
    const char* label;
    bool box;  // a box's off look inks in mist, a button's in white
  };
  const Labelled arts[] = {
      {"radio_1a.spr", "FRIENDS", true},
      {"radio_1b.spr", "PARTY", true},
      {"radio_1c.spr", "LETTERS", true},
      {"radio_1h.spr", "COUPLE", true},
      {"radio_1i.spr", "PUPILS", true},
      {"radio_1f.spr", "BLOCKED", true},
      {"radio_1j.spr", "ROOMS", true},
      {"radio_sort_1b.spr", "NAME", true},
      {"btn_whisper.spr", "WHISPER", false},
      {"btn_msg_fridel.spr", "DELETE", false},
      {"btn_msg_fricall_croom.spr", "ROOM", false},
      {"btn_exchange_flist.spr", "VIEW", false},
      {"radio_mes_2a.spr", "WRITE", true},
      {"radio_mes_2b.spr", "INBOX", true},
      {"radio_mes_2c.spr", "SENT", true},
      {"btn_msg_Send.spr", "SEND", false},
      {"btn_msg_Cancel.spr", "CANCEL", false},
      {"btn_SelectAll.spr", "ALL", false},
      {"btn_msg_del.spr", "DELETE", false},
      {"btn_msg_answer.spr", "REPLY", false},
      {"btn_Search.spr", "SEARCH", false},
      {"btn_CreateRoom.spr", "CREATE", false},
      {"btn_JoinRoom.spr", "JOIN", false},
      {"btn_RefreshList.spr", "LIST", false},
  };
  auto inked = [](const world::Canvas& c, world::Canvas::Colour ink) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        const world::Canvas::Colour p = c.At(x, y);
        n += p.r == ink.r && p.g == ink.g && p.b == ink.b ? 1 : 0;
      }
    return n;
  };
  int tabs_width = 0;
  for (const Labelled& a : arts) {
    const std::optional<std::vector<world::Canvas>> art = world::DialogArt(a.name);
    ASSERT_TRUE(art.has_value() && !art->empty()) << a.name;
    const world::Canvas::Colour ink = a.box ? world::kMist : world::kWhite;
    world::Canvas word(64, 16, world::Canvas::Colour{0, 0, 0, 255});
    word.Text(0, 0, a.label, 1, ink);
    // A box's mist border adds its own pixels: 2 (w + h) - 4 of them.
    const world::Canvas& off = (*art)[0];
    const int border = a.box ? 2 * (off.width() + off.height()) - 4 : 0;
    EXPECT_EQ(inked(off, ink) - border, inked(word, ink)) << a.name << " does not show " << a.label;
    if (std::string_view(a.name).starts_with("radio_1")) tabs_width += off.width();
  }
  EXPECT_LE(10 + tabs_width, 445) << "the messenger's tabs run past its window";
}

// Labels the character window's picture carries left of the values its statics draw: each reads
// whole at its row, in pixels a label drawn alone there would ink, and none lies under a value.
TEST(WorldArtTest, TheCharacterWindowsRowsCarryTheirLabels) {
  const std::optional<std::vector<world::Canvas>> art = world::DialogArt("Dialog_char.spr");
  ASSERT_TRUE(art.has_value() && !art->empty());
  const world::Canvas& panel = (*art)[0];
  struct Row {
    int x, y;
    const char* text;
    int value_x;  // where the row's value starts (centred values: their left edge, roughly)
  };
  const Row rows[] = {{16, 146, "HP", 72},     {16, 166, "MP", 72},   {16, 186, "EXP", 75},
                      {16, 241, "STR", 58},    {16, 301, "VIT", 58},  {16, 361, "DEF", 58},
                      {16, 384, "POINTS", 90}, {100, 206, "PVP", 130}};
  for (const Row& r : rows) {
    const int w = world::Canvas::TextWidth(r.text, 1);
    EXPECT_LT(r.x + w, r.value_x) << r.text << " runs into its value";
    world::Canvas word(w, 7, world::Canvas::Colour{0, 0, 0, 255});
    word.Text(0, 0, r.text, 1, world::kMist);
    int inked = 0, matched = 0;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < w; ++x) {
        const bool ink = word.At(x, y).r == world::kMist.r;
        inked += ink ? 1 : 0;
        const world::Canvas::Colour p = panel.At(r.x + x, r.y + y);
        matched += ink == (p.r == world::kMist.r && p.g == world::kMist.g) ? 1 : 0;
      }
    EXPECT_GT(inked, 0) << r.text;
    EXPECT_EQ(matched, w * 7) << r.text << " is not drawn whole at " << r.x << ", " << r.y;
  }
}

// A paged window's picture carries each page's captions on that page's frame only: the options'
// VIEW page (frame 3) names its screen modes, sizes and switches, the VIDEO page (frame 2) its
// capture choices, and neither shows the GAME page's captions where its own boxes stand. The
// skill window names its free points left of their figure (at 172).
TEST(WorldArtTest, PagedWindowsCarryEachPagesCaptionsOnItsOwnFrame) {
  auto drawn_whole = [](const world::Canvas& panel, int x0, int y0, const std::string& text) {
    const int w = world::Canvas::TextWidth(text, 1);
    world::Canvas word(w, 7, world::Canvas::Colour{0, 0, 0, 255});
    word.Text(0, 0, text, 1, world::kMist);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < w; ++x) {
        const bool ink = word.At(x, y).r == world::kMist.r;
        const world::Canvas::Colour p = panel.At(x0 + x, y0 + y);
        if (ink != (p.r == world::kMist.r && p.g == world::kMist.g)) return false;
      }
    return true;
  };
  struct Row {
    const char* art;
    size_t frame;
    int x, y;
    const char* text;
  };
  const Row rows[] = {{"Dialog_SetUp.spr", 0, 173, 104, "TRADE"},
                      {"Dialog_SetUp.spr", 0, 70, 280, "SOUND"},
                      {"Dialog_SetUp.spr", 3, 228, 99, "FULL SCREEN"},
                      {"Dialog_SetUp.spr", 3, 333, 200, "1920X1080"},
                      {"Dialog_SetUp.spr", 3, 263, 330, "EFFECTS"},
                      {"Dialog_SetUp.spr", 2, 173, 99, "SMALL"},
                      {"Dialog_SetUp.spr", 2, 173, 157, "REC MARK"},
                      {"Dialog_skill.spr", 0, 124, 361, "POINTS"}};
  for (const Row& r : rows) {
    const std::optional<std::vector<world::Canvas>> art = world::DialogArt(r.art);
    ASSERT_TRUE(art.has_value());
    ASSERT_GT(art->size(), r.frame) << r.art;
    for (size_t f = 0; f < art->size(); ++f)
      EXPECT_EQ(drawn_whole((*art)[f], r.x, r.y, r.text), f == r.frame)
          << r.text << " on frame " << f << " of " << r.art;
  }
  ASSERT_GE(world::DialogArt("Dialog_SetUp.spr")->size(), 4u) << "the tabs choose frames 0, 2, 3";
}

// The skill window's level steps: frame 2, drawn for a row without a skill (or without points),
// is a faint mark, never the plain step's look, so that an empty row reads as empty.
TEST(WorldArtTest, TheSkillStepsOutOfUseFrameIsFaint) {
  for (const char* name : {"btn_plus.spr", "btn_minus.spr"}) {
    const std::optional<std::vector<world::Canvas>> art = world::DialogArt(name);
    ASSERT_TRUE(art.has_value());
    ASSERT_EQ(art->size(), 4u) << name;
    EXPECT_NE((*art)[0].Bgra(), (*art)[2].Bgra()) << name;
    int brightest = 0;
    for (int y = 0; y < (*art)[2].height(); ++y)
      for (int x = 0; x < (*art)[2].width(); ++x) {
        const world::Canvas::Colour p = (*art)[2].At(x, y);
        brightest = std::max({brightest, int{p.r}, int{p.g}, int{p.b}});
      }
    EXPECT_LT(brightest, 100) << name << ": frame 2 stands out like a live step";
  }
}

// The skill window's tab radios have pictures of their own (one per tab, its number on it), so
// the tab the skill list adds is seen and can be clicked.
TEST(WorldArtTest, TheSkillWindowsTabsHaveTheirPictures) {
  for (const char* name : {"radio_3a.spr", "radio_3b.spr", "radio_3c.spr", "radio_3d.spr",
                           "radio_3e.spr", "radio_3i.spr", "radio_3j.spr"}) {
    const std::optional<std::vector<world::Canvas>> art = world::DialogArt(name);
    ASSERT_TRUE(art.has_value()) << name;
    ASSERT_EQ(art->size(), 2u) << name << ": a box has an off and an on look";
    // Left of the list at x 67 and within the 28 pixels between two tabs.
    EXPECT_LE(16 + (*art)[0].width(), 67) << name;
    EXPECT_LE((*art)[0].height(), 28) << name;
  }
}

// The key window's six tab looks (selected, plain for each page) share one size, and the window's
// own frame 4, whose size the stage's click on the tabs reads, is that size: the tabs drawn and
// the tabs clicked lie in one place.
// The key window's keyboard picture lies over the window's own key cells: frame 0, drawn from
// (42, 299), outlines each keyboard key cell (60083 + key index) at its place, frame 1, drawn
// from (289, 361), each keypad cell; the action icons fit a cell, one per action.
TEST(WorldArtTest, TheKeyWindowsKeyboardPictureOutlinesItsKeyCells) {
  ResetGuiState();
  BuildKeyConfigDialog();
  const CGUIDialog& window = KeyConfigDialog();
  const std::optional<std::vector<world::Canvas>> print =
      world::DialogArt("spr_KeyConfigPrint.spr");
  ASSERT_TRUE(print.has_value());
  ASSERT_EQ(print->size(), 2u);
  auto outlined = [](const world::Canvas& c, int x, int y) {
    const world::Canvas::Colour p = c.At(x, y);
    return p.a != 0 && p.r == world::kMist.r && p.g == world::kMist.g && p.b == world::kMist.b;
  };
  struct Page {
    uint32_t first, last;
    int frame, ox, oy;
  };
  for (const Page& page : {Page{kKeyConfigFirstKeyCell, kKeyConfigLastKeyCell, 0, 42, 299},
                           Page{kKeyConfigFirstKeypadCell, kKeyConfigLastKeypadCell, 1, 289, 361}})
    for (uint32_t id = page.first; id <= page.last; ++id) {
      SCOPED_TRACE(id);
      const CGUIControl* cell = window.GetControlById(id);
      ASSERT_NE(cell, nullptr);
      const world::Canvas& f = (*print)[static_cast<size_t>(page.frame)];
      const int x = cell->x - page.ox, y = cell->y - page.oy;
      EXPECT_TRUE(outlined(f, x + 1, y + 1) &&
                  outlined(f, x + cell->width - 2, y + cell->height - 2));
      EXPECT_FALSE(outlined(f, x + cell->width / 2, y + 10)) << "the icon's middle stays clear";
    }
  const std::optional<std::vector<world::Canvas>> actions =
      world::DialogArt("spr_KeyConfigAction.spr");
  ASSERT_TRUE(actions.has_value());
  EXPECT_EQ(actions->size(), 67u);
  for (const world::Canvas& icon : *actions) {
    EXPECT_LE(icon.width(), 34);
    EXPECT_LE(icon.height(), 37);
  }
  ResetGuiState();
}

// Each action's icon says what the action does: a word first (never a bare code such as "A39" or
// "Q7"), a number only on a second line, every line within the 32-pixel icon.
TEST(WorldArtTest, TheKeyWindowsActionIconsNameTheirActions) {
  for (int action = 0; action < world::kKeyActions; ++action) {
    SCOPED_TRACE(action);
    const auto& [first, second] = world::KeyActionCaptionOf(action);
    ASSERT_FALSE(first.empty());
    EXPECT_GE(first.size(), 3u);
    EXPECT_EQ(first.find_first_of("0123456789"), std::string::npos) << first;
    for (const std::string& line : {first, second})
      EXPECT_LE(world::Canvas::TextWidth(line, 1), 30) << line;
  }
  struct Row {
    int action;
    const char* first;
    const char* second;
  };
  for (const Row& row :
       {Row{14, "SLOT", "1"}, Row{31, "SLOT", "18"}, Row{39, "VIEW", ""}, Row{45, "FRND", ""},
        Row{50, "GUILD", "CAFE"}, Row{51, "PARTY", "1"}, Row{56, "PET", ""}, Row{59, "SLOT", "19"}})
    EXPECT_EQ(world::KeyActionCaptionOf(row.action),
              (world::KeyActionCaption{row.first, row.second}))
        << row.action;
  // Two lines are drawn apart: the icon's ink reaches its lower half only for a second line.
  const std::optional<std::vector<world::Canvas>> icons =
      world::DialogArt("spr_KeyConfigAction.spr");
  ASSERT_TRUE(icons.has_value());
  auto ink_below = [](const world::Canvas& c, int y0) {
    for (int y = y0; y < 30; ++y)
      for (int x = 2; x < 30; ++x)
        if (c.At(x, y).r == world::kWhite.r && c.At(x, y).g == world::kWhite.g) return true;
    return false;
  };
  EXPECT_TRUE(ink_below((*icons)[14], 14)) << "the slot's number";
  EXPECT_FALSE(ink_below((*icons)[39], 17)) << "one word, one line";
}

TEST(WorldArtTest, TheKeyWindowsTabsAreDrawnWhereTheyAreClicked) {
  const std::optional<std::vector<world::Canvas>> tabs = world::DialogArt("Btn_KeyConfig_Tab.spr");
  const std::optional<std::vector<world::Canvas>> window = world::DialogArt("Dialog_KeyConfig.spr");
  ASSERT_TRUE(tabs.has_value() && window.has_value());
  ASSERT_EQ(tabs->size(), 6u);
  ASSERT_GE(window->size(), 5u);
  for (const world::Canvas& tab : *tabs) {
    EXPECT_EQ(tab.width(), (*window)[4].width());
    EXPECT_EQ(tab.height(), (*window)[4].height());
  }
  EXPECT_GE((*window)[0].width(), 13 + 3 * (*tabs)[1].width()) << "the tabs overhang the window";
  EXPECT_NE((*tabs)[0].At(1, 1).r, (*tabs)[1].At(1, 1).r) << "selected and plain look alike";
}

// The world's font draws the client's own Korean texts with letters of the Korean face
// fontconfig chooses (scripts/setup installs one): each letter is found under its Korean code
// page code, with ink, instead of falling on the nearest pixel letter.
TEST_F(WorldDataTest, TheWorldsFontHasTheClientsKoreanLetters) {
  Generate(LaunchForm::kArea);
  std::string face_path;
  WorldFontBytes(2, face_path);
  ASSERT_FALSE(face_path.empty()) << "no Korean face (scripts/setup installs fonts-nanum)";
  jFont font;
  ASSERT_TRUE(font.LoadFontFile("Image/Font/qwfont1.fnt"));
  ASSERT_FALSE(ClientHangulLetters().empty());
  std::vector<uint8_t> pixels(64 * 64);
  for (const char16_t letter :
       std::u16string(u"\uC2AC\uB86F\uC778\uB371\uC2A4") + std::u16string(ClientHangulLetters())) {
    const std::string encoded = WideToMultiByte(949, std::u16string_view(&letter, 1));
    ASSERT_EQ(encoded.size(), 2u);
    const auto code = static_cast<uint16_t>(static_cast<uint8_t>(encoded[0]) * 256 +
                                            static_cast<uint8_t>(encoded[1]));
    const int32_t index = font.FindGlyph(code);
    ASSERT_LT(static_cast<size_t>(index), font.glyphs.size());
    EXPECT_EQ(font.glyphs[static_cast<size_t>(index)]->code, code)
        << "letter " << static_cast<int>(letter) << " has no glyph of its own";
    std::fill(pixels.begin(), pixels.end(), 0);
    const int32_t width = font.UnpackGlyph(pixels.data(), 64, code, 64, 64);
    EXPECT_GT(width, 6) << "letter " << static_cast<int>(letter);
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint8_t v) { return v > 0; }))
        << "letter " << static_cast<int>(letter);
  }
}

// The Latin letters come from the same face, proportional and about half as wide as the Korean
// ones, as the windows' layouts expect: the pet tooltip's stamina row (label, then value, in a
// box that wraps at 150 pixels) stays on one line, where the full-width pixel letters (12 pixels
// each) wrapped it after " 120 /".
TEST_F(WorldDataTest, TheWorldsFontDrawsLatinLettersHalfAsWideAsKoreanOnes) {
  Generate(LaunchForm::kArea);
  std::string face_path;
  WorldFontBytes(2, face_path);
  ASSERT_FALSE(face_path.empty()) << "no face (scripts/setup installs fonts-nanum)";
  jFont font;
  ASSERT_TRUE(font.LoadFontFile("Image/Font/qwfont1.fnt"));
  const auto width = [&](std::string_view text) {
    int32_t w = 0;
    for (const char c : text) w += font.GetGlyphWidth(static_cast<uint8_t>(c));
    return w;
  };
  EXPECT_LT(width("i"), width("W")) << "the letters are not proportional";
  EXPECT_GT(width(" "), 0);
  for (const char c : std::string_view("Aa0/ ~")) {
    EXPECT_GT(font.GetGlyphWidth(static_cast<uint8_t>(c)), 0) << c;
    EXPECT_LE(font.GetGlyphWidth(static_cast<uint8_t>(c)), 11) << c;
  }
  EXPECT_LE(width("Stamina") + width(" 120 /"), 150);
  // Every printable letter has ink but the space.
  std::vector<uint8_t> pixels(64 * 64);
  for (int c = 0x21; c < 0x7F; ++c) {
    std::fill(pixels.begin(), pixels.end(), 0);
    font.UnpackGlyph(pixels.data(), 64, static_cast<uint16_t>(c), 64, 64);
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint8_t v) { return v > 0; }))
        << "letter " << static_cast<char>(c);
  }
}

// The fallen character's balloon breaks its line by letters once it reaches 92 pixels: the
// world's two lines for it are shorter, so no word of them is cut.
TEST_F(WorldDataTest, TheFallenBalloonsLinesFitOnOneLine) {
  Generate(LaunchForm::kArea);
  std::string face_path;
  WorldFontBytes(2, face_path);
  ASSERT_FALSE(face_path.empty()) << "no face (scripts/setup installs fonts-nanum)";
  jFont font;
  ASSERT_TRUE(font.LoadFontFile("Image/Font/qwfont1.fnt"));
  int found = 0;
  for (const WorldText& t : WorldTexts()) {
    if (t.id != 1111041 && t.id != 1111042) continue;
    ++found;
    int32_t w = 0;
    for (const char c : std::string_view(t.text)) w += font.GetGlyphWidth(static_cast<uint8_t>(c));
    EXPECT_LT(w, 92) << t.text;
  }
  EXPECT_EQ(found, 2);
}

// The notice box, placed as the client places it (centred, 23 pixels to the right on screens up
// to 800 pixels wide), covers neither the character panel with its HP gauge (its controls reach
// x 323) nor the minimap with the map's name at the top right; its text panel lies 37 pixels
// inside either edge. It ends above the faction war's board title (frame 8, centred at y 50),
// which the box, drawn over the whole frame, would hide while it shows; its panel holds the line
// the box draws at y 26 (a glyph row of the 0.75-scaled font is 11 pixels high).
TEST_F(WorldDataTest, TheNoticeBoxFitsBetweenTheCharacterPanelAndTheMinimap) {
  const std::vector<Canvas> box = InterfaceArt("noticebox.spr");
  const std::vector<Canvas> back = InterfaceArt("NoticeBox_Back.spr");
  const std::vector<Canvas> minimap = InterfaceArt("dialog_minimap2.spr");
  const std::vector<Canvas> war_board = InterfaceArt("Faction_War_Score_Board.spr");
  ASSERT_EQ(box.size(), 2u);
  ASSERT_EQ(back.size(), 2u);
  ASSERT_FALSE(minimap.empty());
  ASSERT_GT(war_board.size(), 8u);
  const int32_t title_top = 50 - war_board[8].height() / 2;
  for (const int32_t screen : {800, 1024}) {
    SCOPED_TRACE(screen);
    const size_t frame = screen > 800 ? 1 : 0;
    const int32_t w = box[frame].width();
    const int32_t x = (screen - w) / 2 + (frame == 0 ? 23 : 0);
    EXPECT_GE(x, 324);
    EXPECT_LE(x + w, screen - minimap[0].width());
    EXPECT_EQ(back[frame].width(), w - 74);
    EXPECT_LE(26 + back[frame].height(), box[frame].height());
    EXPECT_GE(back[frame].height(), 12);
    EXPECT_LE(box[frame].height(), title_top);
  }
}

// The chat target menu's seven entries, placed at x 3 and the client's rows, each stand inside
// the menu (its background's height and 13 more) and clear of the next, with a lit frame for the
// checked or hovered entry.
TEST_F(WorldDataTest, TheChatTargetMenusEntriesStandInTheirOwnRows) {
  const std::vector<Canvas> menu = InterfaceArt("Dialog_chattarget_Renewal.spr");
  ASSERT_FALSE(menu.empty());
  const struct {
    const char* file;
    int32_t y;
  } rows[] = {{"btn_chattarget_system_Renewal.spr", 3}, {"btn_ChatTarget_Master_Renewal.spr", 19},
              {"btn_chattarget_alli_Renewal.spr", 35},  {"btn_chattarget_guild_Renewal.spr", 52},
              {"btn_chattarget_party_Renewal.spr", 67}, {"btn_chattarget_whisper_Renewal.spr", 83},
              {"btn_chattarget_all_Renewal.spr", 99}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].file);
    const std::vector<Canvas> entry = InterfaceArt(rows[i].file);
    ASSERT_GE(entry.size(), 2u);
    EXPECT_LE(3 + entry[0].width(), menu[0].width());
    const int32_t next = i + 1 < std::size(rows) ? rows[i + 1].y : menu[0].height() + 13;
    EXPECT_LE(rows[i].y + entry[0].height(), next);
  }
}

// The character screens' pictures a player reads show words of the world (its groups, its
// class, the weapons, a drawn emblem), not labels made from their file names, and no wider than
// the picture those labels sized.
TEST_F(WorldDataTest, TheCharacterScreensShowWordsNotFileNames) {
  const struct {
    const char* file;
    const char* shown;
  } cases[] = {{"Bttn_SelGroup_Joongwon.spr", "MOORLAND"},
               {"Bttn_SelGroup_Margyo.spr", "MISTVALE"},
               {"ImgList_SelectJob_Boy.spr", "WANDERER BOY"},
               {"ImgList_SelectJob_Girl.spr", "WANDERER GIRL"},
               {"ImgList_Job_Descript.spr", "WANDERER"},
               {"Bttn_Wp_Qw_1.spr", "STAFF"},
               {"Bttn_Wp_Warr_2.spr", "SWORD II"},
               {"Bttn_Wp_Ass2_1.spr", "CLAWS"},
               {"Bttn_Wp_Ass_1.spr", "KNIFE"}};
  for (const auto& c : cases) EXPECT_EQ(CharacterScreenLabel(c.file), c.shown) << c.file;
  // The job panel's figure of the job a new character gets (the one the first group opens on)
  // reads as the description does, not as its file's job.
  const int32_t job = GetWorldSettings().new_character_job;
  EXPECT_EQ(JobPreviewLabel(job), CharacterScreenLabel("ImgList_Job_Descript.spr"));
  EXPECT_EQ(JobPreviewLabel(0), "WIZARD");
  EXPECT_EQ(JobPreviewLabel(11), "");
  // Every job reads as a word, never as its figure's file name ("assassin2", "jenissary").
  for (int32_t j = 0; j < static_cast<int32_t>(JobPreviewNames().size()); ++j) {
    const std::string label = JobPreviewLabel(j);
    EXPECT_FALSE(label.empty()) << j;
    EXPECT_EQ(label.find_first_of("0123456789"), std::string::npos) << label;
  }
  EXPECT_EQ(JobPreviewLabel(6), "STALKER");
  EXPECT_EQ(JobPreviewLabel(8), "JANISSARY");
  // The illustrations' frame j shows job j, as the title does: two jobs, two pictures.
  for (const char* name : {"ImgList_SelectJob_Boy.spr", "ImgList_SelectJob_Girl.spr"}) {
    const std::optional<std::vector<Canvas>> frames = SelectScreenArt(name);
    ASSERT_TRUE(frames.has_value() && frames->size() >= 11) << name;
    EXPECT_NE((*frames)[0].Bgra(), (*frames)[10].Bgra()) << name;
    EXPECT_NE((*frames)[6].Bgra(), (*frames)[9].Bgra()) << name;
  }
  for (const std::string& name : CharacterScreenPictures()) {
    const std::string shown = CharacterScreenLabel(name);
    EXPECT_LE(shown.size(), CharacterScreenNameLabel(name).size()) << name;
    const bool read_by_players = name.rfind("Bttn_Wp_", 0) == 0 ||
                                 name.rfind("Bttn_SelGroup_", 0) == 0 ||
                                 (name.rfind("ImgList_", 0) == 0 && name != "ImgList_Emblem.spr");
    if (read_by_players) {
      EXPECT_NE(shown, CharacterScreenNameLabel(name)) << name;
    }
  }
}

// The job screen's title follows the arrows: frame j + 1, drawn over the plate of frame 0, names
// job j as the figure below does (the new character's job the world's class), so turning to
// another job changes the title too. The creation's choices (motion 1) stand out from the
// buttons beside them by their rim.
TEST_F(WorldDataTest, TheJobTitleNamesTheShownJobAndAChoiceIsMarked) {
  const std::optional<std::vector<Canvas>> titles = SelectScreenArt("ImgList_Job_Descript.spr");
  ASSERT_TRUE(titles.has_value());
  ASSERT_EQ(titles->size(), JobPreviewNames().size() + 1);
  const int32_t own = GetWorldSettings().new_character_job;
  const int32_t other = own == 0 ? 1 : 0;
  auto word = [&](int32_t job) {
    const Canvas& title = (*titles)[static_cast<size_t>(job + 1)];
    Canvas expected(title.width(), 40, Canvas::Colour{0, 0, 0, 0});
    const std::string label = JobPreviewLabel(job);
    expected.Text(title.width() / 2 - Canvas::TextWidth(label, 2) / 2 + 1, 13, label, 2, kMist);
    int ink = 0, same = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < title.width(); ++x)
        if (expected.At(x, y).a != 0) {
          ++ink;
          same += title.At(x, y).r == kMist.r && title.At(x, y).g == kMist.g ? 1 : 0;
        }
    return ink > 0 && same == ink;
  };
  EXPECT_TRUE(word(own)) << JobPreviewLabel(own);
  EXPECT_TRUE(word(other)) << JobPreviewLabel(other);
  EXPECT_NE(JobPreviewLabel(own), JobPreviewLabel(other));
  EXPECT_NE((*titles)[0].Bgra(), (*titles)[static_cast<size_t>(own + 1)].Bgra())
      << "the plate drawn first carries a name of its own";
  for (const char* name : {"Bttn_Gender_Boy.spr", "Bttn_Hair_Boy_1.spr"}) {
    const std::optional<std::vector<Canvas>> looks = SelectScreenArt(name);
    ASSERT_TRUE(looks.has_value() && looks->size() >= 2) << name;
    EXPECT_NE((*looks)[0].At(0, 0).b, (*looks)[1].At(0, 0).b) << name << ": the choice's rim";
  }
}

// An open slot without a character shows its word over its grey figure, never crossed by it:
// the list draws the word's picture centred at H - 275 and the mark the figure stands on
// centred at H - 227, the figure in the scene after both.
TEST_F(WorldDataTest, TheEmptySlotsWordSitsAboveItsFigure) {
  const Canvas plate = EmptySlotPlate();
  const std::optional<std::vector<Canvas>> mark = SelectScreenArt("PosMark_Char.spr");
  ASSERT_TRUE(mark.has_value() && !mark->empty());
  const Canvas figure = CharacterFigure(kEmptySlotBodyColour).front();
  const int word_bottom = -275 - plate.height() / 2 + kEmptySlotWordHeight;
  const int head_top = -227 - (*mark)[0].height() / 2 - figure.height();
  EXPECT_LT(word_bottom, head_top);
  bool word_drawn = false;
  for (int y = 0; y < plate.height(); ++y)
    for (int x = 0; x < plate.width(); ++x) {
      const Canvas::Colour p = plate.At(x, y);
      if (y >= kEmptySlotWordHeight) {
        ASSERT_EQ(p.a, 0) << "the picture covers the figure at " << x << ", " << y;
      } else {
        word_drawn = word_drawn || (p.r == 92 && p.g == 92 && p.b == 104);
      }
    }
  EXPECT_TRUE(word_drawn);
}

// A new character (its class, no growth step: 255 in each) has its job's name in the world's
// table, as the character list, the party and the messenger show it, and its growth line.
TEST_F(WorldDataTest, ANewCharactersJobHasItsName) {
  Generate(LaunchForm::kArea);
  g_pJobGrowthTbl = std::make_unique<JobGrowthTbl>();
  ASSERT_TRUE(g_pJobGrowthTbl->Load());
  std::u16string job;
  FormatJobGrowthName(job, GetWorldSettings().new_character_job, 255, 255, 255);
  EXPECT_EQ(job, Utf8ToUtf16(kNewCharacterJobName));
  // Another player's class, which no message names, has a name too.
  FormatJobGrowthName(job, 0, 255, 255, 255);
  EXPECT_EQ(job, Utf8ToUtf16(kNoClassJobName));

  // The character window's line: the own character as the field role describes it (message 80)
  // in the own state, whose growth byte picks the class's own row.
  StateFieldOwnState own;
  SetFieldOwnStatePort(&own);
  StateOwnGrowth growth;
  SetOwnGrowthPort(&growth);
  MyInfoState state;
  state.OnStageEnter();
  g_pMyInfoState = &state;
  const std::vector<uint8_t> info = FieldRoleServer::OwnCharacter(GetWorldSettings(), "Walker")[0];
  GetFieldOwnStatePort().OnStateMessage(80, info.data(), info.size());
  const OwnCharacter& c = state.Character();
  std::u16string line;
  FormatJobGrowthText(line, static_cast<int8_t>(c.job1), static_cast<int8_t>(c.job2),
                      static_cast<int8_t>(c.profileByte3), static_cast<int8_t>(c.profileByte4),
                      static_cast<int8_t>(c.transformer));
  g_pMyInfoState = nullptr;
  SetFieldOwnStatePort(nullptr);
  SetOwnGrowthPort(nullptr);
  g_pJobGrowthTbl.reset();
  EXPECT_EQ(line, Utf8ToUtf16(kNewCharacterGrowthLine));
}

// The sample map has its name in the map table and its theme a kind with a label, as the
// minimap's name line shows them.
TEST_F(WorldDataTest, TheSampleMapHasANameAndAThemeKind) {
  Generate(LaunchForm::kArea);
  const WorldSettings& settings = GetWorldSettings();
  g_pMapTbl = std::make_unique<MapTbl>();
  ASSERT_TRUE(g_pMapTbl->Load());
  const std::u16string name(
      g_pMapTbl->GetMapName(settings.map_theme, static_cast<uint32_t>(settings.map_stage)));
  g_pMapTbl.reset();
  EXPECT_EQ(name, Utf8ToUtf16(kFieldMapName));
  ThemeTbl themes;
  ASSERT_TRUE(themes.Load());
  const auto found = themes.Records().find(settings.map_theme);
  ASSERT_NE(found, themes.Records().end());
  EXPECT_EQ(found->second->nID, settings.map_theme);
  EXPECT_EQ(found->second->cells02[0], 0);  // a field
  const auto& texts = WorldTexts();
  EXPECT_TRUE(
      std::any_of(texts.begin(), texts.end(), [](const WorldText& t) { return t.id == 1015147; }));
}

// The yangyak event icon the sample map shows has hover texts: both titles and the description.
TEST_F(WorldDataTest, TheYangyakIconHasItsHoverTexts) {
  Generate(LaunchForm::kArea);
  YangYakTextTbl texts;
  ASSERT_TRUE(texts.Load());
  EXPECT_EQ(std::u16string(texts.GetText(0, 0)), u"Petal Festival");
  EXPECT_EQ(std::u16string(texts.GetText(1, 0)), u"Petal Festival: the hall");
  EXPECT_EQ(std::u16string(texts.GetText(0, 1)), u"Petals fall on the moor.");
}

// The field role's title list over the world's title table: every title a row, in list order,
// the held ones in their grade's colour, and the points.
TEST_F(WorldDataTest, TheFieldRolesTitleListFillsTheTitleRows) {
  Generate(LaunchForm::kArea);
  const WorldSettings& world = GetWorldSettings();
  g_pTitleNicknameTbl = std::make_unique<TitleNicknameTbl>();
  ASSERT_TRUE(g_pTitleNicknameTbl->Load());
  ResetStageState();
  MyStage stage;
  const std::vector<uint8_t> list = FieldRoleServer::TitleList(world);
  ASSERT_TRUE(OnStageHandlerMessage(stage, 928, list.data(), list.size()));
  const std::vector<TitleRow> rows = GetStageState().TitleRows;
  const uint32_t points = GetStageState().TitlePoints;
  g_pTitleNicknameTbl.reset();
  ResetStageState();
  ASSERT_EQ(rows.size(), world.field_titles.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(std::u16string(rows[k].name), Utf8ToUtf16(world.field_titles[k].name));
    EXPECT_EQ(rows[k].status, world.field_titles[k].status);
    EXPECT_EQ(rows[k].progress, world.field_titles[k].progress);
  }
  EXPECT_EQ(points, world.field_title_points);
  EXPECT_EQ(TitleRowColour(world.field_titles[1].status, world.field_titles[1].grade), 0xFFFF0000u)
      << "the held grade-4 title is red";
}

// The title window's second text, wrapped from y 410 in lines of 14, keeps its first two lines
// clear of the equip and clear buttons the window places 33 pixels above its bottom.
TEST(WorldArtTest, TheTitleWindowsTextsEndAboveItsButtons) {
  const std::optional<std::vector<world::Canvas>> art =
      world::DialogArt("Dialog_TitleNickName.spr");
  ASSERT_TRUE(art.has_value() && !art->empty());
  EXPECT_GE((*art)[0].height() - 33, 410 + 2 * 14);
}

// The event window's event of the world is the level-up rewards at the list's first place;
// the field server's answer to its list request fills the window's two strips from the world's
// level-up table: five rewards in the first, the sixth in the second, the first marked taken.
TEST_F(WorldDataTest, TheLevelUpEventsAnswerFillsTheEventWindowsStripsFromTheWorldsTable) {
  Generate(LaunchForm::kArea);
  struct Cleanup {
    ~Cleanup() {
      GUIManager.dialogList.RemoveAll();
      g_pLevelUpEventTbl.reset();
      ResetStateState();
    }
  } cleanup;
  InterGrationEventUIInfoTbl events;
  ASSERT_TRUE(events.Load());
  ASSERT_EQ(events.Records().size(), 1u);
  const TB_INTERGRATIONEVENTUIINFO& event = *events.Records().begin()->second;
  EXPECT_EQ(event.nID, 1);
  EXPECT_EQ(event.cells04[0], 1) << "active";
  // The record is packed: read the tab by copy, not by a reference to a misaligned field.
  const uint32_t tab = event.value;
  EXPECT_EQ(tab, static_cast<uint32_t>(kEventLevelUpTab));

  CGUIDialog window;
  window.id = kEventIntegrationDialogId;
  CGUIListBoxMCol* first = nullptr;
  CGUIListBoxMCol* second = nullptr;
  ASSERT_TRUE(window.AddListBoxMCol(kEventFirstIconStrip, 248, 215, 524, 100, 1, &first));
  ASSERT_TRUE(window.AddListBoxMCol(kEventSecondIconStrip, 248, 407, 524, 100, 1, &second));
  GUIManager.dialogList.Add(&window);
  const WorldSettings& world = GetWorldSettings();
  const std::vector<uint8_t> states = WorldLevelUpEventStates(world);
  ASSERT_EQ(states.size(), kWorldLevelUpEventStatesBytes);
  OnLevelUpEventStates(states.data(), states.size());

  const std::vector<WorldLevelUpReward> rewards = WorldLevelUpRewards(world);
  ASSERT_EQ(rewards.size(), 6u);
  ASSERT_EQ(first->IconEntriesA.GetSize(), 5);
  ASSERT_EQ(second->IconEntriesB.GetSize(), 1);
  for (int32_t i = 0; i < 6; ++i) {
    const MColIconEntry* e = i < 5 ? first->GetIconEntryA(i) : second->GetIconEntryB(0);
    const WorldLevelUpReward& r = rewards[static_cast<size_t>(i)];
    EXPECT_EQ(static_cast<int32_t>(e->itemId), r.item) << i;
    EXPECT_EQ(e->byte2, r.count) << i;
    EXPECT_EQ(e->words[1], r.durability) << i;
  }
  EXPECT_EQ(first->visible, 1);
  EXPECT_EQ(second->visible, 1);
  EXPECT_EQ(g_StateState.levelUpEventStates[0], 2);
  EXPECT_EQ(g_StateState.levelUpEventStates[5], 1);
  EXPECT_EQ(g_StateState.levelUpEventStates[6], 0);
}

// Each title of the world, chosen in the title window, fills its bonus line from the world's
// labels, its two texts and its progress: no dash is left and no "NonData" is shown.
TEST_F(WorldDataTest, EachWorldTitleChosenFillsTheTitleWindow) {
  Generate(LaunchForm::kArea);
  test::ScopedResourceConfig config(u"./zKorea");
  StringTbl strings;
  ASSERT_TRUE(strings.Load());
  g_pStringTbl = &strings;
  g_pTitleNicknameTbl = std::make_unique<TitleNicknameTbl>();
  struct Cleanup {
    ~Cleanup() {
      GUIManager.dialogList.RemoveAll();
      g_pTitleNicknameTbl.reset();
      g_pStringTbl = nullptr;
      ResetStageState();
      ResetGuiState();
    }
  } cleanup;
  ASSERT_TRUE(g_pTitleNicknameTbl->Load());
  ResetGuiState();
  ResetStageState();
  MyStage stage;
  const WorldSettings& world = GetWorldSettings();
  const std::vector<uint8_t> list = FieldRoleServer::TitleList(world);
  ASSERT_TRUE(OnStageHandlerMessage(stage, 928, list.data(), list.size()));
  CGUIDialog window;
  window.id = kTitleNickNameDialogId;
  for (uint32_t id = kTitleNickNameBonusText; id <= kTitleNickNameSecondItemText; ++id)
    window.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
  GUIManager.dialogList.Add(&window);
  TitleChoiceAdapter choice;
  for (size_t k = 0; k < world.field_titles.size(); ++k) {
    SCOPED_TRACE(world.field_titles[k].name);
    choice.ShowChosenTitle(static_cast<int32_t>(k));
    for (uint32_t id : {kTitleNickNameBonusText, kTitleNickNameFirstItemText,
                        kTitleNickNameSecondItemText, kTitleNickNameProgress}) {
      const std::u16string text = window.GetStatic(id)->text;
      EXPECT_FALSE(text.empty() || text == u"-") << id;
      EXPECT_EQ(text.find(u"NonData"), std::u16string::npos) << id;
    }
  }
}

// The chat window built from the world's sprites, loaded as start-up and the loading chapter
// load them, stands inside the screen with its input line whole, and no load complains.
TEST_F(WorldDataTest, TheChatWindowOfTheWorldsSpritesDrawsInsideTheScreen) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  g_pResourcePathTbl = std::make_unique<ResourcePathTbl>();
  ASSERT_TRUE(g_pResourcePathTbl->Load());
  // As at start-up: no popup showing, no chat area built yet.
  SystemMessageDialog.visible = 0;
  ReleaseGameDialogs();
  BuildMessagePopup();
  PreloadEntry build;
  build.kind = PreloadEntry::Kind::kAction;
  build.name = "build game dialogs";
  ASSERT_TRUE(GetResourcePreloader().RunStep(build));
  CGUIDialog& chat = GetChatDialogs().Window();
  const CGUIControl* line = chat.GetControl(kChatInputLine, kGuiIMEEditBox);
  const CGUIControl* back = chat.GetControlById(kChatInputBack);
  EXPECT_GT(chat.width, 0);
  EXPECT_EQ(chat.y + chat.height, GetScreenHeight());
  for (const CGUIControl* c : {line, back}) {
    ASSERT_NE(c, nullptr);
    EXPECT_GE(chat.y + c->y, 0);
    EXPECT_LE(chat.y + c->y + 20, GetScreenHeight()) << c->id;
    EXPECT_LE(chat.x + c->x + 20, GetScreenWidth()) << c->id;
  }
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
  ReleaseGameDialogs();
  SystemMessageDialog.RemoveAllControls();
  SystemMessageDialog.sprite = nullptr;
  for (int32_t slot : {2, 3, 4, 7, 8, 9, 10, 11, 12, 15, 186, 260, 261})
    GlobalSpriteTable()[static_cast<size_t>(slot)].Clear();
  g_pResourcePathTbl.reset();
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
  const Expected kFrames[] = {{"intro.spr", 2},
                              {"Login.spr", 1},
                              {"Login_start.spr", 4},
                              {"Login_end.spr", 4},
                              {"Dialog_Message.spr", 15},
                              {"slider.spr", 3},
                              {"ResourceLoading.spr", 3},
                              {"Dialog_Tooltip_Piece.spr", 9},
                              {"Dialog_Chat_ReS3.spr", 1},
                              {"btn_chatSize_ReS3.spr", 2},
                              {"chatBalloon_Renewal.spr", 35},
                              {"her.spr", 4},
                              {kGaugeSpriteFile, 2},
                              {kSoundThumbSpriteFile, 4}};
  for (const Expected& e : kFrames) {
    EXPECT_NE(std::find(InterfaceSpriteNames().begin(), InterfaceSpriteNames().end(), e.name),
              InterfaceSpriteNames().end())
        << e.name;
  }
  for (const std::string& name : InterfaceSpriteNames()) {
    std::u16string path;
    paths.MakeUiPath(path, Utf8ToUtf16(name));
    ASSERT_FALSE(path.empty()) << name;
    jSprite sprite;
    ASSERT_TRUE(sprite.Load(path)) << name;
    EXPECT_GE(sprite.frameCount, 1) << name;
    // One box over the whole image in every frame: the select screen's buttons are found under
    // the mouse through it.
    for (int32_t f = 0; f < sprite.frameCount; ++f) {
      const jSpriteFrame& frame = sprite.frames[f];
      ASSERT_EQ(frame.boxCount, 1) << name << " frame " << f;
      ASSERT_TRUE(frame.image) << name << " frame " << f;
      CollisionBox box;
      frame.GetBoxRect(box, 0, 1.0f, 1);
      EXPECT_EQ(box.right - box.left, frame.image->width) << name << " frame " << f;
      EXPECT_EQ(box.bottom - box.top, frame.image->height) << name << " frame " << f;
      EXPECT_EQ(frame.box2Count, 0) << name << " frame " << f;
    }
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

// Every picture the system and game dialogs' builds load is in the world and its path table,
// so that no load of a dialog build reports a missing file.
TEST(WorldDataNames, TheWorldHoldsEveryDialogPicture) {
  const std::vector<std::string>& names = InterfaceSpriteNames();
  for (auto list : {SystemDialogSpriteFiles(), GameDialogSpriteFiles(), HelperTabSpriteFiles(),
                    MusaWindowSpriteFiles(), QuestSpriteFiles()})
    for (const GuiSpriteFile& row : list)
      EXPECT_NE(std::find(names.begin(), names.end(), Utf16ToUtf8(row.file)), names.end())
          << Utf16ToUtf8(row.file);
}

// The map events' pictures are in the world with the frames their drawing indexes and room for
// what the client draws on them (digits, texts and controls at their fixed places).
TEST(WorldArtTest, TheMapEventsPicturesHoldTheirFramesAndPlaces) {
  const std::vector<std::string>& names = world::InterfaceSpriteNames();
  struct Case {
    const char* name;
    size_t frames;  // at least
    int w, h;       // frame 0 at least
  };
  const Case cases[] = {{"fatewar_timenumber.spr", 10, 1, 1},
                        {"fatewar_mygetscore.spr", 11, 1, 1},
                        {"ChaosWar_Score_Number.spr", 20, 1, 1},
                        {"img_TraGr_Number1.spr", 11, 1, 1},
                        {"Number2.spr", 10, 1, 1},
                        {"Number3.spr", 10, 1, 1},
                        {"Number4.spr", 10, 1, 1},
                        {"Number5.spr", 10, 1, 1},
                        {"ChaosWar_Score_Board.spr", 9, 1, 1},
                        {"pvpleague_win.spr", 9, 1, 1},
                        {"pvpleague_lose.spr", 9, 1, 1},
                        {"fatewar_timeAndScoreUI.spr", 2, 176, 24},
                        {"img_InfDun_StageTime.spr", 1, 176, 24},
                        {"img_TraGr_Statusboard.spr", 1, 234, 58},
                        {"img_TraGr_GoldStore.spr", 1, 200, 100},
                        {"img_TraGr_Result.spr", 1, 230, 176},
                        {"img_InfDun_MainUI_1P.spr", 1, 300, 70},
                        {"Dialog_KB_Quest.spr", 1, 384, 217},
                        {"Dialog_KB_Answer.spr", 1, 384, 389},
                        {"Dialog_Round_Ranking.spr", 1, 160, 206},
                        {"Dialog_Final_Ranking.spr", 1, 160, 346},
                        {"Dialog_rarodaLink_buff_info.spr", 1, 243, 76},
                        {"ChaosWar_Icon_Join.spr", 1, 1, 1},
                        {"ChaosWar_Icon_Full.spr", 1, 1, 1},
                        {"ChaosWar_Logo.spr", 2, 1, 1},
                        {"Whisper_Punish.spr", 1, 1, 1},
                        {"TraGr_join_icon.spr", 2, 66, 66},
                        {"img_InfinityDungeon_Title_Logo.spr", 2, 1, 1},
                        {"img_InfinityDungeon_AllClear_Success.spr", 2, 1, 1},
                        {"img_InfinityDungeon_AllClear_Fail.spr", 2, 1, 1},
                        // the gt_ battle's: the countdown's ten digits, the score board's three
                        // frames and three digit sets, the start's sixteen frames, the backdrop's
                        // and titles' four
                        {"img_gt_number.spr", 10, 1, 1},
                        {"pvpleague_score.spr", 33, 1, 1},
                        {"pvpleague_start.spr", 16, 1, 1},
                        {"img_gt_back.spr", 4, 1, 1},
                        {"img_gt_title.spr", 4, 1, 1},
                        {"gt_logo.spr", 2, 1, 1},
                        // the FateWar's kill marks (icon, ten rank pieces, enemy mark) and
                        // its war map's board (board, sides, four zones, sign, title, backdrop)
                        {"fate_kill.spr", 12, 1, 1},
                        {"Faction_War_Score_Board.spr", 10, 1, 1},
                        // the league's score board: the two teams' boards and the gauge
                        {"pvpleague_team_score.spr", 3, 230, 6},
                        {"dialog_pvpleague_match.spr", 2, 340, 170}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end());
    const std::vector<world::Canvas> frames = world::InterfaceArt(c.name);
    ASSERT_GE(frames.size(), c.frames);
    EXPECT_GE(frames[0].width(), c.w);
    EXPECT_GE(frames[0].height(), c.h);
  }
  // The time board's ranking panel holds its five lines from y 30, 18 apart.
  EXPECT_GE(InterfaceArt("fatewar_timeAndScoreUI.spr")[1].height(), 30 + 18 * 4 + 16);
  // The motion files the events load beside sprites of other names (both Chaos war icons
  // share one, the gt_ icon's three pictures another) play every frame of those sprites; the
  // gt_ logo's plays its own sprite's frames.
  struct Shared {
    const char* motion;
    const char* sprite;
  };
  for (const Shared& c :
       {Shared{"ChaosWar_Icon.mot", "ChaosWar_Icon_Join.spr"},
        Shared{"gt_icon.mot", "gt_icon_progress.spr"}, Shared{"gt_icon.mot", "gt_icon_join.spr"},
        Shared{"gt_icon.mot", "gt_icon_full.spr"}, Shared{"gt_logo.mot", "gt_logo.spr"}}) {
    SCOPED_TRACE(c.motion);
    const auto& motions = world::EventSharedMotions();
    const auto m = std::find_if(motions.begin(), motions.end(),
                                [&](const world::EventMotion& e) { return e.name == c.motion; });
    ASSERT_NE(m, motions.end());
    EXPECT_EQ(static_cast<size_t>(m->frames), world::InterfaceArt(c.sprite).size());
  }
}

// The card album's and the pocket contents window's pictures are in the world, with the frames
// their drawing indexes: the tab's two modes, the shadow's four looks, eleven grade badges, the
// equip frames and their two edges, the mix sparkle's five steps, the group list's two rows, the
// help's three pages and the quick list's two ends.
TEST(WorldArtTest, TheCardAlbumAndPocketTablePicturesHoldTheirFrames) {
  const std::vector<std::string>& names = world::InterfaceSpriteNames();
  for (auto list : {vaelmoor::SeanceCardAlbum::SpriteFiles(), GPorketItemTable::SpriteFiles()})
    for (const GuiSpriteFile& row : list) {
      const std::string name = Utf16ToUtf8(row.file);
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
      EXPECT_FALSE(world::InterfaceArt(name).empty()) << name;
    }
  const std::pair<const char*, size_t> frames[] = {
      {"tab_Seance_Album_Main.spr", 2},  {"spr_Seance_Album_Shadow.spr", 4},
      {"spr_Seance_Card_Grade.spr", 11}, {"spr_Seance_Album_Equip.spr", 4},
      {"Seance_Book_Mix_EF.spr", 5},     {"spr_Seance_Album_Sort.spr", 2},
      {"Dialog_SeanceCardHelp.spr", 3},  {"btn_BackGroundArrow.spr", 2}};
  for (const auto& [name, count] : frames)
    EXPECT_GE(world::InterfaceArt(name).size(), count) << name;
  // The pin's shadow (frame 3) is drawn at each place's middle, 4 pixels down: a small mark, not
  // a second card frame beside the place; the places' backing fits the 135 pixels between them;
  // the equip frames leave the card drawn inside them seen.
  const std::vector<Canvas> shadow = world::InterfaceArt("spr_Seance_Album_Shadow.spr");
  EXPECT_LE(shadow[3].width(), 16);
  EXPECT_LE(shadow[3].height(), 8);
  EXPECT_LE(shadow[2].width() + 3, 135);
  const std::vector<Canvas> equip = world::InterfaceArt("spr_Seance_Album_Equip.spr");
  for (const Canvas& frame : equip) EXPECT_EQ(frame.At(frame.width() / 2, frame.height() / 2).a, 0);
  // Frames 2 and 3 are drawn at an equipped card's left edge and 108 pixels right of it: wider
  // than 18 they would reach past the card and the album's right edge.
  EXPECT_LE(equip[2].width(), 18);
  EXPECT_LE(equip[3].width(), 18);
  // The album's slots reach x 744 and y 549; the pocket window's nine cells 133 by 145.
  EXPECT_GE(world::InterfaceArt("Dialog_Seance_Album.spr")[0].width(), 744);
  EXPECT_GE(world::InterfaceArt("Dialog_Seance_Album.spr")[0].height(), 549);
  EXPECT_GE(world::InterfaceArt("Dialog_PocketInfoTable.spr")[0].width(), 133);
  EXPECT_GE(world::InterfaceArt("Dialog_PocketInfoTable.spr")[0].height(), 145);
}

// The shop's pictures hold the frames its drawing indexes and the room its controls stand in.
TEST(WorldArtTest, TheCashShopsPicturesHoldTheirFramesAndPlaces) {
  const std::vector<std::string>& names = world::InterfaceSpriteNames();
  struct Case {
    const char* name;
    size_t frames;  // at least
    int w, h;       // frame 0 at least
  };
  const Case cases[] = {{"Dialog_CashShop_Back.spr", 1, 1024, 768},
                        {"mainframe.spr", 1, 800, 600},
                        {"mainframe_fenwy.spr", 1, 800, 600},
                        {"displaystand.spr", 5, 470, 420},
                        {"number.spr", 20, 1, 1},
                        {"dialog_buy.spr", 1, 218, 414},   // OK and cancel at 392
                        {"dialog_gift.spr", 1, 218, 534},  // at 512
                        {"cash_charge_loding.spr", 1, 136, 538},
                        {"btn_exit.spr", 3, 1, 1},
                        {"btn_cashshop_buy.spr", 3, 1, 1},
                        {"btn_gift.spr", 3, 1, 1},
                        {"radio_cashinven.spr", 2, 1, 1},
                        {"radio_bes.spr", 2, 1, 1},
                        {"radio_cha_8.spr", 2, 1, 1},
                        {"radio_bes_3.spr", 2, 1, 1},
                        {"cashshop_scrollbar.spr", 1, 14, 11},
                        {"seance_Eunhon.spr", 1, 1, 1},
                        {"seance_Event.spr", 1, 1, 1},
                        {"CashShopLimitedItemIcon.spr", 1, 1, 1},
                        {"inven_select.spr", 1, 36, 36},
                        {"rare_inven.spr", 1, 1, 1},
                        {"Socket_Equip.spr", 7, 1, 1},
                        // behind the try-on previews, centred on (780, 205)
                        {"CoupleView.spr", 1, 1, 1},
                        // the limited-edition window: its list at (60, 90), 220 wide, and its
                        // buttons' row at y 453; an empty row and the sold-out stamp
                        {"CashShopLimitedItemMain.spr", 3, 280, 475},
                        {"btn_buy_CashShopLimitedItem.spr", 3, 1, 1},
                        {"btn_gift_CashShopLimitedItem.spr", 3, 1, 1},
                        {"btn_close_CashShopLimitedItem.spr", 3, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end());
    const std::vector<world::Canvas> frames = world::InterfaceArt(c.name);
    ASSERT_GE(frames.size(), c.frames);
    EXPECT_GE(frames[0].width(), c.w);
    EXPECT_GE(frames[0].height(), c.h);
  }
  // The two sub-tabs after radio_pet_6 have no picture: their buttons are made without one.
  EXPECT_EQ(std::find(names.begin(), names.end(), "radio_pet_7.spr"), names.end());
}

// The shop's back and main frame leave the try-on corner open onto the shop map, where the
// character stands: both pictures are see-through over the whole corner (the frame at the
// shop's origin, 112, 84), and the frame keeps its line round it.
TEST(WorldArtTest, TheCashShopsTryOnCornerIsAWindowOntoTheShopMap) {
  const world::Canvas back = world::InterfaceArt("Dialog_CashShop_Back.spr").at(0);
  const world::Canvas frame = world::InterfaceArt("mainframe.spr").at(0);
  for (const auto& [x, y] : {std::pair{581, 131}, {680, 235}, {778, 338}}) {
    EXPECT_EQ(frame.At(x, y).a, 0) << x << "," << y;
    EXPECT_EQ(back.At(112 + x, 84 + y).a, 0) << x << "," << y;
  }
  EXPECT_EQ(frame.At(580, 200).a, 255);
  EXPECT_EQ(frame.At(680, 340).a, 255);
  EXPECT_EQ(frame.At(560, 200).a, 255) << "the frame outside the corner stays opaque";
  EXPECT_EQ(back.At(112 + 560, 84 + 200).a, 255);
}

// The world's menu table gives the shop one title group a main category (the best-of list
// first), with a line for each sub-category tab the shop hit-tests by its line, each tab's place
// naming its own line; the separator joins them.
TEST_F(WorldDataTest, TheCashShopsMenuTableGivesEveryTabItsLine) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  StringTbl strings;
  StringTbl* previous = g_pStringTbl;
  g_pStringTbl = &strings;
  CashShop shop;
  shop.BuildMenuGroupsFromTable();
  g_pStringTbl = previous;
  EXPECT_TRUE(boxes.boxes().empty());
  const size_t lines[] = {3, 8, 6, 6, 6, 6, 3, 6};
  // The look and gear tabs' drawing places against their hit places (tab 1111 is hit at place
  // 6 and drawn at place 1, so line 1's column is 6); the other groups keep one order.
  const std::vector<int32_t> look = {7, 6, 4, 5, 2, 3, 0, 1};
  const std::vector<int32_t> gear = {0, 1, 5, 2, 3, 4};
  ASSERT_EQ(GetCashShopState().shop.m_vecMenuGroups.size(), std::size(lines));
  for (size_t g = 0; g < std::size(lines); ++g) {
    SCOPED_TRACE(g);
    const CashShopMenuGroup& group = GetCashShopState().shop.m_vecMenuGroups[g];
    ASSERT_EQ(group.lines.size(), lines[g]);
    for (size_t i = 0; i < group.lines.size(); ++i) {
      EXPECT_EQ(group.lines[i].nOrder, static_cast<int32_t>(i));
      const int32_t column = g == 1 ? look[i] : g == 2 ? gear[i] : static_cast<int32_t>(i);
      EXPECT_EQ(group.lines[i].nColumn, column) << i;
      EXPECT_FALSE(group.lines[i].szText.empty());
    }
    EXPECT_NE(group.title.find(Utf8ToUtf16(kCashShopMenuSeparator)), std::u16string::npos);
  }
}

// The helper guide at the stage's right edge is a figure on a clear ground in each of its eight
// looks: no opaque box and no label that reads as a number over the stage.
TEST(WorldDataNames, TheHelperGuideIsAFigureNotABox) {
  for (int look = 1; look <= 8; ++look) {
    const std::string name = "helper_npc" + std::to_string(look) + ".spr";
    const std::vector<Canvas> frames = InterfaceArt(name);
    ASSERT_EQ(frames.size(), 1u) << name;
    const Canvas& f = frames[0];
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{f.width() - 1, 0}, std::pair{0, f.height() - 1},
          std::pair{f.width() - 1, f.height() - 1}, std::pair{f.width() / 2, f.height() - 1}})
      EXPECT_EQ(f.At(x, y).a, 0) << name << " at " << x << ", " << y;
    EXPECT_EQ(f.At(f.width() / 2, 8).a, 255) << name << ": the head";
  }
}

// The gauges are two bars as long as the longest gauge (life, then mana). The balloon draws put
// each skin's left and top pieces 9 pixels before its middle, and the middle and the right
// pieces cover what reaches past the text: the middle, stretched, is at most 2 wide.
TEST_F(WorldDataTest, GaugeBarsAndBalloonPiecesFitTheirDraws) {
  Generate(LaunchForm::kArea);
  ResourcePathTbl paths;
  ASSERT_TRUE(paths.Load());
  auto load = [&](const char* name, jSprite& sprite) {
    std::u16string path;
    paths.MakeUiPath(path, Utf8ToUtf16(name));
    ASSERT_TRUE(sprite.Load(path)) << name;
  };
  jSprite gauges, balloons;
  load(kGaugeSpriteFile, gauges);
  ASSERT_EQ(gauges.frameCount, 2);
  for (int32_t f = 0; f < 2; ++f) {
    EXPECT_GE(gauges.frames[f].image->width, 131) << f;
    EXPECT_GE(gauges.frames[f].image->height, 3) << f;
  }
  load("chatBalloon_Renewal.spr", balloons);
  ASSERT_EQ(balloons.frameCount, 35);
  auto w = [&](int32_t f) { return balloons.frames[f].image->width; };
  auto h = [&](int32_t f) { return balloons.frames[f].image->height; };
  for (int32_t first : {5, 15, 25}) {
    for (int32_t left : {0, 3, 6}) EXPECT_EQ(w(first + left), 9) << first + left;
    for (int32_t top : {0, 1, 2}) EXPECT_EQ(h(first + top), 9) << first + top;
    EXPECT_LE(w(first + 4), 2) << first + 4;
    for (int32_t right : {2, 5, 9}) EXPECT_GE(w(first + right), 10) << first + right;
  }
  // The balloons over a character (the chat's and the fallen one's) lay their pieces around
  // the anchor x by the text's width tw (at most 92) and draw the text from left + 28 over tw:
  // the right pieces, at right = left + tw - 23 (the corner at x + tw / 2 - 23), end past it.
  // The chat balloons use the same pieces around their text [left, left + tw): the left pieces
  // at left - 7, the right ones at left + tw - 2. The right pieces are no wider than the fallen
  // balloon needs: at some width its text comes within 2 pixels of their end.
  int32_t closest = std::numeric_limits<int32_t>::max();
  for (int32_t tw = 1; tw <= 92; ++tw) {
    SCOPED_TRACE(tw);
    const int32_t x = 300, left = x - tw / 2, right = x + (tw - tw / 2) - 23;
    const int32_t text_end = left + 28 + tw;
    EXPECT_GE(right + w(7), text_end + 2) << "top right corner";
    EXPECT_GE(right + w(10), text_end + 2) << "right edge";
    EXPECT_GE(x + tw / 2 - 23 + w(14), text_end + 2) << "bottom right corner";
    EXPECT_LE(left - 25 + w(5), left + 28) << "the left corner reaches into the text";
    closest = std::min({closest, right + w(10) - text_end, x + tw / 2 - 23 + w(14) - text_end});
    // The chat balloon frames its text on both sides.
    for (int32_t piece : {5, 8, 11}) EXPECT_GE(left - 7 + w(piece), left + 2) << piece;
    for (int32_t piece : {7, 10, 14}) EXPECT_GE(left + tw - 2 + w(piece), left + tw + 2) << piece;
    EXPECT_GE(left + 2 + static_cast<int32_t>(1.06 * tw + w(9) - 2), left + tw - 2)
        << "the middle reaches the right pieces";
  }
  EXPECT_EQ(closest, 2) << "the right pieces are wider than the fallen balloon needs";
}

// The chat window's tips are the world's own texts, whichever the random pick takes.
TEST_F(WorldDataTest, GameTipsHoldTheWorldsTips) {
  Generate(LaunchForm::kArea);
  GameTipTbl tips;
  ASSERT_TRUE(tips.Load());
  ASSERT_EQ(tips.Records().size(), WorldGameTips().size());
  ASSERT_GE(WorldGameTips().size(), 2u);
  std::set<std::u16string> shown;
  for (int i = 0; i < 40; ++i) shown.insert(tips.GetRandomTip());
  std::set<std::u16string> expected;
  for (const char* tip : WorldGameTips()) expected.insert(Utf8ToUtf16(tip));
  EXPECT_EQ(shown, expected);
  // The chat list splits a tip at its line feeds only; a row fits the chat window's 420 pixels
  // at the chat font's 7 pixels a letter.
  constexpr size_t kChatRowLetters = 60;
  for (const char* tip : WorldGameTips()) {
    std::istringstream rows{std::string(tip)};
    for (std::string row; std::getline(rows, row);) EXPECT_LE(row.size(), kChatRowLetters) << row;
  }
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
    // Every motion of a character: standing on one frame, walking through all of them, the
    // feet at the object's position.
    ASSERT_EQ(motion.motionCount, 32) << who;
    const jMotion* stand = MotionTable::GetMotion(&motion, 0);
    ASSERT_EQ(stand->frameCount, 1);
    EXPECT_EQ(stand->frames[0].y0, -40);
    EXPECT_EQ(MotionTable::GetMotion(&motion, 1)->frameCount, 4);
    // The marked motions show their own frame, one the plain motions never show.
    EXPECT_EQ(sprite.frameCount, 4 + static_cast<int32_t>(std::size(kMarkedMotions)));
    for (const MarkedMotion& marked : kMarkedMotions) {
      const jMotion* m = MotionTable::GetMotion(&motion, marked.motion);
      ASSERT_NE(m, nullptr) << marked.motion;
      ASSERT_GT(m->frameCount, 0) << marked.motion;
      for (int32_t f = 0; f < m->frameCount; ++f)
        EXPECT_EQ(m->frames[f].frame0, marked.frame) << marked.motion;
    }
    for (int32_t i = 0; i < 32; ++i) {
      const jMotion* m = MotionTable::GetMotion(&motion, i);
      ASSERT_NE(m, nullptr) << i;
      for (int32_t f = 0; f < m->frameCount; ++f) EXPECT_LT(m->frames[f].frame0, sprite.frameCount);
    }
  }
}

// A dressed figure still shows which marked motion it plays: the dress, drawn over the body's
// chest, carries each marked frame's mark where the body carries it, in the body's first pose
// (the one its marked frames keep), and no plain frame carries a mark.
TEST(WorldArtTest, TheDressesCarryTheMarkedMotionsMarksInTheBodysPose) {
  const std::vector<Canvas> body = CharacterFigure(kMaleBodyColour);
  auto same = [](Canvas::Colour a, Canvas::Colour b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  auto mark_of = [&](Canvas::Colour c) {
    for (const MarkedMotion& marked : kMarkedMotions)
      if (same(c, marked.colour)) return static_cast<int>(&marked - kMarkedMotions);
    return -1;
  };
  // The creation's first and last costume and one between.
  for (uint32_t dress : {8130011u, 8150012u, 18140602u}) {
    SCOPED_TRACE(dress);
    const std::vector<Canvas> frames = CreationLookArt(dress);
    ASSERT_EQ(frames.size(), body.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      SCOPED_TRACE(i);
      int32_t marked = 0, pose_differs = 0, marks_apart = 0;
      for (int y = 0; y < frames[i].height(); ++y)
        for (int x = 0; x < frames[i].width(); ++x) {
          const Canvas::Colour d = frames[i].At(x, y);
          if (i >= 4 && mark_of(d) < 0 && (d.a == 0) != (frames[0].At(x, y).a == 0)) ++pose_differs;
          if (d.a == 0) continue;
          if (mark_of(d) != mark_of(body[i].At(x, y))) ++marks_apart;
          if (mark_of(d) >= 0) ++marked;
        }
      EXPECT_EQ(marked > 0, i >= 4) << "the dress's frame shows its motion's mark";
      EXPECT_EQ(marks_apart, 0) << "pixels where the dress and the body under it mark apart";
      EXPECT_EQ(pose_differs, 0) << "the marked frame keeps the first pose";
    }
  }
  EXPECT_TRUE(CreationLookArt(8010001).empty()) << "not a look of the creation";
}

// The encyclopedia opens on the field monster: the arrival's piece message, read through the
// world's "mob.mdd", gives it five pieces, and its picture, masks and grey page are 16-bit
// sprites of one size with one picture per table row, as the client's pixel work needs.
TEST_F(WorldDataTest, TheEncyclopediaHoldsTheFieldMonstersPiecesAndPictures) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  g_pResourcePathTbl = std::make_unique<ResourcePathTbl>();
  ASSERT_TRUE(g_pResourcePathTbl->Load());
  auto path_of = [this](const char* name) {
    for (const auto& file : files_)
      if (file.filename() == name) return Utf8ToUtf16(file.string());
    return std::u16string();
  };
  ASSERT_FALSE(path_of("mob.mdd").empty());
  MonsterDictionary& dictionary = GetMonsterDictionary();
  ASSERT_TRUE(dictionary.LoadTable(path_of("Mon_Data.etb")));
  std::vector<uint8_t> pieces = FieldRoleServer::MonsterPieces();
  ASSERT_EQ(pieces.size(), MonsterDictionary::kPieceMessageSize);
  EXPECT_EQ(GetLe16(pieces.data() + 2), 365);
  dictionary.ApplyPieceMessage(path_of("mob.mdd"), pieces.data());
  EXPECT_EQ(dictionary.CountPieces(kFieldMonsterKind), 5);
  const int32_t item = 1100000 + (kFieldMonsterKind - 1000000) / 100 * 100 + kFieldMonsterKind % 10;
  // High byte 0x0B doubled: pieces 2, 3 and 5; low byte 0x05: pieces 7 and 9.
  const std::set<int32_t> held = {2, 3, 5, 7, 9};
  for (int32_t piece = 1; piece <= 9; ++piece)
    EXPECT_EQ(dictionary.HasPiece(item + 10 * piece), held.count(piece) == 1) << piece;
  ASSERT_NE(dictionary.ImageSprite, nullptr) << "the pictures load with the pieces";
  ASSERT_NE(dictionary.MaskSprite, nullptr);
  EXPECT_EQ(dictionary.ImageSprite->frameCount, dictionary.EntryCount);
  EXPECT_EQ(dictionary.MaskSprite->frameCount, 9);
  std::unique_ptr<jSprite> gray;
  ASSERT_TRUE(LoadUISprite(gray, u"MonDic_Gray.spr"));
  for (jSprite* sprite : {dictionary.ImageSprite.get(), dictionary.MaskSprite.get(), gray.get()})
    for (int32_t f = 0; f < sprite->frameCount; ++f) {
      const SpriteImage* image = sprite->frames[f].image.get();
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->format, kImageFormat16) << "frame " << f;
      EXPECT_EQ(image->width, kDictionaryPictureWidth);
      EXPECT_EQ(image->height, kDictionaryPictureHeight);
    }
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
  ResetMonsterDictionary();
  g_pResourcePathTbl.reset();
}

// The encyclopedia's first tab, as the client opens it on the world's files with a render device:
// the left page's grey picture is the field monster's picture in grey, and its nine pieces are
// the picture's pixels inside their masks' cells.
TEST_F(WorldDataTest, TheEncyclopediasFirstTabShowsTheFieldMonsterGreyAndCutIntoPieces) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  g_pResourcePathTbl = std::make_unique<ResourcePathTbl>();
  ASSERT_TRUE(g_pResourcePathTbl->Load());
  CRenderDevice device;
  ASSERT_TRUE(
      device.CreateOn(std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight()),
                      nullptr, GetScreenWidth(), GetScreenHeight(), true));
  g_pRenderDevice = &device;
  InstallDevice();
  std::u16string table, pieces_file;
  for (const auto& file : files_) {
    if (file.filename() == "Mon_Data.etb") table = Utf8ToUtf16(file.string());
    if (file.filename() == "mob.mdd") pieces_file = Utf8ToUtf16(file.string());
  }
  MonsterDictionary& dictionary = GetMonsterDictionary();
  ASSERT_TRUE(dictionary.LoadTable(table));
  std::vector<uint8_t> pieces = FieldRoleServer::MonsterPieces();
  dictionary.ApplyPieceMessage(pieces_file, pieces.data());
  CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
  window.visible = 1;
  dictionary.ShowPage(1, 30);
  ASSERT_EQ(dictionary.Slots[0], kFieldMonsterKind);

  // The world's pictures as 16-bit pixels, as the sprite file holds them.
  auto pixels16 = [](const Canvas& c) {
    std::vector<uint16_t> out;
    const std::vector<uint8_t>& bgra = c.Bgra();
    for (size_t i = 0; i + 3 < bgra.size(); i += 4)
      out.push_back(static_cast<uint16_t>((bgra[i + 3] >= 128 ? 0x8000 : 0) |
                                          ((bgra[i + 2] >> 3) << 10) | ((bgra[i + 1] >> 3) << 5) |
                                          (bgra[i] >> 3)));
    return out;
  };
  auto texture_pixels = [](jSprite* sprite, int32_t frame) {
    std::vector<uint16_t> out;
    jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
    jDib16* dib =
        f != nullptr && f->image ? GetSpriteImageTexturePort().TextureOf(f->image.get()) : nullptr;
    if (dib == nullptr) return out;
    uint32_t pitch = 0;
    const uint8_t* bytes = dib->Lock(&pitch);
    if (bytes == nullptr) return out;
    for (int32_t y = 0; y < dib->textureHeight; ++y)
      for (int32_t x = 0; x < dib->textureWidth; ++x) {
        uint16_t v = 0;
        std::memcpy(&v, bytes + static_cast<size_t>(y) * pitch + 2 * static_cast<size_t>(x), 2);
        out.push_back(v);
      }
    dib->Unlock();
    return out;
  };
  const std::vector<uint16_t> picture = pixels16(InterfaceArt("Mon_Dic_Image.spr")[0]);
  const std::vector<Canvas> masks = InterfaceArt("Mon_Dic_Mask.spr");
  std::vector<uint16_t> grey;
  for (uint16_t p : picture) grey.push_back(MonsterDictionary::GrayPixel(p));
  EXPECT_EQ(texture_pixels(dictionary.GrayLeft.get(), 0), grey) << "the left page's grey picture";
  EXPECT_NE(std::count(grey.begin(), grey.end(), uint16_t{0}), static_cast<long>(grey.size()))
      << "the picture has a monster to grey";
  const MonsterEntry* beetle = nullptr;
  for (const MonsterEntry& e : dictionary.Entries)
    if (e.Id == kFieldMonsterKind) beetle = &e;
  ASSERT_NE(beetle, nullptr);
  ASSERT_NE(beetle->PieceSprite, nullptr);
  for (int32_t i = 0; i < 9; ++i) {
    const std::vector<uint16_t> mask = pixels16(masks[static_cast<size_t>(i)]);
    std::vector<uint16_t> want;
    for (size_t k = 0; k < mask.size(); ++k) want.push_back(mask[k] == 0xFFFF ? picture[k] : 0);
    EXPECT_EQ(texture_pixels(beetle->PieceSprite.get(), i), want) << "piece " << i;
  }
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
  window.visible = 0;
  ResetMonsterDictionary();
  SetSpriteImagePort(nullptr);
  SetSpriteImageTexturePort(nullptr);
  SetDisplayPort(nullptr);
  g_pRenderDevice = nullptr;
  g_pResourcePathTbl.reset();
}

TEST_F(WorldDataTest, EtbTablesParse) {
  Generate(LaunchForm::kArea);
  int tables = 0;
  for (const auto& file : files_) {
    if (file.extension() != ".etb") continue;
    ++tables;
    CEtbTable table;
    EXPECT_TRUE(table.Load(Utf8ToUtf16(file.string()).c_str())) << file;
    // Only the channel bonus table (read back below), the pet table (its one pet), the
    // encyclopedia's field monster, the card album's trade table and the RarOda skill rows carry
    // rows.
    int32_t rows = 0;
    if (file.filename() == "ChannelExp.etb" || file.filename() == "Pet.etb") rows = 1;
    if (file.filename() == "Mon_Data.etb") {
      rows = 1;
      // The field monster on page 3 with its name, as the quest lines and labels look it up.
      EXPECT_EQ(table.GetInt(0, 0, u"A"), 1000301);
      EXPECT_EQ(std::u16string(table.GetString(0, 0, u"B")), u"Moor Beetle");
      EXPECT_EQ(table.GetInt(0, 0, u"C"), 3);
    }
    if (file.filename() == "Trade_Table.etb") {
      rows = 1;
      // The card album's one group-1 card.
      EXPECT_EQ(table.GetInt(0, 0, u"A"), 1);
      EXPECT_EQ(table.GetInt(0, 0, u"B"), 6800101);
    }
    if (file.filename() == "WorldMapData.etb")
      rows = static_cast<int32_t>(WorldMapAreaNames().size()) + 1;  // and the sample map
    if (file.filename() == "rarodaskill.etb") {
      rows = 2;
      EXPECT_EQ(table.GetInt(1, 0, u"B"), 14201);
      EXPECT_EQ(std::u16string(table.GetString(0, 0, u"C")), u"Rising Mist");
    }
    EXPECT_EQ(table.RowCount(), rows) << file;
  }
  EXPECT_EQ(tables, 14);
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
  // The item tooltip's job, level and sell-price rows read these fields.
  EXPECT_EQ(ReadItemField(0, blade->bytes, 4), 0) << "job";
  EXPECT_EQ(ReadItemField(0, blade->bytes, 5), 1) << "level";
  EXPECT_EQ(ReadItemField(0, blade->bytes, 19), 1000) << "price";
  EXPECT_NE(GetItemDatabase().FindSection0(8010002), nullptr);
  // The guide's weapons, the quest's reward first, are named items with a level: their
  // tooltips have the rows the worn blade's comparison reads.
  for (const auto& [id, price] : kFieldNpcWeapons) {
    const auto* weapon = GetItemDatabase().FindSection0(id);
    ASSERT_NE(weapon, nullptr) << id;
    EXPECT_GT(std::u16string(weapon->name).size(), 4u) << id;
    EXPECT_EQ(ReadItemField(0, weapon->bytes, 5), 1) << id << " level";
    EXPECT_EQ(ReadItemField(0, weapon->bytes, 19), price) << id << " price";
  }
  EXPECT_EQ(kFieldNpcWeapons[0].first, kFieldQuestRewardItem);
  // Every costume the creation offers is an item of its own, named, so that the bag of a
  // created character shows the costume it wears and its tooltip names it.
  std::vector<std::u16string> costume_names;
  for (uint32_t id : CreationCostumeIds()) {
    const auto* costume = GetItemDatabase().FindSection1(static_cast<int32_t>(id));
    ASSERT_NE(costume, nullptr) << id;
    const std::u16string name(costume->name);
    EXPECT_EQ(name, CreationCostumeName(id)) << id;
    EXPECT_GT(name.size(), 4u) << id;
    EXPECT_EQ(std::count(costume_names.begin(), costume_names.end(), name), 0)
        << Utf16ToUtf8(name) << " names two costumes";
    costume_names.push_back(name);
  }
  EXPECT_EQ(costume_names.size(), 22u) << "the job table's costumes of both genders";
  EXPECT_EQ(CreationCostumeName(8130011), u"Ember Tunic");
  EXPECT_EQ(CreationCostumeName(8130012), u"Tarn Gown");
  EXPECT_EQ(CreationCostumeName(9050321), u"") << "hair is no costume";
  // The usable items' tooltips show the description field's text as their green line, and the
  // draughts are used from the quick bar: the bar's item rules end on a usable byte of 0.
  for (const int32_t usable :
       {GetWorldSettings().field_potion, GetWorldSettings().field_buff_item}) {
    const auto* record = GetItemDatabase().FindSection6(usable);
    ASSERT_NE(record, nullptr) << usable;
    const std::u16string description = ItemRecordText(6, record->bytes, 19);
    EXPECT_GT(description.size(), 10u) << usable;
    EXPECT_EQ(description.find(u"NonData"), std::u16string::npos);
    EXPECT_EQ(ReadItemField(6, record->bytes, 12), 1) << usable << " usable";
  }

  // The field role's timed buff is an item the client knows, so its icon shows on the bar for
  // its time and goes with the role's end message.
  {
    const WorldSettings& world = GetWorldSettings();
    ASSERT_NE(GetItemDatabase().FindSection6(world.field_buff_item), nullptr);
    test::BuffBarPortFake bar;
    MyInfoState state;
    state.OnStageEnter();
    const auto start = FieldRoleServer::TimedBuff(world, false);
    state.OnBuffMessage(87, start.data(), start.size());
    EXPECT_EQ(bar.icons, std::vector<uint32_t>{static_cast<uint32_t>(world.field_buff_item)});
    EXPECT_EQ(state.Buffs().slot87.time, world.field_buff_time);
    for (int32_t i = 0; i < world.field_buff_time; ++i) state.UpdateFrame();
    EXPECT_EQ(state.Buffs().slot87.time, 0) << "the time has run down";
    const auto end = FieldRoleServer::TimedBuff(world, true);
    state.OnBuffMessage(87, end.data(), end.size());
    EXPECT_TRUE(bar.icons.empty()) << "the end message takes the icon off";
  }

  // The field role's item banner names the finder and two items the client can name.
  {
    const WorldSettings& world = GetWorldSettings();
    const auto banner = FieldRoleServer::ItemBanner(world, "Heather");
    ASSERT_EQ(banner.size(), 40u);
    EXPECT_EQ(GetLe16(banner.data() + 2), 738);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(banner.data() + 12)), "Heather");
    for (size_t at : {32u, 36u}) {
      const auto item = static_cast<int32_t>(GetLe32(banner.data() + at));
      EXPECT_NE(GetItemDatabase().GetItemName(item), nullptr) << item;
    }
    const auto long_name = FieldRoleServer::ItemBanner(world, std::string(30, 'x'));
    EXPECT_EQ(long_name[31], 0) << "the name keeps its end inside its 20 bytes";
    // The journal's daily-mission panel shows these two prizes in its cells, and the token's
    // tooltip names it.
    for (int32_t prize : {world.field_mission_panel_prize, world.field_mission_token})
      EXPECT_NE(GetItemDatabase().GetItemName(prize), nullptr) << prize;
  }

  const SkillEntry* step = GetSkillTable().Find(101);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(std::u16string(step->name), u"Mist Step");
  EXPECT_FLOAT_EQ(step->coolDown, 1.5f);
  ASSERT_EQ(step->rows.size(), 1u);
  EXPECT_EQ(std::u16string(step->description), u"A quick step.");
  // The character's strike: its job, cool-down, and the percentages and reach in rows 1 to 3.
  const WorldSettings& settings = GetWorldSettings();
  // The basic tab's skill has a built-in icon, within the world's icon sprite, and the file's
  // name: the skill window skips a row without an icon.
  const auto icons = std::make_unique<BuiltinIdTable>();
  icons->Fill();
  const int32_t basic = icons->EntryIndex(settings.field_basic_skill);
  ASSERT_GE(basic, 0) << "no built-in icon for the basic skill";
  EXPECT_LT(icons->entries[static_cast<size_t>(basic)].iconFrame,
            static_cast<int32_t>(SkillIconFrames().size()));
  ASSERT_NE(icons->FindName(settings.field_basic_skill), nullptr);
  EXPECT_EQ(std::u16string(icons->FindName(settings.field_basic_skill)), u"Heath Rest");
  const SkillEntry* strike = GetSkillTable().Find(settings.field_quick_skill);
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->value1, settings.new_character_job);
  EXPECT_EQ(strike->value8, 1u);
  EXPECT_FLOAT_EQ(strike->coolDown, settings.field_quick_skill_cool_down);
  ASSERT_EQ(strike->rows.size(), 4u);
  EXPECT_EQ(strike->rows[2].value, 7u);
  EXPECT_FLOAT_EQ(SkillRowValue(strike->rows[2], settings.field_quick_skill_level), 100.0f);
  EXPECT_FLOAT_EQ(SkillRowValue(strike->rows[3], settings.field_quick_skill_level),
                  settings.field_quick_skill_step);
  ASSERT_NE(GetSkillCountTable().Find(101), nullptr);
  EXPECT_EQ(GetSkillCountTable().Find(101)->count, 3);
  // The long jump: the skill file's record (the stage's long jump needs it), costing no MP at
  // the character's level, and a built-in icon for the skill window's row.
  const SkillEntry* jump = GetSkillTable().Find(settings.field_jump_skill);
  ASSERT_NE(jump, nullptr);
  ASSERT_FALSE(jump->rows.empty());
  EXPECT_FLOAT_EQ(SkillRowValue(jump->rows[0], settings.field_jump_skill_level), 0.0f);
  EXPECT_GE(icons->EntryIndex(settings.field_jump_skill), 0);

  // Each of the emoticon editor's four tabs lists words whose emoticons are drawn, so its
  // rows show a picture and a name; the road's chat line holds none of the words. The
  // emoticons' packs are read as the loading chapter reads them.
  g_pResourcePathTbl = std::make_unique<ResourcePathTbl>();
  ASSERT_TRUE(g_pResourcePathTbl->Load());
  int32_t slot = 28;
  for (const char* pack : {"Emoticon_emotion", "Emoticon_play", "Emoticon_number", "Emoticon_etc"})
    ASSERT_TRUE(
        GetResourcePreloader().RunStep({PreloadEntry::Kind::kPackPair, pack, pack, slot++, false}))
        << pack;
  for (int tab = 0; tab < WordFilter::kListCount; ++tab) {
    EXPECT_FALSE(GetWordFilter().list(tab).empty()) << "tab " << tab;
    for (const WordFilterEntry& word : GetWordFilter().list(tab)) {
      EXPECT_NE(LoadEmoticonSprite(word.id), nullptr) << "tab " << tab << ": " << word.id;
      EXPECT_NE(word.text[0], u'\0') << "tab " << tab << ": " << word.id;
    }
  }
  const WordFilterEntry* word = GetWordFilter().FindInText(u"they dance on the moor");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->id, 6130001);
  EXPECT_EQ(GetWordFilter().FindInText(u"hello moor"), nullptr);
  EXPECT_FALSE(std::filesystem::exists("FCTemp")) << "a plain copy was left behind";
}

// A little-endian reader over a whole file, for checking layouts offset by offset.
class FileBytes {
 public:
  explicit FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  size_t size() const { return bytes_.size(); }
  size_t at() const { return at_; }
  bool ok() const { return ok_; }
  void Seek(size_t at) { at_ = at; }
  int32_t I32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
    return static_cast<int32_t>(v);
  }
  int16_t I16() {
    const uint8_t lo = U8();
    return static_cast<int16_t>(lo | (U8() << 8));
  }
  uint8_t U8() {
    if (at_ >= bytes_.size()) {
      ok_ = false;
      return 0;
    }
    return bytes_[at_++];
  }
  float F32() {
    const auto bits = static_cast<uint32_t>(I32());
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  // A fixed name field, cut at its first NUL.
  std::string Name(size_t size) {
    std::string text;
    for (size_t i = 0; i < size; ++i) text.push_back(static_cast<char>(U8()));
    return text.substr(0, text.find('\0'));
  }
  void Skip(size_t n) {
    at_ += n;
    if (at_ > bytes_.size()) ok_ = false;
  }

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

struct ReadType {
  std::string name, sprite, motion;
  int32_t id, motion_index;
  uint8_t movement;
};
struct ReadPlacement {
  int32_t type_id;
  uint8_t direction;
  float scale;
  int32_t x, y;
};
struct ReadLayer {
  int32_t width = -1, height = -1;
  std::vector<ReadPlacement> placements;
};

// The select project as the scene reads it: every item in file order, the file fully used.
struct ReadProject {
  std::string map_name, tile, map, header_tile, header_map;
  int32_t head, theme, stage, mode, width, height;
  std::vector<std::string> backgrounds, sprites, motions, header_backgrounds;
  std::vector<ReadType> types;
  ReadLayer kinds[8];
};

std::vector<std::string> ReadNames(FileBytes& f) {
  std::vector<std::string> names(static_cast<size_t>(std::max(f.I32(), 0)));
  for (auto& n : names) n = f.Name(128);
  return names;
}

ReadLayer ReadPlacements(FileBytes& f, bool extent) {
  ReadLayer layer;
  const int32_t count = f.I32();
  if (extent) {
    layer.width = f.I32();
    layer.height = f.I32();
  }
  for (int32_t i = 0; i < count && f.ok(); ++i) {
    const size_t start = f.at();
    f.Skip(20);  // name
    ReadPlacement p{};
    p.type_id = f.I32();
    p.direction = f.U8();
    p.scale = f.F32();
    p.x = f.I32();
    p.y = f.I32();
    EXPECT_EQ(f.at() - start, 37u);
    layer.placements.push_back(p);
  }
  return layer;
}

ReadProject ReadSelectProject() {
  FileBytes f(kSelectProjectFile);
  ReadProject p;
  p.map_name = f.Name(80);
  p.head = f.I32();
  p.theme = f.I32();
  p.stage = f.I32();
  p.backgrounds = ReadNames(f);
  p.tile = f.Name(128);
  p.map = f.Name(128);
  p.sprites = ReadNames(f);
  p.motions = ReadNames(f);
  p.mode = f.I32();
  p.width = f.I32();
  p.height = f.I32();
  p.header_tile = f.Name(128);
  p.header_map = f.Name(128);
  if (f.I32() == 1) p.header_backgrounds.push_back(f.Name(128));
  EXPECT_EQ(f.I32(), 0) << "warps";
  EXPECT_EQ(f.I32(), 0) << "auxiliary records";
  const int32_t types = f.I32();
  for (int32_t i = 0; i < types && f.ok(); ++i) {
    const size_t start = f.at();
    ReadType t{};
    t.name = f.Name(128);
    t.id = f.I32();
    f.Skip(4);
    t.sprite = f.Name(128);
    t.motion = f.Name(128);
    t.motion_index = f.I32();
    f.Skip(8);  // walk speed, value
    t.movement = f.U8();
    f.Skip(20);
    EXPECT_EQ(f.at() - start, 425u);
    p.types.push_back(t);
  }
  for (const char* list : {"monster types", "NPC types", "other types", "equipment NPC types"})
    EXPECT_EQ(f.I32(), 0) << list;
  for (int kind = 1; kind <= 6; ++kind) p.kinds[kind - 1] = ReadPlacements(f, kind <= 3);
  for (const char* list : {"monster spawns", "NPCs", "other objects", "equipment NPCs"})
    EXPECT_EQ(f.I32(), 0) << list;
  p.kinds[6] = ReadPlacements(f, false);
  p.kinds[7] = ReadPlacements(f, true);
  EXPECT_TRUE(f.ok()) << "the project ends early";
  EXPECT_EQ(f.at(), f.size()) << "bytes after the last placement list";
  return p;
}

// The select project names its map, tile sheet and background in both places the scene reads
// them, places the drifting scenery the screen animates by kind and id, and every type names
// sprite and motion files that exist below "." and carry that same name inside.
TEST_F(WorldDataTest, SelectProjectHoldsTheSceneAndItsScenery) {
  Generate(LaunchForm::kArea);
  const ReadProject p = ReadSelectProject();
  EXPECT_EQ(p.mode, 1);
  EXPECT_EQ(p.width, 1024);
  EXPECT_EQ(p.height, 768);
  EXPECT_EQ(p.tile, kSelectTileFile);
  EXPECT_EQ(p.header_tile, kSelectTileFile);
  EXPECT_EQ(p.map, kSelectMapFile);
  EXPECT_EQ(p.header_map, kSelectMapFile);
  EXPECT_EQ(p.backgrounds, std::vector<std::string>{kSelectBackgroundFile});
  EXPECT_EQ(p.header_backgrounds, std::vector<std::string>{kSelectBackgroundFile});
  // No backslash: the sky decorations of other maps stay away.
  EXPECT_EQ(p.header_backgrounds[0].find('\\'), std::string::npos);
  for (const std::string& file : {p.tile, p.map, p.header_backgrounds[0]}) {
    ASSERT_EQ(file.front(), '/') << file;
    EXPECT_TRUE(std::filesystem::exists("." + file)) << file;
  }

  // Layer extents of the parallax kinds: one screen, so the layers do not scroll.
  for (int kind : {1, 2, 3, 8}) {
    EXPECT_EQ(p.kinds[kind - 1].width, 1024) << kind;
    EXPECT_EQ(p.kinds[kind - 1].height, 768) << kind;
  }
  struct Group {
    int kind;
    std::set<int32_t> ids;
  };
  const Group groups[] = {{2, {3311045, 3311059, 3311060}},
                          {3, {3311044, 3311057, 3311058}},
                          {4, {3311047}},
                          {8, {3311046}}};
  for (const Group& g : groups) {
    std::set<int32_t> placed;
    for (const ReadPlacement& pl : p.kinds[g.kind - 1].placements) {
      placed.insert(pl.type_id);
      EXPECT_TRUE(pl.direction == 1 || pl.direction == 255) << pl.type_id;
      EXPECT_FLOAT_EQ(pl.scale, 1.0f);
    }
    EXPECT_EQ(placed, g.ids) << "kind " << g.kind;
  }
  // The buttons are the screen's own objects: the project places none of kinds 1, 5, 6, 7.
  for (int kind : {1, 5, 6, 7}) EXPECT_TRUE(p.kinds[kind - 1].placements.empty()) << kind;

  RecordedMessageBoxes boxes;
  std::set<int32_t> type_ids;
  for (const ReadType& t : p.types) {
    SCOPED_TRACE(t.id);
    type_ids.insert(t.id);
    EXPECT_EQ(t.motion_index, 0);
    ASSERT_EQ(t.sprite.front(), '/');
    EXPECT_NE(std::find(p.sprites.begin(), p.sprites.end(), t.sprite), p.sprites.end());
    EXPECT_NE(std::find(p.motions.begin(), p.motions.end(), t.motion), p.motions.end());
    jSprite sprite;
    ASSERT_TRUE(sprite.Load("." + t.sprite));
    EXPECT_EQ(Utf16ToUtf8(std::u16string(sprite.name.view())), t.sprite);
    jMotionSet motion;
    ASSERT_TRUE(motion.Load("." + t.motion));
    EXPECT_EQ(Utf16ToUtf8(std::u16string(motion.name.view())), t.motion);
    ASSERT_GE(motion.motionCount, 1);
    const jMotion* stand = MotionTable::GetMotion(&motion, 0);
    ASSERT_GT(stand->frameCount, 0);
    for (int32_t i = 0; i < stand->frameCount; ++i) {
      EXPECT_LT(stand->frames[i].frame0, sprite.frameCount);
    }
  }
  for (const Group& g : groups) {
    for (int32_t id : g.ids) EXPECT_EQ(type_ids.count(id), 1u) << id;
  }
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
}

// The map data file: C, R, then layer 1 and layer 2 column by column, 36 bytes a cell. Layer 1
// (drawn over the buttons) is empty; layer 2 carries the ledge under the bottom buttons only,
// so the dialogs drawn before it stay clear, and every tile it uses is painted in the sheet.
TEST_F(WorldDataTest, SelectMapAndTileSheetFollowTheirFormats) {
  Generate(LaunchForm::kArea);
  FileBytes map("." + std::string(kSelectMapFile));
  const int32_t columns = map.I32(), rows = map.I32();
  ASSERT_EQ(columns, 32);
  ASSERT_EQ(rows, 24);
  ASSERT_EQ(map.size(), 8u + 72u * 32u * 24u);

  FileBytes tiles("." + std::string(kSelectTileFile));
  tiles.I32();  // lead word
  ASSERT_EQ(tiles.U8(), 1) << "the tile data carries its sheet";
  const int32_t format = tiles.I32();
  tiles.Skip(4 + 4 + 3);  // blend kind, attribute, colour key
  const int32_t sheet_width = tiles.I32(), sheet_height = tiles.I32(), count = tiles.I32();
  EXPECT_EQ(format, 3) << "16-bit sheet, as the minimap reads it";
  EXPECT_EQ(sheet_width, 1024) << "32 tiles a sheet row";
  ASSERT_GE(sheet_height, 32);
  ASSERT_EQ(count, sheet_width * sheet_height);
  ASSERT_EQ(tiles.size(), tiles.at() + 2u * static_cast<size_t>(count));
  const size_t pixels = tiles.at();
  auto opaque_tile = [&](int32_t n) {
    const int32_t left = 32 * (n % 32), top = 32 * (n / 32);
    if (top + 32 > sheet_height) return false;
    tiles.Seek(pixels + 2u * static_cast<size_t>((top + 16) * sheet_width + left + 16));
    return (tiles.I16() & 0x8000) != 0;
  };

  // Each slot's characters are set at (330 + 200 k, 529) and fall to the ground below them.
  for (int32_t slot = 0; slot < 3; ++slot)
    EXPECT_TRUE(SlotGroundCell((330 + 200 * slot) / 32, 529 / 32 + 1)) << "slot " << slot;
  for (int layer = 1; layer <= 2; ++layer) {
    for (int32_t c = 0; c < columns; ++c) {
      for (int32_t r = 0; r < rows; ++r) {
        SCOPED_TRACE(testing::Message() << "layer " << layer << " cell " << c << "," << r);
        map.Seek(8u + 36u * static_cast<size_t>((layer - 1) * columns * rows + c * rows + r));
        const int16_t tile = map.I16();
        const auto attribute = static_cast<int8_t>(map.U8());
        const bool ledge = layer == 2 && r >= kLedgeFirstRow;
        if (layer == 2 && SlotGroundCell(c, r)) {
          EXPECT_EQ(tile, -1);
          EXPECT_EQ(attribute, 1);
          map.Seek(8u + 36u * static_cast<size_t>(columns * rows + c * rows + r) + 3u);
          EXPECT_EQ(static_cast<int8_t>(map.U8()), 0) << "the floor line on the cell's top row";
          continue;
        }
        if (!ledge) {
          EXPECT_EQ(tile, -1);
          EXPECT_EQ(attribute, -1);
          continue;
        }
        ASSERT_GE(tile, 0);
        EXPECT_TRUE(opaque_tile(tile));
        EXPECT_EQ(attribute, r == kLedgeFirstRow ? 1 : -1);
        map.Seek(8u + 36u * static_cast<size_t>(columns * rows + c * rows + r) + 3u);
        const auto floor = static_cast<int8_t>(map.U8());
        EXPECT_EQ(floor, r == kLedgeFirstRow ? 0 : -1);
      }
    }
  }

  // The background: one bare image record, drawn stretched to the screen's width.
  FileBytes background("." + std::string(kSelectBackgroundFile));
  EXPECT_EQ(background.I32(), 4);
  background.Skip(4 + 4 + 3);
  const int32_t w = background.I32(), h = background.I32(), n = background.I32();
  EXPECT_EQ(w, h) << "the background is drawn as wide as it is high";
  EXPECT_EQ(n, w * h);
  EXPECT_EQ(background.size(), background.at() + 4u * static_cast<size_t>(n));
}

// Every sprite the server and channel panels draw resolves through the resource-path table and
// has the frames the screen selects: captions by panel, buttons by their three motions, state
// images by channel state, server labels by server index.
TEST_F(WorldDataTest, SelectScreenSpritesHaveTheFramesTheScreenUses) {
  Generate(LaunchForm::kArea);
  ResourcePathTbl paths;
  ASSERT_TRUE(paths.Load());
  auto load = [&](const std::string& name, jSprite& sprite) {
    std::u16string path;
    paths.MakeUiPath(path, Utf8ToUtf16(name));
    return !path.empty() && sprite.Load(path);
  };
  struct Expected {
    std::string name;
    int32_t frames;
  };
  std::vector<Expected> expected = {{"ImgList_Caption.spr", 7},
                                    {"Bttn_Connect.spr", 3},
                                    {"Bttn_Finish.spr", 3},
                                    {"Bttn_GoBack.spr", 3},
                                    {"Bttn_Serv_SaMookSeong.spr", 3},
                                    {"ImgList_ChannelState.spr", 3},
                                    {"ImgList_SelectedServ.spr", 4},
                                    {"Img_Dlg_Channel.spr", 1},
                                    {"Img_SelMark_OldServ.spr", 1},
                                    {"Review_Image.spr", 1},
                                    {"CCharOtnL.spr", 1},
                                    {"CCharOtnR.spr", 1},
                                    {"Img_Bg_Chann_ExpBoard.spr", 1},
                                    {"Btn_SecondSetup.spr", 3},
                                    {"btn_SecondClear.spr", 3}};
  for (int i = 1; i <= 8; ++i)
    expected.push_back({"Bttn_Channel_" + std::to_string(i) + ".spr", 3});
  RecordedMessageBoxes boxes;
  for (const Expected& e : expected) {
    jSprite sprite;
    ASSERT_TRUE(load(e.name, sprite)) << e.name;
    EXPECT_GE(sprite.frameCount, e.frames) << e.name;
  }
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);

  auto size = [&](const std::string& name, int32_t frame) {
    jSprite sprite;
    SpriteRect rect;
    EXPECT_TRUE(load(name, sprite) && sprite.Frame(frame) != nullptr &&
                sprite.Frame(frame)->GetRect(&rect))
        << name;
    return rect;
  };
  const SpriteRect intro = size("Review_Image.spr", 0);
  EXPECT_EQ(intro.right, 1024);
  EXPECT_EQ(intro.bottom, 768);
  // The state image, centred 50 pixels right of its channel row's centre, lies on the row.
  const SpriteRect row = size("Bttn_Channel_1.spr", 0), state = size("ImgList_ChannelState.spr", 0);
  EXPECT_LE(50 + state.right / 2, row.right / 2);
  EXPECT_LE(state.bottom, row.bottom);
  // Rows 31 pixels apart do not overlap; the dialog holds all eight and the server label.
  EXPECT_LE(row.bottom, 31);
  const SpriteRect dialog = size("Img_Dlg_Channel.spr", 0);
  EXPECT_LE(362 - dialog.bottom / 2, 237 - 13);
  EXPECT_GE(362 + dialog.bottom / 2, 267 + 31 * 7 + row.bottom / 2);
  EXPECT_GE(dialog.right, row.right);
  // Connect and exit, centred 148 pixels apart on the bottom row, do not overlap.
  const SpriteRect connect = size("Bttn_Connect.spr", 0), finish = size("Bttn_Finish.spr", 0);
  EXPECT_LT(connect.right / 2 + finish.right / 2, 602 - 454);
}

// Both button motion sets select sprite frame n in motion n: 0 normal, 1 hovered, 2 selected.
TEST_F(WorldDataTest, ButtonMotionSetsShowEachLookInItsMotion) {
  Generate(LaunchForm::kArea);
  for (const char* file : {kTwoMotionSetFile, kThreeMotionSetFile}) {
    SCOPED_TRACE(file);
    jMotionSet motions;
    ASSERT_TRUE(motions.Load("./" + std::string(file)));
    ASSERT_GE(motions.motionCount, 3);
    for (int32_t m = 0; m < 3; ++m) {
      const jMotion* motion = MotionTable::GetMotion(&motions, m);
      ASSERT_NE(motion, nullptr);
      ASSERT_GE(motion->frameCount, 1);
      for (int32_t f = 0; f < motion->frameCount; ++f) {
        EXPECT_EQ(motion->frames[f].frame0, m);
        EXPECT_GT(motion->frames[f].delay, 0);
      }
    }
  }
}

// The channel bonus rows as the select chapter reads them: "A" a key, "B".."I" bytes, "J" text.
TEST_F(WorldDataTest, ChannelBonusRowsReadByColumn) {
  Generate(LaunchForm::kArea);
  CEtbTable table;
  ASSERT_TRUE(table.Load(u"zKorea/table/ChannelExp.etb"));
  ASSERT_EQ(table.RowCount(), 1);
  EXPECT_EQ(table.ColumnCount(), 10);
  EXPECT_EQ(table.GetInt(0, 0, u"A"), 1);
  const int32_t rates[4] = {table.GetInt(0, 0, u"B"), table.GetInt(0, 0, u"C"),
                            table.GetInt(0, 0, u"D"), table.GetInt(0, 0, u"E")};
  EXPECT_EQ(rates[0], 100);
  EXPECT_EQ(rates[2], 120);
  for (const char16_t* column : {u"F", u"G", u"H", u"I"}) EXPECT_EQ(table.GetInt(0, 0, column), 0);
  EXPECT_EQ(std::u16string(table.GetString(0, 0, u"J")), u"Channel 3: 20% more experience");
}

// The chapter machine names the bonus table with a backslash after the configured folder.
TEST_F(WorldDataTest, ChannelBonusRowsLoadThroughTheChaptersPath) {
  Generate(LaunchForm::kArea);
  std::vector<ChannelExpRow> rows;
  ASSERT_TRUE(LoadChannelExpRows(u"./zKorea/table\\ChannelExp.etb", rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].values[2], 120);
}

// The start-up's environment table reads the world's file and holds the select project's, the
// field map's, the cash shop map's, the hunting ground's and the three event maps' records,
// every value 0.
TEST_F(WorldDataTest, ProjectEnvironmentHoldsTheSelectProjectAndTheFieldMap) {
  Generate(LaunchForm::kArea);
  auto table = std::make_unique<ProjectEnvTable>();
  ASSERT_TRUE(table->Load(vaelmoor::kProjectEnvFile));
  EXPECT_EQ(table->Count(), 7);
  for (const std::string& name :
       {std::string("login.prj"), FieldProjectName(), CashShopProjectName(),
        FieldProjectName(HuntingGroundSettings()),
        FieldProjectName(EventMapSettings(kGtBattleTheme, kGtBattleStage)),
        FieldProjectName(EventMapSettings(kFateWarTheme, kFateWarStage)),
        FieldProjectName(EventMapSettings(kLeagueLobbyTheme, kLeagueLobbyStage))}) {
    SCOPED_TRACE(name);
    ProjectEnvRecord environment;
    for (int32_t& value : environment.values) value = -1;
    table->Find(Utf8ToUtf16(name), environment);
    EXPECT_EQ(environment.Name(), Utf8ToUtf16(name));
    for (const int32_t value : environment.values) EXPECT_EQ(value, 0);
  }
}

// The field's sample map loads through the scene's own project loader under the name the map
// order makes of the settings' theme and stage; the start point is over the floor and the
// platform is a floor a short jump higher, to its right.
TEST_F(WorldDataTest, FieldMapLoadsWithAFloorUnderTheStartPointAndAPlatform) {
  Generate(LaunchForm::kArea);
  const WorldSettings& settings = GetWorldSettings();
  RecordedMessageBoxes boxes;
  ResetWorldState();
  CreateWorldScene();
  const std::string path = "./Data/Project/t" + std::to_string(settings.map_theme) + "_s" +
                           std::to_string(settings.map_stage) + ".prj";
  ASSERT_TRUE(g_pProject->LoadProject(Utf8ToUtf16(path)));
  const jMapView* view = g_pProject->GetMapView();
  ASSERT_NE(view, nullptr);
  const jMapData* grid = view->GetMapData();
  ASSERT_NE(grid, nullptr);
  const int32_t start_column = settings.start_x / 32;
  EXPECT_LT(settings.start_y, kFieldFloorRow * 32) << "the start point is above the floor";
  EXPECT_EQ(grid->GetAttribute(2, start_column, kFieldFloorRow), 1);
  for (int32_t r = 0; r < kFieldFloorRow; ++r)
    EXPECT_EQ(grid->GetAttribute(2, start_column, r), -1) << "nothing between start and floor";
  EXPECT_GT(kPlatformFirstColumn, start_column);
  for (int32_t c = kPlatformFirstColumn; c <= kPlatformLastColumn; ++c)
    EXPECT_EQ(grid->GetAttribute(2, c, kPlatformRow), 1) << c;
  EXPECT_EQ(grid->GetAttribute(2, kPlatformLastColumn + 1, kPlatformRow), -1);
  // Ten pixels above the floor line the fall is those ten pixels.
  EXPECT_NEAR(view->GetFallDistance(2, settings.start_x, kFieldFloorRow * 32 - 10, 31), 10.0f,
              1.0f);
  ReleaseWorldScene();
  ResetWorldState();
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
}

// The cash shop's map loads through the scene's project loader under the name the shop's map
// move makes: one screen wide and high (the camera stays still, so the character stands where
// the try-on corner shows it), with a ledge under its arrival point inside that corner.
TEST_F(WorldDataTest, CashShopMapLoadsWithAFloorUnderItsArrivalPoint) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  ResetWorldState();
  CreateWorldScene();
  ASSERT_TRUE(g_pProject->LoadProject(Utf8ToUtf16("./Data/Project/t77_s2.prj")));
  const jMapView* view = g_pProject->GetMapView();
  ASSERT_NE(view, nullptr);
  const jMapData* grid = view->GetMapData();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetColumns(), kCashShopColumns);
  EXPECT_EQ(grid->GetRows(), kCashShopRows);
  EXPECT_LT(kCashShopY, kCashShopLedgeRow * 32);
  EXPECT_EQ(grid->GetAttribute(2, kCashShopX / 32, kCashShopLedgeRow), 1);
  for (int32_t row = kCashShopY / 32; row < kCashShopLedgeRow; ++row)
    EXPECT_NE(grid->GetAttribute(2, kCashShopX / 32, row), 1) << row;
  // Inside the try-on corner: x 693-890, y 215-422 of the screen.
  EXPECT_GT(kCashShopX, 112 + 581);
  EXPECT_LT(kCashShopX, 112 + 581 + 198);
  EXPECT_LT(kCashShopLedgeRow * 32, 84 + 131 + 208);
  ReleaseWorldScene();
  ResetWorldState();
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
}

// The sample map places its NPC on the floor left of the start point: the scene's loader makes
// it from the project's NPC type with the world's own sprite and motion set, indexes it for the
// scripts and names its own script in the area's script folder.
TEST_F(WorldDataTest, FieldMapPlacesItsNpcWithItsOwnScript) {
  Generate(LaunchForm::kArea);
  test::ScopedResourceConfig config(u"./zKorea");
  RecordedMessageBoxes boxes;
  ResetWorldState();
  CreateWorldScene();
  ASSERT_TRUE(g_pProject->LoadProject(Utf8ToUtf16("./Data/Project/" + FieldProjectName())));
  int32_t placed = 0;
  for (jObject_NPC& npc : g_pProject->npcs) placed += npc.inUse != 0 ? 1 : 0;
  EXPECT_EQ(placed, 1);
  ASSERT_EQ(NpcIndex.count(kFieldNpcTypeId), 1u);
  const jObject_NPC& npc = g_pProject->npcs[0];
  EXPECT_EQ(NpcIndex.at(kFieldNpcTypeId), &npc);
  EXPECT_EQ(npc.x, static_cast<double>(kFieldNpcX));
  EXPECT_LT(npc.x, static_cast<double>(GetWorldSettings().start_x));
  EXPECT_EQ(npc.scriptPath, "./zKorea/Script/npc_1.luc");
  EXPECT_TRUE(std::ifstream(npc.scriptPath).good());
  ReleaseWorldScene();
  ResetWorldState();
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
}

// The sample map's mill sail stands in the world layer with the world's sprite and turns a
// degree each frame of the map objects' behaviours.
TEST_F(WorldDataTest, FieldMapTurnsItsMillSail) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  ResetWorldState();
  CreateWorldScene();
  ASSERT_TRUE(g_pProject->LoadProject(Utf8ToUtf16("./Data/Project/" + FieldProjectName())));
  jObject_Object* sail = nullptr;
  for (jObject_Object& o : *g_pProject->MapObjectPool(kFieldSailPool))
    if (o.inUse != 0 && o.typeId == kFieldSailKind) sail = &o;
  ASSERT_NE(sail, nullptr);
  EXPECT_NE(sail->GetCurrentSpriteFrame(), nullptr);
  EXPECT_DOUBLE_EQ(sail->GetX(), kFieldSailX);
  {
    MyStage stage;
    stage.StageStarted = 1;
    ProcessMapObject(stage, sail, kFieldSailPool);
    ProcessMapObject(stage, sail, kFieldSailPool);
  }
  EXPECT_FLOAT_EQ(sail->GetAngle(), 2.0f);
  ReleaseWorldScene();
  ResetWorldState();
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
}

// The monster the field role announces has its type in the sample map's project: the scene's
// loader reads it with the world's sprite and motion set, and a monster made of it is in use.
TEST_F(WorldDataTest, FieldMapCarriesTheAnnouncedMonsterType) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  ResetWorldState();
  CreateWorldScene();
  ASSERT_TRUE(g_pProject->LoadProject(Utf8ToUtf16("./Data/Project/" + FieldProjectName())));
  MonsterTypeRecord* type = g_pProject->FindMonsterType(kFieldMonsterKind);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->typeId, kFieldMonsterKind);
  EXPECT_NE(type->sprite, nullptr);
  EXPECT_NE(type->motions, nullptr);
  EXPECT_EQ(type->movementFlag, 1) << "it keeps to its floor";
  // Only the attack motion's second frame carries an effect: the attack effect, in the monster
  // effects' range. A stray one would spawn on every stand or walk.
  ASSERT_NE(type->motions, nullptr);
  ASSERT_GT(type->motions->motionCount, 2);
  for (int32_t i = 0; i < type->motions->motionCount; ++i) {
    const jMotion* motion = MotionTable::GetMotion(type->motions, i);
    ASSERT_NE(motion, nullptr);
    for (int32_t f = 0; f < motion->frameCount; ++f) {
      const MotionFrame* frame = GetFrameRecord(motion, f);
      ASSERT_NE(frame, nullptr);
      const int16_t wanted = i == 2 && f == 1 ? kFieldMonsterAttackEffect : 0;
      EXPECT_EQ(frame->event, wanted) << "motion " << i << " frame " << f;
    }
  }
  EXPECT_GE(kFieldMonsterAttackEffect, 3001);
  EXPECT_LE(kFieldMonsterAttackEffect, 4000);
  jObject_Monster* monster = g_pProject->CreateMonster(type, GetWorldSettings().field_monster_x,
                                                       GetWorldSettings().start_y, 0, 1, 1);
  ASSERT_NE(monster, nullptr);
  EXPECT_NE(monster->inUse, 0);
  ReleaseWorldScene();
  ResetWorldState();
  for (const auto& box : boxes.boxes()) ADD_FAILURE() << Utf16ToUtf8(box.text);
}

// Every record a floating number can ask for is a digit (or the plus and the miss mark) on a
// clear ground, not the labelled stand-in tile: a hit on the stage reads as its number.
// The sparks that flash where a blow lands (2001 and 2002) are stars on a clear ground: neither
// a lettered stand-in tile nor an opaque box over the struck figure.
TEST_F(WorldDataTest, TheHitSparksAreStarsNotLetteredTiles) {
  Generate(LaunchForm::kArea);
  ReleaseEffectResources();
  CreateEffectResources();
  ASSERT_TRUE(
      LoadSpriteIntoEx(40, u"./data/obj/effect/normal.csp", u"./data/obj/effect/normal.cmo", true));
  ASSERT_TRUE(LoadSpriteIntoEx(41, u"./data/OBJ/effect/normal1.csp",
                               u"./data/OBJ/effect/normal1.cmo", true));
  for (int32_t id : {2001, 2002}) {
    SCOPED_TRACE(id);
    jSprite* sprite = LoadEffectSprite(id);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->Frame(0), nullptr);
    const SpriteImage* image = sprite->Frame(0)->image.get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, kHitSparkSize);
    EXPECT_EQ(image->height, kHitSparkSize);
    // The stand-in tile is an opaque 24 x 24 square: the spark's corners are clear and its
    // middle is lit.
    const Canvas spark = HitSpark();
    EXPECT_EQ(spark.At(0, 0).a, 0);
    EXPECT_EQ(spark.At(kHitSparkSize - 1, kHitSparkSize - 1).a, 0);
    EXPECT_EQ(spark.At(kHitSparkSize / 2, kHitSparkSize / 2).a, 255);
    int lit = 0;
    for (int y = 0; y < kHitSparkSize; ++y)
      for (int x = 0; x < kHitSparkSize; ++x) lit += spark.At(x, y).a != 0 ? 1 : 0;
    EXPECT_LT(lit, kHitSparkSize * kHitSparkSize / 3);
  }
  ReleaseEffectResources();
}

TEST_F(WorldDataTest, TheFloatingNumbersAreDigitsForEveryKind) {
  Generate(LaunchForm::kArea);
  ReleaseEffectResources();
  CreateEffectResources();
  ASSERT_TRUE(
      LoadSpriteIntoEx(80, u"./data/obj/effect/number.csp", u"./data/obj/effect/number.cmo", true));
  auto picture = [](int32_t index) -> const SpriteImage* {
    jSprite* sprite = GetEffectSpriteOfGroup80(index);
    if (sprite == nullptr || sprite->Frame(0) == nullptr) return nullptr;
    return sprite->Frame(0)->image.get();
  };
  for (int32_t i = 0; i <= static_cast<int32_t>(kLastNumberRecord); ++i) {
    SCOPED_TRACE(i);
    const SpriteImage* image = picture(i);
    ASSERT_NE(image, nullptr);
    // The stand-in tile is 24 x 24; a digit is 18 high, one cell wide.
    EXPECT_EQ(image->height, 18);
  }
  ASSERT_NE(picture(7), nullptr);
  ASSERT_NE(picture(31), nullptr);
  EXPECT_EQ(picture(7)->width, 14);
  EXPECT_EQ(picture(31)->width, 4 * 12 + 2) << "the miss mark spells MISS";
  ReleaseEffectResources();
}

// Every look the character creation dresses its figure with (the job table's costumes and
// weapons, both genders' hair and eye rows) has its part in the world's avatar packs, read by
// item id as the creation reads it, with the body's motions: without it the choice shows nothing.
TEST_F(WorldDataTest, EveryLookTheCreationOffersHasItsAvatarPart) {
  Generate(LaunchForm::kArea);
  ReleaseEffectResources();
  CreateEffectResources();
  const std::pair<int32_t, const char16_t*> packs[] = {
      {48, u"Avatar_weapon"}, {49, u"Avatar_dress"}, {55, u"Avatar_hair"}, {59, u"Avatar_eye"}};
  for (const auto& [slot, pack] : packs) {
    const std::u16string stem = std::u16string(u"./data/Avatar/") + pack;
    ASSERT_TRUE(LoadSpriteIntoEx(slot, (stem + u".csp").c_str(), (stem + u".cmo").c_str(), false));
  }
  // Each kind with the step of the figure's drawing that draws it: the dress over the body, the
  // hair over the dress, the eyes on the face, the weapon in front. A part drawn in no step of
  // the figure's drawing is never seen.
  struct Kind {
    std::vector<uint32_t> ids;
    int16_t pass;
  };
  const Kind kinds[] = {
      {{8130011,  8130012,  8110011,  8110012,  8120011,  8120012,  8140011,  8140012,
        8160011,  8160012,  8150011,  8150012,  18120601, 18120602, 18130601, 18130602,
        18160601, 18160602, 18110601, 18110602, 18140601, 18140602},
       6},
      {{9050321, 9050322, 9050323, 9050324, 9050325, 9050326, 9050327, 9050328}, 10},
      {{9150941, 9150942, 9150943, 9150944, 9150945, 9150946, 9150947, 9150948, 9150949, 9150950},
       2},
      {{8050012,  8060012,  8010012,  8020012,  8030012,  8040012,  8070012,
        8080012,  7930012,  7940012,  7910012,  18030601, 18080601, 18050601,
        18060601, 18010601, 17940601, 18040601, 18020601, 17950601, 18070601},
       14}};
  for (const Kind& kind : kinds) {
    for (uint32_t id : kind.ids) {
      SCOPED_TRACE(id);
      const jSprite* sprite = LoadAvatarPart(static_cast<int32_t>(id));
      jMotionSet* motions = GetAvatarPart(static_cast<int32_t>(id));
      ASSERT_NE(sprite, nullptr);
      ASSERT_NE(motions, nullptr);
      EXPECT_GE(sprite->frameCount, 4);
      EXPECT_GE(motions->motionCount, 32) << "the part follows the body's motions";
      for (int32_t motion : {0, 1, 11}) {
        const MotionFrame* frame = GetFrameRecord(MotionTable::GetMotion(motions, motion), 0);
        ASSERT_NE(frame, nullptr) << motion;
        EXPECT_EQ(frame->pass0, kind.pass) << motion;
      }
    }
  }
  ReleaseEffectResources();
}

// The dress ticket's look preview offers every dress2 look of the world's item file for the
// coat dropped on its first cell (one set), and each look draws on the bag's figure: its part
// follows the body's motions in the dress's step of the drawing. A tile picture (step 0) dresses
// nothing.
TEST_F(WorldDataTest, TheDressTicketsLooksAreOneSetAndDrawAsDresses) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  GetSkillTable().Clear();
  GetSkillCountTable().pairs.Clear();
  ASSERT_EQ(InitGameData(), 1);
  const WorldSettings& settings = GetWorldSettings();
  const auto* ticket = GetItemDatabase().FindSection6(settings.field_look_ticket);
  ASSERT_NE(ticket, nullptr) << "the ticket's name and description show in the bag";
  std::vector<ItemRecord<2>> offered;
  GetItemDatabase().CollectSameSetItems(settings.field_dress2_looks[0], offered);
  std::vector<int32_t> ids;
  for (const auto& r : offered)
    ids.push_back(static_cast<int32_t>(ReadItemRole(2, r.bytes, ItemRole::kId)));
  EXPECT_EQ(ids, std::vector<int32_t>(settings.field_dress2_looks.begin(),
                                      settings.field_dress2_looks.end()));

  ReleaseEffectResources();
  CreateEffectResources();
  const std::pair<int32_t, const char16_t*> packs[] = {
      {51, u"Avatar_dress_2"}, {52, u"Avatar_dress_2_2"}, {53, u"Avatar_dress_2_3"}};
  for (const auto& [slot, pack] : packs) {
    const std::u16string stem = std::u16string(u"./data/Avatar/") + pack;
    ASSERT_TRUE(LoadSpriteIntoEx(slot, (stem + u".csp").c_str(), (stem + u".cmo").c_str(), false));
  }
  for (int32_t id : settings.field_dress2_looks) {
    SCOPED_TRACE(id);
    const jSprite* sprite = LoadAvatarPart(id);
    jMotionSet* motions = GetAvatarPart(id);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(motions, nullptr);
    EXPECT_GE(sprite->frameCount, 4);
    EXPECT_GE(motions->motionCount, 32) << "the look follows the body's motions";
    for (int32_t motion : {0, 1, 11}) {
      const MotionFrame* frame = GetFrameRecord(MotionTable::GetMotion(motions, motion), 0);
      ASSERT_NE(frame, nullptr) << motion;
      EXPECT_EQ(frame->pass0, 6) << motion;
    }
  }
  ReleaseEffectResources();
}

// The worn weapon's part, read by item id as the equipment layers read it, follows the body's
// motions frame for frame, and only the middle frame of the attack motions 11, 12 and 13 carries
// an effect: one of the basic attack's effects, which the effect lookups find with a box wide
// enough to meet a monster a step ahead. A stray event would spawn an effect on every stand or
// walk.
TEST_F(WorldDataTest, TheWornWeaponCarriesTheBasicAttacksEffectsOnItsStrikeFrames) {
  Generate(LaunchForm::kArea);
  const WorldSettings& settings = GetWorldSettings();
  ASSERT_TRUE(settings.field_weapon < 8090011 || settings.field_weapon > 8090020)
      << "the weapons whose frames spawn nothing";
  ReleaseEffectResources();
  CreateEffectResources();
  ASSERT_TRUE(LoadSpriteIntoEx(48, u"./data/Avatar/Avatar_weapon.csp",
                               u"./data/Avatar/Avatar_weapon.cmo", false));
  ASSERT_TRUE(LoadSpriteIntoEx(65, u"./data/Avatar/Avatar_skin.csp",
                               u"./data/Avatar/Avatar_skin.cmo", false));
  ASSERT_TRUE(LoadSpriteIntoEx(37, u"./data/obj/effect/attack.csp", u"./data/obj/effect/attack.cmo",
                               false));

  jSprite* weapon = LoadAvatarPart(settings.field_weapon);
  jMotionSet* motions = GetAvatarPart(settings.field_weapon);
  jMotionSet* body = GetAvatarPart(static_cast<int32_t>(settings.male_body_id));
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(motions, nullptr);
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(motions->motionCount, body->motionCount);
  for (int32_t i = 0; i < motions->motionCount; ++i) {
    const jMotion* motion = MotionTable::GetMotion(motions, i);
    const jMotion* body_motion = MotionTable::GetMotion(body, i);
    ASSERT_NE(motion, nullptr);
    ASSERT_NE(body_motion, nullptr);
    ASSERT_EQ(motion->frameCount, body_motion->frameCount) << "motion " << i;
    for (int32_t f = 0; f < motion->frameCount; ++f) {
      const MotionFrame* frame = GetFrameRecord(motion, f);
      ASSERT_NE(frame, nullptr);
      EXPECT_NE(weapon->Frame(frame->frame0), nullptr) << "motion " << i << " frame " << f;
      int16_t wanted = 0;
      for (size_t s = 0; s < std::size(kStrikeMotions); ++s)
        if (i == kStrikeMotions[s] && f == kStrikeEventFrame)
          wanted = static_cast<int16_t>(kStrikeEffects[s]);
      EXPECT_EQ(frame->event, wanted) << "motion " << i << " frame " << f;
      // The body carries only the launch event of the spell motion.
      const int16_t launch = i == kLaunchMotion && f == kLaunchFrame ? kLaunchEvent : 0;
      EXPECT_EQ(GetFrameRecord(body_motion, f)->event, launch) << "motion " << i << " frame " << f;
    }
  }
  ASSERT_NE(LoadEffectSprite(kLaunchEffect), nullptr);
  ASSERT_NE(GetEffectSprite(kLaunchEffect), nullptr);
  for (int32_t effect : kStrikeEffects) {
    SCOPED_TRACE(effect);
    jSprite* sprite = LoadEffectSprite(effect);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(GetEffectSprite(effect), nullptr);
    const jSpriteFrame* frame = sprite->Frame(0);
    ASSERT_NE(frame, nullptr);
    ASSERT_GE(frame->boxCount, 1);
    CollisionBox box;
    frame->GetBoxRect(box, 0, 1.0f, 0);
    // The monster (64 wide) a step (64 pixels) ahead: its near edge is 32 pixels off.
    EXPECT_GT(box.right - box.left, 2 * 32) << "the box reaches a monster a step ahead";
    EXPECT_GT(box.bottom - box.top, 40);
  }
  ReleaseEffectResources();
}

// Both NPC scripts are Lua source that the sandbox runs; "npcchat" answers the world's line and
// The guide's script talks with its quest and weapon-shop buttons and lists its weapons for
// the shop tab; the quest script offers the quest with a yes and a no answer.
TEST_F(WorldDataTest, TheGuideOffersItsQuestAndItsWeaponShop) {
  Generate(LaunchForm::kArea);
  test::ScopedResourceConfig config(u"./zKorea");
  lua_State* state = OpenSandboxedState();
  ASSERT_NE(state, nullptr);
  RegisterQuestDataBinding(state);
  RegisterScriptFunctions(state);
  EXPECT_EQ(RunScriptFile(state, "quest.luc"), 0);
  EXPECT_EQ(RunScriptFile(state, "npc_1.luc"), 0);
  { LuaDispatcher call(state, "npcsay", 0, kFieldNpcTypeId); }
  std::map<int32_t, int32_t> goods;
  int32_t npc = 0;
  {
    LuaDispatcher call(state, "getweapon", 2);
    call.PopIntMap(goods);
    call.PopInt(npc);
  }
  EXPECT_EQ(npc, kFieldNpcTypeId);
  EXPECT_EQ(goods, (std::map<int32_t, int32_t>(kFieldNpcWeapons.begin(), kFieldNpcWeapons.end())));
  std::vector<std::u16string> offer;
  {
    LuaDispatcher call(state, "getContents", 1, kFieldNpcQuestId);
    call.PopWStringList(offer);
  }
  // Two pages of speech, the second the last (it carries the accept and decline buttons), and
  // the guide's words when the quest is finished.
  ASSERT_EQ(offer.size(), 3u);
  for (size_t page = 0; page < 2; ++page)
    EXPECT_EQ(offer[page].find(u"ANSWER_"), std::u16string::npos) << page;
  EXPECT_EQ(offer[2].rfind(u"ANSWER_QUEST_YES:", 0), 0u);
  std::vector<std::u16string> answers;
  {
    LuaDispatcher call(state, "getAnswer", 1, kFieldNpcQuestId);
    call.PopWStringList(answers);
  }
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], u"I will drive them off.");
  // While the quest is under way its button talks: a line and the answer that ends the talk.
  std::vector<std::u16string> say;
  {
    LuaDispatcher call(state, "getNpcSay", 1, kFieldNpcQuestId);
    call.PopWStringList(say);
  }
  ASSERT_EQ(say.size(), 2u);
  EXPECT_EQ(say[1].rfind(u"ANSWER_END:", 0), 0u);
  int32_t talking = 0;
  {
    LuaDispatcher call(state, "getNPCid", 1);
    call.PopInt(talking);
  }
  EXPECT_EQ(talking, kFieldNpcTypeId);
  // Its kill goal: the sample beetle, as often as the field role counts.
  int32_t kind = 0, count = 0;
  {
    LuaDispatcher call(state, "getkillMonsterID", 1, kFieldNpcQuestId);
    call.PopInt(kind);
  }
  {
    LuaDispatcher call(state, "getkillMonsterCount", 1, kFieldNpcQuestId);
    call.PopInt(count);
  }
  EXPECT_EQ(kind, kFieldMonsterKind);
  EXPECT_EQ(count, GetWorldSettings().field_quest_kill_count);
  EXPECT_EQ(lua_gettop(state), 0);
  CloseSandboxedState(state);
}

// The quest table holds the guide's quest in its first row, which the quest panel lists while
// the quest is under way, and the level quest in its second.
TEST_F(WorldDataTest, TheQuestTableHoldsTheGuidesQuest) {
  Generate(LaunchForm::kArea);
  ClearQuestTable();
  LoadAndBuildQuestTable();
  const QuestTableBlock& table = GetQuestTable();
  // The rows run to the level quest without a gap: a quest's place is its id less one, where
  // the journal's reward panel finds it.
  ASSERT_EQ(table.count, kFieldLevelQuestId);
  const QuestRecord& quest = table.records[kFieldNpcQuestId - 1];
  EXPECT_EQ(quest.questNumber + 1, kFieldNpcQuestId);
  EXPECT_EQ(std::u16string(quest.name), u"[Moor Beetles]");
  EXPECT_EQ(quest.factionReq, -1);
  EXPECT_EQ(quest.category, kFieldQuestGroup);
  EXPECT_EQ(std::u16string(quest.stepTexts[0]), u"Drive a Moor Beetle off the heather.")
      << "the journal's goal line";
  EXPECT_EQ(table.records[kFieldLevelQuestId - 1].questNumber + 1, kFieldLevelQuestId);
  // The places between are unlisted and name no quest.
  EXPECT_EQ(table.records[kFieldNpcQuestId].listed, 0);
  EXPECT_EQ(table.records[kFieldNpcQuestId].questNumber, 0xFFFF);
  ClearQuestTable();
}

// The world map's table gives the journal one name per area group: 23 names with the client's
// own text at position 11, and the field's quests filed under a group named by the world.
TEST_F(WorldDataTest, TheWorldMapNamesTheJournalsAreaGroups) {
  Generate(LaunchForm::kArea);
  ResetWorldMapView();
  ASSERT_TRUE(GetWorldMapView().Load(u"./zKorea/table/WorldMapData.etb"));
  const std::vector<std::u16string>& names = WorldMapRegionNames();
  ASSERT_EQ(names.size(), 23u);
  EXPECT_EQ(names[11], u"NonData");
  std::set<std::u16string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size());
  // The journal's tabs hang a quest of group g under name g.
  EXPECT_NE(kFieldQuestGroup, 11u);
  EXPECT_EQ(names[kFieldQuestGroup], u"Moorside");
  // No entry marks a region image, so the map windows show nothing new; the last entry is the
  // sample map's, under its area's name, which the world-map view opens on.
  ASSERT_EQ(GetWorldMapView().Entries().size(), WorldMapAreaNames().size() + 1);
  for (const WorldMapEntry& e : GetWorldMapView().Entries()) {
    EXPECT_LT(e.x, 0) << e.id;
    EXPECT_LT(e.y, 0) << e.id;
  }
  const WorldSettings& world = GetWorldSettings();
  const WorldMapEntry* here = GetWorldMapView().FindEntry(world.map_theme, world.map_stage, -1, -1);
  ASSERT_NE(here, nullptr) << "no world-map entry for the sample map";
  EXPECT_EQ(here->name, u"Moorside");
  EXPECT_EQ(here->region, kFieldQuestGroup);
  ResetWorldMapView();
}

// The world-map view's pictures: the scroll's end and roller, a region map for every region
// frame (the sample map's theme draws frame 2), the close and switch buttons' three looks and
// the place ring, each with pixels.
TEST_F(WorldDataTest, TheWorldMapViewHasItsScrollButtonsAndRing) {
  Generate(LaunchForm::kArea);
  RecordedMessageBoxes boxes;
  g_pResourcePathTbl = std::make_unique<ResourcePathTbl>();
  ASSERT_TRUE(g_pResourcePathTbl->Load());
  struct Art {
    const char16_t* file;
    std::vector<int32_t> frames;
  };
  const Art arts[] = {
      {u"worldmap.spr", {0, 1, 2, 3, 10, 17}},
      {u"worldmap_etc.spr", {1, 2, 3, 6, 7, 8}},
      {u"worldmap_ani.spr", {0, 1}},
  };
  int32_t region_width = 0;
  for (const Art& art : arts) {
    SCOPED_TRACE(Utf16ToUtf8(art.file));
    std::unique_ptr<jSprite> sprite;
    ASSERT_TRUE(LoadUISprite(sprite, art.file));
    for (const int32_t frame : art.frames) {
      SCOPED_TRACE(frame);
      const jSpriteFrame* f = SpriteSet::GetFrame(sprite.get(), frame);
      ASSERT_TRUE(f != nullptr && f->image);
      EXPECT_GT(f->image->width, 8);
      EXPECT_GT(f->image->height, 8);
      if (art.frames[0] == 0 && frame == 2) region_width = f->image->width;
    }
  }
  // The buttons stand 534 and 478 pixels right of the region map's left edge.
  EXPECT_GT(region_width, 534 + 10);
  g_pResourcePathTbl.reset();
}

// "chkQState" takes the type id.
TEST_F(WorldDataTest, NpcScriptsAnswerTheChatLine) {
  Generate(LaunchForm::kArea);
  test::ScopedResourceConfig config(u"./zKorea");
  for (const char* script : {"npc_1.luc", "chat.luc"}) {
    SCOPED_TRACE(script);
    lua_State* state = OpenSandboxedState();
    ASSERT_NE(state, nullptr);
    RegisterScriptFunctions(state);
    EXPECT_EQ(RunScriptFile(state, script), 0);
    std::u16string line;
    {
      LuaDispatcher call(state, "npcchat", 1, kFieldNpcTypeId);
      call.PopWString(line);
    }
    EXPECT_EQ(line, Utf8ToUtf16(kFieldNpcChatLine));
    { LuaDispatcher call(state, "chkQState", 0, kFieldNpcTypeId); }
    EXPECT_EQ(lua_gettop(state), 0);
    CloseSandboxedState(state);
  }
}

// A talk with the sample map's NPC, as the stage has it: the NPC's script, run through the
// client's talk handler on the client's script functions, puts its line into the NPC dialog's
// text and adds its quest, weapon-shop and repair buttons, the repair button with the world's
// caption and the NPC id as value.
TEST_F(WorldDataTest, TheGuidesTalkGivesItsLineAndItsButtons) {
  Generate(LaunchForm::kArea);
  test::ScopedResourceConfig config(u"./zKorea");
  StringTbl strings;
  ASSERT_TRUE(strings.Load());
  g_pStringTbl = &strings;
  // Whatever fails below, the globals let go of the locals.
  struct Cleanup {
    ~Cleanup() {
      g_pMyInfoState = nullptr;
      NpcIndex.clear();
      GUIManager.dialogList.RemoveAll();
      CloseScriptState();
      g_pStringTbl = nullptr;
      ResetGuiState();
    }
  } cleanup;
  ResetGuiState();
  CGUIDialog dialog;
  dialog.id = kNpcDialogId;
  dialog.width = 400;
  CGUIStatic* text = nullptr;
  dialog.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, &text);
  ASSERT_NE(text, nullptr);
  text->SetSize(300, 60);
  GUIManager.dialogList.Add(&dialog);
  ScriptState = OpenSandboxedState();
  RegisterQuestDataBinding(ScriptState);
  RegisterScriptFunctions(ScriptState);
  ASSERT_EQ(RunScriptFile(ScriptState, "quest.luc"), 0);
  MyInfoState own;
  own.Character().level = 99;
  std::copy_n(u"Walker", 7, own.Character().characterName);
  g_pMyInfoState = &own;
  jObject_NPC npc;
  npc.typeId = kFieldNpcTypeId;
  npc.scriptPath = "./zKorea/Script/npc_1.luc";
  NpcIndex[kFieldNpcTypeId] = &npc;

  EXPECT_FALSE(NpcSayHandler(ScriptState, &npc)) << "the script ran";
  // The guide's line names the character.
  std::string greeting = kFieldNpcSayLine;
  greeting.replace(greeting.find("PLAYERNAME"), 10, "Walker");
  EXPECT_EQ(npc.lastSpokenText, Utf8ToUtf16(greeting));
  EXPECT_EQ(std::u16string(text->text), Utf8ToUtf16(greeting));
  const CGUIButton* repair = dialog.GetButton(49105);
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(std::u16string(repair->text), Utf8ToUtf16(kFieldNpcRepairCaption));
  EXPECT_EQ(repair->userValue1, kFieldNpcTypeId);
  EXPECT_EQ(repair->fixed, 0);
  EXPECT_NE(dialog.GetButton(kNpcQuestButtonBase + kFieldNpcQuestId), nullptr);
  const CGUIButton* shop = dialog.GetButton(49159);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->userValue1, kFieldNpcTypeId);
  EXPECT_EQ(std::u16string(shop->text), u"Weapons");
  EXPECT_EQ(std::u16string(dialog.GetButton(kNpcQuestButtonBase + kFieldNpcQuestId)->text),
            Utf8ToUtf16(kFieldNpcQuestTitle));
  EXPECT_LT(shop->y, repair->y);
  // The store button carries the NPC id; the store it opens is the button's shop kind.
  const CGUIButton* store = dialog.GetButton(49008);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->userValue1, kFieldNpcTypeId);
  EXPECT_EQ(std::u16string(store->text), Utf8ToUtf16(kFieldStoreCaption));
  EXPECT_EQ(GetScriptingState().NewShopKind, kFieldStoreId);
  // The storage button, last, carries the NPC id and the world's caption.
  const CGUIButton* storage = dialog.GetButton(49011);
  ASSERT_NE(storage, nullptr);
  EXPECT_EQ(storage->userValue1, kFieldNpcTypeId);
  EXPECT_EQ(std::u16string(storage->text), Utf8ToUtf16(kFieldNpcStorageCaption));
  EXPECT_LT(repair->y, storage->y);
  // The stone mending button, after it, opens the item service window.
  const CGUIButton* mend = dialog.GetButton(49064);
  ASSERT_NE(mend, nullptr);
  EXPECT_EQ(mend->userValue1, kFieldNpcTypeId);
  EXPECT_EQ(std::u16string(mend->text), Utf8ToUtf16(kFieldNpcMendCaption));
  EXPECT_LT(storage->y, mend->y);
  // Without the field's event states the delivery button stays out of the talk.
  EXPECT_EQ(dialog.GetButton(49264), nullptr);

  // The quest under way with its beetle killed: the guide's answer that finishes it (its yes,
  // 49015) stands where the quest's button stood; under way without the kill, the button talks.
  QUESTDATA& quest = GetQuestProgress(own, kFieldNpcQuestId);
  quest.idx = kFieldNpcQuestId;
  quest.state = 1;
  for (const int32_t kills : {0, 1}) {
    SCOPED_TRACE(kills);
    quest.killMonster[kFieldMonsterKind] = kills;
    dialog.RemoveNonFixedControls();
    EXPECT_FALSE(NpcSayHandler(ScriptState, &npc));
    const CGUIButton* button = dialog.GetButton(kNpcQuestButtonBase + kFieldNpcQuestId);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(std::u16string(button->text),
              Utf8ToUtf16(kills == 0 ? kFieldNpcQuestTitle : kFieldQuestDoneCaption));
    EXPECT_EQ(button->userValue1, kills == 0 ? 0 : 49015);
  }
  // Done, the quest is gone from the talk.
  quest.state = 2;
  dialog.RemoveNonFixedControls();
  EXPECT_FALSE(NpcSayHandler(ScriptState, &npc));
  EXPECT_EQ(dialog.GetButton(kNpcQuestButtonBase + kFieldNpcQuestId), nullptr);
}

// The guide's own script says its line through NPC_SAY (NPC id, -, text) when talked to; the
// shared chat script says nothing.
TEST_F(WorldDataTest, TheGuideSaysItsLineWhenTalkedTo) {
  Generate(LaunchForm::kArea);
  test::ScopedResourceConfig config(u"./zKorea");
  static std::vector<std::string> said;
  for (const auto& [script, expected] :
       {std::pair<const char*, size_t>{"npc_1.luc", 1}, {"chat.luc", 0}}) {
    SCOPED_TRACE(script);
    said.clear();
    lua_State* state = OpenSandboxedState();
    ASSERT_NE(state, nullptr);
    RegisterScriptFunctions(state);
    EXPECT_EQ(RunScriptFile(state, script), 0);
    lua_pushcfunction(state, [](lua_State* l) -> int {
      EXPECT_EQ(lua_tonumber(l, 1), kFieldNpcTypeId);
      said.emplace_back(lua_tostring(l, 3) != nullptr ? lua_tostring(l, 3) : "");
      return 0;
    });
    lua_setglobal(state, "NPC_SAY");
    { LuaDispatcher call(state, "npcsay", 0, kFieldNpcTypeId); }
    ASSERT_EQ(said.size(), expected);
    if (expected != 0) {
      EXPECT_EQ(said[0], kFieldNpcSayLine);
    }
    EXPECT_EQ(lua_gettop(state), 0);
    CloseSandboxedState(state);
  }
}

TEST_F(WorldDataTest, SelectScreenSoundsArePresent) {
  Generate(LaunchForm::kArea);
  for (const char* sound : {"sound/Ui_Effect/UI_buttonselect.wav", "sound/Ui_Effect/clear_gong.wav",
                            "sound/Ui_Effect/Ui_Effect_ServChannnelCollide.wav"}) {
    std::ifstream in(sound, std::ios::binary);
    char riff[4] = {};
    in.read(riff, 4);
    EXPECT_EQ(std::string(riff, 4), "RIFF") << sound;
  }
}

// The select screen draws its clouds before its panels and the chapter's dialogs after them:
// a panel or box with a pixel less than opaque lets the scenery show through it.
TEST(WorldArtTest, TheSelectScreensPanelsAndTheDeleteBoxAreOpaque) {
  const auto first_clear = [](const world::Canvas& c) -> std::string {
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x)
        if (c.At(x, y).a != 255) return std::to_string(x) + ", " + std::to_string(y);
    return "";
  };
  struct Case {
    const char* name;
    std::vector<world::Canvas> frames;
  };
  const std::vector<world::Canvas> popup = world::InterfaceArt("Dialog_Message.spr");
  ASSERT_GT(popup.size(), 5u);
  const Case cases[] = {
      {"the channel panel (Img_Dlg_Channel.spr)", *world::SelectScreenArt("Img_Dlg_Channel.spr")},
      {"the panels' captions (ImgList_Caption.spr)",
       *world::SelectScreenArt("ImgList_Caption.spr")},
      {"the job title box (ImgList_Job_Descript.spr)",
       *world::SelectScreenArt("ImgList_Job_Descript.spr")},
      {"the delete box (Dialog_Message.spr frame 5)", {popup[5]}}};
  for (const Case& c : cases) {
    ASSERT_FALSE(c.frames.empty()) << c.name;
    for (size_t f = 0; f < c.frames.size(); ++f)
      EXPECT_EQ(first_clear(c.frames[f]), "") << c.name << " frame " << f << " is see-through";
  }
}

// The experience bar stands at y = screen height + 2 - its picture's height: the picture's rows
// that fall below the screen are clear, and its frame ends on the screen's last row.
TEST(WorldArtTest, TheExperienceBarsFrameEndsOnTheScreen) {
  const std::optional<std::vector<world::Canvas>> art = world::DialogArt("Dialog_Exp_ReS3.spr");
  ASSERT_TRUE(art.has_value() && !art->empty());
  const world::Canvas& bar = (*art)[0];
  constexpr int kScreenHeight = 768;
  const int top = kScreenHeight + 2 - bar.height();
  int last_inked_row = -1;
  for (int y = 0; y < bar.height(); ++y) {
    int inked = 0;
    for (int x = 0; x < bar.width(); ++x) inked += bar.At(x, y).a != 0 ? 1 : 0;
    if (top + y >= kScreenHeight) {
      EXPECT_EQ(inked, 0) << "row " << y << " lies below the screen's edge";
    } else if (inked > 0) {
      last_inked_row = top + y;
    }
  }
  EXPECT_EQ(last_inked_row, kScreenHeight - 1);
  // The frame's bottom line runs across the whole bar on that row.
  int gold = 0;
  for (int x = 0; x < bar.width(); ++x) {
    const world::Canvas::Colour p = bar.At(x, kScreenHeight - 1 - top);
    gold += p.r == world::kGold.r && p.g == world::kGold.g && p.b == world::kGold.b ? 1 : 0;
  }
  EXPECT_EQ(gold, bar.width());
}

// A blow's picture (the characters' strikes, the beetle's swipe) is an arc over the figure, not
// an empty frame round its box: a thin frame that comes and goes round a fighter reads as a
// stray window edge.
TEST(WorldArtTest, ABlowIsDrawnAsAnArcNotAnEmptyFrame) {
  const world::Canvas arc = world::SweepArc(kStrikeWidth, kStrikeHeight, kStrikeEffectColour);
  ASSERT_EQ(arc.width(), kStrikeWidth);
  ASSERT_EQ(arc.height(), kStrikeHeight);
  const auto inked = [&](int x, int y) { return arc.At(x, y).a != 0; };
  int edge = 0, edge_inked = 0;
  for (int x = 0; x < arc.width(); ++x)
    for (int y : {0, arc.height() - 1}) edge_inked += inked(x, y) ? 1 : 0, ++edge;
  for (int y = 0; y < arc.height(); ++y)
    for (int x : {0, arc.width() - 1}) edge_inked += inked(x, y) ? 1 : 0, ++edge;
  EXPECT_LT(edge_inked * 10, edge) << "the box's edge is drawn";
  // The top of the arc over the middle, its ends low at the sides, the same on both sides.
  const auto first_ink = [&](int x) {
    for (int y = 0; y < arc.height(); ++y)
      if (inked(x, y)) return y;
    return -1;
  };
  const int middle = first_ink(arc.width() / 2);
  ASSERT_GE(middle, 0) << "no ink over the middle";
  EXPECT_LT(middle, arc.height() / 4);
  int left = 0;
  while (left < arc.width() && first_ink(left) < 0) ++left;
  ASSERT_LT(left, arc.width() / 8) << "the arc spans the box";
  EXPECT_GT(first_ink(left), arc.height() / 2);
  int ink = 0;
  for (int y = 0; y < arc.height(); ++y)
    for (int x = 0; x < arc.width(); ++x) {
      ink += inked(x, y) ? 1 : 0;
      EXPECT_EQ(inked(x, y), inked(arc.width() - 1 - x, y)) << x << ", " << y;
    }
  // Enough of it to be seen in a picture, every second pixel taken.
  EXPECT_GT(ink, 4 * 100);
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
