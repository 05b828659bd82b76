/*
 * Drives a monster's attack motions one call at a time and checks the effects they spawn through a
 * fake effect port. Make builds a monster at (400, 300) in a chosen motion; a test then sets the
 * pattern fields, puts the monster on a firing frame and calls the motion's handler. ExpectShot
 * compares a shot's start, target and speed. On the last frame with delay 0 the same handlers end
 * the pattern, after which the motion, the pattern fields, techNo and the global MonsterSpinStep
 * are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "support/monster_effect_port_fake.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;

// Motions 0 to 16; the pattern motions have `patternFrames` frames, motion 16 has 28, and the
// first frame of motion 0 spawns `frameEffect`.
std::unique_ptr<jMotionSet> AttackMotions(int patternFrames, int16_t frameEffect) {
  std::vector<test::MotionSpec> specs;
  for (int i = 0; i <= 16; ++i) {
    const int frames = i == 16 ? 28 : (i >= 12 ? patternFrames : 2);
    std::vector<MotionFrame> list(frames, Frame(2));
    specs.push_back({u"m", list});
  }
  specs[0].frames[0] = Frame(2, 0, 0, 0, frameEffect);
  return MakeMotionSet(specs);
}

// Converts degrees to radians and rounds to float before widening again, so the expected
// directions start from a single-precision angle.
double Angle(int32_t count) {
  return static_cast<float>(count * std::numbers::pi / 180.0);
}

class MonsterAttacksTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetObjectsState(); }

  // Each monster has its own allocation, so a returned reference stays valid when a later Make
  // grows the vector. The monster takes the motion set that is current now, so a test that
  // replaces set_ must do so before calling Make.
  jObject_Monster& Make(int32_t type, int32_t motion) {
    monsters_.push_back(std::make_unique<jObject_Monster>());
    jObject_Monster& m = *monsters_.back();
    m.motionSet = set_.get();
    m.typeId = type;
    m.serverId = 14;
    m.inUse = 1;
    m.techPower = 321;
    m.SetAction(motion);
    m.SetPos(400.0, 300.0);
    return m;
  }
  // Puts the monster on a firing update: frame 4 with one tick left.
  static void AtFiringFrame(jObject_Monster& m) {
    m.SetFrame(4);
    m.delay = 1;
  }
  // A shot aims 800 units from its start along (cx, cy): from x 400 with cx -1 the target is x
  // -400. A failing ASSERT_LT leaves only this helper, not the calling test, so the callers assert
  // the effect count themselves first.
  void ExpectShot(size_t index, int32_t id, double sx, double sy, double cx, double cy,
                  float speed) {
    ASSERT_LT(index, effects_.effects.size());
    const jObject_Effect& e = *effects_.effects[index];
    EXPECT_EQ(e.typeId, id) << index;
    EXPECT_DOUBLE_EQ(e.GetX(), sx) << index;
    EXPECT_DOUBLE_EQ(e.GetY(), sy) << index;
    EXPECT_FLOAT_EQ(e.targetX, static_cast<float>(sx + 800.0 * cx)) << index;
    EXPECT_FLOAT_EQ(e.targetY, static_cast<float>(sy + 800.0 * cy)) << index;
    EXPECT_FLOAT_EQ(e.moveSpeed, speed) << index;
    EXPECT_EQ(e.workA, 2000);
    EXPECT_EQ(e.fxState, 1);
    EXPECT_EQ(e.IsLoop(), 0);
  }

  std::unique_ptr<jMotionSet> set_ = AttackMotions(6, 3100);
  std::vector<std::unique_ptr<jObject_Monster>> monsters_;
  test::MonsterEffectPortFake effects_;
};

// The last two arguments shift the start: x is 100 + 4 - 50 = 54 and y is 200 - 40 - 6 = 154. The
// second and third shift the aim, which does not get the start offset.
TEST_F(MonsterAttacksTest, SpawnAttackEffectPlacesAndAimsTheFramesEffect) {
  jObject_Monster& m = Make(1000100, 0);
  m.SetPos(100.04, 200.0);
  m.direction = -1;
  m.attackTargetId = 0x12345;
  m.attackAilment = 6;
  m.SpawnAttackEffect(0, 120, 15, 7.5f, 1.25f, 200.0f, 1, 33.0f, 4, -6);
  ASSERT_EQ(effects_.requests.size(), 1u);
  EXPECT_EQ(effects_.requests[0].serverId, 14);
  EXPECT_EQ(effects_.requests[0].effectId, 3100);
  EXPECT_EQ(effects_.requests[0].power, 321);
  const jObject_Effect& e = *effects_.effects[0];
  EXPECT_DOUBLE_EQ(e.GetX(), 100.0 + 4 - 50);
  EXPECT_DOUBLE_EQ(e.GetY(), 200.0 - 40 - 6);
  EXPECT_EQ(e.targetKind, 1);
  EXPECT_FLOAT_EQ(e.alpha, 200.0f);
  EXPECT_EQ(e.workA, 2000);
  EXPECT_EQ(e.workB, 2000);
  EXPECT_FLOAT_EQ(e.moveSpeed, 7.5f);
  // The target id is cut to its low 16 bits, so 0x12345 arrives as 0x2345.
  EXPECT_EQ(e.targetId, 0x2345);
  EXPECT_EQ(e.ailmentKind, 6);
  EXPECT_EQ(e.direction, -1);
  EXPECT_FLOAT_EQ(e.scale, 1.25f);
  EXPECT_FLOAT_EQ(e.aimAngle, 33.0f);
  EXPECT_FLOAT_EQ(e.aimX, -20.0f);  // trunc(100.0 - 120)
  EXPECT_FLOAT_EQ(e.aimY, 175.0f);  // trunc(200 - 40 + 15)
}

TEST_F(MonsterAttacksTest, EffectSixFourTwentyTwoStartsAtTheMonsterAndAimsOffset) {
  // The frame's event holds the effect id. For this id the start is the monster's x plus the
  // offset, 400 + 8 = 408, and the aim gets the same offset, unlike the aim of effect 3100.
  set_->motions[0].frames[0].event = 6422;
  jObject_Monster& m = Make(1000100, 0);
  m.SpawnAttackEffect(0, 100, 0, 1.0f, 1.0f, 255.0f, -1, 0.0f, 8, 0);
  const jObject_Effect& e = *effects_.effects[0];
  EXPECT_DOUBLE_EQ(e.GetX(), 408.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 260.0);
  EXPECT_EQ(e.direction, -1);       // facing right times -1
  EXPECT_FLOAT_EQ(e.aimX, 308.0f);  // 400 - 100, plus the start offset
  // Without an effect nothing is placed and nothing breaks.
  effects_.refuse = true;
  m.SpawnAttackEffect(0, 100, 0, 1.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0);
  EXPECT_EQ(effects_.effects.size(), 1u);
}

// patternStep picks the direction: 0 fires along (cos, sin), 1 along (-cos, sin), and 2 gives a
// zero direction, so the target is the start point itself. The angle is patternCount in degrees,
// and a firing adds 5 to it, so 30 becomes 35.
TEST_F(MonsterAttacksTest, RotatingStreamFiresOnFiringFramesAndEnds) {
  struct Case {
    int32_t step;
    double cx, cy;
  };
  const double a = Angle(30);
  for (const Case c :
       {Case{0, std::cos(a), std::sin(a)}, Case{1, -std::cos(a), std::sin(a)}, Case{2, 0.0, 0.0}}) {
    effects_.effects.clear();
    jObject_Monster& m = Make(1010201, 12);
    m.patternStep = c.step;
    m.patternCount = 30;
    m.OnMotion12();  // frame 0: no shot
    EXPECT_TRUE(effects_.effects.empty());
    AtFiringFrame(m);
    m.OnMotion12();
    ASSERT_EQ(effects_.effects.size(), 1u) << c.step;
    ExpectShot(0, 3446, 405.0, 297.0, c.cx, c.cy, 5.5f);
    EXPECT_EQ(m.patternCount, 35);
    m.GoToLastFrame();
    m.delay = 0;
    // With moveSpeed 1.0 the ended pattern leads to motion 1; the monsters whose moveSpeed these
    // tests leave alone end in motion 0.
    m.moveSpeed = 1.0f;
    m.OnMotion12();
    EXPECT_EQ(m.GetMotion(), 1);
    EXPECT_EQ(m.patternCount, 0);
    EXPECT_EQ(m.patternStep, 0);
  }
}

// The shot needs frame 4, and this motion has only frames 0 to 3. With delay 0 on frame 3 the
// handler still ends the motion, so a short motion cannot trap the monster in its pattern.
TEST_F(MonsterAttacksTest, ShortPatternMotionFiresNothingAndOnlyEnds) {
  set_ = AttackMotions(4, 3100);
  jObject_Monster& m = Make(1010201, 12);
  for (int frame = 0; frame < 4; ++frame) {
    m.SetFrame(frame);
    m.delay = 1;
    m.OnMotion12();
  }
  EXPECT_TRUE(effects_.effects.empty());
  m.delay = 0;
  m.OnMotion12();
  EXPECT_EQ(m.GetMotion(), 0);
}

// The flag decides which shot of the pair comes first. At angle 0 with flag 0 the first target is
// x 400 - 800 = -400 and the second is x 1200. The handler reads the flag without flipping it.
TEST_F(MonsterAttacksTest, OppositePairsFollowTheFlagAndKeepIt) {
  const double a = Angle(0);
  for (const uint8_t flag : {uint8_t{0}, uint8_t{1}}) {
    effects_.effects.clear();
    jObject_Monster& m = Make(1010202, 14);
    m.patternFlag = flag;
    AtFiringFrame(m);
    m.OnMotion14();
    ASSERT_EQ(effects_.effects.size(), 2u);
    const double first = flag == 0 ? -1.0 : 1.0;
    ExpectShot(0, 3468, 400.0, 250.0, first * std::cos(a), first * std::sin(a), 5.5f);
    ExpectShot(1, 3468, 400.0, 250.0, -first * std::cos(a), -first * std::sin(a), 5.5f);
    EXPECT_EQ(m.patternFlag, flag);
    EXPECT_EQ(m.patternCount, 5);
  }
}

TEST_F(MonsterAttacksTest, CrossesFireTwoOrFourShots) {
  jObject_Monster& m = Make(1015006, 15);
  m.patternStep = 1;
  m.patternCount = 20;
  AtFiringFrame(m);
  m.OnMotion15();
  const double a = Angle(20);
  const double c = std::cos(a), s = std::sin(a);
  ASSERT_EQ(effects_.effects.size(), 4u);
  ExpectShot(0, 3472, 400.0, 300.0, -c, -s, 8.5f);
  ExpectShot(1, 3472, 400.0, 300.0, c, -s, 8.5f);
  ExpectShot(2, 3472, 400.0, 300.0, -c, s, 8.5f);
  ExpectShot(3, 3472, 400.0, 300.0, c, s, 8.5f);
  EXPECT_EQ(m.patternCount, 30);

  effects_.effects.clear();
  m.patternStep = 2;
  // The handler does not move the frame, so the monster still stands on frame 4 with 1 tick left
  // and fires again. patternCount is now 30, and step 2 turns the second pair by 90 degrees, to
  // 120.
  m.OnMotion15();
  const double a2 = Angle(30), b = Angle(120);
  ASSERT_EQ(effects_.effects.size(), 4u);
  ExpectShot(2, 3472, 400.0, 300.0, -std::cos(b), std::sin(b), 8.5f);
  ExpectShot(0, 3472, 400.0, 300.0, std::cos(a2), -std::sin(a2), 8.5f);

  effects_.effects.clear();
  // Step 0 fires a single pair, and at speed 8.0 instead of 8.5.
  m.patternStep = 0;
  m.OnMotion15();
  EXPECT_EQ(effects_.effects.size(), 2u);
  EXPECT_FLOAT_EQ(effects_.effects[0]->moveSpeed, 8.0f);
}

TEST_F(MonsterAttacksTest, CrossesEndTheirPatternButNotYetTheTechnique) {
  jObject_Monster& m = Make(1010202, 15);
  m.techNo = 3;
  m.patternCount = 40;
  m.patternStep = 2;
  m.GoToLastFrame();
  m.delay = 0;
  // 7 serves as a marker: it survives as long as the technique's end has not run, and the other
  // monster's end below turns it into 2.
  MonsterSpinStep = 7;
  m.OnMotion15();
  EXPECT_EQ(m.GetMotion(), 0);
  EXPECT_EQ(m.patternCount, 0);
  EXPECT_EQ(m.patternStep, 0);
  // The technique's end looks at the new motion, which has only begun.
  EXPECT_EQ(m.techNo, 3);
  EXPECT_EQ(MonsterSpinStep, 7);
  // Other types end their technique in these motions.
  jObject_Monster& other = Make(1000100, 15);
  other.techNo = 3;
  other.GoToLastFrame();
  other.delay = 0;
  other.OnMotion15();
  EXPECT_EQ(other.techNo, 0);
  EXPECT_EQ(MonsterSpinStep, 2);
}

// Type 1013003 already fires on frame 1 of motion 14. Ending this motion leaves techNo at 3,
// whereas ending motion 16 clears it for the same type.
TEST_F(MonsterAttacksTest, BurstMonsterThrowsFiveEffectsPerFrame) {
  jObject_Monster& m = Make(1013003, 14);
  m.SetFrame(1);
  m.delay = 1;
  m.OnMotion14();
  ASSERT_EQ(effects_.effects.size(), 5u);
  for (const auto& e : effects_.effects) {
    EXPECT_EQ(e->typeId, 3488);
    EXPECT_EQ(e->workA, 4000);
    EXPECT_FLOAT_EQ(e->moveSpeed, 10.0f);
    EXPECT_FLOAT_EQ(e->scale, 1.5f);
    EXPECT_DOUBLE_EQ(e->GetX(), 400.0);
  }
  m.techNo = 3;
  m.GoToLastFrame();
  m.delay = 0;
  m.OnMotion14();
  EXPECT_EQ(m.GetMotion(), 0);
  EXPECT_EQ(m.techNo, 3);  // stays
  EXPECT_EQ(MonsterSpinStep, 2);
}

// The comparison covers the full 20 bytes, so a shifted field or a filler byte that is not 0 fails
// it.
TEST_F(MonsterAttacksTest, FieldMessage690KnownBytes) {
  const std::array<uint8_t, 20> expected = {0x05, 0x01, 0xB2, 0x02, 0x14, 0x00, 0xCB, 0x03, 0, 0,
                                            0,    0,    2,    0,    0,    0,    0,    0,    0, 0};
  EXPECT_EQ(MakeMonsterMsg690(), expected);
}

// On frame 1 the burst type spawns a single effect here, against five in motion 14, and with
// fxState 0. Motion 16 has 28 frames in this set, so the last frame is 27.
TEST_F(MonsterAttacksTest, MotionSixteenEndsTheTechniqueAndTheBurstTypeSpawnsOnce) {
  jObject_Monster& m = Make(1013003, 16);
  m.SetFrame(1);
  m.delay = 1;
  m.OnMotion16();
  ASSERT_EQ(effects_.effects.size(), 1u);
  EXPECT_EQ(effects_.effects[0]->typeId, 3490);
  EXPECT_EQ(effects_.effects[0]->fxState, 0);
  m.techNo = 2;
  m.GoToLastFrame();
  m.delay = 0;
  m.OnMotion16();
  EXPECT_EQ(m.techNo, 0);
  EXPECT_EQ(m.GetMotion(), 0);
}

}  // namespace
}  // namespace vaelmoor
