#include "app/subsystem_wiring.h"

#include "net/frame_pacing_port.h"
#include "net/login_texts.h"
#include "net/messenger_port.h"
#include "support/messenger_port_fake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/config_files.h"
#include "app/frame_loop.h"
#include "app/intro_chapter.h"
#include "app/loading_chapter.h"
#include "app/loading_screen.h"
#include "app/login_chapter.h"
#include "app/login_screen.h"
#include "app/main_window.h"
#include "app/process_objects.h"
#include "app/resource_preloader.h"
#include "app/startup.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/cursor_set.h"
#include "device/device_wiring.h"
#include "device/render_device.h"
#include "device/sound_player.h"
#include "field/field_server.h"
#include "field/udp_client.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/startup_data.h"
#include "gamedata/text_routines.h"
#include "gamedata/word_filter.h"
#include "gui/gui_services.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "objects/game_object.h"
#include "objects/objects_state.h"
#include "platform/clock.h"
#include "platform/gl_recording_graphics.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "platform/window_system.h"
#include "resources/effect_resources.h"
#include "resources/font.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/sprite_image_port.h"
#include "resources/text_device.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "support/notice_lines_record.h"
#include "support/scratch_dir.h"
#include "tables/resource_path_tbl.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"
#include "world/map_environment.h"
#include "world/particle_manager.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The data start-up as InitShell3D runs it: the chapter table, then the data.
int RunDataStartUp() {
  FillChapterTable();
  return InitGameData();
}

// Ticks the frame loop (on the test clock) until it has run one update.
void RunOneUpdate() {
  const int32_t before = FrameCounter;
  for (int i = 0; i < 10 && FrameCounter == before; ++i) {
    AdvanceTestClock(30);
    FrameTick();
  }
  EXPECT_NE(FrameCounter, before) << "no update ran";
}

class WiringTest : public test::ScratchDirTest {
 protected:
  WiringTest() { ResetAppState(); }
  ~WiringTest() override {
    ResetAppState();
    SetSpriteImagePort(nullptr);
  }
};

// The one list of installers runs in subsystem order, once.
TEST_F(WiringTest, InstallsEverySubsystemOnceInSubsystemOrder) {
  InstallSubsystems();
  InstallSubsystems();
  // The login chapter shows the toolkit's screen, which the window's key routing finds there.
  EXPECT_NE(dynamic_cast<GuiLoginScreen*>(&g_MyLogin.view()), nullptr);
  const std::vector<std::string> expected = {
      "device",     "gui",   "net",       "gamedata", "field",  "login screen", "objects",  "world",
      "charselect", "state", "scripting", "stage",    "skills", "ui",           "features", "app",
  };
  EXPECT_EQ(InstalledSubsystems(), expected);
}

// The numeric launch parameter the shops read is the launch line's partner code.
TEST_F(WiringTest, TheLaunchCodeIsThePartnerCode) {
  InstallSubsystems();
  PartnerCode = "1012";
  EXPECT_EQ(PartnerCode, "1012");
  EXPECT_TRUE(IsCode1012());
  PartnerCode = "INETOFF";
  EXPECT_EQ(PartnerCode, "INETOFF");
  EXPECT_FALSE(IsCode1012()) << "a code that is no number reads as 0";
  ResetLaunchGlobals();
  EXPECT_FALSE(IsCode1012());
}

TEST_F(WiringTest, TheWindowStepCreatesTheApplicationObjectAndAHeadlessClientGetsNoDevice) {
  RegisterMainWindowClass();
  ASSERT_NE(g_pWinApp, nullptr);
  EXPECT_EQ(g_pWinApp->class_name, u"Vaelmoor");
  // No window: nothing to create a device on.
  EXPECT_FALSE(CreateDevice());
  EXPECT_EQ(g_pRenderDevice, nullptr);
  ReleaseApplication();
  EXPECT_EQ(g_pWinApp, nullptr);
}

