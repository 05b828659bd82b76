// Joining and leaving the battle server, the move to the all-server battle and the NPC text
// buttons that send one battle request.
#include "ui/events/battle_server_case.h"
#include "gui/alliance_battle_ids.h"
#include "gui/system_message_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "core/chapter_machine.h"
#include "gui/gui_dialog.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/battle_server_port_fake.h"
#include "support/client_log_lines.h"
#include "support/leave_stage_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/events/stage_leave_case.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// The tests click battle server buttons through OnGUIEvent and read the outcome from message
// boxes, notices, sent packets and the leave flow state. The fixture places the player on server
// 2, channel 3, and its fakes supply the battle flags and the current map that a test changes
// before a click. Confirm buttons go through Press and 670 messages are read back by SentJoinByte.
// Tests that look at packets or start leaving the stage call ConnectField first.
class BattleServerCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // The selection lives in an object shared by all tests, so the old indexes are kept for
    // TearDown to put back.
    saved_server_ = GetMyCharSelect().GetServerIndex();
    saved_channel_ = GetMyCharSelect().GetChannelIndex();
    // The server has to be 2, because Channel() looks its records up under that server.
    GetMyCharSelect().SetServerIndex(2);
    GetMyCharSelect().SetChannelIndex(3);
    // An open battle channel and a half-full own channel: nothing in the way.
    Channel(8).state = 1;
    // 50 of 100 users is a load of 0.5, well under the 0.9 at which the server move refuses.
    Channel(3).userCount = 50;
    Channel(3).capacity = 100;
  }
  // The channel table, the selection and ServerMoveRequested outlive a test. The flag is cleared
  // here because the server move test leaves it at 1, which a later test would otherwise start
  // with.
  void TearDown() override {
    GetMyCharSelect().channel_table().Clear();
    GetMyCharSelect().SetServerIndex(saved_server_);
    GetMyCharSelect().SetChannelIndex(saved_channel_);
    ServerMoveRequested = 0;
    UiCaseTest::TearDown();
  }
  // Returns the live record rather than a copy, so a change made by a test is what the clicked
  // handler finds.
  static ChannelRecord& Channel(int32_t channel) {
    return *GetMyCharSelect().channel_table().Find(2, channel);
  }
  // Clicks a button of the system message dialog. The dialog is shown first, so its visibility
  // afterwards tells whether the handler closed it or left it open. The control is a local and
  // lives only for the one event.
  static void Press(uint32_t id) {
    CGUIControl control(&SystemMessageDialog);
    control.id = id;
    control.dialog = &SystemMessageDialog;
    SystemMessageDialog.SetVisible(1);
    OnGUIEvent(kGuiEventClicked, id, &control);
  }
  // The one 670 sent since the last look, with its join byte; -1 when none or more went out.
  int32_t SentJoinByte() {
    const auto sent = Sent();
    // The length is checked before the reads at offsets 8 and 12, so a short message gives -1
    // instead of an out-of-range read.
    if (sent.size() != 1 || Type(sent[0]) != 670 || sent[0].size() != 16) return -1;
    EXPECT_EQ(GetLe16(sent[0].data() + 8), 0) << "serial 0";
    return sent[0][12];
  }

  // Public, so the refusal table's set-ups reach them.
 public:
  test::BattleServerPortFake battle_;
  test::LeaveStagePortFake leave_;
  test::MapLocationPortFake map_;
  // Each listed id reads back as T plus its number, so 1065013 shows up as T1065013 in the boxes
  // and notices.
  test::StringTableFixture strings_{{1065013, 1065036, 1050933, 1113072, 1050010, 1010165, 1065015,
                                     150003, 1010180, 1063022, 1065197, 1065207, 1074285}};
  int32_t saved_server_ = 0;
  int32_t saved_channel_ = 0;
};

// The rows stand on both sides of each limit: 59 and 60, 194 and 195. The entry flag makes no
// difference at 194, where the question still appears, but at 195 it turns silence into the notice
// T1065036.
TEST_F(BattleServerCaseTest, TheJoinButtonAsksOnlyBetweenLevels60And194) {
  struct Row {
    uint8_t level;
    bool entry_flag;
    std::u16string box;
  };
  for (const Row& row :
       {Row{59, false, u""}, Row{60, false, u"T1065013"}, Row{194, true, u"T1065013"},
        Row{195, false, u""}, Row{195, true, u"T1065036"}}) {
    // Without this, the box of the previous row would still be counted for the current one.
    ClearRecentSystemMessages();
    g_pMyInfoState->Character().level = row.level;
    battle_.entry_flag = row.entry_flag;
    OnGUIEvent(kGuiEventClicked, kBattleRequestSendButton, nullptr);
    const auto boxes = BoxTexts();
    if (row.box.empty()) {
      EXPECT_TRUE(boxes.empty()) << int(row.level);
    } else {
      ASSERT_EQ(boxes.size(), 1u) << int(row.level);
      EXPECT_EQ(boxes[0], row.box);
      EXPECT_EQ(RecentSystemMessages()[0].kind, row.box == u"T1065013" ? 30044 : kPlainNoticeKind);
    }
  }
}

