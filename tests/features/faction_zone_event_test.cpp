// The faction zone event: its state from the server, the end of the player's part with the
// result notice and the move home, and its reset.
#include "features/faction_zone/faction_zone_event.h"

#include <gtest/gtest.h>

#include <vector>

#include "../stage/stage_link_fixture.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/party_port.h"
#include "field/trade_port.h"
#include "gui/minimap_ids.h"
#include "net/wire_bytes.h"
#include "platform/crt_random.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage_windows_data.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "state/faction_zone_event_port.h"
#include "state/my_info_state.h"
#include "ui/events/leave_stage_port.h"

namespace vaelmoor::test {
namespace {

// Runs the event behind its installed wiring: message 351 arrives through FeatureMessage, frames
// through the own state's UpdateFrame and leaving a map through the leave-stage port, while
// Update, which ends the player's part, is called directly. Results are read from the event's
// fields, the notice lines and the moves sent. The event lives in the shared features state, so
// SetUp resets that before installing, and TearDown takes the ports out before resetting it again.
class FactionZoneEventTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    InstallFeatures();
    AddDialog(kMinimapDialogId, false);
  }
  void TearDown() override {
    SetStageFrameDialogPort(nullptr);
    SetFactionZoneEventPort(nullptr);
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    SetTradePort(nullptr);
    SetPartyPort(nullptr);
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
  static FactionZoneEvent& Event() { return GetFeaturesState().FactionZone; }
  static void OnMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  static void Message351(uint32_t side, uint32_t state) {
    FieldMsg351 m;
    m.Init();
    m.SetU32(12, side);
    m.SetU32(16, state);
    FeatureMessage(351, m.data(), FieldMsg351::kBytes);
  }
  // The map moves the client sent, as (theme, stage, x, y), with their check word.
  std::vector<std::array<uint16_t, 5>> Moves() {
    std::vector<std::array<uint16_t, 5>> moves;
    for (const auto& m : Sent()) {
      if (m.size() != 28 || GetLe16(m.data() + 2) != 133) continue;
      EXPECT_EQ(GetLe32(m.data() + 20), 0u);
      EXPECT_EQ(GetLe32(m.data() + 24), 1u);
      moves.push_back({GetLe16(m.data() + 12), GetLe16(m.data() + 14), GetLe16(m.data() + 16),
                       GetLe16(m.data() + 18), GetLe16(m.data() + 6)});
    }
    return moves;
  }
  StringTableFixture texts_{
      {1063001, 1063002, 1063057, 1063058, 1063059, 1063060, 1063061, 1063062, 1063063, 1063064}};
};

// The own state's per-frame update counts the event's countdowns down through the installed port
// and announces the last ten seconds; the second one stays quiet while the result count is 2.
TEST_F(FactionZoneEventTest, TheOwnStatesFrameCountsTheEventsCountdownsDown) {
  Message351(0, 23);
  ASSERT_EQ(Event().CountdownA, -1);
  g_pMyInfoState->UpdateFrame();
  EXPECT_EQ(Event().CountdownA, 2400);  // the reset's -1 starts the count
  EXPECT_EQ(Event().CountdownB, -1);
  // Forty frames make a second: 400 is ten seconds, and the 2400 above a full minute. Starting at
  // 401 makes the next frame land on the notice.
  Event().CountdownA = 401;
  MainNoticeLines.count = 0;
  g_pMyInfoState->UpdateFrame();
  EXPECT_EQ(Event().CountdownA, 400);
  EXPECT_EQ(MainNoticeLines.count, 1) << "ten seconds left";
  g_pMyInfoState->UpdateFrame();
  EXPECT_EQ(MainNoticeLines.count, 1) << "399 is no whole second";
  const struct {
    int32_t result_count;
    int32_t notices;
  } cases[] = {{0, 1}, {2, 0}};
  // The second countdown runs in state 4 and reaches 40, one second, in both rounds; a result
  // count of 2 silences the notice but does not stop the counting.
  for (const auto& c : cases) {
    Event().State = 4;
    Event().CountdownB = 41;
    Event().ResultCount = c.result_count;
    MainNoticeLines.count = 0;
    g_pMyInfoState->UpdateFrame();
    EXPECT_EQ(Event().CountdownB, 40);
    EXPECT_EQ(MainNoticeLines.count, c.notices) << c.result_count;
  }
}

TEST_F(FactionZoneEventTest, TheServersStateIsKeptAndOneHundredResetsTheEvent) {
  Message351(0, 4);
  EXPECT_EQ(Event().State, 4);
  EXPECT_EQ(Event().OwnerSide, 0);
  EXPECT_EQ(static_cast<int32_t>(GetScriptingState().FactionOnOffValue), 4);
  Event().Progress = 3;
  // State 100 is a command and not a value to keep: it resets the event to -1, while the side sent
  // along with it stays. The scripting value follows the state in both messages.
  Message351(1, 100);
  EXPECT_EQ(Event().State, -1);
  EXPECT_EQ(Event().OwnerSide, 1);
  EXPECT_EQ(Event().Progress, -1);
  EXPECT_EQ(static_cast<int32_t>(GetScriptingState().FactionOnOffValue), -1);
  // A message cut before its state changes nothing.
  FieldMsg351 cut;
  cut.Init();
  cut.SetU32(16, 7);
  // The length 16 ends just before the state at offset 16, so the 7 lies in the buffer but must
  // not be read.
  FeatureMessage(351, cut.data(), 16);
  EXPECT_EQ(Event().State, -1);
}

TEST_F(FactionZoneEventTest, TheEndOnTheOwnSidesMapCountsTheResultAndMovesHome) {
  OnMap(10, 25);
  Event().State = 4;
  Event().ActionBlock = 5;
  Event().Shown = 1;
  stage_->WindowsData().InterfaceMode = 2;
  // A fixed seed makes random draws repeatable, which lets the test compare the exact target 3400,
  // 1000.
  CrtSrand(1);
  // Side -1 takes the side from the map: theme 10 is side 0 and theme 15 side 1.
  Event().Update(-1, -1);
  EXPECT_EQ(MainNoticeLines.count, 0) << "reason -1 has no text";
  EXPECT_EQ(Event().ResultCount, 1);
  EXPECT_EQ(Event().State, 4) << "the state survives the reset";
  EXPECT_EQ(Event().ActionBlock, -1);
  EXPECT_EQ(Event().Progress, -1);
  EXPECT_EQ(Event().Shown, 0);
  EXPECT_EQ(stage_->WindowsData().InterfaceMode, -1);
  EXPECT_TRUE(IsDialogVisible(kMinimapDialogId));
  const auto moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  // The last value is the sum 0x0105 + type + size: 261 + 133 + 28 = 422, or 0x01A6.
  EXPECT_EQ(moves[0], (std::array<uint16_t, 5>{10, 1, 3400, 1000, 0x01A6}));
}

TEST_F(FactionZoneEventTest, AFinishedProgressClearsTheStateSoNoResultIsCounted) {
  OnMap(10, 25);
  Event().State = 4;
  // Progress 4 clears state 4 before results are looked at, so neither count nor notice follows,
  // even though reason 1 has a text.
  Event().Progress = 4;
  Event().Update(-1, 1);
  EXPECT_EQ(Event().ResultCount, 0);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(Event().State, -1);
  EXPECT_EQ(Moves().size(), 1u) << "the move home goes out all the same";
}

TEST_F(FactionZoneEventTest, ResultNoticesBySideAndReason) {
  struct Case {
    int32_t theme, reason, text;
  } cases[] = {{10, 0, 1063060}, {10, 1, 1063059}, {10, 2, 1063061},
               {15, 0, 1063063}, {15, 1, 1063062}, {15, 2, 1063064}};
  // Side 1's texts lie three above side 0's for the same reason: 1063060 becomes 1063063. The
  // result count adds up over the rounds, so each round compares with the value before it.
  for (const Case& c : cases) {
    MainNoticeLines.count = 0;
    OnMap(c.theme, 22);
    Event().State = 3;
    Event().ActionBlock = 0;
    const int32_t before = Event().ResultCount;
    Event().Update(-1, c.reason);
    EXPECT_EQ(Notices(), std::vector<int32_t>{c.text}) << c.theme << " " << c.reason;
    EXPECT_EQ(MainNoticeLines.green[0], 255u);
    EXPECT_EQ(Event().ResultCount, before + 1);
    EXPECT_EQ(Event().ActionBlock, -1);
  }
  const auto moves = Moves();
  ASSERT_EQ(moves.size(), 6u);
  EXPECT_EQ(moves[3][0], 15) << "side 1 goes home to theme 15";
}

TEST_F(FactionZoneEventTest, StateTwoTellsTheSideUnlessARequestIsPending) {
  OnMap(15, 21);
  Event().State = 2;
  // In state 2 the reason picks no result text: reason 0 would give 1063063 for side 1, but the
  // notice is 1063058 and nothing is counted.
  Event().Update(1, 0);
  EXPECT_EQ(Notices(), std::vector<int32_t>{1063058});
  EXPECT_EQ(Event().ResultCount, 0);
}

TEST_F(FactionZoneEventTest, AnotherThemeGivesNoNoticeAndNoMove) {
  OnMap(3, 25);
  Event().State = 4;
  // Theme 3 belongs to neither side, so side -1 finds none to give a notice or a home.
  Event().Update(-1, 1);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(Event().ResultCount, 0);
  EXPECT_TRUE(IsDialogVisible(kMinimapDialogId)) << "the minimap shows in every case";
  // Side 0 on theme 15 is not its own theme: the notice, but no move.
  OnMap(15, 25);
  // The given side wins over the map: the text is side 0's for reason 1, though theme 15 is side
  // 1's. The move needs side and theme to agree.
  Event().Update(0, 1);
  EXPECT_EQ(Notices(), std::vector<int32_t>{1063059});
  EXPECT_EQ(Event().ActionBlock, -1) << "untouched: it was -1";
  EXPECT_TRUE(Moves().empty());
}

TEST_F(FactionZoneEventTest, ResetTwiceKeepsTheResultCount) {
  Event().ResultCount = 2;
  Event().State = 5;
  Event().SetShown(1);
  Event().Reset();
  const FactionZoneEvent once = Event();
  Event().Reset();
  EXPECT_EQ(Event().ResultCount, 2);
  EXPECT_EQ(Event().State, -1);
  EXPECT_EQ(Event().FadeInFrames, 0);
  EXPECT_EQ(Event().Shown, once.Shown);
}

TEST_F(FactionZoneEventTest, LeavingAnEventMapResetsTheEventAndClearsTheMap) {
  OnMap(10, 28);
  Event().State = 23;
  GetLeaveStagePort().LeaveFactionZone();
  EXPECT_EQ(Event().State, -1);
  EXPECT_EQ(GetStageState().CurrentTheme, 0);
  EXPECT_EQ(GetStageState().CurrentStage, 0);
  // Stage 28 counts as an event map and 29 does not, so here neither the state nor the stored map
  // may change. The state is set again because the first leaving reset it.
  OnMap(10, 29);
  Event().State = 23;
  GetLeaveStagePort().LeaveFactionZone();
  EXPECT_EQ(Event().State, 23) << "not an event map";
  EXPECT_EQ(GetStageState().CurrentStage, 29);
}

}  // namespace
}  // namespace vaelmoor::test
