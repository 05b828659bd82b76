/*
 * Runs the flying pet's motion routines tick by tick and checks what they leave behind: the next
 * motion, spawned effects, particles and sounds. A tick loads the context, runs the routine of the
 * current motion, advances the frame and ends the step, so a routine sees the frame as the
 * previous tick left it. Ports faked by the test world record the requests. With two frames of
 * delay 2, one pass of a motion takes four ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/pet_context.h"
#include "objects/pet_flying_motions.h"
#include "objects/pet_test_world.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// Fourteen motions of two frames of delay 2; frame 1 of motion 9 (which has no routine) carries
// `event`.
std::unique_ptr<jMotionSet> FlyingMotions(int16_t event = 0) {
  std::vector<test::MotionSpec> specs;
  for (int i = 0; i < 14; ++i) specs.push_back({u"m", {test::Frame(2), test::Frame(2)}});
  // Motion 9 carries the event because, without a routine of its own, whatever is spawned comes
  // from the frame effect alone.
  specs[9].frames[1].event = event;
  return test::MakeMotionSet(specs);
}

class PetFlyingMotionsTest : public test::PetWorldTest {
 protected:
  void SetUp() override {
    PetWorldTest::SetUp();
    pet_.moveKind = 2;
    Use(FlyingMotions());
  }
  void Use(std::unique_ptr<jMotionSet> motions) {
    // This assignment destroys the previous set while the pet still points into it, so the pet is
    // given the new pointer and a fresh motion before anything steps.
    motions_ = std::move(motions);
    pet_.motionSet = motions_.get();
    pet_.SetAction(0);
  }
  // One tick as the pet's update runs it: the motion step, then the frame step.
  void Tick() {
    PetA_LoadContext(&pet_);
    PetA_StepMotion();
    pet_.StepFrame();
    EndPetStep();
  }
  // Ticks until the motion leaves `motion`; the tick count, or -1 after `limit`.
  int TicksInMotion(int32_t motion, int limit) {
    // The count includes the tick on which the motion changes; the caller sets the starting motion
    // first.
    for (int t = 1; t <= limit; ++t) {
      Tick();
      if (pet_.GetMotion() != motion) return t;
    }
    return -1;
  }
  // Plays motion 9 up to its effect frame's last tick.
  void ToEffectTick() {
    // Three ticks use up both ticks of frame 0 and the first of frame 1. The caller's next Tick is
    // the one on which the effect may spawn. A failed ASSERT here returns from this helper, not
    // from the test that called it.
    pet_.SetAction(9);
    Tick();
    Tick();
    Tick();
    ASSERT_EQ(pet_.GetFrame(), 1);
    ASSERT_EQ(pet_.GetDelay(), 1);
  }
};

TEST_F(PetFlyingMotionsTest, IdleMotionLeavesForAVariantOnThePassOfItsClass) {
  // Class 3 leaves after 4 passes, 16 ticks, and class 2 after 11 passes, 44 ticks. Which variant
  // follows is not fixed, so both are accepted.
  for (const auto& [cls, passes] : {std::pair{3, 4}, std::pair{2, 11}}) {
    pet_.petClass = static_cast<uint8_t>(cls);
    pet_.SetAction(0);
    EXPECT_EQ(TicksInMotion(0, 200), passes * 4) << "class " << cls;
    EXPECT_TRUE(pet_.GetMotion() == 1 || pet_.GetMotion() == 2);
  }
  pet_.petClass = 1;
  pet_.SetAction(0);
  pet_.holdStill = 1;
  EXPECT_EQ(TicksInMotion(0, 400), -1) << "a held pet of another class stays";
}

TEST_F(PetFlyingMotionsTest, FieldModeOneStopsRoutinesAndFrameEffects) {
  Use(FlyingMotions(4003));
  rules_.field_mode = 1;
  pet_.SetAction(3);
  // Four ticks would be enough for motion 3 to end, as the run with the override shows by leaving
  // on the third.
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_EQ(pet_.GetMotion(), 3) << "the recovery did not end";
  ToEffectTick();
  Tick();
  EXPECT_TRUE(effects_.requests.empty());

  rules_.field_mode_override = 1;
  pet_.SetAction(3);
  // Two ticks play frame 0; the routine of the third finds the pet on frame 1, the last, and
  // leaves.
  EXPECT_EQ(TicksInMotion(3, 8), 3) << "recovery ends on reaching its last frame";
  ToEffectTick();
  Tick();
  EXPECT_EQ(effects_.requests.size(), 1u);
}

TEST_F(PetFlyingMotionsTest, FrameEffectsOutsideTheBandsSpawnNothing) {
  // These ids spawn nothing, although 4002, 4003 and 5001 do in the tests below, so the edges 4000
  // and 5000 do not belong to the bands.
  for (const int16_t id : {4000, 4500, 5000, 5200}) {
    Use(FlyingMotions(id));
    ToEffectTick();
    Tick();
    EXPECT_TRUE(effects_.requests.empty()) << id;
  }
  Use(FlyingMotions(4003));
  stage_.theme = 101;
  ToEffectTick();
  Tick();
  EXPECT_TRUE(effects_.requests.empty()) << "theme 101";
}

TEST_F(PetFlyingMotionsTest, AttackEffectTakesPositionFadeTargetAndLevel) {
  Use(FlyingMotions(4003));
  pet_.level = 7;
  pet_.attackDamage = 55;
  pet_.targetKind = 2;
  pet_.targetIds[0] = 12;
  ToEffectTick();
  Tick();
  ASSERT_EQ(effects_.requests.size(), 1u);
  EXPECT_EQ(effects_.requests[0].ownerId, kOwnerId);
  EXPECT_EQ(effects_.requests[0].value, 55);
  jObject_Effect& e = effects_.Last();
  // 15 pixels from the pet's own x of 500.
  EXPECT_DOUBLE_EQ(e.GetX(), 515.0);
  EXPECT_FLOAT_EQ(e.alphaStep, -10.0f);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.targetKind, 2);
  EXPECT_EQ(e.targetId, 12);
  EXPECT_EQ(e.casterLevel, 7);

  Use(FlyingMotions(4002));  // the row of any other id
  ToEffectTick();
  Tick();
  EXPECT_DOUBLE_EQ(effects_.Last().GetY(), kStand - 35.0);
  EXPECT_EQ(effects_.Last().workA, 2000);
  // The pet still has target 12, but this row does not pass it on.
  EXPECT_EQ(effects_.Last().targetId, -1);
}

TEST_F(PetFlyingMotionsTest, PlainEffectFollowsItsLevelCondition) {
  Use(FlyingMotions(5001));
  pet_.layer = 2;
  ToEffectTick();
  Tick();
  ASSERT_EQ(effects_.requests.size(), 1u);
  EXPECT_DOUBLE_EQ(effects_.Last().GetX(), 500.0);
  EXPECT_FLOAT_EQ(effects_.Last().alphaStep, -10.0f);
  EXPECT_EQ(effects_.Last().layer, 2);

  pet_.level = 6;
  ToEffectTick();
  Tick();
  // The effect is still requested for a level 6 pet; only the placing, the fade and the rest of
  // the setup are left out.
  EXPECT_DOUBLE_EQ(effects_.Last().GetX(), 0.0) << "a grown pet's 5001 stays as created";
  EXPECT_EQ(effects_.Last().fading, 0);
}

TEST_F(PetFlyingMotionsTest, AttackClearsTheSkillAndRecovers) {
  pet_.skillId = 7;
  pet_.sentSkillId = 7;
  pet_.SetAction(5);
  EXPECT_GT(TicksInMotion(5, 20), 0);
  EXPECT_EQ(pet_.GetMotion(), 7);
  // Set once motion 7 has begun, so the zero checked below comes from that motion and not from the
  // attack before it.
  pet_.moveSpeed = 4.0f;
  EXPECT_GT(TicksInMotion(7, 20), 0);
  EXPECT_FLOAT_EQ(pet_.moveSpeed, 0.0f);
  EXPECT_EQ(pet_.skillId, 0);
  EXPECT_EQ(pet_.sentSkillId, 0);
  EXPECT_EQ(pet_.GetMotion(), 3);
}

TEST_F(PetFlyingMotionsTest, FamilyBDeathBurstsTwentyRandomAndTenSeventh) {
  pet_.typeId = 9210071;
  stage_.has_local_player = true;
  stage_.local_x = 500.0;
  stage_.local_y = kStand;
  pet_.SetAction(8);
  Tick();  // first tick: the frame's own delay
  Tick();  // second tick: delay - 1
  ASSERT_EQ(particles_.emissions.size(), 30u);
  for (size_t i = 0; i < 30; ++i) {
    EXPECT_EQ(particles_.emissions[i].kind, 1047);
    // The first twenty pick a motion from 0 to 6 at random, so just the upper limit can be
    // checked; the last ten use motion 7.
    if (i < 20)
      EXPECT_LT(particles_.emissions[i].motion, 7) << i;
    else
      EXPECT_EQ(particles_.emissions[i].motion, 7) << i;
  }

  particles_.emissions.clear();
  // The player is now 500 pixels away, and the burst is skipped altogether.
  stage_.local_x = 1000.0;
  pet_.SetAction(8);
  Tick();
  Tick();
  EXPECT_TRUE(particles_.emissions.empty()) << "out of the hearing box";
}

TEST_F(PetFlyingMotionsTest, SmallJPetSlidesWhenItsDeathBegins) {
  pet_.typeId = 9210051;
  pet_.level = 3;
  pet_.speed = 0.0f;
  pet_.SetAction(8);
  Tick();
  // The first tick already replaces motion 8 with 13 and gives the pet its backward speed.
  EXPECT_EQ(pet_.GetMotion(), 13);
  EXPECT_FLOAT_EQ(pet_.speed, -10.0f);
}

TEST_F(PetFlyingMotionsTest, HtTrailLiesBehindThePet) {
  pet_.typeId = 9210101;
  // The offset runs against the facing and grows with the level: facing left at level 3 gives 520,
  // facing right at level 7 gives 430.
  for (const auto& [facing, level, dx] : {std::tuple{-1, 3, 20.0}, std::tuple{1, 7, -70.0}}) {
    particles_.emissions.clear();
    pet_.level = static_cast<uint8_t>(level);
    pet_.SetDirection(static_cast<int8_t>(facing));
    pet_.SetAction(4);
    Tick();
    Tick();
    ASSERT_EQ(particles_.emissions.size(), 1u);
    EXPECT_FLOAT_EQ(particles_.emissions[0].x, static_cast<float>(500.0 + dx));
    EXPECT_EQ(particles_.emissions[0].kind, 1065);
  }
}

class PetFlyingSoundTest : public PetFlyingMotionsTest {
 protected:
  test::ScratchDir scratch_;
};

TEST_F(PetFlyingSoundTest, IdleSoundIsHeardUpTo499Pixels) {
  test::RecordingSoundPlayer sound({"sound/PET_Effect/LE_KRR01.wav"});
  pet_.typeId = 9210021;
  pet_.level = 6;
  stage_.has_local_player = true;
  stage_.local_y = kStand;
  // The silent distance comes first because the recorded sounds add up over the loop: none after
  // 500, one after 499.
  for (const auto& [dx, heard] : {std::pair{500.0, false}, std::pair{499.0, true}}) {
    stage_.local_x = 500.0 + dx;
    // Starting the sound leaves 400 in the counter of motion 1, so each distance begins with the
    // counters at zero.
    pet_.motionCounters.fill(0);
    pet_.SetAction(1);
    Tick();
    EXPECT_EQ(sound.Started().size(), heard ? 1u : 0u) << dx;
  }
  ASSERT_EQ(sound.Started().size(), 1u);
  EXPECT_EQ(sound.Started()[0].id, 40);
  EXPECT_EQ(pet_.motionCounters[1], 400);
}

}  // namespace
}  // namespace vaelmoor
