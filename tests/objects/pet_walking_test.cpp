/*
 * Exercises the walking pet's movement, jumping, chasing, placement, item pickup, sounds and
 * effects. The PetB_ routines that take no pet argument work on a shared context, so a test sets
 * up the pet and its surroundings, calls Load to fill the context, runs a routine and closes the
 * step with EndPetStep. Tests of whole frames call PetB_Update instead, which takes the pet
 * itself. Results are read from the pet, from the context-driven return values and from the fakes
 * that record steps, effects, particles and reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "objects/monster_object.h"
#include "objects/pet_context.h"
#include "objects/pet_test_world.h"
#include "objects/pet_walking.h"
#include "objects/pet_walking_motions.h"
#include "objects/pet_walking_movement.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class PetWalkingTest : public test::PetWorldTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the two walking-specific fields set after it are what the
    // tests start from.
    PetWorldTest::SetUp();
    pet_.moveKind = 1;
    pet_.workFlagC = 1;
  }
  PetContext& Load() {
    // Has to run after the pet and its owner have been positioned for a case, which is why the
    // tests that move them call it again.
    PetB_LoadContext(&pet_);
    return GetPetContext();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) PetB_Update(&pet_);
  }
};

TEST_F(PetWalkingTest, SpeedPicksWalkingOrRunning) {
  // The limit of 5 is inclusive: 5.0 still walks with motion 10, 5.1 already runs with motion 4.
  // In moveMode 1 the full target speed applies on the first step, so x grows by exactly that
  // much.
  for (const auto& [speed, motion] : {std::pair{5.0f, 10}, std::pair{5.1f, 4}}) {
    pet_.SetAction(0);
    pet_.SetPos(500.0, kStand);
    pet_.moveMode = 1;
    pet_.targetSpeed = speed;
    Load();
    PetB_Walk();
    EXPECT_EQ(pet_.GetMotion(), motion) << speed;
    EXPECT_NEAR(pet_.GetX(), 500.0 + speed, 0.01);
  }
  pet_.moveSpeed = 0.0f;
  pet_.moveMode = 2;
  pet_.targetSpeed = 2.5f;
  // moveMode 2 speeds up by 1 a call and stops at the target: from 0 to 1, 2, and then 2.5 instead
  // of 3.
  for (const float expected : {1.0f, 2.0f, 2.5f}) {
    PetB_Walk();
    EXPECT_FLOAT_EQ(pet_.moveSpeed, expected);
  }
  EndPetStep();
}

TEST_F(PetWalkingTest, SteepSlopeStepIsRedoneAtEightyFivePercent) {
  // A height change of 2 counts as steep in both directions, and 1.9 does not.
  for (const auto& [dy, redone] :
       {std::pair{2.0f, true}, std::pair{-2.0f, true}, std::pair{1.9f, false}}) {
    map_.step_speeds.clear();
    map_.step_dy = dy;
    pet_.SetPos(500.0, kStand);
    pet_.moveMode = 1;
    pet_.targetSpeed = 6.0f;
    Load();
    PetB_Walk();
    // The redone step runs at 6.0 * 0.85 = 5.1. In the flat case a last recorded speed of 6.0
    // shows that no slower step followed.
    const std::vector<float> expected =
        redone ? std::vector<float>{6.0f, 5.1f} : std::vector<float>{6.0f};
    // The walk's own steps come after the probes toward the owner.
    ASSERT_GE(map_.step_speeds.size(), expected.size()) << dy;
    EXPECT_EQ(
        std::vector<float>(map_.step_speeds.end() - static_cast<std::ptrdiff_t>(expected.size()),
                           map_.step_speeds.end()),
        expected)
        << dy;
  }
  EndPetStep();
}

TEST_F(PetWalkingTest, WalkingOffAnEdgeFalls) {
  map_.floors.clear();
  // The floor ends at 506 and the pet moves 4 a step from 500: 504 is still supported, 508 is not.
  Floor(1, 0, 506, kFloor);
  pet_.moveMode = 1;
  pet_.targetSpeed = 4.0f;
  Load();
  PetB_Walk();
  PetB_Gravity();
  EXPECT_EQ(pet_.workFlagD, 0) << "still on the line at 504";
  PetB_Walk();
  PetB_Gravity();
  EXPECT_EQ(pet_.workFlagD, 1) << "off the line at 508 it falls";
  // A positive speed points downward; this is what a single gravity call leaves on a pet that has
  // just lost its floor.
  EXPECT_FLOAT_EQ(pet_.speed, 1.4f);
  // Walking while already falling marks the movement as a jump, and sentJumpKind shows that the
  // reported state matches.
  PetB_Walk();
  EXPECT_EQ(pet_.jumpKind, 1);
  EXPECT_EQ(pet_.sentJumpKind, 1);
  EndPetStep();
}

TEST_F(PetWalkingTest, LandingWhereTheJumpBeganAsksForAWarp) {
  pet_.workFlagD = 1;
  pet_.speed = 3.0f;
  pet_.moveMode = 1;
  Load();
  // Recording the place where the pet will come down makes the jump one that gained nothing.
  // Landing there sets warpPhase to 1 and clears the recorded start, so jumpStartX reads 0.
  PetB_SetJumpStart(500.0, kStand);
  PetB_Gravity();
  EXPECT_EQ(pet_.workFlagD, 0);
  EXPECT_EQ(pet_.moveMode, 0) << "the walk ends on landing";
  EXPECT_EQ(pet_.warpPhase, 1);
  EXPECT_DOUBLE_EQ(pet_.jumpStartX, 0.0);
  EXPECT_EQ(pet_.GetDirection(), 1) << "it faces its owner";
  EndPetStep();
}

TEST_F(PetWalkingTest, JumpRisesByTheStrengthAndLandsOnTheFloor) {
  shadow_.move_speed = 7.0f;
  Load();
  EXPECT_TRUE(PetB_Jump(560.0f));
  // The strength is divided by 100 and negated, since up is negative: 560 gives -5.6.
  EXPECT_FLOAT_EQ(pet_.speed, -5.6f);
  EXPECT_EQ(pet_.GetMotion(), 9);
  EXPECT_FALSE(PetB_Jump(560.0f)) << "not while in the air";
  // The bound of 40 ends the loop even if the pet does not land; the check on workFlagD after it
  // then fails instead of the test hanging.
  for (int i = 0; i < 40 && pet_.workFlagD != 0; ++i) {
    PetB_Fall();
    PetB_Gravity();
  }
  EXPECT_EQ(pet_.workFlagD, 0);
  EXPECT_DOUBLE_EQ(pet_.GetY(), kStand);
  EndPetStep();
}

TEST_F(PetWalkingTest, AWalkingPetKeepsGoingUntilSeventyAStandingOneStartsBeyondItsLimit) {
  struct Case {
    double owner_dx;
    uint8_t walking;
    uint8_t cls;
    bool walks;
  };
  // A standing pet starts beyond the limit passed in: with 165 it stays at 150 and goes at 166,
  // with 60 it stays at 59 and goes at 61. A pet already walking ignores that limit and continues
  // down to 70, so 100 goes on and 69 stops.
  for (const Case& k : {Case{150, 0, 1, false}, Case{166, 0, 1, true}, Case{100, 2, 1, true},
                        Case{69, 2, 1, false}, Case{61, 0, 3, true}, Case{59, 0, 3, false}}) {
    pet_.petClass = k.cls;
    pet_.moveMode = k.walking;
    owner_.SetPos(500.0 + k.owner_dx, kStand);
    Load();
    PetB_Approach(k.cls == 3 ? 60.0f : 165.0f);
    EXPECT_EQ(pet_.moveMode != 0, k.walks) << k.owner_dx << " walking " << int{k.walking};
  }
  EndPetStep();
}

TEST_F(PetWalkingTest, ExactStartAtTheOwnersXDoesNothingAndSnapsWithinAPixel) {
  owner_.SetPos(500.0, kStand);
  Load();
  EXPECT_FALSE(PetB_StartMove(true, true));
  owner_.SetPos(500.6, kStand);
  // A walk in progress 0.6 pixels from the owner: the pet takes the owner's exact x, and moveMode
  // goes to 0, yet the call still returns false because no new walk starts.
  pet_.moveMode = 2;
  Load();
  EXPECT_FALSE(PetB_StartMove(true, true));
  EXPECT_DOUBLE_EQ(pet_.GetX(), 500.6);
  EXPECT_EQ(pet_.moveMode, 0);
  owner_.SetPos(505.0, kStand);
  pet_.SetPos(500.0, kStand);
  Load();
  EXPECT_TRUE(PetB_StartMove(true, true));
  // The five pixels left become the target speed, so a single step covers them without
  // overshooting.
  EXPECT_FLOAT_EQ(pet_.targetSpeed, 5.0f) << "an exact walk stops at the owner";
  EndPetStep();
}

TEST_F(PetWalkingTest, FollowsItsOwnerAlongTheFloor) {
  owner_.SetPos(900.0, kStand);
  Frames(80);
  // The owner is 400 pixels away, so the pet should stop close to 830; the next check also
  // requires it to end more than 60 pixels short of the owner.
  EXPECT_NEAR(pet_.GetX(), 900.0 - 70.0, 10.0) << "it walks until within 70 pixels";
  EXPECT_LT(pet_.GetX(), 900.0 - 60.0);
  EXPECT_DOUBLE_EQ(pet_.GetY(), kStand);
  EXPECT_EQ(pet_.actionPhase, 1);
  bool moved = false;
  // One report of type 267 among those sent is enough, whatever else was reported on the way.
  for (const auto& s : sent_.sent) moved = moved || s.Type() == 267;
  EXPECT_TRUE(moved) << "its moves are reported";
}

TEST_F(PetWalkingTest, StillFarFromAnUnreachableOwnerTheTwentiethFrameAsksForAWarp) {
  owner_.SetPos(600.0, 200.0);  // above, on no floor the pet can walk to
  int warp_frame = -1;
  for (int frame = 1; frame <= 30 && warp_frame < 0; ++frame) {
    PetB_Update(&pet_);
    if (pet_.warpPhase == 1) warp_frame = frame;
  }
  EXPECT_EQ(warp_frame, 21) << "the first frame moved from (0, 0); then twenty still ones";
  // The counter stays at 19 after asking and is not restarted, so clearing warpPhase brings a new
  // request on the very next still frame.
  EXPECT_EQ(pet_.stuckFrames, 19);
  pet_.warpPhase = 0;
  PetB_Update(&pet_);
  EXPECT_EQ(pet_.warpPhase, 1) << "every further still frame asks again";
}

TEST_F(PetWalkingTest, ChaseAttacksWithinReachAndDropsAFarTarget) {
  pet_.mode = 3;
  pet_.targetKind = 2;
  pet_.targetIds[0] = 77;
  jObject_Monster& m = (*pools_.monsters)[0];
  m.inUse = 1;
  m.alpha = 255.0f;
  m.serverId = 77;
  struct Case {
    double dx;
    int8_t facing;
    bool attacks;
  };
  // The reach depends on which way the monster faces. Facing the pet it can be hit at 125 pixels;
  // facing away, 85 is too far and 75 is close enough.
  for (const Case& k : {Case{125, -1, true}, Case{85, 1, false}, Case{75, 1, true}}) {
    // A nonzero skillId is how an attack shows, so it is cleared together with the cooldown;
    // otherwise an earlier case would decide the next one.
    pet_.skillId = 0;
    pet_.attackCooldown = 0;
    pet_.SetDirection(1);
    m.SetDirection(k.facing);
    m.SetPos(500.0 + k.dx, kStand);
    Load();
    PetB_Chase();
    EXPECT_EQ(pet_.skillId != 0, k.attacks) << k.dx;
  }
  // At 350 pixels the chase gives the target up and its slot becomes -1, the value for no target.
  m.SetPos(850.0, kStand);
  Load();
  PetB_Chase();
  EXPECT_EQ(pet_.targetIds[0], -1);
  EndPetStep();
}

// The floor ends ahead of the pet and the owner stands on a floor four cells lower, just past
// the ledge: the pet drops there and walks on from its landing point, so the walk's speed is
// the short way left from the landing (6), not from the edge (38).
TEST_F(PetWalkingTest, ADropTowardALowerOwnerWalksOnFromTheLandingPoint) {
  map_.floors.clear();
  map_.cells.clear();
  // Open air (no cell attribute) on both layers below and beside the ledge.
  for (int32_t layer = 1; layer <= 2; ++layer)
    for (int32_t x = 0; x < 1024; x += 32)
      for (int32_t y = 0; y < 1024; y += 32) map_.SetCell(layer, x, y, -1);
  // The two floors meet at 512, and the owner at 518 stands one pixel above the lower one, at 574.
  Floor(1, 0, 512, kFloor);
  Floor(1, 512, 800, 575);
  owner_.SetPos(518.0, 574.0);
  pet_.mode = 1;
  pet_.SetDirection(1);
  PetB_Update(&pet_);
  EXPECT_EQ(pet_.moveMode, 1);
  // The pet lands at 512, leaving 518 - 512 = 6 pixels to the owner.
  EXPECT_FLOAT_EQ(pet_.targetSpeed, 6.0f);
  EXPECT_FLOAT_EQ(pet_.goalX, 518.0f);
  EXPECT_EQ(pet_.GetDirection(), 1);
  EXPECT_DOUBLE_EQ(pet_.GetX(), 500.0) << "the context's edge point never moves the pet";
}

// A jump onto the ledge one cell up and to the right: the landing is the ledge's first floor
// column; too high for the reach, or past the owner, it is refused.
TEST_F(PetWalkingTest, AJumpTargetIsRefusedBeyondTheOwnerOrOutOfReach) {
  Floor(1, 512, 576, 370);
  shadow_.move_speed = 7.0f;
  struct Case {
    const char* what;
    double ownerX;
    float maxDy;
    int32_t result;
  };
  // The first row is the accepted jump, and each of the others changes one thing: a maxDy of 40
  // cannot reach the ledge, and an owner at 510 stands short of the landing column at 512.
  for (const Case& c : {Case{"in reach", 600.0, 100.0f, 1}, Case{"too high", 600.0, 40.0f, 0},
                        Case{"past the owner", 510.0, 100.0f, 0}}) {
    // An accepted jump leaves its state on the pet, so the flags, motion and position are put back
    // before each case. A goalX of -1 makes it visible that the jump wrote 512.
    pet_.workFlagD = 0;
    pet_.jumpKind = 0;
    pet_.goalX = -1.0f;
    pet_.SetAction(0);
    pet_.SetPos(500.0, kStand);
    owner_.SetPos(c.ownerX, kStand);
    Load();
    EXPECT_EQ(PetB_TryJumpTo(200.0f, c.maxDy, 1, -1, 1), c.result) << c.what;
    EndPetStep();
    if (c.result == 1) {
      EXPECT_FLOAT_EQ(pet_.goalX, 512.0f) << "the ledge's first column";
      EXPECT_EQ(pet_.jumpKind, 1);
      EXPECT_EQ(pet_.GetMotion(), 9);
    } else {
      EXPECT_EQ(pet_.jumpKind, 0) << c.what;
    }
  }
}

TEST_F(PetWalkingTest, PlacementGoesAheadOfTheOwnerAlongTheFloor) {
  owner_.SetDirection(-1);
  // The class decides the distance: with the owner facing left, class 3 is put at 570 and class 1
  // at 540.
  for (const auto& [cls, x] : {std::pair{3, 570.0}, std::pair{1, 540.0}}) {
    pet_.petClass = static_cast<uint8_t>(cls);
    EXPECT_TRUE(PetB_PlaceBesideOwner(&pet_));
    EXPECT_DOUBLE_EQ(pet_.GetX(), x) << cls;
    // One pixel above the owner's foot point: the flat floor's step does not move it down.
    EXPECT_DOUBLE_EQ(pet_.GetY(), kStand - 1.0);
  }
  // The loop left the pet at class 1, so the member function must arrive at the same 540 as
  // PetB_PlaceBesideOwner.
  pet_.PlaceNearOwner();
  EXPECT_DOUBLE_EQ(pet_.GetX(), 540.0);
}

TEST_F(PetWalkingTest, PickUpClaimsTheItemInItsBoxAndWalksToAFartherOne) {
  pet_.mode = 0;
  jObject_Item& item = (*pools_.items)[0];
  item.inUse = item.active = item.isMine = 1;
  item.layer = 1;
  item.typeId = 8000001;
  item.SetPos(560.0, kStand);
  Load();
  // Sixty pixels away the item is out of the box, so the call returns false but starts a walk and
  // marks the pet as busy with a pickup.
  EXPECT_FALSE(PetB_PickUp(false));
  EXPECT_EQ(pet_.moveMode, 1);
  EXPECT_EQ(pet_.pickupBusy, 1);
  // Moving the item without another Load is enough for the second call to find it ten pixels away
  // and claim it.
  item.SetPos(510.0, kStand);
  EXPECT_TRUE(PetB_PickUp(false));
  EXPECT_EQ(item.kindFlag, 1);
  EndPetStep();
}

// Four-frame motions for the sounds on later frames.
class PetWalkingSoundTest : public PetWalkingTest {
 protected:
  void SetUp() override {
    PetWalkingTest::SetUp();
    std::vector<test::MotionSpec> specs;
    for (int i = 0; i < 14; ++i)
      specs.push_back({u"m", {test::Frame(2), test::Frame(2), test::Frame(2), test::Frame(2)}});
    // Assigning the new set destroys the old one, so the pet's raw pointer has to be redirected
    // straight after.
    motions_ = test::MakeMotionSet(specs);
    pet_.motionSet = motions_.get();
    stage_.has_local_player = true;
    // The local player stands at the pet's own x and height.
    stage_.local_x = 500.0;
    stage_.local_y = kStand;
  }
  // Runs the motion one tick at a time, with a context of its own for each tick. PetB_StepMotion
  // comes before StepFrame so that the motion's routine sees frame 0 before the frame advances.
  void PlayMotion(int32_t motion, int ticks) {
    pet_.SetAction(motion);
    for (int i = 0; i < ticks; ++i) {
      Load();
      PetB_StepMotion();
      pet_.StepFrame();
      EndPetStep();
    }
  }
  test::ScratchDir scratch_;
};

TEST_F(PetWalkingSoundTest, FamiliesSharingASoundIdEachPlayTheirOwnFile) {
  test::RecordingSoundPlayer sound(
      {"sound/PET_Effect/LK_KRR01.wav", "sound/PET_Effect/salra_s_wait03.wav"});
  pet_.level = 6;
  pet_.typeId = 9210081;  // K
  // With two ticks a frame, six ticks cover frames 0 to 2, and the eight used for the second pet
  // go on through frame 3.
  PlayMotion(1, 6);       // frame 2, tick 1
  pet_.typeId = 9210111;  // salra
  pet_.petClass = 2;
  PlayMotion(2, 8);  // frame 3, tick 1
  const auto started = sound.Started();
  ASSERT_EQ(started.size(), 2u);
  // Both sounds carry id 818 but differ in path, so a player that looked sounds up by id alone
  // would repeat the first file.
  EXPECT_EQ(started[0].id, 818);
  EXPECT_EQ(started[0].path, "sound/PET_Effect/LK_KRR01.wav");
  EXPECT_EQ(started[1].id, 818);
  EXPECT_EQ(started[1].path, "sound/PET_Effect/salra_s_wait03.wav");
}

TEST_F(PetWalkingSoundTest, RunningLeavesDustBehindThePet) {
  pet_.SetDirection(-1);
  PlayMotion(4, 2);
  // Two ticks of the running motion give three particles.
  ASSERT_EQ(particles_.emissions.size(), 3u);
  for (const auto& e : particles_.emissions) {
    EXPECT_EQ(e.kind, 1008);
    EXPECT_GT(e.x, 500.0f) << "facing left the dust lies to the right";
    EXPECT_EQ(e.facing, -1);
  }
  particles_.emissions.clear();
  // The same two ticks under theme 101 must leave no dust; the list was cleared so that the
  // earlier three do not count.
  stage_.theme = 101;
  PlayMotion(4, 2);
  EXPECT_TRUE(particles_.emissions.empty());
}

TEST_F(PetWalkingTest, EffectFourThousandSixIsPlacedAheadThenTurnedRound) {
  // Motion 13 has no routine on a walking pet: only its frames' effects run.
  std::vector<test::MotionSpec> specs(14, {u"m", {test::Frame(2), test::Frame(2)}});
  // Six frames of delay 1 make the frame number follow the tick, which puts the two effects on
  // ticks 1 and 5.
  specs[13].frames.assign(6, test::Frame(1));
  specs[13].frames[1].event = 4006;
  specs[13].frames[5].event = 4006;
  motions_ = test::MakeMotionSet(specs);
  pet_.motionSet = motions_.get();
  pet_.SetDirection(1);
  pet_.SetAction(13);
  for (int tick = 0; tick < 7; ++tick) {
    Load();
    PetB_StepMotion();
    if (pet_.GetFrame() == 1) {
      ASSERT_EQ(effects_.effects.size(), 1u);
      // The first effect lies 65 pixels ahead of the pet at 500; the second, at 465, lies 35
      // behind it and faces the other way.
      EXPECT_DOUBLE_EQ(effects_.Last().GetX(), 565.0) << "in front of the pet";
      EXPECT_DOUBLE_EQ(effects_.Last().GetY(), kStand - 5.0);
    }
    if (pet_.GetFrame() == 5) {
      ASSERT_EQ(effects_.effects.size(), 2u);
      EXPECT_EQ(effects_.Last().GetDirection(), -1) << "turned against the pet";
      EXPECT_DOUBLE_EQ(effects_.Last().GetX(), 465.0);
      EXPECT_FLOAT_EQ(effects_.Last().alphaStep, -10.0f);
    }
    pet_.StepFrame();
    EndPetStep();
  }
  // The loop runs one tick longer than the six frames, so this also shows that no third effect was
  // made.
  EXPECT_EQ(effects_.effects.size(), 2u);
}

}  // namespace
}  // namespace vaelmoor
