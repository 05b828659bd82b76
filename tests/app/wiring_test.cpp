#include "app/subsystem_wiring.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_globals.h"
#include "app/chapter_machine.h"
#include "app/code_page_fonts.h"
#include "app/config_files.h"
#include "app/frame_loop.h"
#include "app/intro_chapter.h"
#include "app/launch_forms.h"
#include "app/loading_chapter.h"
#include "app/login_chapter.h"
#include "app/main_window.h"
#include "app/startup_hooks.h"
#include "device/cursor_set.h"
#include "device/render_device.h"
#include "device/sound_player.h"
#include "field/field_server.h"
#include "field/udp_client.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/startup_data.h"
#include "gui/gui_services.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/window_system.h"
#include "resources/font.h"
#include "resources/motion_set.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/text_device.h"
#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "tables/resource_path_tbl.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

class WiringTest : public test::ScratchDirTest {
 protected:
  ~WiringTest() override {
    GetStartupHooks() = StartupHooks{};
    GetMainWindowHooks() = MainWindowHooks{};
    SetSpriteImageFactory({});
  }
};

// One process per test, so the wiring starts uninstalled here.
TEST_F(WiringTest, InstallsTheBuiltInsFirstThenRegisteredOnesInOrderOnce) {
  std::vector<std::string> order;
  RegisterSubsystemInstaller("sound", [&] {
    // The built-in seams are already filled when a later subsystem installs.
    EXPECT_TRUE(static_cast<bool>(GetStartupHooks().frame_tick));
    order.push_back("sound");
  });
  RegisterSubsystemInstaller("crash handler", [&] { order.push_back("crash"); });
  RegisterSubsystemInstaller("sound", [&] { order.push_back("sound again"); });
  EXPECT_TRUE(order.empty());

  InstallSubsystems();
  InstallSubsystems();
  EXPECT_EQ(order, (std::vector<std::string>{"sound", "crash"}));
  const StartupHooks& hooks = GetStartupHooks();
  for (bool filled :
       {static_cast<bool>(hooks.register_window_class), static_cast<bool>(hooks.create_main_window),
        static_cast<bool>(hooks.create_input_layer), static_cast<bool>(hooks.create_device),
        static_cast<bool>(hooks.focus_sound_step), static_cast<bool>(hooks.release_application)}) {
    EXPECT_TRUE(filled);
  }
  EXPECT_TRUE(static_cast<bool>(GetMainWindowHooks().close_login));

  // Registered after the installation: runs at once.
  RegisterSubsystemInstaller("item gates", [&] { order.push_back("gates"); });
  EXPECT_EQ(order.back(), "gates");
  const std::vector<std::string> done = InstalledSubsystems();
  ASSERT_GE(done.size(), 3u);
  EXPECT_EQ(done.front(), "window");
  EXPECT_EQ(done.back(), "item gates");
}

TEST_F(WiringTest, WindowHooksCreateTheApplicationObjectAndAHeadlessClientGetsNoDevice) {
  InstallWindowSystem();
  InstallRenderDevice();
  StartupHooks& hooks = GetStartupHooks();
  hooks.register_window_class();
  ASSERT_NE(g_pWinApp, nullptr);
  g_pWinApp->window_factory = [] { return std::unique_ptr<PlatformWindow>(); };
  // No window: nothing to create a device on.
  EXPECT_FALSE(hooks.create_device());
  EXPECT_EQ(g_pRenderDevice, nullptr);
  hooks.release_application();
  EXPECT_EQ(g_pWinApp, nullptr);
}

TEST_F(WiringTest, FrameImagesAndTextSlotsWithoutADeviceDrawNothingAndFailSafely) {
  InstallResources();
  std::unique_ptr<SpriteImage> image = CreateSpriteImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(dynamic_cast<RecordOnlySpriteImage*>(image.get()), nullptr);
  EXPECT_FALSE(image->HasTexture());
  image->DrawEx(0, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);  // no device: nothing happens

  TextDevice& text = GetRenderTextDevice();
  EXPECT_EQ(text.CreateTextureSlot(256, 256), 0u);
  const uint8_t palette[1][3] = {{0, 0, 0}};
  const uint8_t pixel = 0;
  EXPECT_FALSE(text.UploadTextureRect(1, &pixel, 0, 0, 1, 1, 1, palette));
}

