#include "skills/combat/player_relay.h"

#include <gtest/gtest.h>

#include "field/relay_message_registry.h"
#include "skills/combat/player_combat_fixture.h"

namespace vaelmoor::test {
namespace {

class PlayerRelayTest : public PlayerCombatTest {};

// A move reaches the player; a route move is left as nothing handles it yet; a peer's attack
// reaches that peer, not the local player.
TEST_F(PlayerRelayTest, RouteMovesAreLeftAndPeersAttacksReachThePeer) {
  jObject_Player& p = Character(3, 21, 100.0, 100.0);
  std::vector<uint8_t> move = Message(39, 48);
  PutLe32(move.data() + 12, 21);
  PutF32(move, 16, 300.0f);
  Relay(move);
  EXPECT_DOUBLE_EQ(p.GetX(), 300.0);
  // A route move is the route handler's.
  PutF32(move, 16, 500.0f);
  move[29] = 255;
  Relay(move);
  EXPECT_DOUBLE_EQ(p.GetX(), 300.0);
  p.SetAction(0);
  std::vector<uint8_t> attack = Message(43, 60);
  PutLe32(attack.data() + 12, 21);
  Relay(attack);
  EXPECT_EQ(p.GetMotion(), 10);
  EXPECT_EQ(own_->GetMotion(), 0);
  EXPECT_TRUE(sink_.sent.empty());
}

// The hit report reaches OnPlayerDamage by its registered type alone: the handler does not read
// the type again, so a copy whose type bytes say otherwise still hits.
TEST_F(PlayerRelayTest, HitReportsReachTheDamageByTheirRegisteredType) {
  jObject_Player& victim = Character(4, 21);
  victim.SetAction(0);
  Relay(Damage(21, 80, 3));
  EXPECT_EQ(victim.GetMotion(), 16);
  EXPECT_EQ(victim.GetTimer(), 60);

  victim.SetAction(0);
  victim.SetTimer(0);
  PlayerDamageMsg m = Damage(21, 80, 3);
  m.SetU16(2, 39);
  RelayMessageHandler* handler = GetRelayMessageRegistry().Find(45);
  ASSERT_NE(handler, nullptr);
  handler->OnRelayMessage(m.data(), PlayerDamageMsg::kBytes);
  EXPECT_EQ(victim.GetMotion(), 16);
  EXPECT_EQ(victim.GetTimer(), 60);

  // Without a stage, or with a copy too short for its sender, nothing happens.
  victim.SetAction(0);
  victim.SetTimer(0);
  handler->OnRelayMessage(m.data(), 15);
  MyStage* stage = g_pMyStage;
  g_pMyStage = nullptr;
  Relay(Damage(21, 80, 3));
  g_pMyStage = stage;
  EXPECT_EQ(victim.GetTimer(), 0);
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
