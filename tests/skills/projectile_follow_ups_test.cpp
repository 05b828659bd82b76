/*
 * Checks what a projectile leaves behind when its flight ends or while it plays: hit effects with
 * a sound, child projectiles, held fades and particles. Shot builds a projectile with known
 * values, and a test either runs whole updates or calls one ProjectileFollowUps step directly
 * after setting the motion, frame and delay with Show. Made then finds the spawned effects by
 * kind, and their fields are compared with those of the parent. Spawned effects stay in use
 * between steps, so tests that count the same kind again end them by hand first.
 */
#include "skills/projectile_follow_ups.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "support/particle_emit_port_fake.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class ProjectileFollowUpsTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    // The kinds the follow-ups spawn are loaded before any test runs; the hit effects go through a
    // loader of their own.
    LoadSkillEffects(
        {1546, 1547, 1548, 1549, 1550, 1551, 1552, 1553, 1676, 1683, 1777, 1821, 1969, 1970});
    LoadHitEffects({2550, 2551, 2552, 2553, 2554, 2559, 2726});
  }
  // A projectile of the local player's skill 31000 (level 3) at (500, 300) with power 77,
  // flying at 32.
  jObject_Effect& Shot(int32_t kind, int32_t counter = 0) {
    // With the default counter of 0 there is no distance left to fly, so the first Update already
    // goes to the end of the flight.
    jObject_Effect& e = Parent(kind);
    F::Counter(e) = counter;
    e.moveSpeed = 32.0f;
    e.attackPower = 77;
    e.SetLink(31000, 3);
    return e;
  }
};

TEST_F(ProjectileFollowUpsTest, HitEffectEndByElementWithItsSound) {
  RecordingSoundPlayer sounds({"sound/Skill_Effect/skill_d_10_2.wav"});
  struct Case {
    uint8_t element;  // the byte; 255 is -1
    int32_t hitKind;  // 0: none
  };
  // Element 2 gives 2551 and 5 gives 2554, while 0 takes 2559. 255 is read as -1 and, like 6,
  // gives neither an effect nor a sound.
  for (const Case c : {Case{2, 2551}, Case{0, 2559}, Case{5, 2554}, Case{255, 0}, Case{6, 0}}) {
    // The recorder keeps the sounds of earlier rows, so each row compares with the count before
    // it.
    const size_t before = sounds.Started().size();
    jObject_Effect& e = Shot(1470);
    e.fxFlagM = c.element;
    // The fractions show that the position is cut to whole pixels: 500.7 becomes 500, and 300.6
    // becomes 300 and then 340, as the effect stands 40 lower.
    e.SetPos(500.7, 300.6);
    Update(e);
    EXPECT_EQ(e.inUse, 0);
    const auto made = Made(c.hitKind);
    const auto started = sounds.Started();
    if (c.hitKind == 0) {
      EXPECT_EQ(started.size(), before) << static_cast<int>(c.element);
      continue;
    }
    ASSERT_EQ(made.size(), 1u) << c.hitKind;
    EXPECT_DOUBLE_EQ(made[0]->GetX(), 500.0);
    EXPECT_DOUBLE_EQ(made[0]->GetY(), 340.0);
    made[0]->inUse = 0;
    ASSERT_EQ(started.size(), before + 1);
    EXPECT_EQ(started.back().id, 151);
    EXPECT_EQ(started.back().path, "sound/Skill_Effect/skill_d_10_2.wav");
  }
}

TEST_F(ProjectileFollowUpsTest, BurstMakesFourAimedChildrenAtItsFirstImpactFrame) {
  jObject_Effect& e = Shot(1820);
  // Motion 1, frame 1, with two ticks left. The burst waits for the last tick of this frame, so
  // the first call makes nothing.
  Show(e, 1, 1, 2);
  e.targetKind = 0;
  ProjectileFollowUps::Burst(e);
  EXPECT_TRUE(Made(1821).empty());  // not with two ticks left
  e.SetDelay(1);
  ProjectileFollowUps::Burst(e);
  const auto made = Made(1821);
  ASSERT_EQ(made.size(), 4u);
  // The corners of a square around the shot at (500, 300), 80 away on each axis. The order is
  // checked as well, as made[i] must match aims[i].
  const float aims[4][2] = {{580, 380}, {580, 220}, {420, 380}, {420, 220}};
  for (size_t i = 0; i < 4; ++i) {
    const jObject_Effect& c = *made[i];
    EXPECT_EQ(c.targetX, aims[i][0]) << i;
    EXPECT_EQ(c.targetY, aims[i][1]) << i;
    EXPECT_EQ(c.targetActive, 1);
    EXPECT_EQ(c.workA, 80);
    EXPECT_EQ(c.moveSpeed, 32.0f);
    EXPECT_EQ(c.fxState, 1);
    EXPECT_EQ(c.attackPower, 77);
    EXPECT_EQ(c.skillId, 31000);
    EXPECT_EQ(c.skillFlag, 3);
    EXPECT_EQ(c.IsLoop(), 0);
    EXPECT_DOUBLE_EQ(c.GetX(), 500.0);
  }

  // This kind splits into four different kinds, one child each. With the parent facing right, 1551
  // and 1553 face left and the other two right.
  jObject_Effect& split = Shot(1667);
  split.SetDirection(1);
  Show(split, 1, 1, 1);
  ProjectileFollowUps::Burst(split);
  for (int32_t kind = 1550; kind <= 1553; ++kind) {
    const auto children = Made(kind);
    ASSERT_EQ(children.size(), 1u) << kind;
    EXPECT_EQ(children[0]->GetDirection(), kind == 1551 || kind == 1553 ? -1 : 1) << kind;
    EXPECT_EQ(children[0]->fxState, 1);
  }
}

