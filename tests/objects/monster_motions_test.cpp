/*
 * Calls the motion handlers of jObject_Monster directly and checks the motion and fields they
 * leave behind. Each test puts a bare monster into a motion, sets the fields the handler reads and
 * calls it; no frame step runs in between, so a test that needs a finished animation calls PlayOut
 * first. MonsterSpinStep, MonsterDeathDelay and the random generator are shared by all monsters,
 * so the expected results depend on the order of calls, and TearDown resets the object state and
 * reseeds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor {
namespace {

class MonsterMotionsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetObjectsState();
    CrtSrand(1);
  }

  jObject_Monster& Make(int32_t type, int32_t motion) {
    // Each monster sits behind its own pointer, so the returned reference stays valid when a later
    // Make grows the vector.
    monsters_.push_back(std::make_unique<jObject_Monster>());
    jObject_Monster& m = *monsters_.back();
    m.motionSet = set_.get();
    m.typeId = type;
    m.serverId = 3;
    m.inUse = 1;
    m.SetAction(motion);
    return m;
  }
  static void PlayOut(jObject_Monster& m) {
    m.GoToLastFrame();
    m.delay = 0;
  }

  // Monsters hold a raw pointer into this set. It is declared before them so that it is destroyed
  // after them.
  std::unique_ptr<jMotionSet> set_ = test::MakeUniformMotionSet(19);
  std::vector<std::unique_ptr<jObject_Monster>> monsters_;
};

TEST_F(MonsterMotionsTest, KnockBackFromThreeLastsTenCalls) {
  for (const bool falling : {false, true}) {
    jObject_Monster& m = Make(1000100, 8);
    m.hitDamage = 40;
    m.workFlagE = 1;
    m.accel = 3.0f;
    m.airborne = falling ? 1 : 0;
    m.speed = falling ? 2.0f : 0.0f;
    // Each call takes 0.3 off accel and moves with what is left: 3.0 gives 2.7 on the first call
    // and 0 on the tenth.
    const float expected[] = {2.7f, 2.4f, 2.1f, 1.8f, 1.5f, 1.2f, 0.9f, 0.6f, 0.3f, 0.0f};
    for (int call = 0; call < 10; ++call) {
      ASSERT_EQ(m.GetMotion(), 8) << call;
      m.OnMotion8();
      EXPECT_NEAR(m.moveSpeed, expected[call], 1e-5) << call;
    }
    EXPECT_EQ(m.GetMotion(), falling ? 6 : 0);
    EXPECT_EQ(m.hitDamage, 0);
    EXPECT_EQ(m.workFlagE, 0);
    // A float comparison with 0 leaves practically no tolerance, so a rounding residue from ten
    // subtractions of 0.3 would fail here.
    EXPECT_FLOAT_EQ(m.accel, 0.0f);
  }
}

TEST_F(MonsterMotionsTest, JumpAndFallTestsActInTurnAndTheLastWins) {
  struct Case {
    int32_t motion;
    int32_t techNo;
    float speed;
    int32_t expected;
  };
  // In the first row technique 1 alone would give motion 2, as the third row shows, but the speed
  // of 0 is tested later and gives 6. In motion 6 a speed of 0.0001 still counts as falling.
  const Case cases[] = {
      {5, 1, 0.0f, 6},    {5, 2, -1.0f, 7}, {5, 1, -1.0f, 2}, {5, 0, -1.0f, 5},
      {6, 0, 0.0001f, 6}, {6, 0, 0.0f, 0},  {6, 1, 1.0f, 2},  {6, 2, 0.0f, 0},
  };
  for (const Case& c : cases) {
    jObject_Monster& m = Make(1000100, c.motion);
    m.techNo = c.techNo;
    m.speed = c.speed;
    if (c.motion == 5) {
      m.OnMotion5();
    } else {
      m.OnMotion6();
    }
    EXPECT_EQ(m.GetMotion(), c.expected) << c.motion << " " << c.techNo << " " << c.speed;
  }
  // Type 1010003 leaves both alone.
  jObject_Monster& m = Make(1010003, 6);
  m.OnMotion6();
  EXPECT_EQ(m.GetMotion(), 6);
}

TEST_F(MonsterMotionsTest, AttackEndsAndJumperRollsForAJump) {
  jObject_Monster& plain = Make(1000100, 2);
  plain.techNo = 3;
  plain.attackTargetId = 8;
  plain.updateCounter = 50;
  plain.OnMotion2();
  EXPECT_EQ(plain.GetMotion(), 2);  // not played out yet
  PlayOut(plain);
  plain.OnMotion2();
  EXPECT_EQ(plain.GetMotion(), 0);
  EXPECT_EQ(plain.techNo, 0);
  EXPECT_EQ(plain.attackTargetId, -1);
  EXPECT_EQ(plain.updateCounter, 0);

  int counts[3] = {0, 0, 0};  // motions 0, 5, 6
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    CrtSrand(seed);
    // The test replays the generator to predict the result: a first draw of 1 gives motion 5,
    // otherwise a second draw of 1 gives motion 6. Another draw ahead of these in the handler
    // would break the prediction.
    const int32_t first = CrtRand() % 8;
    const int32_t second = CrtRand() % 8;
    const int32_t expected = first == 1 ? 5 : second == 1 ? 6 : 0;
    CrtSrand(seed);
    jObject_Monster& m = Make(1010003, 2);
    m.attackKind = 1;
    PlayOut(m);
    m.OnMotion2();
    ASSERT_EQ(m.GetMotion(), expected) << seed;
    ++counts[expected == 0 ? 0 : expected == 5 ? 1 : 2];
  }
  // Guards against a loop that passes because no seed ever led to a jump.
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[2], 0);
  // The spinning types never end their attack themselves.
  jObject_Monster& spinner = Make(1012701, 2);
  PlayOut(spinner);
  spinner.OnMotion2();
  EXPECT_EQ(spinner.GetMotion(), 2);
  EXPECT_FLOAT_EQ(spinner.angle, 6.0f);
}

TEST_F(MonsterMotionsTest, StandingClientSideMonsterStartsWalking) {
  jObject_Monster& m = Make(1000100, 0);
  // The negative id makes this a client-side monster, which starts to walk by itself instead of
  // waiting for a server.
  m.serverId = -5;
  m.OnMotion0();
  EXPECT_EQ(m.GetMotion(), 1);
  EXPECT_FLOAT_EQ(m.moveSpeed, 2.0f);
  m.moveSpeed = 0.0f;
  m.OnMotion1();
  EXPECT_EQ(m.GetMotion(), 0);
  // The rest type walks on for ever.
  jObject_Monster& rest = Make(1000037, 1);
  rest.moveSpeed = 0.0f;
  rest.OnMotion1();
  EXPECT_EQ(rest.GetMotion(), 1);
}

TEST_F(MonsterMotionsTest, SpinStepTurnsTheMonsterAndItsSpinEffect) {
  jObject_Monster& m = Make(1013004, 0);
  m.effectB = std::make_unique<jObject_Effect>();
  m.effectB->typeId = 3492;
  MonsterSpinStep = 5;
  m.OnMotion0();
  m.OnMotion0();
  EXPECT_FLOAT_EQ(m.angle, 10.0f);
  EXPECT_FLOAT_EQ(m.effectB->angle, 10.0f);
  // A step of 0 sets both angles back to 0; it does not hold them at 10.
  MonsterSpinStep = 0;
  m.OnMotion0();
  EXPECT_FLOAT_EQ(m.angle, 0.0f);
  EXPECT_FLOAT_EQ(m.effectB->angle, 0.0f);
}

TEST_F(MonsterMotionsTest, TechniqueAttacksEndInWalkOrStandAndResetTheSpin) {
  for (const float walking : {0.0f, 1.5f}) {
    jObject_Monster& m = Make(1000100, 11);
    m.techNo = 4;
    m.moveSpeed = walking;
    // 9 is neither the reset value 2 nor 0, so the test can tell an untouched step from a reset
    // one.
    MonsterSpinStep = 9;
    m.OnMotion11();
    EXPECT_EQ(MonsterSpinStep, 9);  // not played out
    PlayOut(m);
    m.OnMotion11();
    EXPECT_EQ(m.techNo, 0);
    EXPECT_EQ(m.GetMotion(), walking > 0.0f ? 1 : 0);
    EXPECT_EQ(MonsterSpinStep, 2);
  }
}

TEST_F(MonsterMotionsTest, DeathWithoutKnockBackStartsTheFade) {
  jObject_Monster& m = Make(1000100, 4);
  m.dying = 1;
  m.OnMotion4();
  EXPECT_EQ(m.fading, 1);
  EXPECT_FLOAT_EQ(m.fadeStep, -5.0f);
  EXPECT_EQ(m.dying, 0);

  // A thrown monster fades when its throw has run out.
  jObject_Monster& thrown = Make(1060061, 4);
  thrown.dying = 1;
  thrown.workFlagE = 1;
  // 0.6 lasts two calls at 0.3 each: the first only shrinks the monster to 0.95, the second uses
  // up the throw and starts the fade.
  thrown.accel = 0.6f;
  thrown.OnMotion4();
  EXPECT_EQ(thrown.fading, 0);
  EXPECT_FLOAT_EQ(thrown.scale, 0.95f);
  thrown.OnMotion4();
  EXPECT_EQ(thrown.fading, 1);
  EXPECT_EQ(thrown.dying, 0);
}

TEST_F(MonsterMotionsTest, SlowDyingTypesShareOneDeathDelay) {
  // The delay counts calls, not frames of one monster: a and b together take it from 3 to 1 in one
  // round, so several dying monsters shorten the wait for each other. In the second round it stops
  // at 0 and does not go negative.
  MonsterDeathDelay = 3;
  jObject_Monster& a = Make(1007002, 4);
  jObject_Monster& b = Make(1007002, 4);
  a.dying = b.dying = 1;
  a.OnMotion4();
  b.OnMotion4();
  EXPECT_EQ(MonsterDeathDelay, 1);
  EXPECT_EQ(a.fading, 1);
  EXPECT_EQ(a.dying, 1);
  a.OnMotion4();
  b.OnMotion4();
  EXPECT_EQ(MonsterDeathDelay, 0);
  EXPECT_EQ(b.dying, 0);
  EXPECT_FLOAT_EQ(b.fadeStep, -1.0f);
}

TEST_F(MonsterMotionsTest, SpinnerDeathFadesItsSpinEffectWithIt) {
  jObject_Monster& m = Make(1012701, 4);
  m.angle = 40.0f;
  // 0.3 runs out within the single call, so the fade starts at once.
  m.accel = 0.3f;
  m.effectB = std::make_unique<jObject_Effect>();
  m.effectB->typeId = 3127;
  m.effectB->active = 1;
  m.OnMotion4();
  EXPECT_FLOAT_EQ(m.angle, 0.0f);
  EXPECT_EQ(m.fading, 1);
  EXPECT_FLOAT_EQ(m.fadeStep, -5.0f);
  EXPECT_EQ(m.effectB->active, 0);
  EXPECT_EQ(m.effectB->fading, 1);
  EXPECT_FLOAT_EQ(m.effectB->alphaStep, -20.0f);
}

TEST_F(MonsterMotionsTest, BurningBossThrowsFireSparksInTheDrawOrder) {
  test::ParticleEmitPortFake particles;
  uint32_t seed = 1;
  // The handler first rolls a one in six chance for a spark. The loop looks for a seed that passes
  // it.
  for (;; ++seed) {
    CrtSrand(seed);
    if (CrtRand() % 6 == 0) break;
  }
  // Declarators are initialised from left to right, so these are the four draws after the chance
  // roll: x, vertical speed, horizontal speed, y. Reordering them would swap the expected values.
  const int32_t rx = CrtRand(), rvy = CrtRand(), rvx = CrtRand(), ry = CrtRand();
  CrtSrand(seed);
  jObject_Monster& m = Make(1000033, 4);
  m.SetPos(400.0, 300.0);
  m.OnMotion4();
  ASSERT_GE(particles.emissions.size(), 1u);
  const auto& e = particles.emissions[0];
  EXPECT_EQ(e.kind, 1050);
  EXPECT_FLOAT_EQ(e.x, static_cast<float>(400.0 + rx % 160 - 80));
  EXPECT_FLOAT_EQ(e.vy, static_cast<float>(-((rvy % 300) + 1) / 30.0));
  EXPECT_FLOAT_EQ(e.vx, static_cast<float>(((rvx % 100) + 1) / 50.0 - 1.0));
  EXPECT_FLOAT_EQ(e.y, static_cast<float>(300.0 - ry % 50 - 10.0));
  EXPECT_EQ(e.count, 1);
  EXPECT_FLOAT_EQ(e.gravity, 0.5f);
  EXPECT_EQ(e.layer, 1u);
  EXPECT_FLOAT_EQ(e.scale, 1.0f);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.noCull, 0);
}

TEST_F(MonsterMotionsTest, HitReactionOfABossEndsWithItsAlphaColour) {
  jObject_Monster& m = Make(1000031, 3);
  // The fraction is cut off, not rounded: 128.9 becomes 128, which is 0x80 in the top byte of the
  // colour.
  m.alpha = 128.9f;
  PlayOut(m);
  m.OnMotion3();
  EXPECT_EQ(m.GetMotion(), 0);
  EXPECT_EQ(static_cast<uint32_t>(m.color), 0x80FFFFFFu);
  // A hit with knock-back decays and lands the monster when it runs out.
  jObject_Monster& hit = Make(1000100, 3);
  // PlayOut is not called here: the end of the knock-back finishes the reaction, not the end of
  // the animation.
  hit.hitDamage = 9;
  hit.workFlagE = 1;
  hit.accel = 0.3f;
  hit.OnMotion3();
  EXPECT_EQ(hit.GetMotion(), 0);
  EXPECT_EQ(hit.hitDamage, 0);
}

}  // namespace
}  // namespace vaelmoor
