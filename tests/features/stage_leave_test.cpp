// What the leave flows ask of the features through the installed port: the gt_ event's release,
// the mini-game pair, the room check's two values and the open trade.
#include "features/field_handlers/stage_leave.h"

#include <gtest/gtest.h>

#include <memory>

#include "features/events/gt_event.h"
#include "features/features_wiring.h"
#include "features/minigame/minigame_timer.h"
#include "features_test_fixture.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "state/state_wiring.h"
#include "ui/events/leave_stage_port.h"

namespace vaelmoor::test {
namespace {

// Reaches the features through the leave-stage port they install and compares its answers with
// values the tests write into shared globals and the own trade. SetUp installs the state, then the
// features, and points g_pMyInfoState at the fixture's own info. TearDown resets the globals,
// which outlive a test, and clears that pointer before info_ is destroyed.
class StageLeaveTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    // The trade's partner is the own state's, installed before the features as in the client.
    InstallState();
    InstallFeatures();
    g_pMyInfoState = info_.get();
  }
  void TearDown() override {
    GetGtEvent().Reset();
    minigame::TheMinigameHud().Reset();
    ResetNetState();
    GetStageState().PlayerMode = 0;
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }
  static LeaveStagePort& Leave() { return GetLeaveStagePort(); }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
};

TEST_F(StageLeaveTest, TheGtEventIsReleasedOnlyWhileItRuns) {
  GtEvent& gt = GetGtEvent();
  gt.Reset();
  // Running is not set yet, so the first release must leave the 4. With Running at 1 the second
  // release clears it and puts State to -1.
  gt.State = 4;
  Leave().ReleaseGtEvent();
  EXPECT_EQ(gt.State, 4) << "an event that does not run is left alone";
  gt.Running = 1;
  Leave().ReleaseGtEvent();
  EXPECT_EQ(gt.Running, 0);
  EXPECT_EQ(gt.State, -1);
}

// Unset means -1, not 0: {0, 0} counts as a set pair, while {-1, 0} does not.
TEST_F(StageLeaveTest, ThePairIsSetOnlyWhenBothHudValuesAre) {
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  const struct {
    int32_t active, phase;
    bool set;
  } cases[] = {{-1, -1, false}, {1, -1, false}, {-1, 0, false}, {0, 0, true}, {1, 2, true}};
  for (const auto& c : cases) {
    hud.Active = c.active;
    hud.Phase = c.phase;
    EXPECT_EQ(Leave().PairRecordSet(), c.set) << c.active << ", " << c.phase;
  }
}

TEST_F(StageLeaveTest, TheRoomCheckReadsTheGuildRankAndThePlayerMode) {
  EXPECT_EQ(Leave().MessengerRoomKind(), -1) << "no guild";
  MyGuildInfo.grade = 10;
  GetStageState().PlayerMode = 2;
  EXPECT_EQ(Leave().MessengerRoomKind(), 10);
  EXPECT_EQ(Leave().OwnModeValue(), 2);
}

// The mode byte is judged as signed: 0x80 is -128 and therefore not open, though it is nonzero.
TEST_F(StageLeaveTest, ATradeIsOpenWhileItsSignedByteIsAboveZeroAndItsCancelForgetsThePartner) {
  OwnTrade& trade = g_pMyInfoState->Trade();
  const struct {
    uint8_t mode;
    bool open;
  } cases[] = {{0, false}, {1, true}, {2, true}, {0x80, false}};
  for (const auto& c : cases) {
    trade.tradeMode = c.mode;
    EXPECT_EQ(Leave().TradeOpen(), c.open) << int{c.mode};
  }
  // The loop leaves tradeMode at 0x80, so the cancel drops the partner index even for a trade that
  // does not count as open.
  trade.tradeIndex = 7;
  Leave().CloseTrade();
  EXPECT_EQ(trade.tradeIndex, -1);
}

}  // namespace
}  // namespace vaelmoor::test
