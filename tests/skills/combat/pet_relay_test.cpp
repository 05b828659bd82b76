/*
 * Builds raw pet messages by hand, relays them to the stage and checks what they leave on the pet,
 * its owner and the recorded sparks, numbers and dust. A message names its pet through the owner's
 * id, and its type byte picks the pool, so a test first puts a pet of the shared owner in a slot
 * and then relays. Ids, sizes and positions are chosen so that a message that was ignored shows up
 * as an unchanged value. State set by one relay stays for the next in the same test, and several
 * checks depend on that order.
 */
#include "skills/combat/pet_relay.h"

#include <gtest/gtest.h>

#include <limits>

#include "objects/pet_object.h"
#include "skills/combat/player_combat_fixture.h"
#include "support/monitor_log_recorder.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

// Server id of the player who owns the pets here. It is not the local player, so the messages
// arrive as another player's.
constexpr int32_t kOwner = 23;

class PetRelayTest : public PlayerCombatTest {
 protected:
  void SetUp() override {
    PlayerCombatTest::SetUp();
    // Twelve equal motions cover the numbers the pet is put into here (0, 5, 8 and 9). The frame's
    // -5 enters the saddle height.
    pet_motions_ = MakeMotionSet(std::vector<MotionSpec>(12, {u"m", {Frame(2, 0, 0, -5)}}));
    // The image height of 40 is the other part of the saddle height.
    pet_sprite_ = MakeSprite({{30, 40}}, nullptr);
    owner_ = &Character(3, kOwner, 100.0, 100.0);
  }
  void TearDown() override {
    // The warp test sets this global; without the reset the special mode would carry over into
    // later tests.
    SpecialModeByte = 0;
    PlayerCombatTest::TearDown();
  }

  // A walking pet of `owner` in slot `slot` of pool A (or B) at (600, 300), facing right.
  jObject_PET& Pet(int32_t slot, jObject& owner, bool pool_b = false) {
    // petClass matches the type byte of the messages: 1 for a pet in pool A, 3 for one in pool B.
    jObject_PET& pet = pool_b ? g_pProject->petsB[slot] : g_pProject->pets[slot];
    pet.inUse = 1;
    pet.owner = &owner;
    pet.moveKind = 1;
    pet.petClass = pool_b ? 3 : 1;
    pet.sprite = pet_sprite_.get();
    pet.motionSet = pet_motions_.get();
    // The dust bursts and a mounted rider are expected to take over this layer.
    pet.layer = 2;
    // No message built here aims at x 600, so a pet still at 600 was not moved.
    pet.SetPos(600.0, 300.0);
    pet.SetAction(0);
    return pet;
  }

  static std::vector<uint8_t> PetMessage(uint16_t type, uint16_t size, int32_t owner) {
    std::vector<uint8_t> m = Message(type, size);
    PutLe32(m.data() + pet_msg_at::kOwner, static_cast<uint32_t>(owner));
    return m;
  }
  static std::vector<uint8_t> Move(int32_t owner, uint8_t type, float x) {
    std::vector<uint8_t> m = PetMessage(267, 36, owner);
    PutF32(m, pet_msg_at::kMoveX, x);
    PutF32(m, pet_msg_at::kMoveY, 250.0f);
    PutF32(m, pet_msg_at::kMoveSpeed, 3.0f);
    m[pet_msg_at::kMoveMode] = 1;
    // Read back as a signed byte: 0xFF is direction -1.
    m[pet_msg_at::kMoveDirection] = 0xFF;
    m[pet_msg_at::kMoveType] = type;
    return m;
  }
  static std::vector<uint8_t> Jump(int32_t owner, float vertical) {
    std::vector<uint8_t> m = PetMessage(272, 44, owner);
    // Also signed: 0xFE arrives in jumpKind as -2.
    m[pet_msg_at::kJumpValue] = 0xFE;
    m[pet_msg_at::kJumpDirection] = 1;
    PutF32(m, pet_msg_at::kJumpX, 640.0f);
    PutF32(m, pet_msg_at::kJumpY, 280.0f);
    PutF32(m, pet_msg_at::kJumpHorizontal, 2.5f);
    PutF32(m, pet_msg_at::kJumpVertical, vertical);
    PutF32(m, pet_msg_at::kJumpFloat, 700.0f);
    m[pet_msg_at::kJumpType] = 1;
    return m;
  }
  // A `word` other than 0 is a hit, whose shown value still comes from the pet; a `word` of 0 is
  // the mode notice, and `flag` then picks the mode.
  static std::vector<uint8_t> Damage(int32_t owner, uint32_t word, uint8_t flag) {
    std::vector<uint8_t> m = PetMessage(275, 24, owner);
    PutLe32(m.data() + pet_msg_at::kDamageWord, word);
    m[pet_msg_at::kDamageState] = flag;
    return m;
  }
  static std::vector<uint8_t> Warp(int32_t owner, uint8_t mode) {
    std::vector<uint8_t> m = PetMessage(279, 28, owner);
    PutF32(m, pet_msg_at::kWarpX, 120.0f);
    PutF32(m, pet_msg_at::kWarpY, 200.0f);
    m[pet_msg_at::kWarpMode] = mode;
    m[pet_msg_at::kWarpType] = 1;
    return m;
  }

