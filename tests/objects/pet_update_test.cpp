/*
 * Steps one pet through its update against fakes of the map, the object pools, the mode rules and
 * the own-pet state, and checks which fields change after an exact number of frames. Most tests
 * set a few fields, call Frames and read the pet or a fake back; the ownerless and the display
 * case call ProcessInView and StepDisplay directly. Whether the pet counts as the player's own
 * depends on MyCharacterId matching the owner's serverId, which the fixture sets to 60.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "objects/object_fixtures.h"
#include "objects/pet_object.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/pet_mode_rules_port_fake.h"
#include "support/pet_own_state_port_fake.h"
#include "support/pet_report_sink_fake.h"

namespace vaelmoor {
namespace {

class PetUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_.serverId = 60;
    owner_.inUse = 1;
    pet_.owner = &owner_;
    pet_.inUse = 1;
    pet_.active = 1;
    pet_.motionSet = motions_.get();
    pet_.SetAction(0);
    pet_.SetPos(500.0, 400.0);
    pet_.fadeState = 0;
  }
  void TearDown() override {
    // MyCharacterId is a global, so a test that made the pet its own would otherwise pass that on
    // to the next test.
    MyCharacterId = 0;
    ResetGameDataState();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) pet_.UpdateAI(view_);
  }

  // The pet holds a raw pointer into this set. Declared before pet_, it is destroyed after it.
  std::unique_ptr<jMotionSet> motions_ = test::MakeUniformMotionSet(14);
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  test::PetModeRulesPortFake rules_;
  test::PetOwnStatePortFake own_;
  jObject owner_;
  jObject_PET pet_;
  // Built from pet_, so it has to stay below it: members are initialised in declaration order.
  test::PetReportSinkFake sent_{pet_};
  Rect view_{0, 0, 800, 600};
};

TEST_F(PetUpdateTest, PetWithoutOwnerResetsItselfAndStops) {
  pet_.owner = nullptr;
  // Mode 3 and a running sayTime are set first so that the reset to 1 and 0 can be seen.
  pet_.mode = 3;
  pet_.sayTime = 50;
  EXPECT_FALSE(pet_.ProcessInView(view_));
  EXPECT_EQ(pet_.mode, 1);
  EXPECT_EQ(pet_.sayTime, 0);
  EXPECT_EQ(pet_.inUse, 0);
}

TEST_F(PetUpdateTest, FadeInReachesFullAfterTwentyFramesAndEndsOnTheNext) {
  pet_.alpha = 0.0f;
  pet_.fadeState = 1;
  Frames(1);
  // A twentieth of 255 is 12.75, which ends up as 12, or 0x0C, in the colour's top byte.
  EXPECT_EQ(static_cast<uint32_t>(pet_.color), 0x0CFFFFFFu);
  EXPECT_EQ(pet_.equipSprite.colour, 0x0CFFFFFFu);
  Frames(19);
  EXPECT_FLOAT_EQ(pet_.alpha, 255.0f);
  // Frame 20 reaches full alpha but leaves fadeState at 1; frame 21 clears it.
  EXPECT_EQ(pet_.fadeState, 1);
  Frames(1);
  EXPECT_EQ(pet_.fadeState, 0);
  EXPECT_EQ(static_cast<uint32_t>(pet_.color), 0xFFFFFFFFu);
  Frames(1);
  EXPECT_EQ(pet_.color, -1);
}

TEST_F(PetUpdateTest, DeadPetFadesOnlyAfterItsDeathMotionAndIsReleased) {
  // Two frames of delay 3 last six updates. After two of them alpha must be untouched, after six
  // it must have begun to fall, and the seventh brings it to 0.
  std::unique_ptr<jMotionSet> set =
      test::MakeMotionSet({{u"die", {test::Frame(3), test::Frame(3)}}});
  pet_.motionSet = set.get();
  pet_.SetLoop(0);
  pet_.SetAction(0);
  pet_.petClass = 3;
  pet_.alpha = 20.0f;
  pet_.fadeState = 2;
  pet_.dead = 1;
  Frames(2);
  EXPECT_FLOAT_EQ(pet_.alpha, 20.0f);  // still dying
  Frames(4);                           // the last frame has run out
  EXPECT_LT(pet_.alpha, 20.0f);
  EXPECT_TRUE(rules_.released.empty());
  Frames(1);
  EXPECT_FLOAT_EQ(pet_.alpha, 0.0f);
  EXPECT_EQ(pet_.fadeState, 0);
  // The release carries the owner's serverId, 60, and happens once, on the update where alpha
  // reaches 0.
  EXPECT_EQ(rules_.released, (std::vector<std::pair<int32_t, bool>>{{60, true}}));
}

TEST_F(PetUpdateTest, OwnFightingPetLosesStaminaEveryFortyFrames) {
  MyCharacterId = 60;
  own_.summoned_pet_id = 9210011;
  pet_.petClass = 1;
  pet_.mode = 3;
  pet_.stamina = 1;
  Frames(39);
  EXPECT_EQ(pet_.stamina, 1);
  Frames(1);
  EXPECT_EQ(pet_.stamina, 0);
  EXPECT_EQ(own_.summoned_stamina, 0);
  // Another full period at 0 must not take the stamina below zero.
  Frames(40);
  EXPECT_EQ(pet_.stamina, 0);

  // Following pets, pets of class 2 and other players' pets keep their stamina.
  const struct {
    uint8_t petClass;
    uint8_t mode;
    // Each row breaks one condition of the losing case (class 1, mode 3, own id 60). Eighty frames
    // are two whole periods, so a loss would show wherever the frame counter stood.
    int32_t ownId;
  } keepers[] = {{1, 1, 60}, {1, 0, 60}, {2, 3, 60}, {1, 3, 61}};
  for (const auto& k : keepers) {
    pet_.petClass = k.petClass;
    pet_.mode = k.mode;
    MyCharacterId = k.ownId;
    pet_.stamina = 9;
    Frames(80);
    EXPECT_EQ(pet_.stamina, 9) << int{k.petClass} << " " << int{k.mode};
  }
}

TEST_F(PetUpdateTest, MapBoundsKeepThePetInsideAndFlyersAboveTheBottom) {
  pet_.SetPos(10.0, 50.0);
  pet_.SetSpeed(5.0f);
  Frames(1);
  EXPECT_DOUBLE_EQ(pet_.GetX(), 25.0);
  EXPECT_DOUBLE_EQ(pet_.GetY(), 100.0);
  EXPECT_FLOAT_EQ(pet_.speed, 0.0f);

  pet_.moveKind = 1;
  pet_.SetPos(3000.0, 1000.0);
  Frames(1);
  EXPECT_DOUBLE_EQ(pet_.GetX(), 2023.0);
  EXPECT_DOUBLE_EQ(pet_.GetY(), 1000.0);
  // x is already clamped to 2023 and y is still 1000, so the move up to 924 comes from the change
  // of moveKind alone.
  pet_.moveKind = 2;
  Frames(1);
  EXPECT_DOUBLE_EQ(pet_.GetY(), 924.0);
}

TEST_F(PetUpdateTest, OwnWarpPlacesThePetFiveFramesBeforeTheEnd) {
  MyCharacterId = 60;
  // With 10 frames to go, the fifth update leaves 5 and sets phase 2; the tenth ends the warp and
  // returns the phase to 0.
  pet_.warpCountdown = 10;
  Frames(4);
  EXPECT_EQ(pet_.warpPhase, 0);
  Frames(1);
  EXPECT_EQ(pet_.warpPhase, 2);
  Frames(4);
  EXPECT_EQ(pet_.warpPhase, 2);
  Frames(1);
  EXPECT_EQ(pet_.warpPhase, 0);
}

TEST_F(PetUpdateTest, CountersRunDownAndStopAtZero) {
  pet_.attackCooldown = 2;
  pet_.pickupCooldown = 1;
  pet_.SetTimer(1);
  pet_.delayCounter = 1;
  // sayTime drops by 50 a frame, 250 to 200, while the other counters start at 1 or 2 and are at 0
  // after three frames.
  pet_.sayTime = 250;
  pet_.motionCounters[5] = 2;
  Frames(1);
  EXPECT_EQ(pet_.sayTime, 200);
  Frames(2);
  EXPECT_EQ(pet_.attackCooldown, 0);
  EXPECT_EQ(pet_.pickupCooldown, 0);
  EXPECT_EQ(pet_.GetTimer(), 0);
  EXPECT_EQ(pet_.delayCounter, 0);
  EXPECT_EQ(pet_.motionCounters[5], 0);
}

TEST_F(PetUpdateTest, RestingClassTwoPetFollowsItsOwnersState) {
  pet_.petClass = 2;
  owner_.serverId = 70;
  rules_.locked_id = 70;
  Frames(1);
  EXPECT_EQ(pet_.GetMotion(), 11);
  // locked_id still names the owner here, so motion 12 shows that an owner out of use takes
  // precedence over a locked one.
  owner_.inUse = 0;
  Frames(1);
  EXPECT_EQ(pet_.GetMotion(), 12);
  // A moving pet is left alone.
  owner_.inUse = 1;
  pet_.SetAction(0);
  // With the owner back in use and still locked, a resting pet would get motion 11; the nonzero
  // moveSpeed keeps motion 0.
  pet_.moveSpeed = 1.0f;
  Frames(1);
  EXPECT_EQ(pet_.GetMotion(), 0);
}

TEST_F(PetUpdateTest, OnlyTheOwnPetCommitsItsMode) {
  pet_.ChangeState(3);
  Frames(40);
  EXPECT_EQ(pet_.mode, 1);
  EXPECT_EQ(pet_.modeDelay, 40);
  // The requested mode 3 is still pending from ChangeState; once the pet is the player's own,
  // forty frames are enough to commit it.
  MyCharacterId = 60;
  Frames(40);
  EXPECT_EQ(pet_.mode, 3);
}

TEST_F(PetUpdateTest, DisplayPetFadesWithoutRelease) {
  pet_.inUse = 0;
  EXPECT_FALSE(pet_.StepDisplay());
  pet_.inUse = 1;
  pet_.alpha = 5.0f;
  pet_.fadeState = 2;
  EXPECT_TRUE(pet_.StepDisplay());
  EXPECT_FLOAT_EQ(pet_.alpha, 0.0f);
  EXPECT_EQ(pet_.fadeState, 0);
  EXPECT_TRUE(rules_.released.empty());
}

}  // namespace
}  // namespace vaelmoor
