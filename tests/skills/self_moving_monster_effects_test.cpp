/*
 * Checks monster effects that move by themselves: delayed movers, sliders, rollers, droppers,
 * thrown objects, runners and sparks. Mob creates one that belongs to monster 12, and the tests
 * set its counter, variant or speed before running Update. Kinds that react to the ground need
 * MakeGrid first and then floor rows or wall cells; the others run without a map. Fakes record the
 * sounds and particles, while effects that replace others are looked up with Made.
 */
#include "skills/self_moving_monster_effects.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "support/particle_emit_port_fake.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class SelfMovingMonsterEffectsTest : public EffectKindTest {
 protected:
  // A monster effect of monster 12 at (x, y).
  jObject_Effect& Mob(int32_t kind, double x = 500.0, double y = 300.0) {
    jObject_Effect& e = Parent(kind, x, y);
    e.serverId = 12;
    e.fromMonster = 1;
    return e;
  }
};

TEST_F(SelfMovingMonsterEffectsTest, DelayedMoverStandsThenMovesAndFadesAtZero) {
  jObject_Effect& e = Mob(3460);
  F::Counter(e) = 100;
  e.pairIndex = 1;
  // The effect stands for 39 updates and takes its first step of 18 in the 40th.
  for (int32_t i = 0; i < 39; ++i) Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 518.0);
  // These 59 updates bring the total to 99, one short of using up the counter of 100.
  for (int32_t i = 40; i < 99; ++i) Update(e);
  EXPECT_EQ(e.fading, 0);
  Update(e);  // the 100th
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -20.0f);
  EXPECT_EQ(e.GetMotion(), 1);
  Update(e);
  // Updates 40 to 101 make 62 steps, so the effect keeps moving after its fade has begun.
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0 + 62 * 18.0);

  // This kind has no wait: its first update moves it 15 left and 15 up.
  jObject_Effect& up = Mob(3452);
  F::Counter(up) = 10;
  up.pairIndex = 0;
  Update(up);
  EXPECT_DOUBLE_EQ(up.GetX(), 485.0);
  EXPECT_DOUBLE_EQ(up.GetY(), 285.0);

  jObject_Effect& stuck = Mob(3460);
  F::Counter(stuck) = 10;  // variant 255: neither way
  Update(stuck);
  EXPECT_EQ(F::Counter(stuck), 10);
  EXPECT_DOUBLE_EQ(stuck.GetX(), 500.0);
}

TEST_F(SelfMovingMonsterEffectsTest, SliderMovesEveryFrameAndEndsWhenFadedOut) {
  jObject_Effect& e = Mob(3505);
  // A counter of 2 lasts two updates, and the second starts the fade. Alpha is then set to 0 by
  // hand to skip the frames in between.
  F::Counter(e) = 2;
  e.pairIndex = 0;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 485.0);
  Update(e);
  EXPECT_EQ(e.fading, 1);
  e.alpha = 0.0f;
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(SelfMovingMonsterEffectsTest, RollerTurnsPastTheRightEdgeAndRunsBackAlongItsLine) {
  const double w = 4000.0;  // the fixture's world
  // 380 past the right edge is where the roller turns: x stays, the direction flips and y jumps
  // from 300 to 551, the line on which it runs back.
  jObject_Effect& e = Mob(3493, w + 380.0, 300.0);
  Update(e);
  EXPECT_EQ(e.GetDirection(), -1);
  EXPECT_DOUBLE_EQ(e.GetX(), w + 380.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 551.0);

  jObject_Effect& spin = Mob(3498, -380.0, 551.0);
  spin.SetDirection(-1);
  Show(spin, 0, 1, 1);
  Update(spin);
  EXPECT_DOUBLE_EQ(spin.GetX(), -420.0);
  EXPECT_EQ(spin.GetAngle(), -10.0f);
  EXPECT_EQ(spin.inUse, 1);  // not yet its last frame
  // The roller ends as soon as its last frame is shown, although 3 of the delay is left.
  Show(spin, 0, 2, 3);
  Update(spin);
  EXPECT_EQ(spin.inUse, 0);
}

TEST_F(SelfMovingMonsterEffectsTest, DropperFallsUntilAFloorThenEndsWithItsSound) {
  RecordingSoundPlayer sounds({"sound/Cha_Effect/hwanmaattack2.wav"});
  MakeGrid();
  // Grid cells are 32 high, so row 10 begins at y 320.
  FloorRow(1, 10);  // y 320 to 351
  jObject_Effect& e = Mob(6450, 500.0, 300.0);
  // A sideways speed is set to show that the first update clears it; from then on the fall speed
  // grows by 0.5 an update.
  e.moveSpeed = 3.0f;
  Update(e);
  EXPECT_EQ(e.moveSpeed, 0.0f);
  EXPECT_EQ(e.speed, 0.5f);
  EXPECT_DOUBLE_EQ(e.GetY(), 300.5);
  e.SetSpeed(25.0f);
  Update(e);  // 300 + 25.5 lies in the floor row
  EXPECT_EQ(e.GetMotion(), 1);
  Show(e, 1, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].id, 1051);

  // Above y 765 kind 6499 falls through floors.
  jObject_Effect& high = Mob(6499, 500.0, 300.0);
  high.SetSpeed(25.0f);
  Update(high);
  EXPECT_EQ(high.GetMotion(), 0);
  EXPECT_GT(high.GetY(), 320.0);
}