TEST_F(ProjectileFollowUpsTest, ReCastTakesTheSkillRowsAndWrapsRowFourAsASignedByte) {
  struct Case {
    float row4;
    int32_t counter;
  };
  // Row 4 is cut to a whole number, kept as a signed byte and multiplied by 50. 6 gives 300; 200
  // wraps to -56 and gives -2800; 256 wraps to 0; -3.9 becomes -3 and gives -150. 3.0e9 does not
  // fit an int32 and ends as 0.
  for (const Case c : {Case{6.0f, 300}, Case{200.0f, -2800}, Case{256.0f, 0}, Case{-3.9f, -150},
                       Case{3.0e9f, 0}}) {
    LoadSkills({{31000, {{4, c.row4}, {5, 14.5f}}}}, 2);
    jObject_Effect& e = Shot(1682);
    e.SetDirection(-1);
    e.fxFloatA = 2.5f;
    Show(e, 0, 0, 3);
    ProjectileFollowUps::ReCast(e);
    const auto made = Made(1683);
    ASSERT_EQ(made.size(), 1u) << c.row4;
    const jObject_Effect& child = *made[0];
    EXPECT_EQ(child.workA, c.counter) << c.row4;
    EXPECT_EQ(child.moveSpeed, 14.5f);
    EXPECT_EQ(child.fxState, 2);
    EXPECT_EQ(child.accel, 1.0f);
    EXPECT_EQ(child.fxFloatA, 2.5f);
    EXPECT_EQ(child.GetDirection(), -1);
    // The shot itself is at (500, 300), so this shows that the child starts from the owner: 50 to
    // the side the shot faces and 30 above.
    EXPECT_DOUBLE_EQ(child.GetX(), 400.0 - 50.0);  // beside the owner at (400, 300)
    EXPECT_DOUBLE_EQ(child.GetY(), 270.0);
    // Each row makes another 1683, and the check for exactly one would fail if this child stayed
    // in use.
    made[0]->inUse = 0;
  }

  // The same motion, frame and delay as above but with 40 still to fly, so nothing is cast yet.
  jObject_Effect& flying = Shot(1682, 40);
  Show(flying, 0, 0, 3);
  ProjectileFollowUps::ReCast(flying);
  EXPECT_TRUE(Made(1683).empty());
}

// No skill rows are loaded for 31000 here. The child is still made, but with no distance and no
// speed.
TEST_F(ProjectileFollowUpsTest, ReCastWithoutARecordFliesNowhere) {
  jObject_Effect& e = Shot(1675);
  Show(e, 0, 0, 3);
  Update(e);
  const auto made = Made(1676);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->workA, 0);
  EXPECT_EQ(made[0]->moveSpeed, 0.0f);
}

TEST_F(ProjectileFollowUpsTest, HeldEndsShareOneHoldTime) {
  // Each update of either effect takes 10 from the one shared timer: 30, 20 after a, 10 after b.
  // With two effects the hold therefore runs out twice as fast.
  GetSkillsState().HeldEffectTimerA = 30;
  jObject_Effect& a = Shot(1725);
  jObject_Effect& b = PooledEffect(398, 1725, 600.0, 300.0);
  b.serverId = kOwnId;
  Update(a);
  Update(b);
  EXPECT_EQ(GetSkillsState().HeldEffectTimerA, 10);
  EXPECT_EQ(a.alpha, 255.0f);
  Update(a);  // 0: the hold is over
  EXPECT_EQ(a.alpha, 245.0f);
  // The fade takes 10 an update, but it does not run down to 0: from 50 the next update ends the
  // effect. Ending it sets both timers back to 600.
  a.alpha = 50.0f;
  Update(a);
  EXPECT_EQ(a.inUse, 0);
  EXPECT_EQ(GetSkillsState().HeldEffectTimerA, 600);
  EXPECT_EQ(GetSkillsState().HeldEffectTimerB, 600);
}

TEST_F(ProjectileFollowUpsTest, HeldEndDropsOnReachingItsMoveTarget) {
  jObject_Effect& e = Shot(1725);
  // The target is the shot's own position, so it counts as reached in the first update. The effect
  // then drops by 50 and the target is switched off.
  e.SetMoveTarget(500.0f, 300.0f);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetY(), 350.0);
  EXPECT_EQ(e.targetActive, 0);
}

