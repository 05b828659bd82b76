/*
 * Relays movement, speed, jump, warp and place messages to characters and shadows and checks the
 * position, motion, speed and air state they leave behind. The helpers build each message as raw
 * bytes at fixed offsets, Relay delivers it, and the tests read the target's fields directly. The
 * message type decides whether a player or a shadow is meant, and the id picks one within that
 * pool. Several tests send a run of messages to one character, so later expectations rest on the
 * state left by earlier steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app_globals.h"
#include "objects/pet_object.h"
#include "objects/seance_object.h"
#include "skills/combat/player_combat_fixture.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kMovingPeer = 21;

class PlayerMovementTest : public PlayerCombatTest {
 protected:
  // PlayerMove (39 or the shadow form 385) of `who` to (500, 280) at `speed`, facing left.
  static std::vector<uint8_t> Move(int32_t who, float speed, uint16_t type = 39) {
    // The id sits at 12, x at 16, y at 20, speed at 24 and the direction byte at 28. Direction is
    // read as signed, so 255 arrives as -1, facing left.
    std::vector<uint8_t> m = Message(type, 48);
    PutLe32(m.data() + 12, static_cast<uint32_t>(who));
    PutF32(m, 16, 500.0f);
    PutF32(m, 20, 280.0f);
    PutF32(m, 24, speed);
    m[28] = 255;
    return m;
  }
  // A jump carries its state at 16, the position at 20 and 24, and the vertical speed at 32.
  // Negative vertical speed means rising. The state goes through an unsigned byte, so a negative
  // one would keep its bits.
  static std::vector<uint8_t> Jump(int32_t who, int8_t state, float vertical, uint16_t type = 42) {
    std::vector<uint8_t> m = Message(type, 40);
    PutLe32(m.data() + 12, static_cast<uint32_t>(who));
    m[16] = static_cast<uint8_t>(state);
    PutF32(m, 20, 610.0f);
    PutF32(m, 24, 290.0f);
    PutF32(m, 28, 4.0f);
    PutF32(m, 32, vertical);
    return m;
  }
  // Keeps the start order, so comparing the whole vector checks order and count as well as the
  // paths.
  static std::vector<std::string> Paths(const RecordingSoundPlayer& sounds) {
    std::vector<std::string> out;
    for (const auto& s : sounds.Started()) out.push_back(s.path);
    return out;
  }
};

TEST_F(PlayerMovementTest, GroundMotionFollowsTheSpeed) {
  struct Case {
    float speed;
    uint8_t soul;
    uint8_t route;
    int32_t motion;
  };
  // The pairs sit on either side of the limit between motions 2 and 3: 9.5 against 9.6 in the
  // plain form, 11.0 against 11.1 with a soul form. On a route the motion is 14, though 7.0 lies
  // well within the plain range.
  const std::vector<Case> cases = {
      {0.0f, 0, 0, 0},  {5.0f, 0, 0, 1},  {9.5f, 0, 0, 2},  {9.6f, 0, 0, 3},
      {11.0f, 1, 0, 2}, {11.1f, 1, 0, 3}, {7.0f, 0, 1, 14},
  };
  jObject_Player& p = Character(3, kMovingPeer);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.speed << " soul " << int{c.soul} << " route " << int{c.route});
    // One character runs through all the cases, so its motion, soul form and route flag are set
    // again before each message.
    p.SetAction(3);
    p.m_soulForm = c.soul;
    p.m_combat.routeTravel = c.route;
    Relay(Move(kMovingPeer, c.speed));
    EXPECT_EQ(p.GetMotion(), c.motion);
    // A character on a route does not take the sent speed: 7.0 goes in and 0 is kept, while
    // position and direction are still applied.
    EXPECT_FLOAT_EQ(p.moveSpeed, c.route == 1 ? 0.0f : c.speed);
    EXPECT_DOUBLE_EQ(p.GetX(), 500.0);
    EXPECT_EQ(p.GetDirection(), -1);
  }
}

TEST_F(PlayerMovementTest, MessageFormChoosesThePool) {
  jObject_Player& p = Character(3, kMovingPeer, 100.0, 100.0);
  // Player and shadow share one id here, so only the message type can decide which of them moves.
  jObject_PlayerShadow& s = Shadow(5, kMovingPeer, 100.0, 100.0);
  jObject_PlayerShadow& own_shadow = Shadow(6, kOwnId, 100.0, 100.0);
  Relay(Move(kMovingPeer, 1.0f, 385));
  EXPECT_DOUBLE_EQ(s.GetX(), 500.0);
  EXPECT_DOUBLE_EQ(p.GetX(), 100.0);
  Relay(Move(kOwnId, 1.0f, 385));
  EXPECT_DOUBLE_EQ(own_shadow.GetX(), 500.0);
  EXPECT_DOUBLE_EQ(own_->GetX(), 400.0);
  // Back to 100, so that the next check can tell whether message 39 touched the shadow as well.
  own_shadow.SetPos(100.0, 100.0);
  Relay(Move(kOwnId, 1.0f, 39));
  EXPECT_DOUBLE_EQ(own_->GetX(), 500.0);
  EXPECT_DOUBLE_EQ(own_shadow.GetX(), 100.0);
  // Nobody with that id: nothing moves.
  Relay(Move(99, 1.0f, 39));
  EXPECT_DOUBLE_EQ(p.GetX(), 100.0);
  // A route move goes to the route handler, not here.
  std::vector<uint8_t> route = Move(kMovingPeer, 1.0f, 39);
  // Byte 29 at 255 marks a route move. The message still carries x 500, so an x of 100 afterwards
  // shows that it was not applied.
  route[29] = 255;
  Relay(route);
  EXPECT_DOUBLE_EQ(p.GetX(), 100.0);
}

// Other characters and shadows move while the own character is not there yet; a message for
// the own id is then ignored.
TEST_F(PlayerMovementTest, OthersMoveWithoutALocalPlayer) {
  jObject_Player& p = Character(3, kMovingPeer, 100.0, 100.0);
  jObject_PlayerShadow& s = Shadow(5, kMovingPeer, 100.0, 100.0);
  jObject_MyPlayer* own = stage_->LocalPlayer;
  // Only the stage's pointer is cleared. The object itself lives on behind own_, so its unchanged
  // x can be read afterwards.
  stage_->LocalPlayer = nullptr;
  Relay(Move(kMovingPeer, 1.0f, 39));
  Relay(Move(kMovingPeer, 1.0f, 385));
  Relay(Move(kOwnId, 1.0f, 39));
  stage_->LocalPlayer = own;
  EXPECT_DOUBLE_EQ(p.GetX(), 500.0);
  EXPECT_DOUBLE_EQ(s.GetX(), 500.0);
  EXPECT_DOUBLE_EQ(own_->GetX(), 400.0) << "the own id needs the local player";
}

TEST_F(PlayerMovementTest, AppearanceWordsAreDecoded) {
  jObject_Player& p = Character(3, kMovingPeer);
  struct Case {
    uint32_t guild;
    uint16_t war;
    int32_t guild_id, war_number, bonus;
  };
  // The guild word is sent one higher than the id, so 8 gives 7 and 0 gives -1 for none. The war
  // word packs two values: 3006 is bonus 3 in the thousands and 6 below them, which less one is
  // war number 5.
  for (const Case& c : std::vector<Case>{{0, 0, -1, -1, 0}, {8, 3006, 7, 5, 3}}) {
    std::vector<uint8_t> m = Move(kMovingPeer, 1.0f);
    PutLe32(m.data() + 32, c.guild);
    PutLe16(m.data() + 36, c.war);
    PutLe32(m.data() + 40, 300);
    Relay(m);
    EXPECT_EQ(p.m_guildId, c.guild_id);
    EXPECT_EQ(p.m_combat.warNumber, c.war_number);
    EXPECT_EQ(p.m_combat.bonusKind, c.bonus);
    // 300 is 256 + 44, so its low byte is 44. The own character, checked below, keeps the full
    // 300.
    EXPECT_EQ(p.m_combat.seriesStep, 44);  // another player keeps the low byte
  }
  std::vector<uint8_t> m = Move(kOwnId, 1.0f);
  PutLe32(m.data() + 40, 300);
  Relay(m);
  EXPECT_EQ(own_->m_combat.seriesStep, 300);
}

TEST_F(PlayerMovementTest, BusyCharactersKeepTheirMotion) {
  jObject_Player& p = Character(3, kMovingPeer);
  p.SetAction(7);
  // The two gates are tried one at a time: first airborne, then dead. The air state stays 6 to the
  // end, so the last step shows that it does not block the motion by itself.
  p.m_airState = 6;
  p.m_airborne = 1;
  Relay(Move(kMovingPeer, 4.0f));
  EXPECT_EQ(p.GetMotion(), 7);
  p.m_airborne = 0;
  p.m_dead = 1;
  Relay(Move(kMovingPeer, 4.0f));
  EXPECT_EQ(p.GetMotion(), 7);
  p.m_dead = 0;
  Relay(Move(kMovingPeer, 4.0f));
  EXPECT_EQ(p.GetMotion(), 1);
}

TEST_F(PlayerMovementTest, SpiritFollowsBehindTheMover) {
  jObject_Player& p = Character(3, kMovingPeer);
  jObject_Seance& spirit = g_pProject->seances[2];
  spirit.inUse = 1;
  spirit.owner = &p;
  spirit.typeId = 6810004;
  std::vector<uint8_t> m = Move(kMovingPeer, 1.0f);
  m[44] = 1;
  // This word is also sent one higher than the value kept: 10 leaves 9 in ownerValueA.
  PutLe32(m.data() + 32, 10);
  Relay(m);
  // Facing left: the spirit stands 80 to the right and 100 up.
  EXPECT_DOUBLE_EQ(spirit.GetX(), 580.0);
  EXPECT_DOUBLE_EQ(spirit.GetY(), 180.0);
  EXPECT_EQ(spirit.ownerValueA, 9);
}

TEST_F(PlayerMovementTest, SpeedMessageHoldsRidersAtThree) {
  jObject_Player& p = Character(3, kMovingPeer);
  // The same message is relayed twice, so the ride mode alone accounts for 3.0 the first time and
  // 8.0 the second.
  p.m_rideMode = 5;
  std::vector<uint8_t> m = Message(41, 44);
  PutLe32(m.data() + 12, kMovingPeer);
  m[16] = 1;
  PutF32(m, 20, 8.0f);
  Relay(m);
  EXPECT_FLOAT_EQ(p.moveSpeed, 3.0f);
  p.m_rideMode = 0;
  Relay(m);
  EXPECT_FLOAT_EQ(p.moveSpeed, 8.0f);
}

TEST_F(PlayerMovementTest, JumpsPlayTheirSoundsWhileRising) {
  RecordingSoundPlayer sounds(
      {"sound/Cha_Effect/Cha_jump_1.wav", "sound/Cha_Effect/Cha_jump_2.wav"});
  jObject_Player& p = Character(3, kMovingPeer);
  Relay(Jump(kMovingPeer, 2, -12.0f));
  EXPECT_EQ(p.GetMotion(), 5);
  EXPECT_EQ(p.m_airState, 2);
  EXPECT_FLOAT_EQ(p.speed, -12.0f);
  Relay(Jump(kMovingPeer, 1, 0.0f));  // not rising: no sound
  EXPECT_EQ(p.GetMotion(), 3);
  p.name.Assign(u"GMAlex");
  p.m_untargetable = 1;
  Relay(Jump(kMovingPeer, 1, -5.0f));  // a hidden game master: no sound
  // The full list is compared, so this also proves that the second and third jumps added no sound.
  EXPECT_EQ(Paths(sounds), std::vector<std::string>{"sound/Cha_Effect/Cha_jump_2.wav"});
  // The local player's own jump is not sent back.
  Relay(Jump(kOwnId, 3, -5.0f));
  EXPECT_EQ(own_->m_airState, 3);
  EXPECT_EQ(own_->m_nSentActState, 3);
  // The own jump rises at -5, so it adds its sound to the one already recorded.
  EXPECT_EQ(Paths(sounds).size(), 2u);
}

TEST_F(PlayerMovementTest, JumpStatesSixAndFour) {
  jObject_Player& p = Character(3, kMovingPeer);
  Relay(Jump(kMovingPeer, 6, 3.0f));
  EXPECT_EQ(p.GetMotion(), 3);
  ASSERT_EQ(SparksOfKind(2520).size(), 1u);
  // The spark carries the jumper's id as its value. An untargetable jumper leaves none, so the
  // count below stays at 1.
  EXPECT_EQ(SparksOfKind(2520)[0].value, kMovingPeer);
  p.m_untargetable = 1;
  Relay(Jump(kMovingPeer, 6, 3.0f));
  EXPECT_EQ(SparksOfKind(2520).size(), 1u);
  // State 4 holds the mover's pet still; without a pet the motion stays.
  p.SetAction(0);
  // State 6 left motion 3 behind, hence the reset to 0 above: the check can then see whether state
  // 4 changed anything.
  Relay(Jump(kMovingPeer, 4, 3.0f));
  EXPECT_EQ(p.GetMotion(), 0);
  EXPECT_EQ(p.m_combat.petHeld, 0);
}

TEST_F(PlayerMovementTest, ShadowWarpModes) {
  jObject_PlayerShadow& s = Shadow(5, 40, 100.0, 100.0);
  s.moveSpeed = 6.0f;
  // The countdown and speed start away from zero, so that mode 0 can be seen to clear the one and
  // keep the other.
  s.nWarpCountdown = 7;
  std::vector<uint8_t> m = Message(390, 28);
  PutLe32(m.data() + 12, 40);
  PutF32(m, 16, 300.0f);
  PutF32(m, 20, 250.0f);
  Relay(m);
  EXPECT_DOUBLE_EQ(s.GetX(), 300.0);
  EXPECT_EQ(s.nWarpCountdown, 0);
  EXPECT_FLOAT_EQ(s.moveSpeed, 6.0f);
  EXPECT_TRUE(SparksOfKind(2212).empty());
  // Byte 24 is the warp mode. Mode 2 starts a countdown of 5, stops the shadow and puts a spark 15
  // below the sent y, at 250 + 15 = 265.
  m[24] = 2;
  Relay(m);
  EXPECT_EQ(s.nWarpCountdown, 5);
  EXPECT_EQ(s.byWarpState, 2);
  EXPECT_FLOAT_EQ(s.moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(s.fStopX, -1.0f);
  ASSERT_EQ(SparksOfKind(2212).size(), 1u);
  EXPECT_EQ(SparksOfKind(2212)[0].y, 265);
}

TEST_F(PlayerMovementTest, PlaceAppliesItsMotionWithoutGates) {
  // A dead character keeps its motion when a move (39) arrives. Setting the flag here shows that a
  // place message applies motion 12 regardless.
  own_->m_dead = 1;
  std::vector<uint8_t> m = Message(744, 36);
  PutLe32(m.data() + 12, kOwnId);
  PutF32(m, 16, 320.0f);
  PutF32(m, 20, 200.0f);
  m[24] = 255;
  PutF32(m, 28, 2.5f);
  m[32] = 12;
  Relay(m);
  EXPECT_DOUBLE_EQ(own_->GetX(), 320.0);
  EXPECT_FLOAT_EQ(own_->moveSpeed, 2.5f);
  EXPECT_EQ(own_->GetMotion(), 12);
  EXPECT_EQ(own_->GetDirection(), -1);
}

}  // namespace
}  // namespace vaelmoor::test