TEST_F(WiringTest, FrameImagesAndTextSlotsWithoutADeviceDrawNothingAndFailSafely) {
  InstallDevice();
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

// The data start-up's chapter-table step puts the chapters of this client in their slots (the
// server list and the character list are one object); the stage's slot is the owner's one stage,
// and releasing the stage empties it again. The own character's state is made with it.
TEST_F(WiringTest, DataStartUpFillsTheChapterTable) {
  InstallSubsystems();
  ChapterTable.fill(nullptr);
  FillChapterTable();
  EXPECT_EQ(ChapterTable[kChapterIntro], &g_MyIntro);
  EXPECT_EQ(ChapterTable[kChapterLogin], &g_MyLogin);
  EXPECT_EQ(ChapterTable[kChapterServerList], &GetMyCharSelect());
  EXPECT_EQ(ChapterTable[kChapterCharacterList], &GetMyCharSelect());
  EXPECT_EQ(ChapterTable[kChapterResource], &g_MyResource);
  ASSERT_NE(g_pMyStage, nullptr);
  EXPECT_EQ(ChapterTable[kChapterStage], g_pMyStage);
  EXPECT_NE(g_pMyInfoState, nullptr) << "the stage's keys and the field messages need it";
  ReleaseProcessObject(ProcessObject::kStage);
  EXPECT_EQ(g_pMyStage, nullptr);
  EXPECT_EQ(ChapterTable[kChapterStage], nullptr);
  ReleaseProcessObject(ProcessObject::kMyInfoState);
  EXPECT_EQ(g_pMyInfoState, nullptr);
  ChapterTable.fill(nullptr);
}

// The re-login resets the update pacer to 1 / 40 s (no options: FRAME 0) with an empty
// accumulator, and the second pacer to 0.025 s, as the login request does (login chapter test).
TEST_F(WiringTest, LoginPacingResetsBothPacers) {
  InstallSubsystems();
  g_FrameSkip.accumulator = 0.3f;
  g_FrameSkip.period = 1.0f;
  SecondPeriod = 1.0f;
  GetFramePacingPort().ResetFramePacing();
  EXPECT_EQ(g_FrameSkip.accumulator, 0.0f);
  EXPECT_FLOAT_EQ(g_FrameSkip.period, 1.0f / 40.0f);
  EXPECT_FLOAT_EQ(SecondPeriod, 0.025f);
}

// The login answer's launch line carries the digest of the typed password (MD5 of the first
// n bytes of its UTF-16 form), never the password itself.
TEST_F(WiringTest, PasswordDigestIsTheWideTextDigestOfTheTypedPassword) {
  InstallSubsystems();
  LoginPassword = u"moorlight";
  EXPECT_EQ(PasswordDigestHex(), "aaed232d7db99f612642ee3b2deb1f84");
  LoginPassword.clear();
}

// The connection thread starts as a real worker (it answers a login-chapter connect request
// by moving the phase on) and stops for good at shutdown.
TEST_F(WiringTest, ConnectionThreadRunsBetweenStartAndStop) {
  InstallSubsystems();
  ChapterIndex = kChapterLogin;
  ChapterPhase = 1;
  CreateProcessObject(ProcessObject::kConnectionThread);
  EXPECT_TRUE(ConnectionThreadRunning());
  const uint32_t start = TickCount();
  while (ChapterPhase.load() == 1 && TickCount() - start < 3000) SleepMs(5);
  EXPECT_EQ(ChapterPhase.load(), 3);
  ReleaseProcessObject(ProcessObject::kConnectionThread);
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
  CreateProcessObject(ProcessObject::kSound);
  EXPECT_NE(g_pMSound, nullptr);
  CreateStartupCursors();  // no cursor files here: empty slots
  ASSERT_NE(CursorSet, nullptr);
  EXPECT_EQ(CursorSet->Slot(0), CursorHandle{});
  // Each update of the frame loop steps the cursors' idle count.
  SetTestClock(1000, LocalTime{});
  g_pWinApp = new jWinApp();
  g_pWinApp->active = 1;
  RunOneUpdate();
  EXPECT_EQ(CursorSet->IdleTicks(), 1);
  ReleaseGlobalSprites();
  EXPECT_EQ(g_pMSound, nullptr);
  EXPECT_EQ(CursorSet, nullptr);
  RunOneUpdate();  // after release: nothing to step
  delete g_pWinApp;
  g_pWinApp = nullptr;
  ClearTestClock();
}

// Shutdown closes the field link (out of the field, serial back to 1) and the messenger link
// after it; the traffic step writes the relay's totals.
TEST_F(WiringTest, ShutdownClosesTheFieldAndMessengerLinksAndWritesTheTrafficFile) {
  InstallSubsystems();

  GetMessengerServer();  // constructed (and reset once) before the count starts
  test::MessengerPortFake messenger;
  SetMessengerPort(&messenger);
  const int& messenger_resets = messenger.resets;
  GetFieldServer().SetInField(true);
  SendSerial = 9;
  DisconnectLinks();
  EXPECT_FALSE(GetFieldServer().IsInField());
  EXPECT_EQ(SendSerial.load(), 1u);
  EXPECT_EQ(messenger_resets, 1) << "the messenger link was not disconnected";
  SetMessengerPort(nullptr);

  std::filesystem::create_directory("UserData");
  GetUdpClient().traffic.send_to_user_total = 4321;
  GetUdpClient().traffic.recv_from_server_max = 77;
  WriteTrafficStatistics();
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
  CreateSceneObjects();
  EXPECT_EQ(GlobalTextRenderer(), nullptr);
  EXPECT_EQ(GetGuiServices().textRenderer, nullptr);
  ReleaseGlobalSprites();
  ReleaseTextRenderer();
  EXPECT_EQ(GetGuiServices().textRenderer, nullptr);
}

// The scene step makes the one world scene with its base folder and the scene particles before
// anything else of the step; the release of the global objects ends both.
TEST_F(WiringTest, SceneStepMakesTheWorldSceneAndReleaseEndsIt) {
  InstallSubsystems();
  ASSERT_EQ(g_pProject, nullptr);
  CreateSceneObjects();
  ASSERT_NE(g_pProject, nullptr);
  EXPECT_EQ(std::u16string(g_pProject->baseFolder.c_str()), u".");
  EXPECT_EQ(g_pProject->GetMapView(), nullptr) << "no map is loaded by the scene step";
  ASSERT_NE(SceneParticles, nullptr);
  jProject* const first = g_pProject;
  CreateSceneObjects();
  EXPECT_EQ(g_pProject, first) << "a second scene step keeps the one scene";
  ReleaseGlobalSprites();
  EXPECT_EQ(g_pProject, nullptr);
  EXPECT_EQ(SceneParticles, nullptr);
}

// The start-up's environment step reads "./Data/Project/proenv.env" into the process-wide table.
TEST_F(WiringTest, EnvironmentStepLoadsTheProjectEnvironmentFile) {
  InstallSubsystems();
  std::filesystem::create_directories("Data/Project");
  const int32_t count = 1;
  ProjectEnvFileRecord record{};
  std::memcpy(record.name, "t3_s4.prj", 9);
  record.values[0] = 2;
  record.values[1] = 11;
  std::ofstream file("Data/Project/proenv.env", std::ios::binary);
  file.write(reinterpret_cast<const char*>(&count), sizeof count);
  file.write(reinterpret_cast<const char*>(&record), sizeof record);
  file.close();

  GetProjectEnvTable().Load(kProjectEnvFile);
  ASSERT_TRUE(GetProjectEnvTable().IsLoaded());
  ProjectEnvRecord environment;
  GetProjectEnvTable().Find(u"t3_s4.prj", environment);
  EXPECT_EQ(environment.Name(), u"t3_s4.prj");
  EXPECT_EQ(environment.values[0], 2);
  EXPECT_EQ(environment.values[1], 11);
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
    // Paths an earlier test resolved may name files the new world no longer has.
    ClearPathCache();
    // Only the area that draws with system faces sets this, and nothing clears it.
    UseSystemFonts = 0;
    InstallSubsystems();
    // The area form's first word: code page and area folder of the configuration step.
    ASSERT_TRUE(SelectServiceArea("KOREA"));
  }
  void TearDown() override {
    ReleaseCatalogueTables();
    ReleaseClientConfig();
    // The data start-up's cursor object draws on the start-up's motion set, which the next
    // test's data reset releases.
    ResetObjectsState();
  }
};

