/*
 * Calls the war message handlers directly with hand-built messages and checks what they do to the
 * war port, the dialogs, the notice box and the shared FateWarAnnounce state. The first word given
 * to WordMessage lies at offset 12, the next at 16, and so on. The fields of war_ and map_ set the
 * situation a handler sees, and the fakes record what it does in order. Those records grow through
 * a test, so an expected list covers each message run since the last clear.
 */
#include "field/war_messages.h"

#include <initializer_list>

#include "field/field_own_state_port.h"
#include "gui/musa_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/war_result_panic_ids.h"
#include "net/wire_bytes.h"

#include "core/screen_size.h"
#include "field_test_support.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "support/field_own_state_port_fake.h"
#include "support/notice_box_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/realm_war_port_fake.h"

namespace vaelmoor::test {
namespace {

using Strings = std::vector<std::string>;

// Builds the 20-byte message 1005: the state word at 12 and the side in the single byte at 16.
std::vector<uint8_t> State1005(int32_t state, uint8_t side = 0) {
  auto m = WordMessage(1005, 20, {static_cast<uint32_t>(state)});
  m[16] = side;
  return m;
}

class WarMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // The dialogs start visible, so a handler that hides one leaves a change the tests can see.
    for (uint32_t id : std::initializer_list<uint32_t>{kSoulHelpDialogId, kSoulSecondHelpDialogId,
                                                       kFactionWarJoinDialogId}) {
      auto d = std::make_unique<CGUIDialog>();
      d->id = id;
      d->SetVisible(1);
      GUIManager.dialogList.Add(d.get());
      dialogs_.push_back(std::move(d));
    }
  }
  void TearDown() override {
    // The list holds raw pointers to dialogs owned by dialogs_, so it is emptied before the
    // fixture frees them.
    GUIManager.dialogList.RemoveAll();
    FieldTest::TearDown();
  }
  // The vector's own size is passed as the length, so a test cuts a message short just by resizing
  // it.
  template <void (*Handle)(const uint8_t*, size_t)>
  static void Run(const std::vector<uint8_t>& m) {
    Handle(m.data(), m.size());
  }
  uint8_t Shown(uint32_t id) const { return FindDialog(id)->visible; }

  // Ids in the first list read back as "T" and the number, as in T1100100; those in the second
  // give the format text beside them.
  StringTableFixture texts_{{1065203, 1100100, 1100158, 1140452, 1140500, 1140075, 1140048},
                            {{1063054, "Round %d"},
                             {1063056, "Final round %d"},
                             {1140453, "%s joins the first side"},
                             {1140450, "%s joins the fourth side"}}};
  RealmWarPortFake war_;
  NoticeBoxPortFake notice_box_;
  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
};

TEST_F(WarMessagesTest, HandOffsGoOnAndTheRankingWaitsForItsDialog) {
  // Message 857 arrives while rank_dialog is still unset and must leave nothing behind. The two
  // records counted below therefore come from 861 and 1020 alone.
  Run<&OnWarMessage<857>>(PlainMessage(857, 16));
  EXPECT_TRUE(war_.handed_on.empty());
  war_.rank_dialog = true;
  Run<&OnWarMessage<861>>(PlainMessage(861, 812));
  Run<&OnWarMessage<1020>>(PlainMessage(1020, 100));
  ASSERT_EQ(war_.handed_on.size(), 2u);
  EXPECT_EQ(war_.handed_on[0].record.size(), 812u);
  // The 100 bytes received for 1020 are handed on as a record of 748 bytes, so the record's size
  // does not follow the message's.
  EXPECT_EQ((std::pair{war_.handed_on[1].id, war_.handed_on[1].record.size()}),
            (std::pair{1020u, size_t{748}}));
}

// On channel 7 the first help window stays open and no announcement becomes pending, although the
// message names side 1. The music call takes its theme and stage from the current map.
TEST_F(WarMessagesTest, StateOneOffTheWarChannelsHidesOnlyTheSecondWindow) {
  war_.channel = 7;
  map_.theme = 4;
  map_.stage = 2;
  Run<&OnFateWarState>(State1005(1, 1));
  EXPECT_EQ((std::pair{Shown(kSoulHelpDialogId), Shown(kSoulSecondHelpDialogId)}),
            (std::pair{uint8_t{1}, uint8_t{0}}));
  EXPECT_EQ(FateWarAnnounce.pending, 0);
  EXPECT_EQ(war_.calls, (Strings{"SetFateWarState(1)", "PlayMapBgm(4,2)"}));
}

