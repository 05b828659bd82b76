// The stage's answers to the connection thread: its game clock step.
#include "stage/stage_link_adapter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/stage_port.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "stage/stage_wiring.h"

namespace vaelmoor {
namespace {

class StageLinkAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFieldState();
    SetTestClock(5000, LocalTime{});
  }
  void TearDown() override {
    SetStagePort(nullptr);
    ClearTestClock();
    ResetFieldState();
  }
  // The server's clock (352) at 08:30 on 10 May, stored now.
  static void StoreClock() {
    std::array<uint8_t, 36> m{};
    WriteFieldMsgHeader(m.data(), 352, 36, 0);
    PutLe32(m.data() + 12, 2026);
    PutLe32(m.data() + 16, 5);
    PutLe32(m.data() + 24, 10);
    PutLe32(m.data() + 28, 8);
    PutLe32(m.data() + 32, 30);
    TimedEvents.gameClock.Store(m.data(), TickCount());
  }
};

// The connection thread's step moves the field's game clock by the whole minutes passed.
TEST_F(StageLinkAdapterTest, TheConnectionThreadsStepMovesTheGameClock) {
  InstallStage();
  StoreClock();
  AdvanceTestClock(30000);
  GetStagePort().StepGameClock();
  EXPECT_EQ(TimedEvents.gameClock.Word(32), 30) << "half a minute does not move it";
  AdvanceTestClock(2 * 60000);
  GetStagePort().StepGameClock();
  EXPECT_EQ(TimedEvents.gameClock.Word(28), 8);
  EXPECT_EQ(TimedEvents.gameClock.Word(32), 32);
}

}  // namespace
}  // namespace vaelmoor