// The configuration step reads its filter words and creates its two tables through the
// catalogue; the singleton step loads the resource-path table, which then places every
// interface file; a missing chart names its path once, from the configured folder.
TEST_F(WorldWiringTest, ConfigurationAndSingletonStepsUseTheTableCatalogue) {
  RecordedMessageBoxes boxes;
  ResetGameDataState();
  LoadClientConfig();
  EXPECT_EQ(FilterWords(FilterWordList::kChat), (std::vector<std::string>{"badword", "cheat"}));
  EXPECT_EQ(FilterWords(FilterWordList::kName), (std::vector<std::string>{"badword", "cheat"}));
  // The word filter builds its lists from the words the configuration handed it.
  BuildChatFilterList();
  BuildNameFilterList();
  EXPECT_EQ(ChatFilterList(), "badword\ncheat\n");
  EXPECT_EQ(NameFilterList(), "badword\ncheat\n");
  ResetGameDataState();
  ASSERT_TRUE(g_pChatBuffTbl && g_pYangYakTextTbl);
  EXPECT_TRUE(g_pChatBuffTbl->IsLoaded());
  EXPECT_TRUE(g_pYangYakTextTbl->IsLoaded());

  EXPECT_EQ(g_pResourcePathTbl, nullptr);
  CreateTableSingletons();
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
  CreateTableSingletons();

  LoadNewTables();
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

  ChapterTable.fill(nullptr);
  EXPECT_EQ(RunDataStartUp(), 1);
  EXPECT_EQ(ChapterTable[kChapterLogin], &g_MyLogin) << "the data start-up fills the chapters";
  ASSERT_TRUE(g_pIndunUiInfo && g_pEquipGrowupTbl && g_pLearnSkillTbl && g_pBeautyshopTbl);
  EXPECT_TRUE(g_pIndunUiInfo->IsLoaded());
  EXPECT_FALSE(g_pBeautyshopTbl->IsLoaded()) << "the beauty shop loads at its first lookup";
  EXPECT_EQ(boxes.size(), 0u) << "the world's tables should load without a box";

  ReleaseGlobalSprites();
  EXPECT_EQ(g_pGameTipTbl, nullptr);
  EXPECT_EQ(g_pIndunUiInfo, nullptr);
  EXPECT_EQ(g_pResourcePathTbl, nullptr);
  // After the release no folder is guessed for an interface file.
  EXPECT_EQ(ResourceDir(u"white.spr"), u"");
  WeaponAccList().clear();
}