TEST_F(SelfMovingMonsterEffectsTest, ThrownObjectLandsAsARunnerOrFadesAgainstAWall) {
  MakeGrid();
  FloorRow(1, 10, 0);
  Monster(0, 12, 100.0, 100.0);
  // The runner 3258 is created when the thrown object lands, so its kind has to be loaded
  // beforehand.
  LoadEffectPack(43, "data/obj/effect/mattack", {3258});
  // One step of 10 takes it from y 310 to the floor line at 320. The object then ends, and a
  // runner with the same target id and attack power takes its place.
  jObject_Effect& e = Mob(3058, 500.0, 310.0);
  e.active = 1;
  e.attackPower = 33;
  e.targetId = 7;
  e.SetSpeed(10.0f);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  const auto made = Made(3258);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->workA, 100);
  EXPECT_EQ(made[0]->moveSpeed, 2.0f);
  EXPECT_EQ(made[0]->layer, 1);
  EXPECT_EQ(made[0]->targetKind, 1);
  EXPECT_EQ(made[0]->targetId, 7);
  EXPECT_EQ(made[0]->attackPower, 33);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 320.0);  // on the floor line
  // Takes the runner out of use so that it plays no part in the cases below.
  made[0]->inUse = 0;

  SetCell(1, 15, 12, 4);  // a wall under the next position
  // Column 15 and row 12 begin at (480, 384), so a fall of 10 from y 380 ends inside the wall
  // cell.
  jObject_Effect& wall = Mob(3058, 490.0, 380.0);
  wall.active = 1;
  wall.SetSpeed(10.0f);
  Update(wall);
  EXPECT_EQ(wall.inUse, 1);
  EXPECT_EQ(wall.fading, 1);

  // In free air the sideways speed drops by 0.1 before the move, so x goes from 900 to 895.1,
  // while y falls by 0.5.
  jObject_Effect& air = Mob(3058, 900.0, 100.0);
  air.active = 1;
  air.moveSpeed = 5.0f;
  air.SetDirection(-1);
  Update(air);
  EXPECT_FLOAT_EQ(air.moveSpeed, 4.9f);
  EXPECT_DOUBLE_EQ(air.GetX(), 895.1);
  EXPECT_DOUBLE_EQ(air.GetY(), 100.5);

  jObject_Effect& spent = Mob(3058, 900.0, 100.0);
  spent.active = 0;
  Update(spent);
  EXPECT_EQ(spent.inUse, 0);
}

TEST_F(SelfMovingMonsterEffectsTest, RunnerFadesAtOnceWhenTheWayAheadLeavesTheMap) {
  MakeGrid();
  FloorRow(1, 10, 0);
  jObject_Effect& e = Mob(3258, 1270.0, 320.0);  // near the grid's right edge (1280)
  e.active = 1;
  e.layer = 1;
  e.moveSpeed = 8.0f;
  F::Counter(e) = 100;
  Update(e);
  // The whole counter is dropped at once instead of going down by 1 as for the runner below, and
  // the next update begins the fade.
  EXPECT_EQ(F::Counter(e), 0);
  Update(e);
  EXPECT_EQ(e.fading, 1);

  jObject_Effect& run = Mob(3258, 500.0, 320.0);
  run.active = 1;
  run.layer = 1;
  run.moveSpeed = 2.0f;
  F::Counter(run) = 100;
  Update(run);
  EXPECT_EQ(F::Counter(run), 99);
  EXPECT_GT(run.GetX(), 500.0);
}

TEST_F(SelfMovingMonsterEffectsTest, SparksFallAtMostTwentyThenBurstAndFade) {
  ParticleEmitPortFake particles;
  jObject_Effect& e = Mob(3401, 500.0, 300.0);
  e.SetSpeed(19.5f);
  Update(e);  // no map: it stands, so it bursts at once
  EXPECT_LE(e.speed, 20.0f);
  EXPECT_EQ(e.GetMotion(), 1);
  ASSERT_EQ(particles.emissions.size(), 4u);
  // Motion, gravity and speed are checked against ranges, not fixed values. The sideways speed is
  // 6 to 8 in either direction, and a negative vy points up.
  for (const auto& p : particles.emissions) {
    EXPECT_EQ(p.kind, 1044);
    EXPECT_GE(p.motion, 2);
    EXPECT_LE(p.motion, 4);
    EXPECT_GE(p.gravity, 3.0f);
    EXPECT_LE(p.gravity, 8.0f);
    EXPECT_TRUE((p.vx >= 6.0f && p.vx <= 8.0f) || (p.vx <= -6.0f && p.vx >= -8.0f));
    EXPECT_LE(p.vy, -10.0f);
  }
  // Alpha falls by 10 an update: 15 becomes 5 and the effect lives on, then the next step uses up
  // the rest and ends it.
  e.alpha = 15.0f;
  Update(e);
  EXPECT_EQ(e.alpha, 5.0f);
  EXPECT_EQ(e.inUse, 1);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor::test