  // The spark kinds in the order they were requested, which the damage test compares by index.
  std::vector<int32_t> HitKinds() const {
    std::vector<int32_t> kinds;
    for (const auto& r : Sparks()) kinds.push_back(r.kind);
    return kinds;
  }

  // Pets get raw pointers to these two, so they have to live as long as a test relays messages.
  std::unique_ptr<jMotionSet> pet_motions_;
  std::unique_ptr<jSprite> pet_sprite_;
  jObject_Player* owner_ = nullptr;
  ParticleEmitPortFake particles_;
};

// Pet type 3 moves the owner's pool-B pet; an attack looks in pool A only.
TEST_F(PetRelayTest, PetTypeThreeUsesPoolB) {
  jObject_PET& b = Pet(1, *owner_, true);
  Relay(Move(kOwner, 3, 480.0f));
  EXPECT_DOUBLE_EQ(b.GetX(), 480.0);
  EXPECT_DOUBLE_EQ(b.GetY(), 250.0);
  EXPECT_EQ(b.GetDirection(), -1);
  EXPECT_EQ(b.moveMode, 1);
  // For a pet without a rider the message's speed becomes the target speed, and moveSpeed stays at
  // 0. With a rider it goes straight into moveSpeed.
  EXPECT_FLOAT_EQ(b.targetSpeed, 3.0f);
  EXPECT_FLOAT_EQ(b.moveSpeed, 0.0f);
  std::vector<uint8_t> attack = PetMessage(273, 44, kOwner);
  // A usable target, so an untouched pet means that the pool B pet was not looked up, not that the
  // attack had nobody to hit.
  PutLe16(attack.data() + pet_msg_at::kAttackPlayer, 4);
  Relay(attack);
  EXPECT_EQ(b.GetMotion(), 0);
  EXPECT_EQ(b.targetKind, 0);
}