// While the resource chapter preloads, every sprite and motion file the readers finish moves
// the loading bar by one; before the preload and after the chapter's fade-out nothing counts.
TEST_F(WorldWiringTest, FinishedSpriteAndMotionFilesMoveTheLoadingBar) {
  RecordedMessageBoxes boxes;  // the preload's files are read without the data start-up
  g_MyResource.ResetForTests();
  jSprite before;
  ASSERT_TRUE(before.Load(u"./zKorea/Ui/Main/white.spr"));
  EXPECT_EQ(g_MyResource.progress_count(), 0);

  // The real preload of the sample world counts the files its steps finish.
  g_MyResource.PreloadResources();
  const int32_t counted = g_MyResource.progress_count();
  EXPECT_GT(counted, 0);
  // Still in the chapter: one sprite and one motion file count one each, a missing file not.
  jSprite sprite;
  jMotionSet motions;
  ASSERT_TRUE(sprite.Load(u"./zKorea/Ui/Main/slider.spr"));
  ASSERT_TRUE(motions.Load(u"./zKorea/Ui/Main/slider.mot"));
  jSprite missing;
  missing.Load(u"./zKorea/Ui/Main/absent.spr");
  EXPECT_EQ(g_MyResource.progress_count(), counted + 2);

  // The fade-out ends the counting.
  ChapterIndex = kChapterResource;
  ScreenFadeAlpha = 255;
  g_MyResource.FadeOut();
  jSprite after;
  ASSERT_TRUE(after.Load(u"./zKorea/Ui/Main/slider.spr"));
  EXPECT_EQ(g_MyResource.progress_count(), counted + 2) << "a file read after the chapter counted";
  ChapterIndex = 0;
  ChapterPhase = 0;
  ScreenFadeAlpha = 0;
  WaitOverlayAlpha = 0;
  ReleaseProcessObject(ProcessObject::kPreloadedResources);
  g_MyResource.ResetForTests();
}

// The loading chapter runs its whole preload over the sample world's packs and files: every
// checked load passes, the groups hold their records (the numbers with their images at once,
// the others on first use) and the item icons are indexed. Without number.csp it stops at
// group 80: the groups after it stay empty and the files after it are not read.
TEST_F(WorldWiringTest, TheLoadingChapterPreloadsTheWorldsPacks) {
  RecordedMessageBoxes boxes;
  LoadClientConfig();
  CreateTableSingletons();
  LoadNewTables();
  // The data start-up reads the world's avatar packs, one small part each.
  ASSERT_EQ(RunDataStartUp(), 1);
  EXPECT_NE(LoadAvatarPart(8010002), nullptr) << "the weapon part of the world's second item";
  EXPECT_NE(GetAvatarPart(8410001), nullptr) << "the mantle's motions in the pack layout";
  g_MyResource.ResetForTests();

  g_MyResource.Create();
  g_MyResource.FadeIn();
  EXPECT_EQ(ResourceLoadState.load(), 1) << "a checked load of the preload failed";
  EXPECT_EQ(boxes.size(), 0u) << (boxes.size() ? Utf16ToUtf8(boxes.boxes()[0].text) : "");
  EXPECT_GT(g_MyResource.progress_count(), 100) << "the loading bar did not move";

  ASSERT_NE(g_pEffectResources, nullptr);
  EffectGroup* numbers = g_pEffectResources->GetGroup(80);
  // Records 0 to 102: the digits of the ten number kinds and the two marks, the board's second
  // set among them.
  ASSERT_EQ(numbers->spriteEntries.size(), 103u) << "the floating numbers' records";
  for (const auto& entry : numbers->spriteEntries) EXPECT_TRUE(entry->HasFrames());
  EXPECT_NE(GetEffectSpriteOfGroup80Fast(9), nullptr);
  EXPECT_FALSE(g_pEffectResources->GetGroup(42)->spriteEntries[0]->HasFrames())
      << "a lazy group read its sprites at start";
  EXPECT_NE(LoadEffectSprite(8001), nullptr);
  EXPECT_NE(GetEffectSprite(8001), nullptr);
  // The scene reads the same packs through its port, and gives the skill groups back on a clear.
  SceneEffectSpritePort& scene_effects = GetSceneEffectSpritePort();
  EXPECT_EQ(scene_effects.LoadEffectSprite(8001), LoadEffectSprite(8001));
  EXPECT_EQ(scene_effects.EffectMotionSet(8001), GetEffectSprite(8001));
  EXPECT_EQ(scene_effects.ModeMarkerSprite(0), GetMobSignSprite(0));
  ASSERT_TRUE(g_pEffectResources->GetGroup(42)->spriteEntries[0]->HasFrames());
  {
    jProject scene;
    scene.Clear();
  }
  EXPECT_FALSE(g_pEffectResources->GetGroup(42)->spriteEntries[0]->HasFrames())
      << "the scene's clear kept the spirit attacks' frames";
  // The system dialogs' set-up reads its three packs from the world too.
  for (const auto& [group, stem] :
       {std::pair<int32_t, std::u16string>{47, u"other"}, {40, u"normal"}, {41, u"normal1"}}) {
    const std::u16string path = u"./data/OBJ/effect/" + stem;
    EXPECT_TRUE(LoadSpriteIntoEx(group, path + u".csp", path + u".cmo", false)) << group;
  }
  EXPECT_NE(LoadEffectSprite(101), nullptr);
  EXPECT_NE(LoadEffectSprite(2002), nullptr);
  EXPECT_NE(GetItemIconSprite(8010002), nullptr);
  EXPECT_NE(LoadEmoticonSprite(6110001), nullptr);
  EXPECT_NE(GetMobSignSprite(0), nullptr);
  EXPECT_NE(GetSunshineMotion(0), nullptr);
  int32_t entry = -1;
  EXPECT_NE(LoadJQVAvatarPart(entry, 1, 74), nullptr);
  EXPECT_EQ(entry, 0);
  ResourcePreloader& preloaded = GetResourcePreloader();
  EXPECT_NE(preloaded.Sprite("SystemHelpMessageTitle.spr"), nullptr);
  EXPECT_NE(preloaded.Sprite("nameboard9.spr"), nullptr);
  EXPECT_NE(preloaded.Motion("./Data/Obj/Other/Complete.spr"), nullptr);
  ASSERT_NE(preloaded.EffectObject("GM_Event.spr"), nullptr);
  EXPECT_EQ(preloaded.EffectObject("GM_Event.spr")->sprite, preloaded.Sprite("GM_Event.spr"));
  EXPECT_NE(preloaded.Sprite("img_ComboBack2.spr"), nullptr) << "the last file was not read";
  // The world ships every file of the list, checked or not (players see no unchecked failure).
  for (const PreloadEntry& e : PreloadList()) {
    if (e.kind == PreloadEntry::Kind::kAction) continue;
    if (e.kind == PreloadEntry::Kind::kPackPair || e.kind == PreloadEntry::Kind::kPackByPath) {
      EXPECT_FALSE(
          g_pEffectResources->GetGroup(static_cast<int16_t>(e.slot))->spriteEntries.empty())
          << e.name;
      continue;
    }
    EXPECT_NE(preloaded.Sprite(e.name), nullptr) << e.name;
    if (!e.motion.empty()) {
      EXPECT_NE(preloaded.Motion(e.name), nullptr) << e.motion;
    }
  }
  EXPECT_NE(GetAppLoadingScreen().Picture(), nullptr);

  // The same preload without the number pack.
  ReleaseProcessObject(ProcessObject::kPreloadedResources);
  ReleaseEffectResources();
  CreateEffectResources();
  std::filesystem::rename("data/OBJ/effect/number.csp", "data/OBJ/effect/number.kept");
  ClearPathCache();
  AccountLevel = 0;  // a player: a failed load shows no box, whatever an earlier test left
  g_MyResource.ResetForTests();
  g_MyResource.Create();
  g_MyResource.FadeIn();
  EXPECT_EQ(ResourceLoadState.load(), 2);
  EXPECT_EQ(g_pEffectResources->GetGroup(80)->spriteEntries.size(), 0u);
  EXPECT_EQ(g_pEffectResources->GetGroup(81)->spriteEntries.size(), 0u);
  EXPECT_EQ(g_pEffectResources->GetGroup(66)->spriteEntries.size(), 0u);
  EXPECT_EQ(g_pEffectResources->GetGroup(75)->spriteEntries.size(), 1u) << "loaded before 80";
  EXPECT_EQ(preloaded.Sprite("SystemHelpMessage.spr"), nullptr);
  EXPECT_EQ(boxes.size(), 0u) << "the number group reports nothing itself: "
                              << (boxes.size() ? Utf16ToUtf8(boxes.boxes()[0].text) : "");

  // A missing help-message sprite, checked, ends the preload before its title.
  std::filesystem::rename("data/OBJ/effect/number.kept", "data/OBJ/effect/number.csp");
  std::filesystem::remove("zKorea/Ui/Main/SystemHelpMessage.spr");
  ReleaseProcessObject(ProcessObject::kPreloadedResources);
  ReleaseEffectResources();
  CreateEffectResources();
  ClearPathCache();
  g_MyResource.ResetForTests();
  g_MyResource.Create();
  g_MyResource.FadeIn();
  EXPECT_EQ(ResourceLoadState.load(), 2);
  EXPECT_EQ(g_pEffectResources->GetGroup(80)->spriteEntries.size(), 103u);
  EXPECT_NE(preloaded.Sprite("./Data/Obj/Effect/GuideEventEffect.spr"), nullptr);
  EXPECT_EQ(preloaded.Sprite("SystemHelpMessageTitle.spr"), nullptr);

  ReleaseGlobalSprites();
  EXPECT_EQ(preloaded.HeldCount(), 0u);
  EXPECT_EQ(GetAppLoadingScreen().Picture(), nullptr);
  EXPECT_EQ(g_pEffectResources, nullptr);
  g_MyResource.ResetForTests();
  WeaponAccList().clear();
}

