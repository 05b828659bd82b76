/*
 * Drives Process, the per-frame step of jObject_Monster, and checks fades, ailment timers,
 * attached effects, and the damage look and sparks of bosses. Tests prepare a monster with Make,
 * hang effects on it with Attach, then call Process as often as frames should pass and compare the
 * state after exact call counts. The motion sets are shared by the monsters of a test, and the
 * spark timing depends on the global UpdateFrameCounter, which the test advances itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/app_globals.h"
#include "objects/counted_effect.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "support/object_pool_port_fake.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor {
namespace {

using test::CountedEffect;
using test::Frame;
using test::MakeMotionSet;

class MonsterProcessTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetObjectsState();
    UpdateFrameCounter = 0;
  }

  jObject_Monster& Make(int32_t type) {
    monsters_.push_back(std::make_unique<jObject_Monster>());
    jObject_Monster& m = *monsters_.back();
    m.motionSet = set_.get();
    m.typeId = type;
    m.inUse = 1;
    m.active = 1;
    m.SetAction(0);
    return m;
  }
  void Attach(std::unique_ptr<jObject_Effect>& slot, jObject_Effect* effect, int32_t type,
              int32_t motion) {
    // The slot takes ownership of the raw pointer, so callers pass a fresh object and must not
    // delete it. An effect already in the slot is deleted here.
    slot.reset(effect);
    effect->motionSet = effect_set_.get();
    effect->typeId = type;
    effect->inUse = 1;
    effect->SetAction(motion);
  }

  // Motion 0 has four frames, motions 1 to 3 two, motion 4 one.
  std::unique_ptr<jMotionSet> set_ =
      MakeMotionSet({{u"stand", {Frame(2), Frame(2), Frame(2), Frame(2)}},
                     {u"walk", {Frame(2), Frame(2)}},
                     {u"attack", {Frame(2), Frame(2)}},
                     {u"hit", {Frame(2), Frame(2)}},
                     {u"short", {Frame(2)}}});
  std::unique_ptr<jMotionSet> effect_set_ = MakeMotionSet(
      {{u"a", {Frame(1), Frame(1)}}, {u"b", {Frame(1), Frame(1)}}, {u"c", {Frame(1)}}});
  int deletions_ = 0;  // outlives the monsters and their effects
  std::vector<std::unique_ptr<jObject_Monster>> monsters_;
  // No scene: the update stops at once, so these tests see the frame step alone.
  test::ObjectPoolPortFake pools_;

  void SetUp() override { pools_.scene = false; }
};

TEST_F(MonsterProcessTest, FadeOutReleasesOnThe51stCall) {
  jObject_Monster& m = Make(1000100);
  m.fading = 1;
  m.fadeStep = -5.0f;
  // From 255 in steps of 5, call 50 leaves an alpha of 5 and call 51 reaches 0. That call releases
  // the monster yet still returns true.
  for (int call = 1; call <= 50; ++call) {
    ASSERT_TRUE(m.Process());
    ASSERT_EQ(m.inUse, 1) << call;
  }
  EXPECT_TRUE(m.Process());
  EXPECT_EQ(m.inUse, 0);
  EXPECT_EQ(m.active, 0);
  EXPECT_EQ(m.fading, 0);
  EXPECT_FLOAT_EQ(m.alpha, 0.0f);
}

TEST_F(MonsterProcessTest, FadeInStopsAtExactlyFullOnThe26thCall) {
  jObject_Monster& m = Make(1000100);
  m.alpha = 0.0f;
  m.fading = 1;
  m.fadeStep = 10.0f;
  for (int call = 1; call <= 25; ++call) m.Process();
  EXPECT_FLOAT_EQ(m.alpha, 250.0f);
  EXPECT_EQ(m.fading, 1);
  m.Process();
  // The 26th step would give 260, so alpha is cut to 255 and the fade ends. A positive fadeStep
  // fades in and does not release the monster.
  EXPECT_EQ(m.alpha, 255.0f);
  EXPECT_EQ(m.fading, 0);
}

TEST_F(MonsterProcessTest, FreezeAilmentHoldsFrameTwoUntilItEnds) {
  jObject_Monster& m = Make(1000100);
  m.ailment = 5;
  // Six ticks mean five calls under the ailment; the sixth brings the count to 0 and clears it.
  // Frame 2 is shown from the first call on, without playing up to it.
  m.ailmentTicks = 6;
  Attach(m.effectA, new CountedEffect(&deletions_), 2000, 0);
  for (int call = 0; call < 5; ++call) {
    m.Process();
    EXPECT_EQ(m.GetFrame(), 2) << call;
  }
  EXPECT_EQ(m.ailment, 5);
  m.Process();
  EXPECT_EQ(m.ailment, 0);
  EXPECT_EQ(m.ailmentTicks, 0);
  ASSERT_NE(m.effectA, nullptr);
  EXPECT_EQ(m.effectA->GetMotion(), 1);  // the ailment's look ends

  // A motion with fewer than three frames stays on the frame it shows.
  jObject_Monster& small = Make(1000100);
  // Motion 1 has frames 0 and 1 only, so holding frame 2 would point past its end.
  small.SetAction(1);
  small.SetFrame(1);
  small.ailment = 5;
  small.ailmentTicks = 100;
  for (int call = 0; call < 4; ++call) small.Process();
  EXPECT_EQ(small.GetFrame(), 1);
}

TEST_F(MonsterProcessTest, MissingFrameRecordResetsTheActionAndSkipsTheRest) {
  jObject_Monster& m = Make(1000100);
  m.motion = 9;  // beyond the motion set
  m.fading = 1;
  m.fadeStep = -5.0f;
  EXPECT_FALSE(m.Process());
  EXPECT_EQ(m.GetMotion(), 0);
  // The pending fade would have lowered alpha to 250. It is still 255 because Process returns
  // before the fade step when the frame record is missing.
  EXPECT_FLOAT_EQ(m.alpha, 255.0f);

  jObject_Monster& rest = Make(1000037);
  // This type goes back to its restAction, where the ordinary monster goes back to motion 0.
  rest.restAction = 3;
  rest.motion = 9;
  EXPECT_FALSE(rest.Process());
  EXPECT_EQ(rest.GetMotion(), 3);
}

TEST_F(MonsterProcessTest, EndedAttachedEffectsAreDeletedInTheSameFrame) {
  jObject_Monster& m = Make(1000100);
  // A two-phase effect in its ending motion, on its last frame.
  Attach(m.effectA, new CountedEffect(&deletions_), 2106, 1);
  m.effectA->GoToLastFrame();
  // One tick of delay is left: the first call uses it up, the second ends the effect and deletes
  // it in that same call.
  m.effectA->delay = 1;
  m.Process();
  EXPECT_EQ(deletions_, 0);
  m.Process();
  EXPECT_EQ(deletions_, 1);
  EXPECT_EQ(m.effectA, nullptr);

  // Effect B of type 2552 lives while its ticks are at least 1.
  Attach(m.effectB, new CountedEffect(&deletions_), 2552, 0);
  m.effectBMark = 3;
  // Two calls leave 1 and the effect lives on. The third brings the ticks to 0 and the mark to
  // 255, and after the fourth the effect is gone.
  m.effectBTicks = 3;
  m.Process();
  m.Process();
  EXPECT_EQ(m.effectBTicks, 1);
  EXPECT_NE(m.effectB, nullptr);
  m.Process();
  EXPECT_EQ(m.effectBMark, 255);
  EXPECT_EQ(m.effectBTicks, 0);
  m.Process();
  EXPECT_EQ(m.effectB, nullptr);
  EXPECT_EQ(deletions_, 2);
}

TEST_F(MonsterProcessTest, FlyingMonsterCountsItsSlowingAilmentTwiceAndGetsItsSpeedBack) {
  // Odd and even counts: the first of the two tests reaches 0 only for the odd one.
  for (const int32_t ticks : {3, 4}) {
    jObject_Monster& m = Make(1000100);
    m.moveKind = 3;
    m.ailment = 12;
    m.ailmentTicks = ticks;
    m.springDivisor = 200;
    m.Process();
    // Each call counts twice. 3 goes to 1 and reaches 0 at the first count of the second call; 4
    // goes to 2 and reaches 0 at the second count. Both ways have to restore the divisor to 100.
    EXPECT_EQ(m.ailmentTicks, ticks - 2);
    EXPECT_EQ(m.springDivisor, 200);
    m.Process();
    EXPECT_EQ(m.ailment, 0) << ticks;
    EXPECT_EQ(m.springDivisor, 100) << ticks;
  }
  // A walking monster's divisor is not the ailment's to restore.
  jObject_Monster& walker = Make(1000100);
  walker.ailment = 12;
  walker.ailmentTicks = 1;
  walker.springDivisor = 200;
  walker.Process();
  EXPECT_EQ(walker.ailment, 0);
  EXPECT_EQ(walker.springDivisor, 200);
}

TEST_F(MonsterProcessTest, BossDamageLookByHitPoints) {
  struct Case {
    int32_t type, maxHp, hp;
    int16_t stage, y;
  };
  // For type 1000034 the limits belong to the worse look: 600 of 1000 is already stage 1, 601 is
  // not. With a maximum of 0 the results are those of a floating-point ratio: 0/0 is NaN and fails
  // every comparison, 5/0 is positive infinity, and -1/0 is negative infinity and gives stage 2.
  const Case cases[] = {
      {1000033, 1000, 1000, 0, -255}, {1000033, 1000, 500, 1, -228}, {1000033, 1000, 250, 2, -201},
      {1000034, 1000, 300, 2, 0},     {1000034, 1000, 600, 1, 0},    {1000034, 1000, 601, 0, 0},
      {1000034, 0, 0, 0, 0},          {1000034, 0, 5, 0, 0},         {1000034, 0, -1, 2, 0},
  };
  for (const Case& c : cases) {
    // Process writes the look into the frame records of the shared motion set, not into the
    // monster. Without fresh records a case could pass on what the previous one left, and monsters
    // with the same set share the look.
    set_->motions[0].frames[0] = Frame(2);
    set_->motions[3].frames[0] = Frame(2);
    jObject_Monster& m = Make(c.type);
    m.maxHp = c.maxHp;
    m.hp = c.hp;
    m.Process();
    // Both motions are rewritten although the monster stands in motion 0, so the look is already
    // right when it changes to motion 3.
    for (int motion : {0, 3}) {
      EXPECT_EQ(set_->motions[motion].frames[0].frame0, c.stage) << c.type << " " << c.hp;
      EXPECT_EQ(set_->motions[motion].frames[0].y0, c.y) << c.type << " " << c.hp;
    }
  }
}

TEST_F(MonsterProcessTest, DamageSparksShowMorePointsTheMoreHitPointsAreLost) {
  test::ParticleEmitPortFake particles;
  struct Case {
    int32_t type, maxHp, hp;
    size_t points;
  };
  // Over 40 frames each point flashes once; hp 1 shows all seven whatever the maximum.
  const Case cases[] = {{1000032, 3, 1, 7},
                        {1000035, 7000, 1, 7},
                        {1000032, 7000, 5000, 2},
                        {1000032, 7000, 7000, 0},
                        {1000032, 0, -5, 0}};
  for (const Case& c : cases) {
    // The fake collects emissions until it is cleared, and the counts are per case.
    particles.emissions.clear();
    jObject_Monster& m = Make(c.type);
    m.maxHp = c.maxHp;
    m.hp = c.hp;
    m.SetPos(500.0, 400.0);
    for (int32_t frame = 0; frame < 40; ++frame) {
      UpdateFrameCounter = frame;
      m.Process();
    }
    // Must stop the test on a wrong count, because emission 6 is read below.
    ASSERT_EQ(particles.emissions.size(), c.points) << c.type << " " << c.maxHp << " " << c.hp;
    if (c.points == 7) {
      const float dx = c.type == 1000032 ? 85.0f : 97.0f;
      const float dy = c.type == 1000032 ? -186.0f : -235.0f;
      EXPECT_EQ(particles.emissions[6].kind, 1051);
      EXPECT_FLOAT_EQ(particles.emissions[6].x, 500.0f + dx);
      EXPECT_FLOAT_EQ(particles.emissions[6].y, 400.0f + dy);
      EXPECT_EQ(particles.emissions[6].noCull, 1);
    }
  }
}

}  // namespace
}  // namespace vaelmoor
