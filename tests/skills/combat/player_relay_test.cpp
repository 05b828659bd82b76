#include "skills/combat/player_relay.h"

#include <gtest/gtest.h>

#include <limits>

#include "field/field_msg_numbers.h"
#include "field/field_state.h"

#include "field/relay_message_registry.h"
#include "skills/combat/player_combat_fixture.h"
#include "support/monitor_log_recorder.h"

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

// A movement record whose position or speed is not finite or leaves the map is dropped with one
// log line naming its id; the character keeps its last position and speed. Each movement type,
// in both forms, with the offset of the value that is bad.
TEST_F(PlayerRelayTest, MovementWithUnusableNumbersIsDroppedWithOneLine) {
  struct Case {
    uint16_t type;
    uint16_t size;
    size_t id_at, bad_at;
    bool shadow;
  };
  const Case cases[] = {
      {39, 48, 12, 16, false},  {39, 48, 12, 20, false},  {39, 48, 12, 24, false},
      {385, 48, 12, 16, true},  {40, 36, 12, 20, false},  {40, 36, 12, 28, false},
      {41, 44, 12, 20, false},  {384, 44, 12, 20, true},  {42, 40, 12, 24, false},
      {42, 40, 12, 32, false},  {386, 40, 12, 28, true},  {390, 28, 12, 16, true},
      {744, 36, 12, 20, false}, {744, 36, 12, 28, false},
  };
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 1e30f, -9.2e18f};
  jObject_Player& p = Character(3, 21, 100.0, 100.0);
  jObject_PlayerShadow& s = Shadow(5, 21, 100.0, 100.0);
  for (const Case& c : cases) {
    for (float value : bad) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.bad_at << " " << value);
      p.SetPos(100.0, 100.0);
      s.SetPos(100.0, 100.0);
      p.moveSpeed = 2.0f;
      s.moveSpeed = 2.0f;
      std::vector<uint8_t> m = Message(c.type, c.size);
      PutLe32(m.data() + c.id_at, 21);
      PutF32(m, c.bad_at, value);
      MonitorLogRecorder log;
      Relay(m);
      jObject& body = c.shadow ? static_cast<jObject&>(s) : static_cast<jObject&>(p);
      EXPECT_DOUBLE_EQ(body.GetX(), 100.0);
      EXPECT_DOUBLE_EQ(body.GetY(), 100.0);
      EXPECT_EQ(body.moveSpeed, 2.0f);
      const std::vector<std::string> lines = log.Lines();
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find("Field message " + std::to_string(c.type) + " refused"),
                std::string::npos)
          << lines[0];
    }
  }
}

// With a map loaded, a position beyond its edges by more than the margin is refused, one within
// the margin (a jump above the top) is taken; finite speeds within the limit are taken.
TEST_F(PlayerRelayTest, PositionsAreCheckedAgainstTheMapWithItsMargin) {
  SetFieldMapCells(40, 20);  // 1280 x 640 pixels
  jObject_Player& p = Character(3, 21, 100.0, 100.0);
  auto move = [](float x, float y, float speed) {
    std::vector<uint8_t> m = Message(39, 48);
    PutLe32(m.data() + 12, 21);
    PutF32(m, 16, x);
    PutF32(m, 20, y);
    PutF32(m, 24, speed);
    return m;
  };
  Relay(move(1200.0f, -300.0f, 9.0f));
  EXPECT_DOUBLE_EQ(p.GetX(), 1200.0);
  EXPECT_DOUBLE_EQ(p.GetY(), -300.0);
  EXPECT_EQ(p.moveSpeed, 9.0f);
  const double margin = GetFieldSettings().wire_position_margin;
  Relay(move(static_cast<float>(1280.0 + margin + 8.0), 100.0f, 1.0f));
  Relay(move(100.0f, static_cast<float>(-margin - 8.0), 1.0f));
  Relay(move(100.0f, 100.0f, static_cast<float>(GetFieldSettings().wire_speed_limit * 2.0)));
  EXPECT_DOUBLE_EQ(p.GetX(), 1200.0);
  EXPECT_EQ(p.moveSpeed, 9.0f);
  // The map's extent goes with the field state.
  ResetFieldState();
  EXPECT_EQ(g_FieldState.mapPixelWidth, 0.0);
}

}  // namespace
}  // namespace vaelmoor::test