// The loading screen draws on the device: the picture, the bar's frame and, once files were
// read, its fill, then one present per frame; without the device nothing is drawn.
TEST_F(WorldWiringTest, TheLoadingScreenDrawsThePictureAndTheBarOnTheDevice) {
  RecordedMessageBoxes boxes;
  LoadClientConfig();
  CreateTableSingletons();
  std::unique_ptr<PlatformWindow> window = CreateHeadlessWindow();
  ASSERT_TRUE(window->Create("test", 0, 0, 1024, 768, true));
  auto graphics = std::make_unique<RecordingGraphics>(1024, 768);
  RecordingGraphics& recorded = *graphics;
  CRenderDevice device;
  ASSERT_TRUE(device.CreateOn(std::move(graphics), window.get(), 1024, 768, true));
  g_pRenderDevice = &device;
  SetRect(DrawClipRect, 0, 0, 1024, 768);  // as start-up sets it
  ASSERT_TRUE(CreateProcessObject(ProcessObject::kBaseSprites));
  ASSERT_TRUE(GetAppLoadingScreen().LoadPicture());
  // The packs of the preload go into the effect groups the data start-up makes.
  ReleaseEffectResources();
  CreateEffectResources();
  g_MyResource.ResetForTests();

  auto count = [&](RecordingGraphics::CallKind kind) {
    size_t n = 0;
    for (const auto& call : recorded.calls()) n += call.kind == kind ? 1 : 0;
    return n;
  };
  recorded.ClearCalls();
  g_MyResource.DrawScreenFrame();
  EXPECT_EQ(count(RecordingGraphics::CallKind::kQuadFan), 2u) << "picture and bar frame";
  EXPECT_EQ(count(RecordingGraphics::CallKind::kPresent), 1u);

  g_MyResource.PreloadResources();
  recorded.ClearCalls();
  g_MyResource.DrawScreenFrame();
  EXPECT_EQ(count(RecordingGraphics::CallKind::kQuadFan), 3u) << "the bar's fill is drawn";
  // The fill is the last quad: 8 high, as wide as the count of files read makes it.
  const RecordingGraphics::Call* fill = nullptr;
  for (const auto& call : recorded.calls())
    if (call.kind == RecordingGraphics::CallKind::kQuadFan) fill = &call;
  ASSERT_NE(fill, nullptr);
  ASSERT_GE(fill->constants.size(), 4u);
  EXPECT_GT(LoadingBarWidth(g_MyResource.progress_count()), 0);
  EXPECT_EQ(fill->constants[2], static_cast<float>(LoadingBarWidth(g_MyResource.progress_count())));
  EXPECT_EQ(fill->constants[3], 8.0f);
  EXPECT_EQ(count(RecordingGraphics::CallKind::kPresent), 1u);

  g_pRenderDevice = nullptr;
  recorded.ClearCalls();
  g_MyResource.DrawScreenFrame();
  EXPECT_TRUE(recorded.calls().empty());
  EXPECT_EQ(boxes.size(), 0u) << (boxes.size() ? Utf16ToUtf8(boxes.boxes()[0].text) : "");

  g_pRenderDevice = &device;  // the textures go with the device
  ReleaseProcessObject(ProcessObject::kPreloadedResources);
  ReleaseProcessObject(ProcessObject::kBaseSprites);
  ReleaseEffectResources();
  g_pRenderDevice = nullptr;
  DrawClipRect = {};
  g_MyResource.ResetForTests();
}

