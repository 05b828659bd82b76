#include "app/process_objects.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "app/subsystem_wiring.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "core/core_state.h"
#include "core/launch_forms.h"
#include "core/process_owned.h"
#include "device/render_device.h"
#include "device/sound_player.h"
#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/link_buff/raroda_link_buff_info.h"
#include "gui/chat_ids.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/window_system.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/ui_wiring.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Creation order of the process objects. Release runs it backwards: the scene and the cursor
// set before the overlay and the sprites, those and the text renderer before the device that
// holds their textures, and the tables after everything that may read them.
const std::vector<std::string> kCreationOrder = {
    "tables",
    "input layer",
    "render device",
    "sound",
    "text renderer",
    "base sprites",
    "frame overlay",
    "cursor set",
    "effect resources",
    "preloaded resources",
    "game windows",
    "world scene",
    "own character state",
    "stage",
    "cash shop",
    "tutorial guide",
    "connection thread",
};

std::vector<std::string> Prefixed(const char* verb, std::vector<std::string> names) {
  for (std::string& name : names) name = std::string(verb) + " " + name;
  return names;
}

std::vector<std::string> Reversed(std::vector<std::string> names) {
  return {names.rbegin(), names.rend()};
}

class ProcessObjectsTest : public test::ScratchDirTest {
 protected:
  ProcessObjectsTest() {
    ResetAppState();
    ResetCoreState();
    SetDesktopSize(1920, 1080);
    ResetLaunchGlobals();
    ResetMessageQueue();
    ChapterIndex = 0;
    ChapterPhase = 0;
    SetProcessObjectLog(&log_);
  }
  ~ProcessObjectsTest() override {
    SetProcessObjectLog(nullptr);
    ResetAppState();
    ScreenFadeAlpha = 0;
    ChapterIndex = 0;
    ChapterPhase = 0;
    ResetLaunchGlobals();
    ResetMessageQueue();
    g_ClientLog.Disable();
    ClearTestClock();
  }

  std::vector<std::string> log_;
};

TEST_F(ProcessObjectsTest, TableListsTheObjectsInCreationOrder) {
  std::vector<std::string> names;
  for (const ProcessObjectEntry& entry : ProcessObjectTable()) names.emplace_back(entry.name);
  EXPECT_EQ(names, kCreationOrder);
}

// The release step runs every entry once, backwards, and is safe with nothing created and
// when run twice.
TEST_F(ProcessObjectsTest, ReleaseRunsTheTableBackwardsAndIsSafeAgain) {
  ReleaseGlobalSprites();
  ReleaseGlobalSprites();
  const std::vector<std::string> once = Prefixed("release", Reversed(kCreationOrder));
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(log_, twice);
}

// A real start-up and shutdown of the wired client: a head-less client creates its input layer,
// fails on the device ("Start fail"), still starts and stops the connection thread, and the
// shutdown's release step ends every object in reverse creation order.
TEST_F(ProcessObjectsTest, StartUpAndShutdownCreateAndReleaseThroughTheTable) {
  ASSERT_TRUE(IsHeadless()) << "run with VAELMOOR_HEADLESS=1, as the test suite does";
  InstallSubsystems();
  // Start-up ends the whole process when its quest script does not run: give it one, so that
  // the shutdown is reached and the tests after this one still run.
  std::filesystem::create_directories("zKorea/Script");
  std::ofstream("zKorea/Script/quest.luc") << "-- no quests\n";
  RecordedMessageBoxes boxes;
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  std::vector<std::string> expected = {
      "create input layer",
      "create render device",
      "create connection thread",
      "release connection thread",
  };
  const std::vector<std::string> releases = Prefixed("release", Reversed(kCreationOrder));
  expected.insert(expected.end(), releases.begin(), releases.end());
  EXPECT_EQ(log_, expected);
  EXPECT_FALSE(ConnectionThreadRunning());
  EXPECT_EQ(g_pRenderDevice, nullptr);
  EXPECT_EQ(g_pMSound, nullptr);
  EXPECT_EQ(g_pProject, nullptr);
}

// The scene step makes the scene, then the text renderer, then the overlay; without a device
// the last two make nothing.
TEST_F(ProcessObjectsTest, SceneStepCreatesSceneThenTextRendererThenOverlay) {
  InstallSubsystems();
  CreateSceneObjects();
  EXPECT_EQ(log_, (std::vector<std::string>{"create world scene", "create text renderer",
                                            "create frame overlay"}));
  EXPECT_NE(g_pProject, nullptr);
  EXPECT_EQ(GlobalTextRenderer(), nullptr);
  EXPECT_FALSE(FrameOverlayInstalled());
  log_.clear();
  ReleaseGlobalSprites();
  EXPECT_EQ(log_, Prefixed("release", Reversed(kCreationOrder)));
  EXPECT_EQ(g_pProject, nullptr);
}

