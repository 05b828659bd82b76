/*
 * Steps range-limited flying effects frame by frame and checks how they spend workA, the distance
 * they have left. Flier sets the budget, speed and aim point, Update runs one frame, and Show
 * jumps to a motion, frame and delay so that an animation need not be played through. Depending on
 * the kind, a spent budget leads to a fade, a new motion or an end.
 */
#include "skills/range_budget_fliers.h"

#include <gtest/gtest.h>

#include <string_view>

#include "skills/effect_kind_fixture.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

constexpr std::string_view kImpactSound = "sound/Skill_Effect/Skill_D_10_2.wav";
constexpr std::string_view kFireSound = "sound/ETC/fire_explosion.wav";

class RangeBudgetFliersTest : public EffectKindTest {
 protected:
  // The effect starts at (500, 300) facing right. Target fields are left to the caller, since they
  // change how a kind steers.
  jObject_Effect& Flier(int32_t kind, int32_t budget, float speed, float x, float y) {
    jObject_Effect& e = Parent(kind);
    e.workA = budget;
    e.moveSpeed = speed;
    e.aimX = x;
    e.aimY = y;
    return e;
  }
};

TEST_F(RangeBudgetFliersTest, PlainFlierSpendsItsBudgetAndFadesOverItsLast100) {
  jObject_Effect& e = Flier(1224, 150, 32.0f, 1500.0f, 300.0f);
  e.SetLoop(0);
  Update(e);
  EXPECT_EQ(e.IsLoop(), 1);
  EXPECT_EQ(e.workA, 118);
  EXPECT_EQ(e.fading, 0);
  Update(e);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -20.0f);
  // Two updates have already run, so the count starts at 2. The limit of 20 keeps a flier that
  // never ends from hanging the test.
  int32_t n = 2;
  while (e.inUse != 0 && n < 20) {
    Update(e);
    ++n;
  }
  EXPECT_EQ(n, 5);  // 150 = 4 x 32 + 22

  jObject_Effect& short_budget = Flier(1250, 80, 32.0f, 1500.0f, 300.0f);
  Update(short_budget);
  EXPECT_EQ(short_budget.fading, 1);  // from its first frame
}

TEST_F(RangeBudgetFliersTest, TargetedFlierTurnsAndEndsWhenSnappedOntoItsPoint) {
  // The point is 80 away at 32 a frame: x runs 500, 468, 436, and the third step is cut to the 16
  // that remain.
  jObject_Effect& e = Flier(1222, 900, 32.0f, 420.0f, 300.0f);
  e.targetKind = 2;
  e.targetId = 5;
  Update(e);
  EXPECT_EQ(e.GetDirection(), -1);  // the point lies to the left
  EXPECT_EQ(e.inUse, 1);
  Update(e);
  Update(e);
  EXPECT_EQ(e.inUse, 0);  // the step of 16 fell short of 31
  EXPECT_DOUBLE_EQ(e.GetX(), 420.0);

  jObject_Effect& straight = Flier(1250, 900, 32.0f, 420.0f, 300.0f);
  straight.targetKind = 2;
  straight.SetDirection(1);
  Update(straight);
  EXPECT_EQ(straight.GetDirection(), 1);  // 1250 never turns
}

TEST_F(RangeBudgetFliersTest, ImpactFliersSwitchMotionPlayTheirSoundOnceAndEnd) {
  RecordingSoundPlayer sounds({kImpactSound, kFireSound});
  // A budget of 20 is less than one step of 32, so the first update already spends it.
  jObject_Effect& e = Flier(1331, 20, 32.0f, 1500.0f, 300.0f);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  Show(e, 1, 0, 1);
  Update(e);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 151);
  Show(e, 1, 0, 2);
  Update(e);
  EXPECT_EQ(sounds.Started().size(), 1u);
  Show(e, 1, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);

  jObject_Effect& fire = Flier(1297, 0, 32.0f, 1500.0f, 300.0f);
  Update(fire);
  EXPECT_EQ(fire.GetMotion(), 2);
  Show(fire, 2, 0, 1);
  Update(fire);
  EXPECT_EQ(fire.GetScale(), 2.0f);
  ASSERT_EQ(sounds.Started().size(), 2u);
  EXPECT_EQ(sounds.Started()[1].id, 503);
}

TEST_F(RangeBudgetFliersTest, ForwardFliersMoveOnlyWhileTheirTargetIsFound) {
  // The aim point (0, 0) lies to the left, yet x grows by 20 once monster 9 exists, so the kind
  // does not fly to the point it was given.
  jObject_Effect& e = Flier(1722, 500, 20.0f, 0.0f, 0.0f);
  e.targetKind = 2;
  e.targetId = 9;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);
  Monster(0, 9, 2000.0, 300.0);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 520.0);  // toward its own point ahead, not the monster

  // A target id of -1 ends the flier at once, while an id that is merely not found, as above,
  // holds it still.
  jObject_Effect& aimless = Flier(1723, 500, 20.0f, 0.0f, 0.0f);
  aimless.targetKind = 2;
  aimless.targetId = -1;
  Update(aimless);
  EXPECT_EQ(aimless.inUse, 0);
}

TEST_F(RangeBudgetFliersTest, TurningFlierTakesItsSecondMotionThenEnds) {
  jObject_Effect& e = Parent(1634);
  e.workA = 10;
  e.moveSpeed = 32.0f;
  e.SetMoveTarget(800.0f, 300.0f);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(e.GetDirection(), 1);
  Show(e, 1, 2, 1);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(RangeBudgetFliersTest, DippingFlierAimsLowerUnder150AndIgnoresTargets) {
  jObject_Effect& e = Flier(1403, 149, 10.0f, 0.0f, 0.0f);
  Update(e);
  EXPECT_GT(e.GetY(), 300.0);
  jObject_Effect& high = Flier(1403, 400, 10.0f, 0.0f, 0.0f);
  Update(high);
  EXPECT_DOUBLE_EQ(high.GetY(), 300.0);
  EXPECT_DOUBLE_EQ(high.GetX(), 510.0);
  jObject_Effect& aimed = Flier(1403, 400, 10.0f, 0.0f, 0.0f);
  aimed.targetKind = 1;
  Update(aimed);
  EXPECT_DOUBLE_EQ(aimed.GetX(), 500.0);
}

}  // namespace
}  // namespace vaelmoor::test