TEST_F(BattleServerCaseTest, TheJoinConfirmRefusesInItsOrderThenSendsAndCloses) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  battle_.room_flag = true;
  Press(30045);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1050933");
  EXPECT_EQ(std::get<3>(NewestNotice()), 255) << "white";
  battle_.room_flag = false;
  // Any item id other than 0 marks the slot as occupied; the test sets it back to 0 before the
  // accepted click.
  g_pMyInfoState->Pockets().equipment[10].itemId = 1234;
  Press(30045);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1113072") << "slot 10 refuses with the busy flag clear";
  EXPECT_EQ(std::get<2>(NewestNotice()), 0) << "red";
  // This one look covers both refused presses above, and it leaves the sent list empty for the
  // accepted press below.
  EXPECT_EQ(SentJoinByte(), -1) << "nothing went out";
  g_pMyInfoState->Pockets().equipment[10].itemId = 0;
  CGUIDialog battle_dialog;
  battle_dialog.id = kBattleRequestDialogId;
  battle_dialog.SetVisible(1);
  // The list now holds the address of a local dialog, so it has to come out before the test
  // returns. The removal below takes the last entry, which relies on nothing being added after
  // this one.
  GUIManager.dialogList.Add(&battle_dialog);
  Press(30045);
  EXPECT_EQ(SentJoinByte(), 1);
  EXPECT_FALSE(battle_dialog.visible);
  EXPECT_FALSE(SystemMessageDialog.visible);
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
}

// Button 30068 gives the same results as the join confirm for slot 10, but no box opens for either
// the refusal or the send.
TEST_F(BattleServerCaseTest, TheNpcJoinButtonChecksSlot10WithoutAQuestion) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  g_pMyInfoState->Pockets().equipment[10].itemId = 5;
  OnGUIEvent(kGuiEventClicked, 30068, nullptr);
  EXPECT_EQ(SentJoinByte(), -1);
  g_pMyInfoState->Pockets().equipment[10].itemId = 0;
  OnGUIEvent(kGuiEventClicked, 30068, nullptr);
  EXPECT_EQ(SentJoinByte(), 1);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(BattleServerCaseTest, TheLeaveConfirmActsByTheBattleServerState) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // State 2 is told from a handled click by the dialog: it stays visible here, while state 0
  // closes it.
  battle_.state = 2;
  Press(30048);
  EXPECT_EQ(SentJoinByte(), -1) << "state 2: nothing at all";
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(SystemMessageDialog.visible);
  battle_.state = 0;
  Press(30048);
  EXPECT_EQ(SentJoinByte(), 0);
  EXPECT_FALSE(SystemMessageDialog.visible);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 0) << "state 0 stays on the stage";
  // State 1 takes the player out through the leave flow to character select, whereas state 0 only
  // sent a 670 with join byte 0.
  battle_.state = 1;
  Press(30048);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1);
  EXPECT_EQ(GetLeaveFlowState().ReturnToCharSelect, 1);
  EXPECT_EQ(leave_.replies.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists("data/OptinData.tbl")) << "the options are saved";
  const auto lines = test::ClientLogMessages();
  EXPECT_EQ(std::find(lines.begin(), lines.end(), u"Go to Character Select"), lines.end());
  // The whole vector is compared, so an extra, missing or reordered call to the leave port fails
  // the test.
  EXPECT_EQ(leave_.calls,
            (std::vector<std::string>{"faction", "reply", "bossraid", "couple", "runtime"}))
      << "no assistant, gt or whisper stop";
}

TEST_F(BattleServerCaseTest, TheLeaveConfirmsRefuseWhileAMessengerRoomIsOpen) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  battle_.room_flag = true;
  // In state 1 the confirm 30048 would otherwise end the stage, so the zero StageEnding below
  // shows that the room flag stopped it.
  battle_.state = 1;
  for (uint32_t id : {30048u, 30064u}) {
    ClearRecentSystemMessages();
    Press(id);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1050933"}) << id;
  }
  Press(30061);
  EXPECT_EQ(SentJoinByte(), -1);
  EXPECT_EQ(battle_.moves, 0);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 0);
}