// The same state runs three times on channel 5. Before the war is entered it leaves a pending
// announcement with a delay of 120; once warEntered is set it starts the board instead; with phase
// byte 255 it does neither. The call list thus splits into two, three and two entries.
TEST_F(WarMessagesTest, StateOneOnChannelFiveWaitsOrStartsTheBoard) {
  war_.channel = 5;
  Run<&OnFateWarState>(State1005(1, 1));
  EXPECT_EQ(Shown(kSoulHelpDialogId), 0);
  EXPECT_EQ((std::tuple{FateWarAnnounce.pending, FateWarAnnounce.pendingDelay,
                        FateWarAnnounce.pendingSide}),
            (std::tuple{uint8_t{1}, 120, uint8_t{1}}));
  FateWarAnnounce.warEntered = 1;
  Run<&OnFateWarState>(State1005(1, 0));
  war_.phase_byte = 255;  // the war does not start
  Run<&OnFateWarState>(State1005(1, 0));
  EXPECT_EQ(war_.calls, (Strings{"SetFateWarState(1)", "PlayMapBgm(0,0)", "SetFateWarState(1)",
                                 "StartFateWarBoard()", "PlayMapBgm(0,0)", "SetFateWarState(1)",
                                 "PlayMapBgm(0,0)"}));
}

// Walks one war through its states. State 3 enters it and arms the announcement timer with 200,
// and state 9 leaves it. States 11, 13 and 15 set the round to the state less 10, so 13 gives
// round 3. Only rounds 1 and 5 put up a notice here, and state 7 does no more than store itself.
TEST_F(WarMessagesTest, TheWarEntersEndsAndCountsItsRounds) {
  war_.channel = 15;
  Run<&OnFateWarState>(State1005(3));
  EXPECT_EQ(Shown(kFactionWarJoinDialogId), 0);
  EXPECT_EQ((std::tuple{FateWarAnnounce.warEntered, FateWarAnnounce.kind, FateWarAnnounce.timer}),
            (std::tuple{uint8_t{1}, 0, 200}));
  map_.theme = 10;
  map_.stage = 22;  // a battle map: no announcement
  // State 3 left the timer at 200, so it is cleared to show that state 9 does not arm it again on
  // this map.
  FateWarAnnounce.timer = 0;
  Run<&OnFateWarState>(State1005(9));
  EXPECT_EQ((std::tuple{FateWarAnnounce.warEntered, FateWarAnnounce.timer}),
            (std::tuple{uint8_t{0}, 0}));
  Run<&OnFateWarState>(State1005(11));
  Run<&OnFateWarState>(State1005(13));
  Run<&OnFateWarState>(State1005(15));
  Run<&OnFateWarState>(State1005(7));
  EXPECT_EQ(notice_box_.texts, (std::vector<std::u16string>{u"Round 1", u"Final round 5"}));
  EXPECT_EQ(notice_box_.colours, (std::vector<uint32_t>{0xFFFFFF14u, 0xFFFFFF14u}));
  EXPECT_EQ(war_.calls,
            (Strings{"SetFateWarState(3)", "SetFateWarPhaseFlag(1)", "SetFateWarState(9)",
                     "PlayMapBgm(10,22)", "SetFateWarPhaseFlag(0)", "SetFateWarState(11)",
                     "SetFateWarRound(1)", "SetFateWarState(13)", "SetFateWarRound(3)",
                     "SetFateWarState(15)", "SetFateWarRound(5)", "SetFateWarState(7)"}));
}

// The colour is set even when the box refuses to open, so the handler must not make the colour
// depend on that result.
TEST_F(WarMessagesTest, ARoundNoticeThatCannotOpenStillSetsItsColour) {
  notice_box_.opens_ok = false;
  Run<&OnFateWarState>(State1005(11));
  EXPECT_TRUE(notice_box_.texts.empty());
  EXPECT_EQ(notice_box_.colours, std::vector<uint32_t>{0xFFFFFF14u});
}

// The message holds the result at 12, the side at 16 and a further value at 20. Without an own
// player the side stays at -1.
TEST_F(WarMessagesTest, TheEntryResultSetsTheSideWhateverItsResult) {
  auto m = WordMessage(1009, 24, {0, 1, 66});
  Run<&OnFateWarEntryResult>(m);  // no own player: nothing kept
  EXPECT_EQ(war_.own_side, -1);
  war_.own_player = true;
  for (uint32_t result : {0u, 8u, 1u, 7u}) {
    // Only the result word changes between passes; side 1 and value 66 stay in place. All the
    // calls together open just two boxes, so some results are silent.
    PutLe32(m.data() + 12, result);
    Run<&OnFateWarEntryResult>(m);
  }
  EXPECT_EQ((std::tuple{war_.own_side, FateWarAnnounce.ownSide, FateWarAnnounce.secondValue}),
            (std::tuple{1, uint8_t{1}, 66}));
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, u"T1100100");
  EXPECT_EQ(Boxes()[1].text, u"T1100158");
}

