// Quitting from the system menu and returning to character selection: the refusal checks, the
// questions and their confirms, and the local leave reply handed to the stage.
#include "ui/events/stage_leave_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/client_log.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/minimap_ids.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "objects/musa_window.h"
#include "objects/soul_form_layout.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/party_state.h"
#include "support/client_log_lines.h"
#include "support/leave_stage_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/video_capture_port_fake.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui_case_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Plays the buttons that quit the game, return to character selection or move to another channel,
// and checks what each way out leaves behind. Confirm reports a message box button to OnGUIEvent,
// while the return starts with a click in the system menu. The fake port logs its calls in order
// and keeps the leave replies, and GetLeaveFlowState holds the resulting flags. A way out first
// does its early resets, then runs its checks, and hands over the reply once no check refuses or
// asks. Much of the state is global, so tests clear it between steps.
class StageLeaveCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildDialogPass(DialogPass::kSystem);
    g_ClientLog.Reset();
    // A fixed start makes the return's wait measurable without real waiting.
    SetTestClock(5000, LocalTime{});
    // Theme 1 passes the exit's map check; theme 1500 is the one refused as an instance.
    GetStageState().CurrentTheme = 1;
  }
  void TearDown() override {
    ClearTestClock();
    g_ClientLog.Disable();
    GetStageState().CurrentTheme = 0;
    UiCaseTest::TearDown();
  }
  static CGUIDialog& Menu() { return GetSystemDialogs().SystemMenuDialog; }
  // The question's confirm button as the box would report it.
  static void Confirm(uint32_t id) {
    CGUIControl button(&SystemMessageDialog);
    button.id = id;
    button.dialog = &SystemMessageDialog;
    // The box is shown first, so finding it hidden afterwards proves that the handler closed it.
    SystemMessageDialog.SetVisible(1);
    OnGUIEvent(kGuiEventClicked, id, &button);
  }
  // Matches a whole log line, not a part of one.
  static bool Logged(std::u16string_view line) {
    const auto lines = test::ClientLogMessages();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  test::LeaveStagePortFake leave_;
  test::VideoCapturePortFake capture_;
  test::StringTableFixture strings_{{1032016, 1030037, 1030034, 1064024, 1061010}};
};

TEST_F(StageLeaveCaseTest, TheExitConfirmWithNothingInTheWayEndsTheStage) {
  leave_.fate_war = 3;
  capture_.capturing = true;
  Confirm(17014);
  EXPECT_FALSE(SystemMessageDialog.visible);
  EXPECT_EQ(capture_.toggles, 1) << "the capture stops";
  ASSERT_EQ(leave_.replies.size(), 1u);
  EXPECT_EQ(leave_.replies[0], LocalLeaveReply());
  // The fate war is reset before the reply, and the couple and boss raid steps follow it. The
  // return to character selection runs those last two the other way round.
  EXPECT_EQ(leave_.calls, (std::vector<std::string>{"fatewar", "reply", "couple", "bossraid"}));
  const auto lines = test::ClientLogMessages();
  const auto end = std::find(lines.begin(), lines.end(), u"End at MENU");
  ASSERT_NE(end, lines.end());
  // The iterator after the found line is checked before it is read, since the found line could be
  // the last one.
  ASSERT_NE(end + 1, lines.end());
  EXPECT_EQ(*(end + 1), u"[END]");
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1);
  EXPECT_EQ(GetLeaveFlowState().LeaveStageFlag, 0) << "a quit, not a return";
  EXPECT_TRUE(std::filesystem::exists("data/OptinData.tbl")) << "the options are saved";
}

TEST_F(StageLeaveCaseTest, TheLocalReplyIsType201WithSerial0AndResult1) {
  const auto reply = LocalLeaveReply();
  // Words are little-endian: C9 00 at offset 2 is type 201 and 10 00 at offset 4 is 16, the size
  // of the whole reply. The serial fills bytes 8 to 11 and the result starts at byte 12.
  EXPECT_EQ(reply, (std::array<uint8_t, 16>{0x05, 0x01, 0xC9, 0x00, 0x10, 0x00, 0xDE, 0x01, 0, 0, 0,
                                            0, 1, 0, 0, 0}));
}