// Every seam a finished subsystem fills is non-empty after the installation.
TEST_F(WiringTest, InstallationFillsEveryConnectedSeam) {
  InstallSubsystems();
  const StartupHooks& hooks = GetStartupHooks();
  const GameDataStartupHooks& data = GetGameDataStartupHooks();
  const IntroHooks& intro = GetIntroHooks();
  const MainWindowHooks& window = GetMainWindowHooks();
  const FrameLoopHooks& frame = GetFrameLoopHooks();
  const struct {
    const char* name;
    bool filled;
  } kSeams[] = {
      {"create_sound", static_cast<bool>(hooks.create_sound)},
      {"load_base_sprites", static_cast<bool>(hooks.load_base_sprites)},
      {"load_new_tables", static_cast<bool>(hooks.load_new_tables)},
      {"init_game_data", static_cast<bool>(hooks.init_game_data)},
      {"build_word_list_texts", static_cast<bool>(hooks.build_word_list_texts)},
      {"start_connection_thread", static_cast<bool>(hooks.start_connection_thread)},
      {"stop_connection_thread", static_cast<bool>(hooks.stop_connection_thread)},
      {"release_global_objects", static_cast<bool>(hooks.release_global_objects)},
      {"fill_chapter_table", static_cast<bool>(data.fill_chapter_table)},
      {"create_cursors", static_cast<bool>(data.create_cursors)},
      {"intro load_logo", static_cast<bool>(intro.load_logo)},
      {"intro draw_white_screen", static_cast<bool>(intro.draw_white_screen)},
      {"intro draw_logo", static_cast<bool>(intro.draw_logo)},
      {"login reset_frame_pacing", static_cast<bool>(GetLoginChapterHooks().reset_frame_pacing)},
      {"cursor_step", static_cast<bool>(frame.cursor_step)},
      {"field_in_field", static_cast<bool>(frame.field_in_field)},
      {"field_send", static_cast<bool>(frame.field_send)},
      {"close_field", static_cast<bool>(window.close_field)},
      {"field_receive", static_cast<bool>(window.field_receive)},
      {"field_set_close_notice", static_cast<bool>(window.field_set_close_notice)},
      {"udp_receive", static_cast<bool>(window.udp_receive)},
  };
  for (const auto& seam : kSeams) EXPECT_TRUE(seam.filled) << seam.name;
  // Out of a field, the frame loop's keep-alive has nowhere to go.
  EXPECT_FALSE(frame.field_in_field());
}

// The data start-up's chapter-table step puts the three chapters of this client in their
// slots and leaves the ones no linked subsystem provides empty.
TEST_F(WiringTest, DataStartUpFillsTheChapterTable) {
  InstallSubsystems();
  ChapterTable.fill(nullptr);
  GetGameDataStartupHooks().fill_chapter_table();
  EXPECT_EQ(ChapterTable[kChapterIntro], &g_MyIntro);
  EXPECT_EQ(ChapterTable[kChapterLogin], &g_MyLogin);
  EXPECT_EQ(ChapterTable[kChapterResource], &g_MyResource);
  for (int empty : {kChapterServerList, kChapterCharacterList, kChapterStage}) {
    EXPECT_EQ(ChapterTable[static_cast<size_t>(empty)], nullptr) << empty;
  }
  ChapterTable.fill(nullptr);
}

