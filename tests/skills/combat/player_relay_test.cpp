#include <gtest/gtest.h>

#include "skills/combat/player_combat_fixture.h"
#include "skills/combat/player_relay.h"
#include "support/field_dispatch_port_fake.h"

namespace vaelmoor::test {
namespace {

class PlayerRelayTest : public PlayerCombatTest {
 protected:
  void SetUp() override {
    PlayerCombatTest::SetUp();
    relay_.Chain(&stage_side_);
    SetFieldDispatchPort(&relay_);
  }

  FieldDispatchPortFake stage_side_;
  PlayerRelayDispatch relay_;
};

// The combat messages stay here; everything else goes on to the dispatch chained before.
TEST_F(PlayerRelayTest, OtherMessagesGoOnToTheStage) {
  jObject_Player& p = Character(3, 21, 100.0, 100.0);
  std::vector<uint8_t> move = Message(39, 48);
  PutLe32(move.data() + 12, 21);
  PutF32(move, 16, 300.0f);
  Relay(move);
  EXPECT_DOUBLE_EQ(p.GetX(), 300.0);
  EXPECT_TRUE(stage_side_.handlers.empty());
  // A route move is the route handler's.
  move[29] = 255;
  Relay(move);
  std::vector<uint8_t> attack = Message(43, 60);
  PutLe32(attack.data() + 12, 21);
  Relay(attack);
  EXPECT_EQ(stage_side_.handlers, (std::vector<std::string>{"MyStage::OnPeerPlayerMoveB",
                                                            "MyStage::OnPeerPlayerAttack"}));
  relay_.FieldCase(405, nullptr, 0);
  relay_.AnswerPeerSync(21);
  EXPECT_EQ(stage_side_.cases, std::vector<uint32_t>{405});
  EXPECT_EQ(stage_side_.syncs, std::vector<int32_t>{21});
  // Chaining to itself is ignored, so nothing loops.
  relay_.Chain(&relay_);
  Relay(attack);
  EXPECT_EQ(stage_side_.handlers.size(), 3u);
}

// A hit report naming a victim above 1999 never reaches the handler.
TEST_F(PlayerRelayTest, VictimsOutsideThePeerTableAreDropped) {
  own_->SetAction(0);
  MyCharacterId = 2000;
  Relay(Damage(2000, 80));
  EXPECT_EQ(own_->GetTimer(), 0);
  MyCharacterId = kOwnId;
}

}  // namespace
}  // namespace vaelmoor::test