// Result 0 names the side in its second word. Side 9 has no text of its own and loses the box but
// not the notice. The three other results add two boxes and no notice.
TEST_F(WarMessagesTest, TheApplicationResult) {
  Run<&OnWarApplicationResult>(WordMessage(1013, 20, {0, 1}));
  Run<&OnWarApplicationResult>(WordMessage(1013, 20, {0, 9}));  // no box, the notice still
  Run<&OnWarApplicationResult>(WordMessage(1013, 20, {1, 0}));
  Run<&OnWarApplicationResult>(WordMessage(1013, 20, {5, 0}));
  Run<&OnWarApplicationResult>(WordMessage(1013, 20, {6, 0}));
  std::vector<std::u16string> boxes;
  for (const auto& b : Boxes()) boxes.push_back(b.text);
  EXPECT_EQ(boxes, (std::vector<std::u16string>{u"Mira joins the first side", u"npc index error",
                                                u"T1140048"}));
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ((std::tuple{notices[1].text, notices[1].b, notices[1].life}),
            (std::tuple{std::u16string(u"T1140500"), 50, 1600}));
}

// The current map decides where a member goes. Theme 103 passes the whole message on, while the
// other three maps call UpdateWarMember with 0, 1 and 2 as the first argument, followed by the
// byte at 16 and the word at 12. One record and three calls for four messages show that none is
// delivered twice.
TEST_F(WarMessagesTest, MembersGoToExactlyOneWar) {
  auto m = WordMessage(1026, 20, {42});
  m[16] = 1;
  // The monster-battle maps (theme 103, stages 11 to 15) hand the member on.
  map_.theme = 103;
  map_.stage = 12;
  Run<&OnWarMember>(m);
  map_.theme = 15;
  map_.stage = 43;
  Run<&OnWarMember>(m);
  map_.theme = 305;
  map_.stage = 2;
  m[16] = 0;
  Run<&OnWarMember>(m);
  map_.theme = 1;
  Run<&OnWarMember>(m);
  ASSERT_EQ(war_.handed_on.size(), 1u);
  EXPECT_EQ(war_.handed_on[0].id, 1026u);
  EXPECT_EQ(war_.calls, (Strings{"UpdateWarMember(0,1,42)", "UpdateWarMember(1,0,42)",
                                 "UpdateWarMember(2,0,42)"}));
}

TEST_F(WarMessagesTest, TheCrossServerWarStateAndTheSmallOnes) {
  CGUIDialog status, board;
  status.id = kQuestCallDialogId;
  board.id = kQuestCallClosedDialogId;
  board.width = 120;
  status.SetVisible(1);
  GUIManager.dialogList.Add(&status);
  GUIManager.dialogList.Add(&board);
  Run<&OnChaosServerWarState>(WordMessage(783, 16, {1}));
  // The board is placed against the right edge from its own width: on a screen 800 wide, x would
  // be 680.
  EXPECT_EQ((std::tuple{status.visible, board.visible, board.x}),
            (std::tuple{uint8_t{0}, uint8_t{1}, GetScreenWidth() - 120}));
  Run<&OnWarApplyNotice787>(WordMessage(787, 16, {0}));
  Run<&OnWarApplyNotice787>(WordMessage(787, 16, {3}));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1065203");
  Run<&OnWarScreenEffect>(WordMessage(1852, 16, {12}));
  EXPECT_EQ(war_.calls, (Strings{"SetChaosServerWarState(1)", "PlayScreenEffect(12)"}));
}