TEST_F(StageLeaveCaseTest, ARefusedExitHasAlreadyResetFateWarCaptureAndTheBox) {
  struct Row {
    const char* what;
    bool pair;
    int32_t theme;
    const char16_t* text;
  };
  // Each row has one reason to refuse: the pair on the ordinary theme 1, or theme 1500 without a
  // pair.
  for (const Row& row :
       {Row{"pair", true, 1, u"T1030037"}, Row{"instance", false, 1500, u"T1064024"}}) {
    ClearRecentSystemMessages();
    leave_.calls.clear();
    // The fate war and the capture are armed again for each row, because the refused confirm of
    // the row before has already reset them.
    leave_.fate_war = 2;
    leave_.pair_set = row.pair;
    capture_.capturing = true;
    GetStageState().CurrentTheme = row.theme;
    Confirm(17014);
    EXPECT_FALSE(capture_.capturing) << row.what;
    EXPECT_EQ(leave_.calls, std::vector<std::string>{"fatewar"}) << row.what;
    ASSERT_EQ(RecentSystemMessages().size(), 1u) << row.what;
    EXPECT_EQ(RecentSystemMessages()[0].text, row.text) << row.what;
    // These refusals are plain notices, unlike the timed quest's 16022, which is a question with a
    // confirm of its own.
    EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
    EXPECT_TRUE(leave_.replies.empty());
    EXPECT_EQ(GetLeaveFlowState().StageEnding, 0);
  }
}

TEST_F(StageLeaveCaseTest, ATimedQuestAsksFirstAndItsConfirmGivesItUp) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The own state's clock runs for quest 321.
  g_pMyInfoState->Display().displayState.targetMark = 321;
  // The level pair is what brings up the timed quest question: the return test further down sets
  // it without a target mark and is asked as well. The mark supplies the quest id for the message.
  g_pMyInfoState->SetLevelPair(30);
  Confirm(17014);
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1032016"});
  // In these tests a question's confirm button has the kind plus one: 16022 is answered by 16023,
  // 37600 by 37601.
  EXPECT_EQ(RecentSystemMessages()[0].kind, 16022);
  // Asking must not give the quest up yet; the message waits for the confirm.
  EXPECT_TRUE(Sent().empty());
  Confirm(16023);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 123);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 321);
  EXPECT_FALSE(SystemMessageDialog.visible);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1);
  // The given-up quest's clock has stopped: a second confirm gives nothing up, but the exit
  // goes on.
  EXPECT_EQ(TimedQuestActive(), 0);
  // The first confirm left StageEnding at 1, so the flags are cleared to show that the second
  // confirm sets it by itself.
  GetLeaveFlowState() = {};
  Confirm(16023);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1);
}

TEST_F(StageLeaveCaseTest, TheRoomCheckNeedsBothValues) {
  struct Row {
    int32_t room, mode;
    bool asks;
  };
  // Room 9 with mode 1 and room 10 with mode 2 ask. Room 9 with mode 3 fails on the mode and room
  // 8 with mode 1 fails on the room, so both go straight through to the end of the stage.
  for (const Row& row : {Row{9, 1, true}, Row{10, 2, true}, Row{9, 3, false}, Row{8, 1, false}}) {
    ClearRecentSystemMessages();
    // A row that passes sets StageEnding, which would otherwise be carried into the next row.
    GetLeaveFlowState() = {};
    leave_.room_kind = row.room;
    leave_.mode_value = row.mode;
    Confirm(17014);
    EXPECT_EQ(!RecentSystemMessages().empty(), row.asks) << row.room << " " << row.mode;
    if (row.asks) {
      EXPECT_EQ(RecentSystemMessages()[0].kind, 37600);
    }
    EXPECT_EQ(GetLeaveFlowState().StageEnding, row.asks ? 0 : 1);
  }
  GetLeaveFlowState() = {};
  Confirm(37601);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1) << "the room question's confirm ends it";
  EXPECT_FALSE(SystemMessageDialog.visible);
}

TEST_F(StageLeaveCaseTest, AnOpenTradeIsCancelledBeforeTheReply) {
  // The cancellation is a field message, so this test needs the connection that the plain exit
  // tests do without.
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  leave_.trade_open = true;
  Confirm(37601);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 150);
  // The cancellation is the bare 12-byte header with no payload.
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(leave_.calls.front(), "trade");
  EXPECT_EQ(leave_.calls[1], "reply");
}