// On theme 102 stages 1 to 32 a third player's pet stays; the opponent's moves; attacks always.
TEST_F(PetRelayTest, TheBattleMatchMapsMoveOnlyTheOpponentsPet) {
  jObject_PET& pet = Pet(1, *owner_);
  struct Case {
    int32_t stage;
    int32_t opponent;
    double x;
  };
  // Both ends of the stage range are tried: 1 and 32 hold the pet at 600, 33 lets it go to 480.
  // Stage 32 with the owner as opponent lets it move as well.
  for (const Case& c :
       {Case{32, -1, 600.0}, Case{33, -1, 480.0}, Case{32, kOwner, 480.0}, Case{1, -1, 600.0}}) {
    SCOPED_TRACE(c.stage);
    SetMap(102, c.stage);
    games_.opponent = c.opponent;
    // Case two leaves the pet at 480, which would make case three pass without any move.
    pet.SetPos(600.0, 300.0);
    Relay(Move(kOwner, 1, 480.0f));
    EXPECT_DOUBLE_EQ(pet.GetX(), c.x);
  }
  // Inside the stage range and without an opponent, where a move is ignored, the attack below must
  // still work.
  SetMap(102, 5);
  games_.opponent = -1;
  std::vector<uint8_t> attack = PetMessage(273, 44, kOwner);
  attack[pet_msg_at::kAttackKind] = 6;
  // 0xFFFF is -1 as a signed word, meaning no player, so the monster id 9 becomes the target with
  // kind 2.
  PutLe16(attack.data() + pet_msg_at::kAttackPlayer, 0xFFFF);
  PutLe16(attack.data() + pet_msg_at::kAttackMonster, 9);
  // 0xFFF6 is 65526; taken as a signed 16-bit value it is 65526 - 65536 = -10, the damage expected
  // below.
  PutLe32(attack.data() + pet_msg_at::kAttackValue, 0xFFF6);
  // Leftovers from before: the attack has to clear the pending damage and overwrite the unused
  // target slots with -1.
  pet.damageTaken = 12;
  pet.targetIds[2] = 4;
  Relay(attack);
  EXPECT_EQ(pet.targetKind, 2);
  EXPECT_EQ(pet.targetIds[0], 9);
  EXPECT_EQ(pet.targetIds[2], -1);
  EXPECT_EQ(pet.skillId, 6);
  EXPECT_EQ(pet.attackDamage, -10);
  EXPECT_EQ(pet.damageTaken, 0);
  EXPECT_EQ(pet.GetMotion(), 5);
}

// The done-when: a jump at -27.0 raises two dust bursts, -26.9 none.
TEST_F(PetRelayTest, AFastJumpRaisesTwoDustBursts) {
  jObject_PET& pet = Pet(1, *owner_);
  // Just short of the limit: the jump itself is carried out in full, only the dust is missing.
  Relay(Jump(kOwner, -26.9f));
  EXPECT_TRUE(particles_.emissions.empty());
  EXPECT_EQ(pet.GetMotion(), 9);
  EXPECT_EQ(pet.jumpKind, -2);
  EXPECT_EQ(pet.workFlagD, 1);
  EXPECT_FLOAT_EQ(pet.goalX, 700.0f);
  EXPECT_FLOAT_EQ(pet.moveSpeed, 2.5f);
  Relay(Jump(kOwner, -27.0f));
  ASSERT_EQ(particles_.emissions.size(), 2u);
  // The bursts drift apart: the first goes left with facing 1, the second right with facing -1.
  const float vx[] = {-2.0f, 2.0f};
  const int8_t facing[] = {1, -1};
  for (size_t i = 0; i < 2; ++i) {
    const ParticleEmitPortFake::Emission& e = particles_.emissions[i];
    EXPECT_EQ(e.kind, 1009);
    EXPECT_FLOAT_EQ(e.x, 640.0f);
    // 27 below the jump's y of 280.
    EXPECT_FLOAT_EQ(e.y, 307.0f);
    EXPECT_EQ(e.layer, 2u);
    EXPECT_FLOAT_EQ(e.vx, vx[i]);
    EXPECT_FLOAT_EQ(e.scale, 0.6f);
    EXPECT_EQ(e.facing, facing[i]);
  }
}

