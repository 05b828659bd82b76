#include "state/state_field_own_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "gamedata/gamedata_state.h"
#include "platform/clock.h"
#include "state/my_info_state.h"
#include "state/state_message_builder.h"

namespace vaelmoor {
namespace {

class StateFieldOwnStateTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ClearTestClock();
    g_pMyInfoState = nullptr;
  }
  StateFieldOwnState own_;
};

TEST_F(StateFieldOwnStateTest, ACooldownGroupHoldsUntilItsTimeHasPassed) {
  SetTestClock(1000, LocalTime{});
  EXPECT_EQ(own_.CooldownStart(3), 0u);
  own_.StartCooldown(3, 1000, 500);
  EXPECT_EQ(own_.CooldownStart(3), 1000u);
  EXPECT_EQ(own_.CooldownDuration(3), 500);
  EXPECT_EQ(own_.CooldownStart(4), 0u);  // groups are apart
  AdvanceTestClock(499);
  EXPECT_EQ(own_.CooldownStart(3), 1000u);
  AdvanceTestClock(1);
  EXPECT_EQ(own_.CooldownStart(3), 0u);  // asked after its time: free
  // The state's own step frees it the same way.
  own_.StartCooldown(3, 1500, 500);
  own_.ExpireCooldowns(1999);
  EXPECT_EQ(own_.CooldownDuration(3), 500);
  own_.ExpireCooldowns(2000);
  EXPECT_EQ(own_.CooldownDuration(3), 0);
  // A start at tick 0 still holds the group.
  own_.StartCooldown(5, 0, 100000);
  EXPECT_NE(own_.CooldownStart(5), 0u);
  // Groups outside the table are never held and never written.
  for (const int32_t group : {0, -1, StateFieldOwnState::kCooldownGroups, 1000000}) {
    own_.StartCooldown(group, 1, 1);
    EXPECT_EQ(own_.CooldownStart(group), 0u) << group;
  }
}

TEST_F(StateFieldOwnStateTest, TheItemRequestStaysPendingUntilItsAnswerOrItsTime) {
  SetTestClock(1000, LocalTime{});
  EXPECT_FALSE(own_.ItemRequestPending());
  own_.StartItemRequest(60);
  EXPECT_TRUE(own_.ItemRequestPending());
  EXPECT_EQ(own_.ItemRequestTimer(), 60);
  own_.FinishItemRequest();
  EXPECT_FALSE(own_.ItemRequestPending());
  own_.StartItemRequest(60);
  AdvanceTestClock(59999);
  EXPECT_TRUE(own_.ItemRequestPending());
  AdvanceTestClock(1);
  EXPECT_FALSE(own_.ItemRequestPending());
}

TEST_F(StateFieldOwnStateTest, TheStateIsReadOnlyWhileLoaded) {
  EXPECT_FALSE(own_.IsInIdList(8000100));
  EXPECT_FALSE(own_.HoldsStatusItem());
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->idList[3] = 8000100;
  state->pockets[2][40].itemId = 9411001;
  EXPECT_FALSE(own_.IsInIdList(8000100));  // not loaded yet
  EXPECT_FALSE(own_.HoldsStatusItem());
  state->loaded = 1;
  EXPECT_TRUE(own_.IsInIdList(8000100));
  EXPECT_FALSE(own_.IsInIdList(8000101));
  EXPECT_TRUE(own_.HoldsStatusItem());
  state->pockets[2][40].itemId = 9411002;
  EXPECT_FALSE(own_.HoldsStatusItem());
}

TEST_F(StateFieldOwnStateTest, ExperienceAndPvpPointsAnswerWhatTheirMessagesStored) {
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  const test::StateMessage exp =
      test::StateMessage(91, 40).U8(12, 9).U32(16, 5).U32(20, 1);  // 2^32 + 5
  own_.OnStateMessage(91, exp.data(), exp.size());
  EXPECT_EQ(own_.Experience(), (int64_t{1} << 32) + 5);
  EXPECT_EQ(own_.Level(), 9);
  const test::StateMessage pvp = test::StateMessage(723, 16).I32(12, -3);
  own_.OnStateMessage(723, pvp.data(), pvp.size());
  EXPECT_EQ(own_.Value723(), -3);
  g_pMyInfoState = nullptr;
  EXPECT_EQ(own_.Experience(), 0);
}

}  // namespace
}  // namespace vaelmoor