// The login request and the re-login both reset the update pacer to 1 / 40 s (no options:
// FRAME 0) with an empty accumulator, and the second pacer to 0.025 s.
TEST_F(WiringTest, LoginPacingResetsBothPacers) {
  InstallSubsystems();
  const std::function<void()> resets[] = {GetLoginChapterHooks().reset_frame_pacing,
                                          GetNetServices().reset_frame_pacing};
  for (const auto& reset : resets) {
    g_FrameSkip.accumulator = 0.3f;
    g_FrameSkip.period = 1.0f;
    SecondPeriod = 1.0f;
    reset();
    EXPECT_EQ(g_FrameSkip.accumulator, 0.0f);
    EXPECT_FLOAT_EQ(g_FrameSkip.period, 1.0f / 40.0f);
    EXPECT_FLOAT_EQ(SecondPeriod, 0.025f);
  }
}

// The login answer's launch line carries the digest of the typed password (MD5 of the first
// n bytes of its UTF-16 form), never the password itself.
TEST_F(WiringTest, PasswordDigestIsTheWideTextDigestOfTheTypedPassword) {
  InstallSubsystems();
  LoginPassword = u"moorlight";
  EXPECT_EQ(GetNetServices().password_md5_hex(), "aaed232d7db99f612642ee3b2deb1f84");
  LoginPassword.clear();
}

// The connection thread starts as a real worker (it answers a login-chapter connect request
// by moving the phase on) and stops for good at shutdown.
TEST_F(WiringTest, ConnectionThreadRunsBetweenStartAndStop) {
  InstallSubsystems();
  StartupHooks& hooks = GetStartupHooks();
  ChapterIndex = kChapterLogin;
  ChapterPhase = 1;
  hooks.start_connection_thread();
  EXPECT_TRUE(ConnectionThreadRunning());
  const uint32_t start = TickCount();
  while (ChapterPhase.load() == 1 && TickCount() - start < 3000) SleepMs(5);
  EXPECT_EQ(ChapterPhase.load(), 3);
  hooks.stop_connection_thread();
  EXPECT_FALSE(ConnectionThreadRunning());
  ChapterPhase = 1;
  SleepMs(100);
  EXPECT_EQ(ChapterPhase.load(), 1) << "a stopped thread still moved the machine";
  ChapterIndex = 0;
  ChapterPhase = 0;
}

// The sound player and the cursor set exist from their start-up steps until the release of
// the global objects.
TEST_F(WiringTest, SoundAndCursorsLiveFromStartUpToRelease) {
  InstallSubsystems();
  GetStartupHooks().create_sound();
  EXPECT_NE(g_pMSound, nullptr);
  GetGameDataStartupHooks().create_cursors();  // no cursor files here: empty slots
  ASSERT_NE(CursorSet, nullptr);
  EXPECT_EQ(CursorSet->Slot(0), CursorHandle{});
  GetFrameLoopHooks().cursor_step();
  EXPECT_EQ(CursorSet->IdleTicks(), 1);
  GetStartupHooks().release_global_objects();
  EXPECT_EQ(g_pMSound, nullptr);
  EXPECT_EQ(CursorSet, nullptr);
  GetFrameLoopHooks().cursor_step();  // after release: nothing to step
}

// Shutdown closes the field link (out of the field, serial back to 1) and the messenger link
// after it; the traffic step writes the relay's totals.
TEST_F(WiringTest, ShutdownClosesTheFieldAndMessengerLinksAndWritesTheTrafficFile) {
  InstallSubsystems();
  StartupHooks& hooks = GetStartupHooks();
  ASSERT_TRUE(static_cast<bool>(hooks.disconnect_links));
  ASSERT_TRUE(static_cast<bool>(hooks.write_traffic_statistics));

  GetMessengerServer();  // constructed (and reset once) before the count starts
  int messenger_resets = 0;
  GetNetServices().messenger_reset_state = [&] { ++messenger_resets; };
  GetFieldServer().SetInField(true);
  SendSerial = 9;
  hooks.disconnect_links();
  EXPECT_FALSE(GetFieldServer().IsInField());
  EXPECT_EQ(SendSerial.load(), 1u);
  EXPECT_EQ(messenger_resets, 1) << "the messenger link was not disconnected";
  GetNetServices().messenger_reset_state = nullptr;

  std::filesystem::create_directory("UserData");
  GetUdpClient().traffic.send_to_user_total = 4321;
  GetUdpClient().traffic.recv_from_server_max = 77;
  hooks.write_traffic_statistics();
  std::ifstream in("UserData/UdpPacketTransInfo.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("UdpSendToUser_TotalSize : 4321\r\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("UdpRecvFromServer_MaxSize : 77\r\n"), std::string::npos) << text.str();
  GetUdpClient().traffic = UdpTraffic{};
}