// Once faded out, the chapter hands over to the stage with the keyboard on the main window and
// its picture released.
TEST_F(WorldWiringTest, TheLoadingChapterEndsWithTheMainWindowFocused) {
  RecordedMessageBoxes boxes;
  LoadClientConfig();
  CreateTableSingletons();
  g_pWinApp = new jWinApp();
  g_pWinApp->AdoptWindow(CreateHeadlessWindow());
  ASSERT_TRUE(
      g_pWinApp->CreateMainWindow(u"Vaelmoor", kWindowedStyle, 448, 156, 1024, 768, nullptr));
  ASSERT_FALSE(g_pWinApp->window()->HasKeyboardFocus());
  g_MyResource.ResetForTests();
  g_MyResource.Create();
  ASSERT_NE(GetAppLoadingScreen().Picture(), nullptr);
  ChapterIndex = kChapterResource;
  ScreenFadeAlpha = 255;
  g_MyResource.FadeOut();
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_TRUE(g_pWinApp->window()->HasKeyboardFocus());
  EXPECT_EQ(GetAppLoadingScreen().Picture(), nullptr);
  EXPECT_EQ(g_MyResource.Draw(), 0);

  delete g_pWinApp;
  g_pWinApp = nullptr;
  ChapterIndex = 0;
  ChapterPhase = 0;
  ScreenFadeAlpha = 0;
  WaitOverlayAlpha = 0;
  WaitOverlayTicks = 0;
  g_MyResource.ResetForTests();
}

// The width of a text in one of the world's font files, letter by letter.
int32_t WorldFontTextWidth(std::string_view file, std::u16string_view text) {
  jFont font;
  if (!font.LoadFontFile(std::string(file))) return -1;
  int32_t width = 0;
  for (const char16_t c : text) width += font.GetGlyphWidth(static_cast<uint16_t>(c));
  return width;
}

