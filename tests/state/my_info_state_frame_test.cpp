#include <gtest/gtest.h>

#include <memory>

#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"

namespace vaelmoor {
namespace {

// The attack wait that TryRestartDelay sets runs out in stage frames, so the next basic attack
// may start; before, a wait once set was never counted and every later attack was refused.
TEST(MyInfoStateFrameTest, TheAttackWaitRunsOutFrameByFrame) {
  auto state = std::make_unique<MyInfoState>();
  state->OnStageEnter();
  state->Combat().attackSpeed = 2;
  ASSERT_TRUE(state->TryRestartDelay());
  const int32_t wait = state->Combat().attackDelay;
  ASSERT_GT(wait, 0);
  for (int32_t frame = 1; frame < wait; ++frame) {
    state->UpdateFrame();
    EXPECT_FALSE(state->TryRestartDelay()) << "frame " << frame;
  }
  state->UpdateFrame();
  EXPECT_EQ(state->Combat().attackDelay, 0);
  state->UpdateFrame();
  EXPECT_EQ(state->Combat().attackDelay, 0) << "the wait went below 0";
  EXPECT_TRUE(state->TryRestartDelay());
}

TEST(MyInfoStateFrameTest, CountersStepDownAndStopAtZero) {
  auto state = std::make_unique<MyInfoState>();
  state->OnStageEnter();
  state->Character().guiByte = 2;
  state->Character().guiValue = 1;
  state->SetLastValue(1);
  state->UpdateFrame();
  EXPECT_EQ(state->Character().guiByte, 1);
  EXPECT_EQ(state->Character().guiValue, 0);
  EXPECT_FALSE(state->HasTailValue());
  state->UpdateFrame();
  state->UpdateFrame();
  EXPECT_EQ(state->Character().guiByte, 0);
  EXPECT_EQ(state->Character().guiValue, 0);
  // A byte above 127 is negative as the step reads it, and stays.
  state->Character().guiByte = 200;
  state->UpdateFrame();
  EXPECT_EQ(state->Character().guiByte, 200);
}

TEST(MyInfoStateFrameTest, NothingMovesBeforeTheStateIsLoaded) {
  auto state = std::make_unique<MyInfoState>();
  state->Combat().attackDelay = 5;
  state->Character().guiValue = 5;
  state->UpdateFrame();
  EXPECT_EQ(state->Combat().attackDelay, 5);
  EXPECT_EQ(state->Character().guiValue, 5);
}

}  // namespace
}  // namespace vaelmoor
