#include "skills/projectile_flight.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/monster_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class ProjectileFlightTest : public EffectKindTest {
 protected:
  // A projectile of the local player at (100, 100) with `counter` left at `speed`.
  jObject_Effect& Shot(int32_t kind, int32_t counter, float speed = 32.0f) {
    jObject_Effect& e = Parent(kind, 100.0, 100.0);
    F::Counter(e) = counter;
    e.moveSpeed = speed;
    return e;
  }
  // Updates until the effect ends (at most `limit`); the number of updates it took.
  static int32_t UpdatesToEnd(jObject_Effect& e, int32_t limit = 100) {
    for (int32_t n = 1; n <= limit; ++n) {
      Update(e);
      if (e.inUse == 0) return n;
    }
    return -1;
  }
};

TEST_F(ProjectileFlightTest, StraightShotSpendsItsDistanceAndEndsInTheFourthUpdate) {
  jObject_Effect& e = Shot(1101, 100);
  std::vector<int32_t> counters;
  for (int32_t i = 0; i < 3; ++i) {
    Update(e);
    counters.push_back(F::Counter(e));
  }
  EXPECT_EQ(counters, (std::vector<int32_t>{68, 36, 4}));
  EXPECT_DOUBLE_EQ(e.GetX(), 196.0);
  EXPECT_EQ(e.inUse, 1);
  EXPECT_EQ(e.IsLoop(), 1);  // the flight motion repeats
  Update(e);
  EXPECT_EQ(e.inUse, 0);

  jObject_Effect& left = Shot(10002, 100);
  left.SetDirection(-1);
  Update(left);
  EXPECT_DOUBLE_EQ(left.GetX(), 68.0);
}

TEST_F(ProjectileFlightTest, FlightsThatEndInTheirFirstFrame) {
  struct Case {
    uint8_t targetKind;
    int16_t targetId;
    int32_t counter;
  };
  // No distance; a target kind that names nothing; a monster that is not there.
  for (const Case c : {Case{0, -1, 0}, Case{3, 5, 500}, Case{2, 44, 500}, Case{1, 99, 500}}) {
    jObject_Effect& e = Shot(1101, c.counter);
    e.targetKind = c.targetKind;
    e.targetId = c.targetId;
    Update(e);
    EXPECT_EQ(e.inUse, 0) << static_cast<int>(c.targetKind);
  }
}

TEST_F(ProjectileFlightTest, HomingOnTheLocalPlayerArrivesOneFrameLaterThanOnAnother) {
  // The aim is 35 above the target: (200, 100), straight right of the shot.
  own_->SetPos(200.0, 135.0);
  Player(0, 30, 200.0, 135.0);
  jObject_Effect& at_own = Shot(1101, 1000);
  at_own.targetKind = 1;
  at_own.targetId = kOwnId;
  EXPECT_EQ(UpdatesToEnd(at_own), 5);  // the step of 0 in the fifth update

  jObject_Effect& at_other = Shot(1101, 1000);
  at_other.targetKind = 1;
  at_other.targetId = 30;
  Update(at_other);
  EXPECT_EQ(at_other.phase, 1);                   // the homing frames are counted
  EXPECT_NEAR(at_other.GetAngle(), 0.0f, 0.01f);  // a - 90 with the point to the right
  EXPECT_EQ(UpdatesToEnd(at_other), 3);           // the short step of 4 in the fourth update
}