TEST_F(BattleServerCaseTest, TheServerMoveRefusesInItsOrder) {
  struct Row {
    const char* what;
    // A plain function pointer suffices because the set-ups capture nothing; they get the fixture
    // as an argument instead.
    void (*set)(BattleServerCaseTest&);
    std::u16string box;
  };
  const Row rows[] = {
      {"battle channel closed", [](BattleServerCaseTest&) { Channel(8).state = 2; }, u"T150003"},
      {"map 100-41",
       [](BattleServerCaseTest& t) {
         t.map_.theme = 100;
         t.map_.stage = 41;
       },
       u"T1010180"},
      {"faction map",
       [](BattleServerCaseTest& t) {
         t.map_.theme = 15;
         t.map_.stage = 28;
       },
       u"T1063022"},
      {"chaos war",
       [](BattleServerCaseTest& t) {
         t.map_.theme = 10;
         t.map_.stage = 41;
       },
       u"T1065197"},
      {"chaos lobby", [](BattleServerCaseTest& t) { t.map_.theme = 301; }, u"T1065207"},
      {"exactly 0.9",
       [](BattleServerCaseTest&) {
         // 90 / 100 is exactly 0.9 and already refuses, while the later row with 89 users, 0.89,
         // still gets the question.
         Channel(3).userCount = 90;
         Channel(3).capacity = 100;
       },
       u"T150003"},
      {"users, no capacity",
       [](BattleServerCaseTest&) {
         // With capacity 0, a single user counts as full, but the next row with no users passes. A
         // changed load check has to keep both results.
         Channel(3).userCount = 1;
         Channel(3).capacity = 0;
       },
       u"T150003"},
      {"empty, no capacity",
       [](BattleServerCaseTest&) {
         Channel(3).userCount = 0;
         Channel(3).capacity = 0;
       },
       u"T1065013"},
      {"just below", [](BattleServerCaseTest&) { Channel(3).userCount = 89; }, u"T1065013"},
      {"battle entry", [](BattleServerCaseTest& t) { t.battle_.entry_flag = true; }, u"T1065036"},
  };
  for (const Row& row : rows) {
    // Every value a row may change is reset first, so each refusal comes from that row's own
    // condition and not from an earlier one.
    Channel(8).state = 1;
    Channel(3).userCount = 50;
    Channel(3).capacity = 100;
    map_.theme = 1;
    map_.stage = 1;
    battle_.entry_flag = false;
    ClearRecentSystemMessages();
    row.set(*this);
    OnGUIEvent(kGuiEventClicked, kAllServerBattleSendButton, nullptr);
    ASSERT_EQ(BoxTexts().size(), 1u) << row.what;
    EXPECT_EQ(BoxTexts()[0], row.box) << row.what;
    EXPECT_EQ(RecentSystemMessages()[0].kind, row.box == u"T1065013" ? 30060 : kPlainNoticeKind)
        << row.what;
  }
}

TEST_F(BattleServerCaseTest, TheServerMoveHandsOverToTheStage) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Press(30061);
  EXPECT_EQ(ServerMoveRequested.load(), 1);
  EXPECT_EQ(battle_.moves, 1);
  EXPECT_EQ(leave_.replies.size(), 1u);
  EXPECT_EQ(GetLeaveFlowState().LeaveStageFlag, 1);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1);
  // This is what separates the move from the leave confirm in state 1, which sets the same
  // StageEnding but also ReturnToCharSelect.
  EXPECT_EQ(GetLeaveFlowState().ReturnToCharSelect, 0) << "a move, not a return";
  EXPECT_TRUE(std::filesystem::exists("data/OptinData.tbl"));
}

TEST_F(BattleServerCaseTest, TheNpcTextButtonsSendTheirRequests) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  OnGUIEvent(kGuiEventClicked, 30051, nullptr);
  OnGUIEvent(kGuiEventClicked, 30120, nullptr);
  // Both clicks are made before the one look, so the index in the list also checks the order of
  // sending.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 672);
  EXPECT_EQ(sent[0].size(), 12u);
  // The size is asserted because the reads below reach up to byte 23: three four-byte values
  // starting at offset 12.
  ASSERT_EQ(sent[1].size(), 24u);
  EXPECT_EQ(Type(sent[1]), 1028);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 4307002u);
  EXPECT_EQ(GetLe32(sent[1].data() + 16), 8999020u);
  EXPECT_EQ(GetLe32(sent[1].data() + 20), 0u);
}

}  // namespace
}  // namespace vaelmoor
