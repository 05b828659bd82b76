/*
 * Steps jObject instances through their movement, steering, angle and blink calls and checks
 * position, speed and return value along the way. Accelerated steps add accel to moveSpeed and
 * limit the result before they move, so each call starts from what the last one left and the order
 * of calls within a test matters. SetMoveTarget stores a target for the update and spring calls,
 * which differ in when they report arrival: some on the landing call, others on the one after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "objects/game_object.h"
#include "resources/angle_tables.h"

namespace vaelmoor {
namespace {

TEST(ObjectMovementTest, MoveTowardAcceleratesAndLandsOnTheTarget) {
  jObject o;
  o.accel = 2.0f;
  // The speed rises from 0 to 2 before the step, and the target is 5 away, so the object moves 2
  // along (0.6, 0.8) to (1.2, 1.6).
  EXPECT_FLOAT_EQ(o.MoveToward(3.0, 4.0, 32), 2.0f);
  EXPECT_NEAR(o.x, 1.2, 1e-6);
  EXPECT_NEAR(o.y, 1.6, 1e-6);
  EXPECT_FLOAT_EQ(o.moveSpeed, 2.0f);
  // The speed is now 4 but only 3 pixels remain, so the result is the distance covered, not the
  // speed.
  EXPECT_NEAR(o.MoveToward(3.0, 4.0, 32), 3.0f, 1e-5);
  EXPECT_EQ(o.x, 3.0);
  EXPECT_EQ(o.y, 4.0);
  EXPECT_FLOAT_EQ(o.MoveToward(3.0, 4.0, 32), 0.0f);
}

TEST(ObjectMovementTest, MoveTowardCapsTheSpeedAndStandsStillWithoutIt) {
  jObject o;
  o.moveSpeed = 10.0f;
  o.accel = 5.0f;
  // The third argument is the speed limit: 10 + 5 = 15 is cut to 12, and the cut value is stored
  // in moveSpeed.
  EXPECT_FLOAT_EQ(o.MoveToward(100.0, 0.0, 12), 12.0f);
  EXPECT_FLOAT_EQ(o.moveSpeed, 12.0f);
  EXPECT_NEAR(o.x, 12.0, 1e-6);

  jObject still;
  // A result of 0 means that nothing moved, which is not the same as having arrived.
  EXPECT_FLOAT_EQ(still.MoveToward(100.0, 0.0, 32), 0.0f);  // target still ahead
  EXPECT_EQ(still.x, 0.0);
  still.SetMoveTarget(100.0f, 0.0f);
  EXPECT_TRUE(still.UpdateMoveTarget());  // a speed of 0 reports arrival at once
}

TEST(ObjectMovementTest, UpdateMoveTargetClearsTheTargetOnTheCallAfterLanding) {
  jObject o;
  EXPECT_FALSE(o.UpdateMoveTarget());  // no target
  o.moveSpeed = 4.0f;
  o.SetMoveTarget(6.9f, 0.0f, 1.0f);  // truncated to 6
  EXPECT_FALSE(o.UpdateMoveTarget());
  EXPECT_NEAR(o.x, 4.0, 1e-6);
  EXPECT_FALSE(o.UpdateMoveTarget());  // lands on 6
  EXPECT_EQ(o.x, 6.0);
  // The landing step still covered 2 pixels, so the target stays active until a call finds nothing
  // left to move.
  EXPECT_EQ(o.targetActive, 1);
  EXPECT_TRUE(o.UpdateMoveTarget());
  EXPECT_EQ(o.targetActive, 0);
  EXPECT_FLOAT_EQ(o.targetX, 0.0f);
  EXPECT_FLOAT_EQ(o.targetZ, 0.0f);
}

TEST(ObjectMovementTest, UpdateMoveTargetFastKeepsTheFractionalTarget) {
  jObject o;
  o.moveSpeed = 100.0f;
  o.SetMoveTarget(6.5f, 0.0f);
  // One step covers the 6.5 pixels, yet arrival is again reported only by the following call.
  EXPECT_FALSE(o.UpdateMoveTargetFast());
  EXPECT_EQ(o.x, 6.5);
  EXPECT_TRUE(o.UpdateMoveTargetFast());
  EXPECT_EQ(o.targetActive, 0);
}

TEST(ObjectMovementTest, MoveTowardScaledTestsArrivalWithTheUnscaledSpeed) {
  jObject o;
  o.moveSpeed = 4.0f;
  EXPECT_FALSE(o.MoveTowardScaled(10, 0, 0.5f));
  EXPECT_NEAR(o.x, 2.0, 1e-6);  // moved by speed * factor
  o.x = 7.0;
  EXPECT_TRUE(o.MoveTowardScaled(10, 0, 0.5f));  // 4 > 3 lands although 4 * 0.5 would not
  EXPECT_EQ(o.x, 10.0);
  EXPECT_TRUE(o.MoveTowardScaled(10, 0, 0.5f));

  jObject t;
  t.moveSpeed = 50.0f;
  t.SetMoveTarget(100.0f, 0.0f);
  // The first step also goes through the limit, moving 32 pixels and leaving the lowered speed
  // behind.
  EXPECT_FALSE(t.UpdateMoveTargetScaled(1.0f));
  EXPECT_FLOAT_EQ(t.moveSpeed, 32.0f);  // the limit is 32
  t.x = 90.0;
  // With 10 pixels left and a speed of 32 the object lands, and this form reports arrival on the
  // landing call itself.
  EXPECT_TRUE(t.UpdateMoveTargetScaled(1.0f));
  EXPECT_EQ(t.targetActive, 0);
  EXPECT_FLOAT_EQ(t.targetX, 100.0f);  // coordinates kept
}

TEST(ObjectMovementTest, MoveTowardObjectReportsWhenNothingMoved) {
  jObject other;
  other.x = 5.7;
  other.y = 0.0;
  jObject o;
  o.moveSpeed = 10.0f;
  EXPECT_FALSE(o.MoveTowardObject(&other));
  EXPECT_EQ(o.x, 5.0);  // the other's position truncated
  // The object already stands on the truncated position 5, so there is no movement; a null object
  // gives false instead.
  EXPECT_TRUE(o.MoveTowardObject(&other));
  EXPECT_FALSE(o.MoveTowardObject(nullptr));
}

TEST(ObjectMovementTest, MoveAtAngleUsesTheSineTablesAndWrapsAt359) {
  // The tables must be filled before the first move by heading, since the steps below read them.
  BuildAngleTables();
  jObject o;
  o.moveSpeed = 10.0f;
  o.heading = 90;
  EXPECT_EQ(o.MoveAtAngle(), 1);
  EXPECT_NEAR(o.x, 0.0, 1e-5);
  // Screen y grows downward, so heading 90 moves up.
  EXPECT_NEAR(o.y, -10.0, 1e-5);

  jObject a, b;
  a.moveSpeed = b.moveSpeed = 10.0f;
  // 360 mod 359 = 1, so this step must equal that of heading 1, while the heading field keeps the
  // unwrapped 360.
  EXPECT_EQ(a.MoveAtHeading(360), 1);
  b.heading = 1;
  b.MoveAtAngle();
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.heading, 360);

  jObject c;
  c.moveSpeed = 10.0f;
  EXPECT_EQ(c.MoveAtHeading(718), 1);  // 718 mod 359 = 0: straight right
  EXPECT_NEAR(c.x, 10.0, 1e-5);

  jObject neg;
  neg.moveSpeed = 10.0f;
  neg.accel = 1.0f;
  // A negative heading is refused before anything changes: the result is 0, and both position and
  // speed stay as they were.
  EXPECT_EQ(neg.MoveAtHeading(-5), 0);
  EXPECT_EQ(neg.x, 0.0);
  EXPECT_FLOAT_EQ(neg.moveSpeed, 10.0f);  // not accelerated
}

TEST(ObjectMovementTest, AcceleratedStepsStayBetweenZeroAndThirtyTwo) {
  jObject o;
  o.dirX = 1.0f;
  o.moveSpeed = 31.0f;
  o.accel = 5.0f;
  o.MoveAlongDirection();
  EXPECT_FLOAT_EQ(o.moveSpeed, 32.0f);
  EXPECT_NEAR(o.x, 32.0, 1e-6);
  // 32 - 50 = -18 is raised to 0, so strong braking stops the object rather than sending it
  // backwards.
  o.accel = -50.0f;
  o.MoveAlongDirection();
  EXPECT_FLOAT_EQ(o.moveSpeed, 0.0f);
  EXPECT_NEAR(o.x, 32.0, 1e-6);
}

TEST(ObjectMovementTest, CoastMoveHasNoUpperLimit) {
  jObject o;
  o.dirX = 0.6f;
  o.dirY = 0.8f;
  o.moveSpeed = 40.0f;
  o.accel = 10.0f;
  // The speed becomes 40 + 10 = 50, above the 32 that holds for MoveAlongDirection, and the step
  // is (0.6 * 50, 0.8 * 50) = (30, 40).
  EXPECT_NEAR(o.CoastMove(0.0, 0.0), 50.0f, 1e-4);
  EXPECT_NEAR(o.x, 30.0, 1e-4);
  EXPECT_NEAR(o.y, 40.0, 1e-4);
  o.accel = -100.0f;
  EXPECT_FLOAT_EQ(o.CoastMove(0.0, 0.0), 0.0f);
  EXPECT_FLOAT_EQ(o.moveSpeed, 0.0f);
}

TEST(ObjectMovementTest, MoveByRoundsToATenth) {
  jObject o;
  // 1.04 goes down to 1.0, while the half in 2.25 goes up to 2.3.
  o.MoveBy(1.04, 2.25);
  EXPECT_DOUBLE_EQ(o.x, 1.0);
  EXPECT_DOUBLE_EQ(o.y, 2.3);
}

TEST(ObjectMovementTest, AnglesAreMeasuredFromStraightUpWithTheShortPi) {
  jObject o;
  o.SetPos(100.0, 100.0);
  // The excess over 90 comes from a pi of about 3.1415: 90 * 3.14159265 / 3.1415 = 90.00265. Code
  // that compares these angles with exact right angles needs a tolerance.
  EXPECT_NEAR(o.AngleTo(200.0, 100.0), 90.00266f, 1e-4);
  EXPECT_NEAR(o.AngleTo(100.0, 0.0), 0.0f, 1e-6);
  EXPECT_NEAR(o.AngleTo(0.0, 100.0), -90.00266f, 1e-4);
  o.SetMoveTarget(100.0f, 300.0f);
  EXPECT_NEAR(o.AngleToMoveTarget(), 180.0053f, 1e-3);
  EXPECT_FLOAT_EQ(o.GetMoveTargetDistance(), 200.0f);
  EXPECT_FLOAT_EQ(o.DistanceTo(103.0, 104.0), 5.0f);
}

TEST(ObjectMovementTest, RotateTowardTurnsTheFacingAndTheAngle) {
  struct Case {
    double px, py;
    int8_t facing;
    float angle;
  };
  // Facing right subtracts 90 from the angle to the point, facing left adds 90: right gives
  // 90.00266 - 90, left -90.00266 + 90, below 180.0053 + 90. A point with the same x counts as
  // left.
  for (const Case& c : std::vector<Case>{{0.0, 50.0, -1, 270.0053f},    // straight below
                                         {0.0, -50.0, -1, 90.0f},       // straight above
                                         {50.0, 0.0, 1, 0.00266f},      // right
                                         {-50.0, 0.0, -1, -0.00266f}})  // left
  {
    jObject o;
    o.RotateToward(c.px, c.py);
    EXPECT_EQ(o.GetDirection(), c.facing) << c.px << "," << c.py;
    EXPECT_NEAR(o.GetAngle(), c.angle, 1e-3) << c.px << "," << c.py;
  }
}

TEST(ObjectMovementTest, SetMoveDirectionNormalisesAndSurvivesAZeroVector) {
  jObject o;
  // The third component is dropped: the length is 5 from x and y alone, and dirZ stays 0 despite
  // the 99.
  o.SetMoveDirection(3.0f, 4.0f, 99.0f);
  EXPECT_FLOAT_EQ(o.dirX, 0.6f);
  EXPECT_FLOAT_EQ(o.dirY, 0.8f);
  EXPECT_FLOAT_EQ(o.dirZ, 0.0f);
  o.SetMoveDirection(0.0f, 0.0f);
  EXPECT_TRUE(std::isfinite(o.dirX));
  EXPECT_TRUE(std::isfinite(o.dirY));
  o.moveSpeed = 5.0f;
  o.MoveAlongDirection();
  EXPECT_TRUE(std::isfinite(o.x));
}

TEST(ObjectMovementTest, SpringApproachesWithGrowingVelocityAndStopsOnTheTarget) {
  jObject o;
  o.SetMoveTarget(5.0f, 0.0f);
  // The velocity grows by 10 per call and is divided by 100 for the step, so the steps are 0.1,
  // 0.2, 0.3 and so on, adding up to 4.5 after nine calls.
  const double expected[] = {0.1, 0.3, 0.6, 1.0, 1.5, 2.1, 2.8, 3.6, 4.5};
  for (double e : expected) {
    EXPECT_FALSE(o.SpringToMoveTarget());
    EXPECT_NEAR(o.x, e, 1e-9);
  }
  EXPECT_FALSE(o.SpringToMoveTarget());  // v = 100 would reach 5.5: stops exactly on 5
  EXPECT_EQ(o.x, 5.0);
  EXPECT_EQ(o.springVelX, 100);
  EXPECT_TRUE(o.SpringToMoveTarget());
  EXPECT_EQ(o.targetActive, 0);
  EXPECT_EQ(o.springVelX, 100);  // velocities are not reset on arrival
}

TEST(ObjectMovementTest, SpringOvershootRulesDifferByDirection) {
  struct Case {
    double start;
    int16_t vel;
    float target;
    double landed;
  };
  // The velocity changes by 10 toward the target before the step. Row one: 4.0 + 2.1 = 6.1 passes
  // 5 and is set to 6. Row three: 0.05 - 0.1 = -0.05 passes 0 and is set to -1.
  for (const Case& c : std::vector<Case>{{4.0, 200, 5.0, 6.0},      // right, fast: one pixel beyond
                                         {4.95, 0, 5.0, 5.0},       // right, slow: on it
                                         {0.05, 0, 0.0, -1.0},      // left, slow: one pixel beyond
                                         {1.0, -200, 0.0, 0.0}}) {  // left, fast: on it
    jObject o;
    o.x = c.start;
    o.springVelX = c.vel;
    o.SetMoveTarget(c.target, 0.0f);
    o.SpringToMoveTarget();
    EXPECT_EQ(o.x, c.landed) << c.start << " v " << c.vel;
  }
  jObject capped;
  capped.springVelX = 395;
  capped.SetMoveTarget(1000.0f, 0.0f);
  // 395 + 10 = 405 is held at 400, which gives a step of 4 pixels.
  capped.SpringToMoveTarget();
  EXPECT_EQ(capped.springVelX, 400);
  EXPECT_NEAR(capped.x, 4.0, 1e-9);
  capped.springDivisor = 0;  // would divide by zero
  capped.SpringToMoveTarget();
  EXPECT_TRUE(std::isfinite(capped.x));
}

TEST(ObjectMovementTest, CurveTowardLooseArrivesWithinTenPixelsWithoutMoving) {
  jObject o;
  o.SetPos(95.0, 108.0);
  o.moveSpeed = 1.0f;
  // The offsets of 5 and 8 are near enough to count as arrival, and the object is not pulled onto
  // the target as in the landing steps.
  EXPECT_TRUE(o.CurveTowardLoose(100.0, 100.0));
  EXPECT_EQ(o.x, 95.0);
  EXPECT_EQ(o.y, 108.0);
  o.SetPos(89.0, 100.0);
  EXPECT_FALSE(o.CurveTowardLoose(100.0, 100.0));
  EXPECT_NE(o.x, 89.0);
}

TEST(ObjectMovementTest, CurveTowardBendsAfterAStraightFirstStep) {
  jObject o;
  o.moveSpeed = 5.0f;
  // A direction of (0, 0) aims at the target itself.
  EXPECT_FALSE(o.CurveToward(100.0, 0.0));
  EXPECT_NEAR(o.x, 5.0, 1e-6);
  EXPECT_NEAR(o.y, 0.0, 1e-6);
  // Now the old direction (1, 0) pulls the aim point beyond a target that lies below.
  EXPECT_FALSE(o.CurveToward(5.0, 100.0));
  // The target is straight below at x 5, so any gain in x can come only from the remembered
  // direction.
  EXPECT_GT(o.x, 5.0);
  EXPECT_GT(o.y, 0.0);
  // A step longer than the distance lands on the target.
  o.SetPos(0.0, 0.0);
  o.moveSpeed = 20.0f;
  EXPECT_TRUE(o.CurveTowardWide(10.0, 0.0));
  EXPECT_EQ(o.x, 10.0);
}

// A negative speed is no division by zero: the aim point still follows the old direction, on
// the side the sign of k gives, and the step runs away from it.
TEST(ObjectMovementTest, CurvingWithANegativeSpeedAimsByTheSignedFactor) {
  // The aim is the target plus k times the old direction. For k = -600 it is (-600, 100), about
  // 608.28 away, and a step of -5 gives x = -5 * -600 / 608.28 = 4.932.
  struct Case {
    const char* name;
    bool (jObject::*step)(double, double);
    double x, y;  // k = -600 (aim -600, 100), 400 (aim 400, 100), 200 (aim 200, 100)
  };
  for (const Case& c :
       std::vector<Case>{{"normal", &jObject::CurveToward, 4.93197, -0.82199},
                         {"wide", &jObject::CurveTowardWide, -4.85071, -1.21268},
                         {"loose", &jObject::CurveTowardLoose, -4.47214, -2.23607}}) {
    jObject o;
    o.dirX = 1.0f;
    o.moveSpeed = -5.0f;
    EXPECT_FALSE((o.*c.step)(0.0, 100.0)) << c.name;
    EXPECT_NEAR(o.x, c.x, 1e-4) << c.name;
    EXPECT_NEAR(o.y, c.y, 1e-4) << c.name;
  }
}

TEST(ObjectMovementTest, CurvingWithoutSpeedStaysFinite) {
  jObject o;
  o.dirX = 1.0f;
  // 1e-60 is too small for a float and becomes 0 there, so a distance taken in single precision is
  // 0 although x differs from the target.
  o.x = 1e-60;  // the single-precision copies equal the target's, the doubles differ
  EXPECT_FALSE(o.CurveToward(0.0, 0.0));
  EXPECT_TRUE(std::isfinite(o.x));
  EXPECT_TRUE(std::isfinite(o.y));
  o.SetMoveTarget(50.0f, 50.0f);
  o.x = 0.0;
  // Unlike UpdateMoveTarget, the curved form does not take a speed of 0 for arrival.
  EXPECT_FALSE(o.UpdateMoveTargetCurved());
  EXPECT_TRUE(std::isfinite(o.x));
}

TEST(ObjectMovementTest, BlinkRisesToFullAndFallsToHundredFifty) {
  jObject o;
  // Each rising call adds 10, so 25 calls stop just short of the top; the next would give 260, is
  // held at 255 and turns the direction.
  for (int i = 1; i <= 25; ++i) o.UpdateBlink();
  EXPECT_EQ(o.blinkAlpha, 250);
  EXPECT_EQ(o.blinkDown, 0);
  o.UpdateBlink();
  EXPECT_EQ(o.blinkAlpha, 255);
  EXPECT_EQ(o.blinkDown, 1);
  o.UpdateBlink();
  EXPECT_EQ(o.blinkAlpha, 247);
  // Falling takes 8 per call: 247 - 12 * 8 = 151. One more would give 143, so it is held at 150
  // and the rise begins again.
  for (int i = 0; i < 12; ++i) o.UpdateBlink();
  EXPECT_EQ(o.blinkAlpha, 151);
  EXPECT_EQ(o.blinkDown, 1);
  o.UpdateBlink();
  EXPECT_EQ(o.blinkAlpha, 150);
  EXPECT_EQ(o.blinkDown, 0);
  o.UpdateBlink();
  EXPECT_EQ(o.blinkAlpha, 160);
}

}  // namespace
}  // namespace vaelmoor