TEST_F(ProjectileFlightTest, FirstHomingFrameNeverArrives) {
  Monster(0, 44, 100.0, 135.0);
  jObject_Effect& e = Shot(1101, 1000);
  e.targetKind = 2;
  e.targetId = 44;
  Update(e);
  EXPECT_EQ(e.inUse, 1);
  EXPECT_EQ(F::Counter(e), 1000);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(ProjectileFlightTest, TargetKindFourTakesAPlayerBeforeAMonster) {
  Monster(0, 30, 100.0, 135.0);
  Player(0, 30, 900.0, 135.0);
  jObject_Effect& e = Shot(1101, 1000);
  e.targetKind = 4;
  e.targetId = 30;
  Update(e);
  Update(e);
  EXPECT_GT(e.GetX(), 100.0);  // flies toward the player, not the monster it stands on
  EXPECT_EQ(e.inUse, 1);
}

TEST_F(ProjectileFlightTest, HeldMonsterIsPutBackAndTheFlightGoesOnForThatFrame) {
  jObject_Monster& m = Monster(0, 44, 100.0, 135.0);
  m.SetAction(3);
  jObject_Effect& e = Shot(1101, 1000);
  e.skillId = 10209;
  e.targetKind = 2;
  e.targetId = 44;
  e.phase = 1;  // past the first homing frame
  Update(e);
  EXPECT_EQ(m.GetMotion(), 0);
  EXPECT_EQ(e.inUse, 1);
  EXPECT_EQ(F::Counter(e), 1000);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(ProjectileFlightTest, StillShotsLoseThreeAFrameThenImpactAndEndAtTheLastFrame) {
  jObject_Effect& e = Shot(1428, 7);
  Update(e);
  EXPECT_EQ(F::Counter(e), 4);
  EXPECT_DOUBLE_EQ(e.GetX(), 100.0);
  Update(e);
  Update(e);  // 1 - 3: the flight is over
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(e.inUse, 1);
  Show(e, 1, 2, 2);
  Update(e);
  EXPECT_EQ(e.inUse, 1);  // two ticks left
  e.SetDelay(1);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(ProjectileFlightTest, ImpactKindsSettleByKind) {
  struct Case {
    int32_t kind;
    double y;
    float scale;
  };
  for (const Case c : {Case{1828, 120.0, 1.0f}, Case{1845, 125.0, 1.0f}, Case{1338, 100.0, 1.5f},
                       Case{1111, 100.0, 1.0f}}) {
    jObject_Effect& e = Shot(c.kind, 0, 12.0f);
    Update(e);
    EXPECT_EQ(e.GetMotion(), 1) << c.kind;
    EXPECT_EQ(e.moveSpeed, 0.0f) << c.kind;
    EXPECT_DOUBLE_EQ(e.GetY(), c.y) << c.kind;
    EXPECT_FLOAT_EQ(e.GetScale(), c.scale) << c.kind;
    EXPECT_EQ(e.inUse, 1) << c.kind;
  }
}

TEST_F(ProjectileFlightTest, DiverLevelsOutThenTurnsDownToEighty) {
  jObject_Effect& e = Shot(1112, 290, 15.0f);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetY(), 100.0);
  EXPECT_EQ(e.GetAngle(), 0.0f);
  Update(e);  // 275 left: the dive
  EXPECT_FLOAT_EQ(e.GetAngle(), 6.0f);
  EXPECT_GT(e.GetY(), 100.0);
  e.SetAngle(78.0f);
  Update(e);
  EXPECT_FLOAT_EQ(e.GetAngle(), 80.0f);

  jObject_Effect& left = Shot(1112, 100, 15.0f);
  left.SetDirection(-1);
  left.SetAngle(-77.0f);
  Update(left);
  EXPECT_FLOAT_EQ(left.GetAngle(), -80.0f);
}

TEST_F(ProjectileFlightTest, LeadInPlaysOnceThenFliesOntoItsMoveTarget) {
  jObject_Effect& e = Shot(1283, 1000, 32.0f);
  e.aimX = 150.0f;
  e.aimY = 100.0f;
  Show(e, 0, 1, 0);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 0);  // not the last frame yet
  EXPECT_EQ(e.IsLoop(), 0);
  EXPECT_DOUBLE_EQ(e.GetX(), 100.0);
  e.SetFrame(2);
  e.SetDelay(0);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(e.GetFrame(), 2);  // the frame index stays
  EXPECT_DOUBLE_EQ(e.GetX(), 132.0);
  e.SetAngle(30.0f);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 150.0);
  EXPECT_EQ(e.GetAngle(), 0.0f);
  EXPECT_EQ(e.inUse, 1);
  Update(e);  // the step of 0 on the point ends the flight
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(ProjectileFlightTest, LaunchDelayHoldsTheShotInPlace) {
  jObject_Effect& e = Shot(1606, 100);
  e.phase = 2;
  Update(e);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 100.0);
  EXPECT_EQ(e.phase, 0);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 132.0);
}

TEST_F(ProjectileFlightTest, FadesNearTheEnd) {
  jObject_Effect& fader = Shot(8001, 40, 12.0f);
  Update(fader);
  EXPECT_EQ(fader.alpha, 205.0f);
  EXPECT_EQ(fader.fading, 1);
  EXPECT_FLOAT_EQ(fader.alphaStep, -1.7f);
  EXPECT_EQ(fader.GetDelay(), 1);

  jObject_Effect& dimmer = Shot(8017, 100, 32.0f);
  Update(dimmer);
  EXPECT_EQ(dimmer.alpha, 205.0f);
  EXPECT_EQ(dimmer.fading, 0);

  jObject_Effect& out = Shot(1500, 0);
  Update(out);
  EXPECT_EQ(out.fading, 1);
  EXPECT_EQ(out.alphaStep, -50.0f);
  EXPECT_EQ(out.inUse, 1);

  jObject_Effect& glow = Shot(1273, 210, 32.0f);
  glow.SetAngle(12.0f);
  Update(glow);
  EXPECT_EQ(glow.GetAngle(), 0.0f);
  EXPECT_EQ(glow.alphaStep, -15.0f);
  EXPECT_EQ(glow.fading, 0);
}

TEST_F(ProjectileFlightTest, FacingFactorShotsFlyByTheirFactorAndFaceRight) {
  jObject_Effect& e = Shot(1256, 500);
  e.SetDirection(-1);
  e.SetAngle(40.0f);
  Update(e);
  EXPECT_EQ(e.aimX, -1.0f);
  EXPECT_DOUBLE_EQ(e.GetX(), 68.0);
  EXPECT_EQ(e.GetDirection(), 1);
  Update(e);  // the factor keeps it going left while it faces right
  EXPECT_DOUBLE_EQ(e.GetX(), 36.0);
}

}  // namespace
}  // namespace vaelmoor::test
