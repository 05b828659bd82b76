/*
 * Checks where PlaceRiderOnPet puts a rider on a pet, for ride type 1 (standing) and ride type 2
 * (seated). Ride sets the pet's ride type, type id and facing and then places the rider; the tests
 * vary the pet's motion, frame and bob counter around it. Positions come from the pet's place, its
 * frame offset and its image height, adjusted by pet type. Where something needed is absent, the
 * rider must keep its own position and speed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor {
namespace {

using test::DrawCall;
using test::Frame;
using test::MakeMotionSet;
using test::MakeSprite;
using test::MakeUniformMotionSet;

// A pet at (500, 300) whose first frame sits 10 pixels up (oy -10) on a 40-pixel image, and its
// rider with server id 7 falling at (500, 100).
class PlaceRiderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    petMotions_ = MakeMotionSet({{u"stand", {Frame(2, 0, 0, -10)}}});
    petSprite_ = MakeSprite({{30, 40}}, &calls_);
    riderMotions_ = MakeUniformMotionSet(32);
    jObject_PET& pet = pool_.pet;
    pool_.has_pet = true;
    // The owner id has to match the rider's server id set below, as this is what ties the pet to
    // this rider.
    pool_.pet_owner_id = 7;
    pet.inUse = 1;
    pet.sprite = petSprite_.get();
    pet.motionSet = petMotions_.get();
    pet.x = 500.0;
    pet.y = 300.0;
    pet.direction = 1;
    pet.layer = 2;
    rider_.motionSet = riderMotions_.get();
    rider_.SetServerId(7);
    rider_.SetPos(500.0, 100.0);
    rider_.m_riding = 1;
    // A speed other than 0 lets the tests tell a seated rider, whose moveSpeed becomes 0, from one
    // left alone.
    rider_.moveSpeed = 4.0f;
  }
  void Ride(uint8_t rideType, int32_t petType, int8_t facing = 1) {
    pool_.pet.m_rideType = rideType;
    pool_.pet.typeId = petType;
    pool_.pet.direction = facing;
    rider_.PlaceRiderOnPet();
  }

  // petSprite_ is given a pointer to calls_, and the pet and rider point into the motion sets and
  // the sprite. Members are destroyed in reverse order, so the things pointed to are declared
  // before their users.
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> petMotions_;
  std::unique_ptr<jSprite> petSprite_;
  std::unique_ptr<jMotionSet> riderMotions_;
  test::ObjectPoolPortFake pool_;
  jObject_Player rider_;
};

TEST_F(PlaceRiderTest, StandingRiderSitsOnTheSaddleLine) {
  struct Case {
    int32_t petType;
    int8_t facing;
    int32_t petMotion, petFrame;
    double x, y;
    int32_t action;
  };
  // Saddle: petY - oy - h - 4 = 266 for the plain pets.
  const Case cases[] = {
      {9210001, 1, 0, 0, 500, 266, 8},  {9210061, -1, 0, 0, 519, 258, 9},
      {9210081, -1, 0, 0, 500, 274, 8}, {9210081, 1, 0, 0, 500, 274, 8},
      {9210041, 1, 4, 6, 500, 300, 8},  {9210041, -1, 4, 1, 462, 233, 8},
      {9210031, 1, 9, 0, 477, 246, 8},  {9210116, -1, 0, 0, 519, 286, 9},
  };
  for (const Case& c : cases) {
    pool_.pet.motion = c.petMotion;
    pool_.pet.frame = c.petFrame;
    // Moving the rider away first keeps the place left by the previous case from passing as the
    // result of this one. It also shows that a rider far above the line is snapped down when the
    // pet is not waiting.
    rider_.SetPos(0.0, 0.0);
    Ride(1, c.petType, c.facing);
    EXPECT_DOUBLE_EQ(rider_.x, c.x) << c.petType;
    EXPECT_DOUBLE_EQ(rider_.y, c.y) << c.petType;
    EXPECT_EQ(rider_.GetMotion(), c.action) << c.petType;
    EXPECT_EQ(rider_.GetDirection(), c.facing);
  }
  EXPECT_EQ(rider_.layer, 2) << "the rider takes the pet's floor layer";
  EXPECT_FLOAT_EQ(rider_.speed, 30.0f);
  EXPECT_FLOAT_EQ(rider_.moveSpeed, 0.0f);
}

TEST_F(PlaceRiderTest, StandingRiderBobsUpToThreePixels) {
  // The table equals min(c, 30 - c) / 5 in whole numbers: counter 15 gives 3, and counter 22 gives
  // 8 / 5 = 1, so the rider is at 265.
  const int32_t expected[30] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2,
                                3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0};
  for (int32_t c = 0; c < 30; ++c) {
    rider_.m_rideBobCounter = c;
    Ride(1, 9210001);
    EXPECT_DOUBLE_EQ(rider_.y, 266.0 - expected[c]) << "counter " << c;
  }
}

// While the pet waits, the rider is caught from three pixels above the seat. At 262 it is left to
// fall; at 263 it is placed on 266 and holdStill is cleared.
TEST_F(PlaceRiderTest, AWaitingPetLetsTheRiderFallToTheSaddleLine) {
  pool_.pet.holdStill = 1;
  rider_.SetPos(500.0, 262.0);  // one above the line petY - oy - h - 7 = 263
  Ride(1, 9210001);
  EXPECT_DOUBLE_EQ(rider_.y, 262.0) << "still above the saddle: not snapped";
  EXPECT_EQ(pool_.pet.holdStill, 1);
  rider_.SetPos(500.0, 263.0);
  Ride(1, 9210001);
  EXPECT_DOUBLE_EQ(rider_.y, 266.0);
  EXPECT_EQ(pool_.pet.holdStill, 0) << "seated: the pet moves again";
}

// The soul form changes height and action on 9210071 but makes no difference on 9210051. Seating
// also moves the pet itself from layer 2 to layer 1, the same as the rider.
TEST_F(PlaceRiderTest, SeatedRiderTakesTheMountsActionAndBob) {
  struct Case {
    int32_t petType;
    uint8_t soul;
    double y;
    int32_t action;
  };
  const Case cases[] = {
      {9210071, 1, 315, 24}, {9210071, 0, 254, 28}, {9210051, 1, 175, 10}, {9210051, 0, 175, 10}};
  for (const Case& c : cases) {
    rider_.m_soulForm = c.soul;
    Ride(2, c.petType);
    EXPECT_DOUBLE_EQ(rider_.y, c.y) << c.petType;
    EXPECT_EQ(rider_.GetMotion(), c.action) << c.petType << " soul " << int(c.soul);
  }
  EXPECT_DOUBLE_EQ(rider_.x, 491.0);
  EXPECT_EQ(rider_.layer, 1);
  EXPECT_EQ(pool_.pet.layer, 1);
  for (int32_t c = 0; c < 30; ++c) {
    rider_.m_rideBobCounter = c;
    Ride(2, 9210051);
    // The seated bob is a plain whole-number division: counters 0 to 9 give 0, 10 to 19 give 1 and
    // 20 to 29 give 2 pixels up.
    EXPECT_DOUBLE_EQ(rider_.y, 175.0 - c / 10) << "counter " << c;
  }
}

TEST_F(PlaceRiderTest, FramedSeatsFollowThePetsFrameWithoutABob) {
  // At counter 25 a bobbing seat would be 25 / 10 = 2 pixels higher, so the exact heights below
  // show that these seats ignore the counter.
  rider_.m_rideBobCounter = 25;
  pool_.pet.motion = 4;
  pool_.pet.frame = 3;
  Ride(2, 9210091);
  // The seat is the pet's y plus the image height minus an amount for the motion and frame: 300 +
  // 40 - 142 = 198.
  EXPECT_DOUBLE_EQ(rider_.y, 300.0 + 40.0 - 142.0);
  pool_.pet.motion = 1;
  Ride(2, 9210097);
  EXPECT_DOUBLE_EQ(rider_.y, 300.0 + 40.0 - 154.0);
  pool_.pet.frame = 5;
  Ride(2, 9210097);
  EXPECT_DOUBLE_EQ(rider_.y, 340.0) << "frames past the table seat at dy 0";
}

TEST_F(PlaceRiderTest, MissingPiecesLeaveTheRiderFalling) {
  auto expectUntouched = [&](const char* what) {
    rider_.SetPos(500.0, 100.0);
    rider_.speed = 30.0f;
    Ride(1, 9210001);
    EXPECT_DOUBLE_EQ(rider_.y, 100.0) << what;
    // The 4.0 comes from SetUp and would have become 0 if any of these calls had seated the rider.
    EXPECT_FLOAT_EQ(rider_.moveSpeed, 4.0f) << what;
  };
  pool_.pet.SetFadeMode(2);  // the pet fades out: it carries no rider
  expectUntouched("pet fading out");
  pool_.pet.SetFadeMode(0);
  pool_.pet.motionSet = nullptr;
  expectUntouched("no motion set");
  // The motion set goes back before the image is removed; otherwise its absence would already
  // explain the next result.
  pool_.pet.motionSet = petMotions_.get();
  petSprite_->frames[0].image.reset();
  expectUntouched("no image");
  pool_.has_pet = false;
  expectUntouched("no pet");
  pool_.has_pet = true;
  pool_.pet.m_rideType = 3;
  rider_.PlaceRiderOnPet();
  EXPECT_DOUBLE_EQ(rider_.y, 100.0) << "unknown ride type";
}

}  // namespace
}  // namespace vaelmoor