// Every font slot of the area form's service area loads from the world's own bitmap fonts:
// printable letters 16 high, proportional and narrower than the 12-pixel cell, each drawn
// from its own pixel rows.
TEST_F(WorldWiringTest, AreaFontSlotsLoadTheWorldsPixelFonts) {
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    const std::string path(FontSlotText(FontFiles[slot]));
    jFont font;
    ASSERT_TRUE(font.LoadFontFile(path)) << path;
    EXPECT_EQ(font.GetHeight(), 16) << path;
    for (uint16_t code : {uint16_t{' '}, uint16_t{'A'}, uint16_t{'z'}, uint16_t{'~'}}) {
      EXPECT_GT(font.GetGlyphWidth(code), 0) << path << " code " << code;
      EXPECT_LT(font.GetGlyphWidth(code), 12) << path << " code " << code;
    }
    EXPECT_LT(font.GetGlyphWidth('i'), font.GetGlyphWidth('W')) << path;
  }
  jFont font;
  ASSERT_TRUE(font.LoadFontFile(std::string(FontSlotText(FontFiles[0]))));
  // The lit columns of each pixel row of a letter, and its first and last lit rows.
  struct Ink {
    int top = -1, bottom = -1;
    int columns[16] = {};
  };
  auto ink = [&](uint16_t code) {
    uint8_t pixels[16][16] = {};
    font.UnpackGlyph(&pixels[0][0], 16, code, 16, 16);
    Ink out;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (pixels[y][x] != 0) {
          ++out.columns[y];
          if (out.top < 0) out.top = y;
          out.bottom = y;
        }
    return out;
  };
  // 'T': a bar over a stem; 'L': a stem over a bar; ' ' draws nothing.
  const Ink t = ink('T'), l = ink('L'), space = ink(' ');
  ASSERT_GE(t.top, 0);
  ASSERT_GE(l.top, 0);
  EXPECT_GT(t.columns[t.top], t.columns[t.bottom]);
  EXPECT_LT(l.columns[l.top], l.columns[l.bottom]);
  EXPECT_EQ(space.top, -1);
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
  CreateSceneObjects();
  CTextRenderer* renderer = GlobalTextRenderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(GetGuiServices().textRenderer, renderer);
  EXPECT_EQ(renderer->GetTextWidth(u"tester"), 0) << "no font is current before a selection";
  RecordedMessageBoxes boxes;
  ASSERT_TRUE(renderer->SelectFont(std::string(FontSlotText(FontFiles[3]))));
  EXPECT_EQ(renderer->GetTextWidth(u"tester"),
            WorldFontTextWidth(FontSlotText(FontFiles[3]), u"tester"));
  EXPECT_EQ(boxes.size(), 0u);
  // A second scene step replaces the renderer rather than leaking a second one.
  CreateSceneObjects();
  EXPECT_EQ(GetGuiServices().textRenderer, GlobalTextRenderer());

  ReleaseTextRenderer();
  EXPECT_EQ(GlobalTextRenderer(), nullptr);
  EXPECT_EQ(GetGuiServices().textRenderer, nullptr);
  g_pRenderDevice = nullptr;
}

// Paints the whole screen opaque white with the base white sprite, so the overlays' black tints
// show in the pixels over it.
class WhiteScreenChapter : public CMyChapter {
 public:
  int Draw() override {
    BaseWhiteSprite().DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 0,
                                         0xFFFFFFFFu);
    return 1;
  }
};

// The world's base sprites and fonts on an offscreen device, the client active on a white
// chapter; frames rendered through the frame loop are read back before they are presented.
class OverlayWiringTest : public WorldWiringTest {
 protected:
  void SetUp() override {
    WorldWiringTest::SetUp();
    if (HasFatalFailure()) return;
    // No fade and no wait overlay until a test asks for one.
    ScreenFadeAlpha = 0;
    WaitOverlayAlpha = 0;
    WaitOverlayTicks = 0;
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("overlay", 0, 0, 1024, 768, true));
    auto device = std::make_unique<CRenderDevice>();
    ASSERT_TRUE(device->Create(window_.get(), 1024, 768, true));
    g_pRenderDevice = device.release();      // the release of the global objects deletes it
    SetRect(DrawClipRect, 0, 0, 1024, 768);  // as start-up sets it
    LoadClientConfig();
    CreateTableSingletons();
    g_pWinApp = new jWinApp();
    g_pWinApp->active = 1;
    ChapterTable.fill(nullptr);
    ChapterTable[kChapterIntro] = &chapter_;
    ChapterIndex = kChapterIntro;
  }
  void TearDown() override {
    ScreenFadeAlpha = 0;
    WaitOverlayAlpha = 0;
    TopNoticeLines = CNoticeLines{};
    ChapterTable.fill(nullptr);
    ChapterIndex = 0;
    if (g_pRenderDevice != nullptr) ReleaseGlobalSprites();
    delete g_pWinApp;
    g_pWinApp = nullptr;
    WorldWiringTest::TearDown();
  }
  // Renders one frame as the frame loop does and reads it back before it is presented.
  void Render() {
    frame_.clear();
    if (!DrawFrame()) return;
    EXPECT_TRUE(g_pRenderDevice->ReadBackBuffer(0, 0, 1024, 768, frame_));
    g_pRenderDevice->Present();
  }
  // Grey level (red channel) of the last rendered frame at (x, y).
  int Grey(int x, int y) const {
    const size_t at = static_cast<size_t>(y) * 1024 + static_cast<size_t>(x);
    return at < frame_.size() ? static_cast<int>((frame_[at] >> 16) & 0xFF) : -1;
  }

  std::unique_ptr<PlatformWindow> window_;
  WhiteScreenChapter chapter_;
  std::vector<uint32_t> frame_;
};