// Without a device the scene step makes no text renderer: texts measure 0 and the release
// still runs cleanly, twice.
TEST_F(WiringTest, SceneStepWithoutADeviceLeavesNoTextRenderer) {
  InstallSubsystems();
  ASSERT_EQ(g_pRenderDevice, nullptr);
  GetStartupHooks().create_scene();
  EXPECT_EQ(GlobalTextRenderer(), nullptr);
  EXPECT_EQ(GetGuiServices().textRenderer, nullptr);
  GetStartupHooks().release_global_objects();
  ReleaseTextRenderer();
  EXPECT_EQ(GetGuiServices().textRenderer, nullptr);
}

#if defined(VAELMOOR_WORLD_TOOL)

// The sample world's files in the working directory, written by the world tool.
bool WriteSampleWorld() {
  const std::string command =
      "'" + std::string(VAELMOOR_WORLD_TOOL) + "' generate . area >world.out 2>&1";
  const bool written = std::system(command.c_str()) == 0;
  ClearPathCache();
  return written;
}

// tb_WeaponAcc.tbl with the given keys (file order), each with permission bytes 1, 0, 1, 0, ...
// shifted by its position.
void WriteWeaponAccTable(const std::vector<uint32_t>& keys) {
  test::TblFileBuilder table;
  table.Column(5, "nID").Column(7, "szName");
  for (int i = 0; i < 12; ++i) table.Column(1, "c" + std::to_string(i));
  for (size_t k = 0; k < keys.size(); ++k) {
    table.Record().U32(keys[k]).Text("acc");
    for (size_t i = 0; i < 12; ++i) table.U8((i + k) % 2 == 0 ? 1 : 0);
  }
  table.WriteChart("tb_WeaponAcc.tbl");
}

class WorldWiringTest : public WiringTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteSampleWorld()) << "the world tool failed";
    InstallSubsystems();
    // The area form's first word: code page and area folder of the configuration step.
    ASSERT_TRUE(SelectServiceArea("KOREA"));
  }
  void TearDown() override {
    ReleaseCatalogueTables();
    ReleaseClientConfig();
  }
};

// The configuration step reads its filter words and creates its two tables through the
// catalogue; the singleton step loads the resource-path table, which then places every
// interface file; a missing chart names its path once, from the configured folder.
TEST_F(WorldWiringTest, ConfigurationAndSingletonStepsUseTheTableCatalogue) {
  RecordedMessageBoxes boxes;
  LoadClientConfig();
  EXPECT_EQ(FilterWords(FilterWordList::kChat), (std::vector<std::string>{"badword", "cheat"}));
  EXPECT_EQ(FilterWords(FilterWordList::kName), (std::vector<std::string>{"badword", "cheat"}));
  ASSERT_TRUE(g_pChatBuffTbl && g_pYangYakTextTbl);
  EXPECT_TRUE(g_pChatBuffTbl->IsLoaded());
  EXPECT_TRUE(g_pYangYakTextTbl->IsLoaded());

  EXPECT_EQ(g_pResourcePathTbl, nullptr);
  GetStartupHooks().create_table_singletons();
  ASSERT_NE(g_pResourcePathTbl, nullptr);
  EXPECT_TRUE(g_pResourcePathTbl->IsLoaded());
  EXPECT_TRUE(g_pFortuneBaseTbl && g_pFortuneTextTbl);
  EXPECT_EQ(ResourceDir(u"white.spr"), u"Main");
  EXPECT_EQ(ResourceUiPath(u"slider.spr"), u"./zKorea/Ui/Main/slider.spr");
  EXPECT_EQ(boxes.size(), 0u);

  // A name the table lacks: its box, and no folder to guess with.
  EXPECT_EQ(ResourceDir(u"nowhere.spr"), u"");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes.boxes()[0].text.find(u"nowhere.spr"), std::u16string::npos);
  boxes.clear();

  // The folder text already starts at "./": the loader adds only the file name.
  std::filesystem::remove("zKorea/Chart/tb_GameTip.tbl");
  ClearPathCache();
  GameTipTbl tips;
  EXPECT_FALSE(tips.Load());
  ASSERT_GE(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"LinkFail - ./zKorea/Chart/tb_GameTip.tbl");

  ReleaseClientConfig();
  EXPECT_EQ(g_pChatBuffTbl, nullptr) << "the configuration tables outlived the configuration";
  EXPECT_EQ(g_pYangYakTextTbl, nullptr);
}

