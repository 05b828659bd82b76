/*
 * Checks the answers that the feature windows give to the rest of the game, in two groups. The
 * first asks a FeatureWindowAdapter directly, after filling the global game data or the stage's
 * pressed-button mark it reads. The second installs the adapter and a StageGateSkills as ports,
 * lists open dialogs in GUIManager and calls CloseTopDialogs to see which stay visible. All of it
 * runs on process-wide state, so each test has to put back the globals it points at its own
 * objects.
 */
#include "features/feature_windows/feature_window_adapter.h"
#include "gui/pvp_league_ids.h"

#include <gtest/gtest.h>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/keyed_tables.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

// The tables are global, so they are reset on both sides: rows pushed here would otherwise be
// counted by a later test.
class FeatureWindowAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameDataState(); }
  void TearDown() override { ResetGameDataState(); }
};

// The selection box's scroll range counts the records that hold an item, not the table's rows.
TEST_F(FeatureWindowAdapterTest, TheSelectionBoxCountIsItsRecordsThatHoldAnItem) {
  FeatureWindowAdapter adapter;
  EXPECT_EQ(adapter.PocketItemCount50526(), 0);
  // Five rows belong to box 8856001, but 0 and -5 are not items: the contents count is 5 while the
  // adapter answers 3.
  for (int32_t item : {8800011, 0, 8800012, -5, 8800013}) {
    SelectBoxRecord row;
    row.a = 8856001;
    row.b = item;
    SelectBoxTable().push_back(row);
  }
  FillItemBoxContents(8856001);
  EXPECT_EQ(ItemBoxContentsCount(), 5);
  EXPECT_EQ(adapter.PocketItemCount50526(), 3);
  // No row belongs to box 0, and filling replaces the earlier contents, so the count drops from 3
  // to 0.
  FillItemBoxContents(0);
  EXPECT_EQ(adapter.PocketItemCount50526(), 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The dungeon list's pressed look follows the stage's pressed-button mark.
TEST(FeatureWindowAdapterMarkTest, TheDungeonSelectionIsTheStagesPressedMark) {
  FeatureWindowAdapter adapter;
  int32_t selected = 7;
  EXPECT_FALSE(adapter.HellDungeonSelection(&selected)) << "no stage";
  MyStage stage;
  g_pMyStage = &stage;
  EXPECT_FALSE(adapter.HellDungeonSelection(&selected)) << "no mark";
  SetPressedButton(stage, 38110);
  ASSERT_TRUE(adapter.HellDungeonSelection(&selected));
  EXPECT_EQ(selected, 38110);
  // Clearing the set flag alone ends the selection, whatever button id was marked before.
  stage.WindowsData().PressedButtonSet = 0;
  EXPECT_FALSE(adapter.HellDungeonSelection(&selected));
  // The stage is a local object, so the global pointer must not outlive it.
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor

#include <algorithm>
#include <vector>

#include "features/events/pvp_league_match.h"
#include "features/events/tragr_event.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/item_gates.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/minimap_ids.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_gate_skills.h"

namespace vaelmoor {
namespace {

// Esc through the stage's own gate answers: the feature windows it must keep stay open, and
// closing the chat room marks it minimised on the stage.
class EscKeptWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPvpLeagueMatch();
    ResetTraGrEvent();
    ReleaseAutoHunt();
    SetGateStagePort(&gates);
    SetFeatureWindowPort(&features);
    g_pMyStage = &stage;
  }
  // The list holds bare pointers, some to dialogs local to the test body that are already gone
  // here, so it is emptied before anything else is taken down.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    g_pMyStage = nullptr;
    SetFeatureWindowPort(nullptr);
    SetGateStagePort(nullptr);
    ReleaseAutoHunt();
    ResetTraGrEvent();
    ResetPvpLeagueMatch();
  }
  // Lists the dialog by address without copying it, so the caller's object must stay alive as long
  // as the list is walked.
  void Open(CGUIDialog& dialog, uint32_t id) {
    dialog.id = id;
    dialog.visible = 1;
    GUIManager.dialogList.Add(&dialog);
  }

  StageGateSkills gates;
  FeatureWindowAdapter features;
  MyStage stage;
};

TEST_F(EscKeptWindowsTest, TheLeagueTraGrResultAndAutoHuntWindowsStayOpen) {
  CGUIDialog inventory;
  Open(inventory, kInventoryDialogId);
  PvpLeagueMatch& league = GetPvpLeagueMatch();
  Open(league.waitingDialog, kPvpLeagueWaitingDialogId);
  Open(league.scoreBoard, kPvpLeagueScoreBoardId);
  TraGrEvent& tragr = CreateTraGrEvent();
  // No dialog build runs here, so the event's two pointers are set by hand to the windows it
  // holds.
  tragr.ResultDialog = &tragr.ResultWindow;
  tragr.StoreDialog = &tragr.StoreWindow;
  Open(tragr.ResultWindow, TraGrEvent::kResultDialogId);
  Open(tragr.StoreWindow, TraGrEvent::kStoreDialogId);
  CGUIDialog& hunt = CreateAutoHunt().GetMainDialog();
  Open(hunt, 71800);

  CloseTopDialogs();
  EXPECT_EQ(inventory.visible, 0);
  EXPECT_EQ(tragr.StoreWindow.visible, 0) << "the store is not kept";
  EXPECT_EQ(league.waitingDialog.visible, 1);
  EXPECT_EQ(league.scoreBoard.visible, 1);
  EXPECT_EQ(tragr.ResultWindow.visible, 1) << "kept while it shows";
  EXPECT_EQ(hunt.visible, 1);

  // A hidden result dialog is not kept, and the auto-hunt window goes with its assistant.
  tragr.ResultWindow.visible = 0;
  // Asked directly, without another closing pass: hiding the result window is enough to take it
  // out of the kept dialogs.
  const std::vector<const CGUIDialog*> kept = gates.KeptDialogs();
  EXPECT_EQ(std::count(kept.begin(), kept.end(), &tragr.ResultWindow), 0);
  ReleaseAutoHunt();
  // This dialog has the auto-hunt window's id 71800 but no assistant behind it, and it closes: the
  // id alone does not keep a window open.
  CGUIDialog stray;
  Open(stray, 71800);
  CloseTopDialogs();
  EXPECT_EQ(stray.visible, 0);
  EXPECT_EQ(league.waitingDialog.visible, 1);
}

TEST_F(EscKeptWindowsTest, ClosingTheChatRoomMarksItMinimisedOnTheStage) {
  CGUIDialog minimap, room;
  Open(minimap, kMinimapDialogId);
  CGUIButton* restore = nullptr;
  ASSERT_TRUE(minimap.AddButton(kMinimapChatRoomButton, 0, 0, nullptr, 0, 1, &restore));
  // The button starts hidden, so its being visible later can only come from closing the room.
  restore->visible = 0;
  Open(room, kChatRoomDialogId);
  ASSERT_EQ(stage.Chat().ChatRoomFlags[0], 0);
  CloseTopDialogs();
  EXPECT_EQ(room.visible, 0);
  EXPECT_EQ(restore->visible, 1);
  EXPECT_EQ(stage.Chat().ChatRoomFlags[0], 1);
}

}  // namespace
}  // namespace vaelmoor