TEST_F(StageLeaveCaseTest, TheCharacterSelectButtonLeavesThroughTheMenu) {
  ResolutionIndex = 0;
  Menu().SetVisible(1);
  // Starts away from 0, so the 0 expected at the end shows that the return wrote it.
  GetOptionValues().PreviousResolutionIndex = 4;
  g_MusaWindow.m_aSlot[2].id = 3010001;
  g_MusaWindow.m_nEquippedSlot = 2;
  g_CharSidePanel.open = 1;
  Click(Menu().GetButton(kSystemMenuChannelSelectButton));
  EXPECT_FALSE(Menu().visible) << "the remembered control's dialog is hidden";
  EXPECT_EQ(g_MusaWindow.m_aSlot[2].id, 0) << "the next character starts without these souls";
  EXPECT_EQ(g_MusaWindow.m_nEquippedSlot, -1);
  EXPECT_EQ(g_CharSidePanel.open, 0);
  // The side panel is marked closed and set sliding in the same step.
  EXPECT_EQ(g_CharSidePanel.sliding, 1);
  ASSERT_EQ(leave_.replies.size(), 1u);
  // The reply comes after auto hunt, gt, whisper and faction have been dealt with. The boss raid,
  // couple and runtime steps come after it.
  EXPECT_EQ(leave_.calls, (std::vector<std::string>{"autohunt", "gt", "whisper", "faction", "reply",
                                                    "bossraid", "couple", "runtime"}));
  // This flag tells a return from a quit: both set StageEnding, but the quit leaves LeaveStageFlag
  // at 0.
  EXPECT_EQ(GetLeaveFlowState().LeaveStageFlag, 1);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1);
  EXPECT_EQ(GetLeaveFlowState().ReturnToCharSelect, 1);
  EXPECT_EQ(TickCount(), 6000u) << "the 1000 ms wait moves the test clock";
  EXPECT_EQ(GetOptionValues().PreviousResolutionIndex, 0);
  EXPECT_TRUE(Logged(u"Go to Character Select"));
}

TEST_F(StageLeaveCaseTest, ARefusedReturnAsksWithTheCharacterSelectKinds) {
  g_pMyInfoState->SetLevelPair(30);
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuChannelSelectButton));
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  // The same quest check as at the exit, but with kind 16020, so that its confirm 16021 carries on
  // the return and not the quit.
  EXPECT_EQ(RecentSystemMessages()[0].kind, 16020);
  EXPECT_TRUE(leave_.replies.empty());
  // The quest question comes before the pair check, so the marks must go for the pair refusal to
  // be reached.
  g_pMyInfoState->ClearTargetMarks();
  leave_.pair_set = true;
  ClearRecentSystemMessages();
  Click(Menu().GetButton(kSystemMenuChannelSelectButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1030034"});
  leave_.pair_set = false;
  leave_.room_kind = 10;
  leave_.mode_value = 1;
  ClearRecentSystemMessages();
  // Confirming the quest question does not skip the remaining checks: the room check still runs
  // and asks with 37602, and 37603 then finishes the return.
  Confirm(16021);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 37602);
  Confirm(37603);
  EXPECT_FALSE(SystemMessageDialog.visible) << "its own confirm hides the box";
  EXPECT_EQ(GetLeaveFlowState().ReturnToCharSelect, 1);
}

// The exit lets go of the bag's item lock before its checks (so a refused exit has released it
// too) and stops the stage's countdown digits once it ends the stage.
TEST_F(StageLeaveCaseTest, TheExitReleasesTheItemLockAndEndsWithTheCountdownCleared) {
  MyStage stage;
  g_pMyStage = &stage;
  stage.OverlaysData().BigNumberValue = 7;
  g_pMyInfoState->Pockets().moveBlock = 40;
  // The pair serves as a simple refusal, to see which steps run before the checks and which wait
  // for the end.
  leave_.pair_set = true;
  Confirm(17014);
  EXPECT_TRUE(leave_.replies.empty()) << "refused";
  EXPECT_EQ(g_pMyInfoState->Pockets().moveBlock, 0);
  EXPECT_EQ(stage.OverlaysData().BigNumberValue, 7) << "the stage goes on";
  leave_.pair_set = false;
  // The refused exit has already released the lock, so it is set again to show the release in the
  // exit that succeeds.
  g_pMyInfoState->Pockets().moveBlock = 40;
  Confirm(17014);
  ASSERT_EQ(leave_.replies.size(), 1u);
  EXPECT_EQ(g_pMyInfoState->Pockets().moveBlock, 0);
  EXPECT_EQ(stage.OverlaysData().BigNumberValue, 0);
  // The stage is a local of this test, so the global must not outlive it.
  g_pMyStage = nullptr;
}