// The new-tables step is the data start-up's: the catalogue creates the tables, and
// WeaponAccTbl ends as the weapon-accessory list in key order, its table deleted. The data
// start-up creates its tables through the catalogue, and the release of the global objects
// deletes every table.
TEST_F(WorldWiringTest, NewAndDataTablesComeFromTheCatalogueAndGoAtRelease) {
  WriteWeaponAccTable({7, 3});
  RecordedMessageBoxes boxes;
  LoadClientConfig();
  StartupHooks& hooks = GetStartupHooks();
  hooks.create_table_singletons();

  hooks.load_new_tables();
  ASSERT_TRUE(g_pGameTipTbl && g_pMantleFrmTbl);
  EXPECT_TRUE(g_pGameTipTbl->IsLoaded());
  EXPECT_EQ(g_pWeaponAccTbl, nullptr) << "the weapon-accessory table outlived its list";
  ASSERT_EQ(WeaponAccList().size(), 2u);
  EXPECT_EQ(WeaponAccList()[0].id, 3);
  EXPECT_EQ(WeaponAccList()[1].id, 7);
  // Key 3 was the second record in the file: its permissions start at 0.
  EXPECT_FALSE(WeaponAccList()[0].permissions[0]);
  EXPECT_TRUE(WeaponAccList()[0].permissions[1]);
  EXPECT_TRUE(WeaponAccList()[1].permissions[0]);

  EXPECT_EQ(hooks.init_game_data(), 1);
  ASSERT_TRUE(g_pIndunUiInfo && g_pEquipGrowupTbl && g_pLearnSkillTbl && g_pBeautyshopTbl);
  EXPECT_TRUE(g_pIndunUiInfo->IsLoaded());
  EXPECT_FALSE(g_pBeautyshopTbl->IsLoaded()) << "the beauty shop loads at its first lookup";
  EXPECT_EQ(boxes.size(), 0u) << "the world's tables should load without a box";

  hooks.release_global_objects();
  EXPECT_EQ(g_pGameTipTbl, nullptr);
  EXPECT_EQ(g_pIndunUiInfo, nullptr);
  EXPECT_EQ(g_pResourcePathTbl, nullptr);
  // After the release no folder is guessed for an interface file.
  EXPECT_EQ(ResourceDir(u"white.spr"), u"");
  WeaponAccList().clear();
}

// While the resource chapter preloads, every sprite and motion file the readers finish moves
// the loading bar by one; outside the preload nothing is counted.
TEST_F(WorldWiringTest, FinishedSpriteAndMotionFilesMoveTheLoadingBar) {
  g_MyResource.ResetForTests();
  jSprite before;
  ASSERT_TRUE(before.Load(u"./zKorea/Ui/Main/white.spr"));
  EXPECT_EQ(g_MyResource.progress_count(), 0);

  int steps = 0;
  GetResourceChapterHooks().run_step = [&](const PreloadEntry&) {
    if (steps++ > 0) return true;
    jSprite sprite;
    jMotionSet motions;
    const bool sprite_read = sprite.Load(u"./zKorea/Ui/Main/slider.spr");
    const bool motion_read = motions.Load(u"./zKorea/Ui/Main/slider.mot");
    jSprite missing;
    missing.Load(u"./zKorea/Ui/Main/absent.spr");  // nothing finished: not counted
    return sprite_read && motion_read;
  };
  EXPECT_EQ(g_MyResource.PreloadResources(), 1);
  EXPECT_EQ(g_MyResource.progress_count(), 2);
  GetResourceChapterHooks() = ResourceChapterHooks{};
  g_MyResource.ResetForTests();
}