TEST_F(ProjectileFollowUpsTest, FollowUpAndChainedHitEffect) {
  jObject_Effect& e = Shot(1776);
  e.targetKind = 0;
  e.SetDirection(-1);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  auto made = Made(1777);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->fxState, 2);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 280.0);
  EXPECT_EQ(made[0]->GetDirection(), -1);

  jObject_Effect& chained = Shot(1101);
  // For this skill the end also makes a hit effect, which takes its target kind from fxFlagC, its
  // target id from fxShortA and its fxIntI from fxIntJ.
  chained.SetLink(13207, 2);
  chained.fxFlagC = 2;
  chained.fxShortA = 55;
  chained.fxIntJ = 9;
  Update(chained);
  made = Made(2726);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->pairIndex, 1);
  EXPECT_EQ(made[0]->targetKind, 2);
  EXPECT_EQ(made[0]->GetTargetId(), 55);
  EXPECT_EQ(made[0]->fxIntI, 9);
  EXPECT_EQ(made[0]->GetDirection(), -1);
  made[0]->inUse = 0;

  jObject_Effect& again = Shot(1101);
  again.SetLink(13207, 2);
  // The spawned effect carries pairIndex 1, and a shot with that mark makes no further one.
  // Without this stop each link of the chain could start the next.
  again.pairIndex = 1;  // already a chained one
  Update(again);
  EXPECT_TRUE(Made(2726).empty());
}

TEST_F(ProjectileFollowUpsTest, FrameEventsSpawnTheNamedKindEveryUpdate) {
  jObject_Effect& e = Shot(1968);
  jMotionSet* set = e.motionSet;
  // The event is written into the motion set itself, on the frame that Show selects next.
  set->motions[1].frames[1].event = 1970;
  Show(e, 1, 1, 2);
  F::HitsLeft(e) = 4;
  Update(e);
  Update(e);
  const auto made = Made(1970);
  // The event fires in each update that shows the frame, not once on entering it, so two updates
  // give two children. Each takes over the hits left.
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->fxState, 4);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 500.0);
}

TEST_F(ProjectileFollowUpsTest, ParticleTrails) {
  ParticleEmitPortFake particles;
  jObject_Effect& trail = Shot(1254, 160);
  trail.SetScale(2.0f);
  Update(trail);
  ASSERT_EQ(particles.emissions.size(), 1u);
  EXPECT_EQ(particles.emissions[0].kind, 1033);
  EXPECT_EQ(particles.emissions[0].count, 2);
  EXPECT_FLOAT_EQ(particles.emissions[0].vy, 40.0f);
  EXPECT_EQ(trail.phase, 1);
  // 160 less one step of 32 leaves 128, which is near enough to the end to start the fade.
  EXPECT_EQ(trail.fading, 1);  // 128 left
  EXPECT_EQ(trail.alphaStep, -20.0f);
  EXPECT_EQ(trail.GetScale(), 1.0f);

  particles.emissions.clear();
  jObject_Effect& sparks = Shot(1276, 500);
  sparks.active = 1;
  Update(sparks);
  ASSERT_EQ(particles.emissions.size(), 1u);
  EXPECT_EQ(particles.emissions[0].kind, 1043);
  EXPECT_EQ(particles.emissions[0].motion, 9);
  // The spark's place varies, so a range is checked. It is measured from 532, after this update's
  // step of 32, and reaches 40 back.
  EXPECT_LE(particles.emissions[0].x, 532.0f);
  EXPECT_GT(particles.emissions[0].x, 532.0f - 40.0f);
}

TEST_F(ProjectileFollowUpsTest, TinyFramesEmitNoSparks) {
  ParticleEmitPortFake particles;
  // One frame has no width and the other is only 2 high; either one alone must stop the sparks.
  for (const ImageSize size : {ImageSize{0, 30}, ImageSize{40, 2}}) {
    std::vector<DrawCall> calls;
    std::unique_ptr<jSprite> tiny = MakeSprite({size}, &calls);
    jObject_Effect& e = Shot(1276, 500);
    e.active = 1;
    e.sprite = tiny.get();
    ProjectileFollowUps::Particles1276(e);
    // The effect lives on in the pool, while the sprite is destroyed at the end of this pass. The
    // pointer has to be cleared before that.
    e.sprite = nullptr;
  }
  EXPECT_TRUE(particles.emissions.empty());
}

TEST_F(ProjectileFollowUpsTest, EndFadeOnTheLastFrame) {
  jObject_Effect& e = Shot(1276);
  Show(e, 1, 1, 1);
  // Low enough that one fade step ends the effect. On frame 1 it stays at 10, which shows that the
  // fade waits for the last frame.
  e.alpha = 10.0f;
  Update(e);
  EXPECT_EQ(e.alpha, 10.0f);
  e.SetFrame(2);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor::test