// The windows the installers make (the AD raid ranking, the CW_ATT ranking) and the dialog
// blocks the dialog passes build are owned through the table: its game-window step leaves
// none of them and takes every dialog out of the GUI manager.
TEST_F(ProcessObjectsTest, TheInstallersWindowsAndTheDialogsGoWithTheGameWindowStep) {
  InstallSubsystems();
  ASSERT_NE(AdRaidRankWindow(), nullptr);
  ASSERT_NE(TheCwAttRanking(), nullptr);
  RecordedMessageBoxes boxes;
  BuildDialogPass(DialogPass::kSystem);
  BuildDialogPass(DialogPass::kGame);
  GUIManager.dialogList.Add(&AdRaidRankWindow()->dialog);
  EXPECT_GT(GetProcessOwnedObjects().Names().size(), 30u);
  EXPECT_NE(FindDialog(kChatWindowDialogId), nullptr);
  ReleaseProcessObject(ProcessObject::kGameWindows);
  EXPECT_TRUE(GetProcessOwnedObjects().Names().empty());
  EXPECT_EQ(AdRaidRankWindow(), nullptr);
  EXPECT_EQ(TheCwAttRanking(), nullptr);
  EXPECT_EQ(GUIManager.dialogList.GetSize(), 0);
  EXPECT_EQ(GUIManager.hudList.GetSize(), 0);
  EXPECT_EQ(FindDialog(kChatWindowDialogId), nullptr);
  ResetUiState();
  SystemMessageDialog.RemoveAllControls();
  ResetGuiState();
}

// The gt event and the two wars are process-wide objects: the game-window step releases their
// pictures and objects while the device still stands. The gt event keeps its state for its own
// reset; the wars' release clears theirs, the entry open again.
TEST_F(ProcessObjectsTest, TheEventPicturesGoWithTheGameWindowStep) {
  ChaosWarStatus& war = GetChaosWarStatus();
  war.logoSprite = std::make_unique<jSprite>();
  war.punishIcon = std::make_unique<jObject>();
  war.SetState(1);
  war.entryOpen = 0;
  ChaosServerWarStatus& server_war = GetChaosServerWarStatus();
  server_war.punishIcon = std::make_unique<jObject>();
  GtEvent& gt = GetGtEvent();
  gt.IconFullSprite = std::make_unique<jSprite>();
  gt.BoardSprite = std::make_unique<jSprite>();
  gt.IconMotion = std::make_unique<jMotionSet>();
  gt.IconObject = std::make_unique<jObject>();
  gt.Running = 1;
  gt.State = 4;
  ReleaseProcessObject(ProcessObject::kGameWindows);
  EXPECT_EQ(gt.IconFullSprite, nullptr);
  EXPECT_EQ(gt.BoardSprite, nullptr);
  EXPECT_EQ(gt.IconMotion, nullptr);
  EXPECT_EQ(gt.IconObject, nullptr);
  EXPECT_EQ(gt.Running, 1);
  EXPECT_EQ(gt.State, 4);
  EXPECT_EQ(war.logoSprite, nullptr);
  EXPECT_EQ(war.punishIcon, nullptr);
  EXPECT_EQ(war.GetState(), 0);
  EXPECT_EQ(war.entryOpen, 1);
  EXPECT_EQ(server_war.punishIcon, nullptr);
  ResetGtEvent();
  ResetGuiState();
}

// The link buff table the preloader read goes with the preloaded resources; the rates and
// bonuses stay.
TEST_F(ProcessObjectsTest, TheLinkBuffTableGoesWithThePreloadedResources) {
  RarodaLinkBuffInfo& info = GetRarodaLinkBuffInfo();
  info.FindBuff(1);
  ASSERT_NE(info.table, nullptr);
  info.SetBuffRate1(0.5f);
  ReleaseProcessObject(ProcessObject::kPreloadedResources);
  EXPECT_EQ(info.table, nullptr);
  EXPECT_FLOAT_EQ(info.GetBuffRate1(), 0.5f);
  ResetRarodaLinkBuffInfo();
}

// A client on the stage (its chat history asks the GUI manager for the chat list when it goes)
// with the dialogs built and the AD raid window shown, ended through exit(): after the table's
// release, or without it. Neither touches a freed object (the sanitizer run fails on one).
TEST_F(ProcessObjectsTest, AnExitFromTheStageFreesNothingTwice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool released : {true, false}) {
    SCOPED_TRACE(released ? "released first" : "exit() alone");
    EXPECT_EXIT(
        {
          SetProcessObjectLog(nullptr);
          InstallSubsystems();
          RecordedMessageBoxes boxes;
          BuildDialogPass(DialogPass::kSystem);
          BuildDialogPass(DialogPass::kGame);
          GUIManager.dialogList.Add(&CreateAdRaidRankWindow().dialog);
          CreateSceneObjects();
          CreateProcessObject(ProcessObject::kMyInfoState);
          CreateProcessObject(ProcessObject::kStage);
          g_pMyStage->Chat().ChatHistoryPtr = std::make_unique<ChatHistory>();
          if (released) ReleaseGlobalSprites();
          std::exit(0);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace vaelmoor