// Every font slot of the area form's service area loads from the world's own bitmap fonts:
// printable letters 12 x 16, each drawn from its own pixel rows.
TEST_F(WorldWiringTest, AreaFontSlotsLoadTheWorldsPixelFonts) {
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    const std::string path(FontSlotText(FontFiles[slot]));
    jFont font;
    ASSERT_TRUE(font.LoadFontFile(path)) << path;
    EXPECT_EQ(font.GetHeight(), 16) << path;
    for (uint16_t code : {uint16_t{' '}, uint16_t{'A'}, uint16_t{'z'}, uint16_t{'~'}})
      EXPECT_EQ(font.GetGlyphWidth(code), 12) << path << " code " << code;
  }
  jFont font;
  ASSERT_TRUE(font.LoadFontFile(std::string(FontSlotText(FontFiles[0]))));
  // 'T': the whole top row lit, then only the middle column; ' ' draws nothing.
  auto lit = [&](uint16_t code, int x, int y) {
    uint8_t pixels[16][16] = {};
    font.UnpackGlyph(&pixels[0][0], 16, code, 16, 16);
    return pixels[y][x] != 0;
  };
  const struct {
    uint16_t code;
    int x, y;
    bool on;
  } kPixels[] = {
      {'T', 0, 1, true},  {'T', 9, 2, true},   {'T', 0, 3, false}, {'T', 4, 14, true},
      {'T', 0, 0, false}, {'T', 10, 1, false}, {' ', 4, 8, false}, {'L', 0, 14, true},
      {'L', 9, 3, false}, {'L', 9, 14, true},
  };
  for (const auto& p : kPixels)
    EXPECT_EQ(lit(p.code, p.x, p.y), p.on) << char(p.code) << " at " << p.x << "," << p.y;
}

// With a device the scene step makes the one text renderer and hands it to the GUI; typed
// text then measures in the world's login-box font, and the release takes it away before the
// device goes.
TEST_F(WorldWiringTest, SceneStepMakesTheTextRendererOnTheDeviceUntilRelease) {
  auto window = CreateSdlWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Create("wiring", 0, 0, 1024, 768, true));
  CRenderDevice device;
  ASSERT_TRUE(device.Create(window.get(), 1024, 768, true));
  g_pRenderDevice = &device;
  GetStartupHooks().create_scene();
  CTextRenderer* renderer = GlobalTextRenderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(GetGuiServices().textRenderer, renderer);
  EXPECT_EQ(renderer->GetTextWidth(u"tester"), 0) << "no font is current before a selection";
  RecordedMessageBoxes boxes;
  ASSERT_TRUE(renderer->SelectFont(std::string(FontSlotText(FontFiles[3]))));
  EXPECT_EQ(renderer->GetTextWidth(u"tester"), 6 * 12);
  EXPECT_EQ(boxes.size(), 0u);
  // A second scene step replaces the renderer rather than leaking a second one.
  GetStartupHooks().create_scene();
  EXPECT_EQ(GetGuiServices().textRenderer, GlobalTextRenderer());

  ReleaseTextRenderer();
  EXPECT_EQ(GlobalTextRenderer(), nullptr);
  EXPECT_EQ(GetGuiServices().textRenderer, nullptr);
  g_pRenderDevice = nullptr;
}

#else

TEST(WorldWiringTest, NeedsTheWorldTool) {
  GTEST_SKIP() << "built without the sample-world tool";
}

#endif

}  // namespace
}  // namespace vaelmoor