// The return's first step closes the run-time window when it shows or still counts a request,
// forgetting the request, and releases the item lock, even when a check then refuses; the
// finished return clears the countdown digits.
TEST_F(StageLeaveCaseTest, TheReturnClosesTheRunTimeWindowAndForgetsItsRequest) {
  BuildRunTimeDialog();
  CGUIDialog& runtime = GetNpcQuestDialogs().RunTimeDialog;
  GUIManager.dialogList.Add(&runtime);
  MyStage stage;
  g_pMyStage = &stage;
  MyStageWindowsData& w = stage.WindowsData();
  struct Case {
    bool shown;
    int32_t count;
    bool closes;
  };
  // Every click in the loop is refused by the pair, so whatever changes there happens before the
  // checks.
  leave_.pair_set = true;
  // A hidden window with 2 requests and a shown window with none are both closed. A hidden window
  // with none is left alone, so its request id stays 9 instead of becoming -1.
  for (const Case& c : {Case{false, 2, true}, Case{true, 0, true}, Case{false, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.shown << " " << c.count);
    runtime.SetVisible(c.shown ? 1 : 0);
    w.RunTimeRequestCount = c.count;
    w.RunTimeRequestId = 9;
    g_pMyInfoState->Pockets().moveBlock = 3;
    Menu().SetVisible(1);
    Click(Menu().GetButton(kSystemMenuChannelSelectButton));
    EXPECT_EQ(runtime.visible, 0);
    EXPECT_EQ(w.RunTimeRequestCount, 0);
    EXPECT_EQ(w.RunTimeRequestId, c.closes ? -1 : 9);
    EXPECT_EQ(g_pMyInfoState->Pockets().moveBlock, 0);
  }
  EXPECT_TRUE(leave_.replies.empty());
  leave_.pair_set = false;
  stage.OverlaysData().BigNumberValue = 5;
  jProject project;
  g_pProject = &project;
  jObject bell;
  bell.active = 1;
  bell.SetVisible(1);
  project.BellLetter = &bell;
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuChannelSelectButton));
  // The project and its bell are locals, so the global is cleared before they go out of scope.
  g_pProject = nullptr;
  ASSERT_EQ(leave_.replies.size(), 1u);
  EXPECT_EQ(stage.OverlaysData().BigNumberValue, 0);
  EXPECT_EQ(bell.active, 0) << "a waiting letter bell stops running";
  // The dialog list holds a pointer to the run-time window and is emptied so that later tests do
  // not find it there.
  GUIManager.dialogList.RemoveAll();
  g_pMyStage = nullptr;
}

// A channel move forgets the guild, party and guild-war values the messenger gave; the yes of
// the channel change question and the fate-war window's channel button both leave that way.
TEST_F(StageLeaveCaseTest, AChannelMoveForgetsTheGuildPartyAndGuildWarValues) {
  // Both buttons must leave the same values behind, so they share one set of expectations.
  for (uint32_t id : {uint32_t{kMinimapChannelYes}, uint32_t{kFactionWarJoinChannelButton}}) {
    SCOPED_TRACE(id);
    leave_.replies.clear();
    // Seeded for each button, because the pass before has already forgotten the values.
    MyGuildInfo = MyGuildInfoRecord{7, 10, 3, 4, 1};
    GetPartyState().SetInParty(1);
    GetPartyState().PendingPartyPeer = 12;
    GuildWarState = 2;
    Confirm(id);
    ASSERT_EQ(leave_.replies.size(), 1u);
    // Forgotten ids and the grade read -1, while the flags and the guild war state read 0.
    EXPECT_EQ(MyGuildInfo.guildId, -1);
    EXPECT_EQ(MyGuildInfo.grade, -1);
    EXPECT_EQ(MyGuildInfo.allianceId, -1);
    EXPECT_EQ(MyGuildInfo.allianceFlag, 0);
    EXPECT_EQ(GetPartyState().InParty, 0);
    EXPECT_EQ(GetPartyState().PendingPartyPeer, -1);
    EXPECT_EQ(GuildWarState, 0);
  }
  // A recruitment board entry refuses before anything is forgotten.
  MyGuildInfo.guildId = 7;
  GuildWarState = 2;
  GetMessengerServer().windowSecondFlag = 1;  // an answer to an advertisement is under way
  leave_.replies.clear();
  Confirm(kMinimapChannelYes);
  // The refusal comes before the clearing, so the guild id 7 and the war state 2 survive together
  // with the missing reply.
  EXPECT_TRUE(leave_.replies.empty());
  EXPECT_EQ(MyGuildInfo.guildId, 7);
  EXPECT_EQ(GuildWarState, 2);
  // These globals outlive the test and are put back for the next one.
  GetMessengerServer().windowSecondFlag = 0;
  MyGuildInfo = MyGuildInfoRecord{};
  GuildWarState = 0;
}

}  // namespace
}  // namespace vaelmoor