TEST_F(WarMessagesTest, TheResultOpensTheDialogOnAWarMapBannersElsewhereAndRewardsOnlyWinners) {
  struct Case {
    const char* name;
    int32_t state;
    int32_t theme;
    int32_t stage;
    bool own;
    int32_t side;
    uint32_t winner;
    bool dialog;
    int32_t banner;
    bool reward;
  };
  // A banner's kind is the winning side plus 2, and -1 means none, as with winner 7. Stage 20 of
  // theme 10 counts as elsewhere, while 21 and 22 are war maps. State 2 suppresses dialog and
  // banner but not the reward, which needs an own player whose side equals the winner.
  const Case cases[] = {
      {"war map, winner", 1, 10, 21, true, 0, 0, true, -1, true},
      {"war map, loser", 1, 15, 28, true, 1, 0, true, -1, false},
      {"war map, no player", 1, 10, 22, false, 0, 0, false, -1, false},
      {"ended war on a war map", 2, 10, 21, true, 1, 1, false, -1, true},
      {"ended war elsewhere", 2, 4, 2, true, 0, 0, false, -1, true},
      {"elsewhere, side 0 won", 1, 4, 2, false, 0, 0, false, 2, false},
      {"elsewhere, side 1 won", 9, 10, 20, true, 0, 1, false, 3, false},
      {"elsewhere, no side won", 1, 4, 2, true, 0, 7, false, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldOwnStatePortFake own;
    SetFieldOwnStatePort(&own);
    war_.calls.clear();
    war_.handed_on.clear();
    war_.fate_state = c.state;
    war_.own_player = c.own;
    war_.own_side = c.side;
    map_.theme = c.theme;
    map_.stage = c.stage;
    // Kind 0 is a real announcement, so -1 stands for "not touched" here.
    FateWarAnnounce.kind = -1;
    FateWarAnnounce.timer = 0;
    // A negative buff time reaches both the dialog and the own state as 0.
    Run<&OnFateWarResult>(WordMessage(1007, 36, {0, c.winner, 0, 0xFFFFFFFBu, 12, 34}));
    // The war is marked active with the message's side first, whatever the state and the map.
    const std::string sideCall = "SetFateWarSide(" + std::to_string(c.winner) + ")";
    Strings expected{"SetFateWarActiveFlag(1)", sideCall};
    if (c.dialog) expected.push_back("ShowFateWarResult()");
    EXPECT_EQ(war_.calls, expected);
    if (c.dialog) {
      ASSERT_EQ(war_.handed_on.size(), 1u);
      // The fourth word lies at 12 + 3 * 4 = 24. It was sent as 0xFFFFFFFB, which is -5 when
      // signed, and must arrive as 0. The sixth, at 32, passes unchanged.
      EXPECT_EQ(GetLe32(war_.handed_on[0].record.data() + 24), 0u);
      EXPECT_EQ(GetLe32(war_.handed_on[0].record.data() + 32), 34u);
    }
    EXPECT_EQ(FateWarAnnounce.kind, c.banner);
    EXPECT_EQ(FateWarAnnounce.timer, c.banner >= 0 ? 200 : 0);
    ASSERT_EQ(own.messages.size(), c.reward ? 1u : 0u);
    if (c.reward) {
      EXPECT_EQ(own.messages[0].id, 1007u);
      EXPECT_EQ(GetLe32(own.messages[0].record.data() + 24), 0u);
    }
    // The port points at this pass's local fake, so it is taken back before the fake goes out of
    // scope.
    SetFieldOwnStatePort(nullptr);
  }
}

TEST_F(WarMessagesTest, AResultCutBeforeItsBuffTimeIsRefusedAndTheResultValuesMayBeMissing) {
  FieldOwnStatePortFake own;
  SetFieldOwnStatePort(&own);
  war_.fate_state = 1;
  war_.own_player = true;
  war_.own_side = -1;
  map_.theme = 4;
  FateWarAnnounce.kind = -1;
  auto m = WordMessage(1007, 36, {0, 1, 0, 50, 7, 8});
  // 18 bytes end inside the winner's word at 16, and 27 end one byte short of the buff time at 24
  // to 27. The shortest message accepted is therefore 28 bytes.
  for (const size_t cut : {size_t{18}, size_t{27}}) {
    auto shortMessage = m;
    shortMessage.resize(cut);
    Run<&OnFateWarResult>(shortMessage);
  }
  EXPECT_EQ(FateWarAnnounce.kind, -1);
  EXPECT_TRUE(own.messages.empty());
  // The result values are all a cut message may lack.
  war_.own_side = 1;
  m.resize(28);
  Run<&OnFateWarResult>(m);
  // Side 1 won, so the banner is 1 + 2 = 3. The own state receives the buff time 50, and the
  // missing value at 28 reads as 0.
  EXPECT_EQ(FateWarAnnounce.kind, 3);
  ASSERT_EQ(own.messages.size(), 1u);
  EXPECT_EQ(GetLe32(own.messages[0].record.data() + 24), 50u);
  EXPECT_EQ(GetLe32(own.messages[0].record.data() + 28), 0u);
  SetFieldOwnStatePort(nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