// The scene step installs the overlay drawing once the text renderer exists; the fade then
// darkens frame 0 of white.spr scaled by screen width / 20 from the origin (20 x 20 here, so
// the whole screen) by its alpha, and draws nothing at 0 or 255. The release takes it away.
TEST_F(OverlayWiringTest, SceneStepInstallsTheOverlayAndTheFadeTintsTheWhiteQuad) {
  RecordedMessageBoxes boxes;
  ASSERT_TRUE(CreateProcessObject(ProcessObject::kBaseSprites));
  ASSERT_GE(BaseWhiteSprite().frameCount, 1);
  ASSERT_TRUE(BaseWhiteSprite().frames[0].image);
  ASSERT_TRUE(BaseWhiteSprite().frames[0].image->HasTexture()) << "white.spr has no device image";
  EXPECT_FALSE(FrameOverlayInstalled());
  CreateSceneObjects();
  ASSERT_NE(GlobalTextRenderer(), nullptr);
  ASSERT_TRUE(FrameOverlayInstalled());

  const struct {
    int32_t fade;
    int inside;  // grey at (400, 400), within the scaled quad
  } kFades[] = {{0, 255}, {1, 254}, {128, 127}, {200, 55}, {254, 1}, {255, 255}};
  for (const auto& c : kFades) {
    ScreenFadeAlpha = c.fade;
    Render();
    ASSERT_EQ(frame_.size(), 1024u * 768u) << "fade " << c.fade;
    EXPECT_NEAR(Grey(400, 400), c.inside, 2) << "fade " << c.fade;
    EXPECT_NEAR(Grey(10, 10), c.inside, 2) << "fade " << c.fade;
    // The scaled quad reaches the far corner of the screen.
    EXPECT_NEAR(Grey(1020, 764), c.inside, 2) << "fade " << c.fade;
    EXPECT_NEAR(Grey(1020, 10), c.inside, 2) << "fade " << c.fade;
  }
  EXPECT_EQ(boxes.size(), 0u);

  // A fresh scene step replaces the overlay with one on the new renderer.
  CreateSceneObjects();
  EXPECT_TRUE(FrameOverlayInstalled());
  ReleaseTextRenderer();
  EXPECT_FALSE(FrameOverlayInstalled()) << "the overlay outlived its text renderer";
  ScreenFadeAlpha = 128;
  Render();
  EXPECT_EQ(Grey(400, 400), 255) << "an uninstalled overlay still drew the fade";

  CreateSceneObjects();
  ASSERT_TRUE(FrameOverlayInstalled());
  ReleaseGlobalSprites();
  EXPECT_FALSE(FrameOverlayInstalled());
  EXPECT_EQ(GlobalTextRenderer(), nullptr);
  EXPECT_EQ(g_pRenderDevice, nullptr);
}

// The notice banner measures its line in the notice font (slot 2: the area's second font
// file) and draws its dark band that wide plus 8 around the screen's centre.
TEST_F(OverlayWiringTest, NoticeBannerBandIsAsWideAsTheLineInTheNoticeFont) {
  RecordedMessageBoxes boxes;
  ASSERT_TRUE(CreateProcessObject(ProcessObject::kBaseSprites));
  CreateSceneObjects();
  ASSERT_TRUE(FrameOverlayInstalled());
  test::SetNewestNoticeLine(TopNoticeLines, u"notice");
  Render();
  TopNoticeLines = CNoticeLines{};
  // The line's width at scale 0.8, and 8 more: the band centred at 512, 22 high centred at 73
  // (62..83), black with alpha 100 over white.
  const int32_t line = WorldFontTextWidth(FontSlotText(FontFiles[1]), u"notice");
  ASSERT_GT(line, 0);
  const int32_t band = static_cast<int32_t>(line * 0.8f) + 8;
  EXPECT_NEAR(Grey(512 - band / 2 + 2, 63), 155, 2);
  EXPECT_NEAR(Grey(512 + band / 2 - 2, 82), 155, 2);
  EXPECT_EQ(Grey(512 - band / 2 - 8, 73), 255);
  EXPECT_EQ(Grey(512 - band / 2 + 2, 90), 255);
  EXPECT_EQ(boxes.size(), 0u);
}

// A missing font file of a slot shows its box once, not once a frame; the slot's text is left
// out (the band then measures no text) while the other slots keep drawing. The box names the
// file behind the slot: notice 2 is file 1, waiting 3 is file 2.
TEST_F(OverlayWiringTest, MissingSlotFontShowsOneBoxAndLeavesItsTextOut) {
  RecordedMessageBoxes boxes;
  ASSERT_TRUE(CreateProcessObject(ProcessObject::kBaseSprites));
  const std::string_view kMissingNotice = "Image/Font/absent_notice.fnt";
  const std::string_view kMissingWaiting = "Image/Font/absent_waiting.fnt";
  FontFiles[1] = {};
  FontFiles[2] = {};
  std::copy(kMissingNotice.begin(), kMissingNotice.end(), FontFiles[1].begin());
  std::copy(kMissingWaiting.begin(), kMissingWaiting.end(), FontFiles[2].begin());
  CreateSceneObjects();
  ASSERT_TRUE(FrameOverlayInstalled());
  test::SetNewestNoticeLine(TopNoticeLines, u"notice");
  Render();
  Render();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes.boxes()[0].text.find(u"absent_notice.fnt"), std::u16string::npos);
  // No width measured: the band is 8 wide (508..515).
  EXPECT_EQ(Grey(500, 63), 255);
  EXPECT_NEAR(Grey(510, 63), 155, 2);

  WaitOverlayAlpha = 10;
  Render();
  Render();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes.boxes()[1].text.find(u"absent_waiting.fnt"), std::u16string::npos);
  // The normal font (file 0) is still there for whoever measures after the overlays.
  EXPECT_EQ(GlobalTextRenderer()->GetTextWidth(u"ab"),
            WorldFontTextWidth(FontSlotText(FontFiles[0]), u"ab"));
}

#else

TEST(WorldWiringTest, NeedsTheWorldTool) {
  GTEST_SKIP() << "built without the sample-world tool";
}

#endif

}  // namespace
}  // namespace vaelmoor