// The pet's own pending damage picks the hit; the message's damage only tells a mode notice.
TEST_F(PetRelayTest, DamageShowsThePetsPendingDamage) {
  jObject_PET& pet = Pet(1, *owner_);
  struct Case {
    int32_t pending;
    std::vector<int32_t> kinds;
    // Kind of the damage number, or -1 where no number may appear.
    int32_t number_kind;
  };
  // 74 and 75 lie on either side of the step from the small hit to the big one. A negative value
  // gives one spark and a number of another kind, and 0 shows nothing. The 0 in the first list
  // only holds the place of the randomly drawn effect.
  const std::vector<Case> cases = {
      {74, {0, 2102}, 1}, {75, {2003, 2013, 2102}, 1}, {-1, {2102}, 3}, {0, {}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    sparks_.requests.clear();
    numbers_.numbers.clear();
    pet.damageTaken = c.pending;
    // Put back to 0 so that the 30 below is proved anew in each round, also in the one with no
    // pending damage.
    pet.delayCounter = 0;
    // The message says 5 every time, yet the number shown is the pending value.
    Relay(Damage(kOwner, 5, 1));
    std::vector<int32_t> kinds = HitKinds();
    // Stops the test on a size mismatch, since the lines below index both lists.
    ASSERT_EQ(kinds.size(), c.kinds.size());
    // The small hit's first effect is 2001 or 2002 by the draw.
    if (c.pending == 74) {
      EXPECT_TRUE(kinds[0] == 2001 || kinds[0] == 2002);
    }
    for (size_t i = c.pending == 74 ? 1 : 0; i < kinds.size(); ++i) EXPECT_EQ(kinds[i], c.kinds[i]);
    if (c.number_kind < 0) {
      EXPECT_TRUE(numbers_.numbers.empty());
    } else {
      ASSERT_EQ(numbers_.numbers.size(), 1u);
      EXPECT_EQ(numbers_.numbers[0].kind, c.number_kind);
      EXPECT_EQ(numbers_.numbers[0].value, c.pending);
      EXPECT_EQ(numbers_.numbers[0].y, 210);
    }
    EXPECT_EQ(pet.damageTaken, 0);
    EXPECT_EQ(pet.GetTimer(), 40);
    EXPECT_EQ(pet.delayCounter, 30);
  }
  // A mode notice sets another player's pet state and the stage's remembered one.
  Relay(Damage(kOwner, 0, 1));
  EXPECT_EQ(pet.mode, 2);
  EXPECT_EQ(GetStageState().RememberedPetState, 2);
  Relay(Damage(kOwner, 0, 0));
  EXPECT_EQ(pet.mode, 1);
}

TEST_F(PetRelayTest, DeathFadesThePetOut) {
  jObject_PET& pet = Pet(1, *owner_);
  pet.bodyHidden = 1;
  std::vector<uint8_t> dead = PetMessage(277, 20, kOwner);
  // With the value byte at 0 the death message changes nothing; the same bytes with 1 start the
  // death.
  Relay(dead);
  EXPECT_EQ(pet.dead, 0);
  EXPECT_EQ(pet.fadeState, 0);
  EXPECT_EQ(pet.GetMotion(), 0);
  dead[pet_msg_at::kDeadValue] = 1;
  Relay(dead);
  EXPECT_EQ(pet.dead, 1);
  EXPECT_FLOAT_EQ(pet.accel, 8.0f);
  EXPECT_EQ(pet.workFlagE, 1);
  EXPECT_EQ(pet.GetMotion(), 8);
  // The message only starts the fade: alpha is still full when fadeState is 2.
  EXPECT_FLOAT_EQ(pet.alpha, 255.0f);
  EXPECT_EQ(pet.fadeState, 2);
}

// A rider is put on its walking pet's saddle; ride byte 0 with a rider on foot changes nothing.
TEST_F(PetRelayTest, TheRiderSitsOnItsPet) {
  jObject_PET& pet = Pet(1, *owner_);
  SyncPetRider(*stage_, pet, 0);
  EXPECT_DOUBLE_EQ(owner_->GetX(), 100.0);
  EXPECT_EQ(owner_->m_riding, 0);
  std::vector<uint8_t> ride = Move(kOwner, 1, 480.0f);
  ride[pet_msg_at::kMoveRide] = 1;
  ride[pet_msg_at::kMoveAirborne] = 1;
  Relay(ride);
  EXPECT_FLOAT_EQ(pet.moveSpeed, 3.0f);
  EXPECT_EQ(pet.workFlagD, 1);
  // Saddle: pet y less the frame's offset (-5), the image height (40) and 7.
  EXPECT_DOUBLE_EQ(owner_->GetX(), 480.0);
  // 250 - (-5) - 40 - 7 = 208, with 250 being the y from the move message.
  EXPECT_DOUBLE_EQ(owner_->GetY(), 208.0);
  EXPECT_EQ(owner_->GetMotion(), 8);
  EXPECT_EQ(owner_->GetDirection(), -1);
  EXPECT_EQ(owner_->m_lastDirection, 0xFF) << "the facing byte takes the pet's direction too";
  EXPECT_EQ(owner_->layer, 2);
  EXPECT_EQ(owner_->m_airState, 4);
  EXPECT_EQ(owner_->m_riding, 1);
  EXPECT_FLOAT_EQ(owner_->speed, 30.0f);
  // Riding already: the pet's ride flag follows.
  Relay(ride);
  EXPECT_EQ(pet.ridden, 1);
  // Ride byte 0 lets the rider off.
  Relay(Move(kOwner, 1, 480.0f));
  EXPECT_EQ(pet.ridden, 0);
  EXPECT_EQ(owner_->m_riding, 0);
  // Move() leaves the airborne byte at 0, so this message also clears the flag that the ride
  // messages had set.
  EXPECT_EQ(pet.workFlagD, 0);
}

TEST_F(PetRelayTest, AFlyingPetTakesItsTarget) {
  jObject_PET& pet = Pet(1, *owner_);
  pet.moveKind = 2;
  jObject_Monster& monster = Monster(0, 11, 1001001);
  std::vector<uint8_t> m = PetMessage(269, 52, kOwner);
  PutF32(m, pet_msg_at::kBirdX, 300.0f);
  // Without a rider the first flight value is the offset to the followed target. In the ridden
  // form below, the same field is the forward speed and the second one the rise speed.
  PutF32(m, pet_msg_at::kBirdFlightA, 4.0f);
  PutF32(m, pet_msg_at::kBirdFlightB, -2.0f);
  m[pet_msg_at::kBirdType] = 1;
  // Kind 2 looks the id up among the monsters, kind 1 among the players, and kind 0 drops the
  // target.
  m[pet_msg_at::kBirdTargetKind] = 2;
  PutLe32(m.data() + pet_msg_at::kBirdTargetId, 11);
  Relay(m);
  EXPECT_EQ(pet.followTarget, &monster);
  EXPECT_FLOAT_EQ(pet.attachOffsetX, 4.0f);
  m[pet_msg_at::kBirdTargetKind] = 1;
  PutLe32(m.data() + pet_msg_at::kBirdTargetId, static_cast<uint32_t>(kOwnId));
  Relay(m);
  EXPECT_EQ(pet.followTarget, own_);
  // The target id still names the local player, so the kind alone has to clear the target.
  m[pet_msg_at::kBirdTargetKind] = 0;
  Relay(m);
  EXPECT_EQ(pet.followTarget, nullptr);
  // The ridden form flies by the flight values; PetMoveBirdTo reads its fields 4 bytes later.
  std::vector<uint8_t> to = PetMessage(270, 56, kOwner);
  to[pet_msg_at::kBirdType + 4] = 1;
  to[pet_msg_at::kBirdRide + 4] = 1;
  to[pet_msg_at::kBirdDirection + 4] = 1;
  PutF32(to, pet_msg_at::kBirdX + 4, 350.0f);
  PutF32(to, pet_msg_at::kBirdFlightA + 4, 6.0f);
  PutF32(to, pet_msg_at::kBirdFlightB + 4, -1.5f);
  Relay(to);
  EXPECT_DOUBLE_EQ(pet.GetX(), 350.0);
  EXPECT_FLOAT_EQ(pet.moveSpeed, 6.0f);
  EXPECT_FLOAT_EQ(pet.riseSpeed, -1.5f);
  // A rider on a flying pet plays motion 24, on a walking one motion 8.
  EXPECT_EQ(owner_->GetMotion(), 24);
  EXPECT_DOUBLE_EQ(owner_->GetX(), 350.0);
}

TEST_F(PetRelayTest, AWarpPlacesThePetWithItsEffect) {
  jObject_PET& pet = Pet(1, *owner_);
  // Speed and jump are set beforehand so that the test can see the warp stop both.
  pet.moveSpeed = 5.0f;
  pet.jumpKind = 1;
  Relay(Warp(kOwner, 1));
  // The countdown depends on the mode: 10 for mode 1, 5 for mode 2 and 0 for mode 0.
  EXPECT_EQ(pet.warpCountdown, 10);
  EXPECT_EQ(pet.warpPhase, 1);
  EXPECT_DOUBLE_EQ(pet.GetX(), 120.0);
  EXPECT_FLOAT_EQ(pet.moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(pet.goalX, -1.0f);
  EXPECT_EQ(pet.jumpKind, 0);
  ASSERT_EQ(Sparks().size(), 1u);
  EXPECT_EQ(Sparks()[0].kind, 2212);
  EXPECT_EQ(Sparks()[0].value, kOwner);
  EXPECT_EQ(Sparks()[0].x, 120);
  // The effect sits 15 below the warp's y of 200.
  EXPECT_EQ(Sparks()[0].y, 215);
  Relay(Warp(kOwner, 0));
  EXPECT_EQ(pet.warpCountdown, 0);
  EXPECT_EQ(pet.warpPhase, 0);
  // In the special mode the warp shows no effect.
  SpecialModeByte = 1;
  // The earlier warp's request is still recorded and would hide whether this one adds any.
  sparks_.requests.clear();
  Relay(Warp(kOwner, 2));
  EXPECT_EQ(pet.warpCountdown, 5);
  EXPECT_TRUE(Sparks().empty());
}

// A pet record whose position, speed, jump goal or flight offset is not finite or leaves the map
// is dropped with one log line; the pet stays where it was.
TEST_F(PetRelayTest, PetRecordsWithUnusableNumbersAreDropped) {
  jObject_PET& pet = Pet(1, *owner_);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::vector<uint8_t> m;
    size_t at;
    float value;
  };
  // A usable record to start from, so that the one number a case overwrites is the only reason for
  // the drop.
  std::vector<uint8_t> bird = PetMessage(269, 52, kOwner);
  PutF32(bird, pet_msg_at::kBirdX, 300.0f);
  PutF32(bird, pet_msg_at::kBirdY, 200.0f);
  bird[pet_msg_at::kBirdType] = 1;
  std::vector<uint8_t> bird_to = PetMessage(270, 56, kOwner);
  PutF32(bird_to, pet_msg_at::kBirdX + pet_msg_at::kBirdToShift, 300.0f);
  PutF32(bird_to, pet_msg_at::kBirdY + pet_msg_at::kBirdToShift, 200.0f);
  bird_to[pet_msg_at::kBirdType + pet_msg_at::kBirdToShift] = 1;
  // Each case names one float and its bad value. Besides nan and the infinities there are finite
  // numbers such as 1e30, which a check for finiteness alone would let through.
  const Case cases[] = {
      {Move(kOwner, 1, 480.0f), pet_msg_at::kMoveX, nan},
      {Move(kOwner, 1, 480.0f), pet_msg_at::kMoveY, 1e30f},
      {Move(kOwner, 1, 480.0f), pet_msg_at::kMoveSpeed, inf},
      {Jump(kOwner, -5.0f), pet_msg_at::kJumpX, -inf},
      {Jump(kOwner, -5.0f), pet_msg_at::kJumpVertical, nan},
      {Jump(kOwner, -5.0f), pet_msg_at::kJumpFloat, 3.4e10f},
      {Warp(kOwner, 0), pet_msg_at::kWarpY, nan},
      {bird, pet_msg_at::kBirdX, inf},
      {bird, pet_msg_at::kBirdFlightA, nan},
      {bird_to, pet_msg_at::kBirdY + pet_msg_at::kBirdToShift, -9.2e18f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << GetLe16(c.m.data() + 2) << " at " << c.at);
    std::vector<uint8_t> m = c.m;
    PutF32(m, c.at, c.value);
    pet.SetPos(600.0, 300.0);
    // A new recorder for each case, so the count of one line belongs to this record only.
    MonitorLogRecorder log;
    Relay(m);
    EXPECT_DOUBLE_EQ(pet.GetX(), 600.0);
    EXPECT_DOUBLE_EQ(pet.GetY(), 300.0);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  // The same records with their own numbers move the pet.
  Relay(bird);
  // Shows that the drops above came from the overwritten numbers: the untouched record passes and
  // takes the pet from 600 to 300.
  EXPECT_DOUBLE_EQ(pet.GetX(), 300.0);
}

}  // namespace
}  // namespace vaelmoor::test
