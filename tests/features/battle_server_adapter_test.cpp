// The battle-server flows through the installed features: the field's message 668 gives the
// battle-server state, and the move to the all-server battle starts the stage's transfer.
#include <gtest/gtest.h>

#include <vector>

#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "field/event_messages.h"
#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_state.h"
#include "ui/events/battle_server_port.h"

namespace vaelmoor {
namespace {

// Installs the features and then works only through the battle-server port, the field's message
// handler and the stage's timer update, checking that they meet in the same state. Duel and the
// port are globals, so TearDown resets both before the base fixture is torn down.
class BattleServerAdapterTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
  }
  void TearDown() override {
    Duel = {};
    SetBattleServerPort(nullptr);
    FeaturesTest::TearDown();
  }
  static void Receive668(uint32_t state, uint32_t value) {
    std::vector<uint8_t> m(20);
    WriteFieldMsgHeader(m.data(), 668, 20, 0);
    PutLe32(m.data() + 12, state);
    PutLe32(m.data() + 16, value);
    OnDuelRequestState(m.data(), m.size());
  }
};

TEST_F(BattleServerAdapterTest, TheStateIsTheWordAtSixteenOfTheLast668) {
  BattleServerPort& battle = GetBattleServerPort();
  EXPECT_EQ(battle.BattleServerState(), 0);
  // The two words differ in both messages, so reading the one at 12 by mistake would give 0 here
  // and 1 after the next.
  Receive668(0, 1);
  EXPECT_EQ(battle.BattleServerState(), 1);
  Receive668(1, 2);
  EXPECT_EQ(battle.BattleServerState(), 2);
  EXPECT_FALSE(battle.MessengerRoomFlagSet());
  EXPECT_FALSE(battle.BattleEntryFlag());
}

TEST_F(BattleServerAdapterTest, TheMoveSetsReasonNineAndTheUpdatesCountTheTransferDown) {
  StageState& state = GetStageState();
  // An update with no transfer running must leave the countdown at 0 and not take it below.
  UpdateTimersBeforeInput(*stage_);
  EXPECT_EQ(state.TransferCountdown, 0) << "no countdown before the move";
  GetBattleServerPort().BeginServerMove();
  EXPECT_EQ(state.ConnectReason, 9);
  EXPECT_EQ(state.TransferCountdown, 400);
  EXPECT_EQ(state.TransferCountdownActive, 1);
  UpdateTimersBeforeInput(*stage_);
  UpdateTimersBeforeInput(*stage_);
  // Each update takes off one: 400 - 2 = 398.
  EXPECT_EQ(state.TransferCountdown, 398);
}

}  // namespace
}  // namespace vaelmoor
