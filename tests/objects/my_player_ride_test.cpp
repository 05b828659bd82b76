/*
 * Tests how the local player gets onto the own pet and stays there. StepRideBoarding watches a
 * player on the ground until the pet is close enough, then switches to act state 4 with an upward
 * push. From then on RidePet places the falling player on the pet, at offsets chosen by ride type,
 * pet type, motion and frame. Player and pet share the state: seating also changes the pet's hold
 * or layer, and a pet that stops carrying ends the boarding. The first fixture starts with the
 * ride already running, the second with the boarding still under way.
 */
#include <memory>
#include <vector>

#include "my_player_test_support.h"
#include "objects/pet_object.h"
#include "support/object_map_port_fake.h"

namespace vaelmoor::test {
namespace {

// The own pet at (500, 300) whose first frame sits 10 pixels up (anchor -10) on a 40-pixel image;
// its rider (server id 42) rides (act state 4) from (0, 0), falling at speed 10.
class MyPlayerRideTest : public MyPlayerTest {
 protected:
  // The pet gets raw pointers, while the fixture's unique_ptr members own the sprite and motions
  // and must outlive any use of the pet. Its layer 2 differs from the rider's 0 so that a copied
  // layer can be seen.
  void SetUp() override {
    MyPlayerTest::SetUp();
    petMotions_ = MakeMotionSet({{u"stand", {Frame(2, 0, 0, -10)}}});
    petSprite_ = MakeSprite({{30, 40}}, &calls_);
    jObject_PET& pet = pools_.pet;
    pools_.has_pet = true;
    pools_.pet_owner_id = 42;
    pet.inUse = 1;
    pet.sprite = petSprite_.get();
    pet.motionSet = petMotions_.get();
    pet.x = 500.0;
    pet.y = 300.0;
    pet.direction = 1;
    pet.layer = 2;
    player_.m_riding = 1;
    player_.m_airState = 4;
    player_.layer = 0;
  }
  // Puts the rider back to the same start before each call, because seating overwrites position
  // and both speeds. The positive speed matters: RidePet does not seat a rider who is still
  // rising.
  void Ride(uint8_t style, int32_t petType, int8_t facing = 1) {
    pools_.pet.m_rideType = style;
    pools_.pet.typeId = petType;
    pools_.pet.direction = facing;
    player_.SetPos(0.0, 0.0);
    player_.speed = 10.0f;
    player_.moveSpeed = 4.0f;
    player_.RidePet();
  }

  // Declared ahead of petSprite_, which was given its address: members are destroyed in reverse
  // order, so the list outlives the sprite.
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> petMotions_;
  std::unique_ptr<jSprite> petSprite_;
  ObjectMapPortFake map_;
};

// The offsets depend on type, motion, frame and facing, and dx is mirrored when the pet faces
// left. For type 9210032 in motion 0, dy is -15 and dx is -8, giving 266 - 15 = 251 and 500 - 8 =
// 492. Rows at exactly 500 and 266, or 500 and 300 for formula B, are seats whose offset is zero.
TEST_F(MyPlayerRideTest, StandingPetsSeatTheRiderByTheirTable) {
  struct Case {
    int32_t petType;
    int8_t facing;
    int32_t petMotion, petFrame;
    double x, y;
    int32_t action;
  };
  // Formula A: 300 + dy - (-10) - 40 - 4 = 266 + dy; formula B (9210041-46): 300 + dy.
  const Case cases[] = {
      {9210042, 1, 0, 0, 500, 253, 8},  {9210042, -1, 4, 2, 458, 226, 8},
      {9210042, 1, 9, 1, 521, 224, 8},  {9210042, 1, 9, 2, 500, 300, 8},
      {9210116, -1, 0, 0, 513, 286, 9}, {9210111, 1, 3, 1, 487, 276, 9},
      {9210061, 1, 0, 0, 481, 258, 9},  {9210081, -1, 0, 0, 500, 274, 8},
      {9210032, 1, 0, 0, 492, 251, 8},  {9210032, -1, 10, 0, 523, 246, 8},
      {9210032, 1, 2, 0, 500, 266, 8},  {9210117, 1, 0, 0, 500, 266, 8},
  };
  for (const Case& c : cases) {
    pools_.pet.motion = c.petMotion;
    pools_.pet.frame = c.petFrame;
    Ride(1, c.petType, c.facing);
    EXPECT_DOUBLE_EQ(player_.x, c.x) << c.petType << " motion " << c.petMotion;
    EXPECT_DOUBLE_EQ(player_.y, c.y) << c.petType << " motion " << c.petMotion;
    EXPECT_EQ(player_.GetMotion(), c.action) << c.petType;
    EXPECT_EQ(player_.GetDirection(), c.facing);
    // The pet's facing is written to the sent facing as well, so following the pet's turn leaves
    // no difference between the two.
    EXPECT_EQ(player_.m_cSentDirection, c.facing);
  }
  EXPECT_EQ(player_.layer, 2) << "the rider takes the pet's floor layer";
  // The seated rider is still airborne with a downward speed, which is the direction that seating
  // requires.
  EXPECT_FLOAT_EQ(player_.speed, 30.0f);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.m_bAirborne, 1);
}

TEST_F(MyPlayerRideTest, StandingRiderBobsByAFifthOfTheCounter) {
  // The bob is the counter divided by 5 up to 15, then 30 minus the counter divided by 5, both in
  // whole numbers: 15 gives 3, 16 gives 14 / 5 = 2 and 26 gives 4 / 5 = 0. It is subtracted from
  // y, so it lifts the rider.
  const int32_t expected[30] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2,
                                3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0};
  for (int32_t c = 0; c < 30; ++c) {
    player_.m_rideBobCounter = c;
    Ride(1, 9210042);
    EXPECT_DOUBLE_EQ(player_.y, 253.0 - expected[c]) << "counter " << c;
  }
}

// For type 9210022, dx is 19 and dy is 27, so the rider sits at 500 - 19 = 481 and 340 - 27 = 313.
// Soul form can change the seat, the pose or both: this type goes to y 370 with motion 24, while
// 9210125 keeps motion 10 and shifts by 2 pixels.
TEST_F(MyPlayerRideTest, SittingPetsSeatTheRiderBehindThePet) {
  struct Case {
    int32_t petType;
    uint8_t soul;
    int32_t petMotion, petFrame;
    double x, y;
    int32_t action;
  };
  // x = 500 - dx (facing right); y = 300 + 40 - dy.
  const Case cases[] = {
      {9210022, 0, 0, 0, 481, 313, 28},  {9210022, 1, 0, 0, 481, 370, 24},
      {9210052, 0, 0, 0, 491, 175, 10},  {9210072, 0, 0, 0, 474, 254, 28},
      {9210075, 1, 0, 0, 470, 315, 24},  {9210076, 0, 0, 0, 474, 245, 28},
      {9210093, 0, 10, 2, 495, 199, 10}, {9210911, 0, 4, 3, 495, 198, 10},
      {9210098, 0, 10, 3, 495, 186, 10}, {9210097, 0, 10, 7, 495, 340, 10},
      {9210097, 0, 1, 0, 495, 340, 10},  {9210104, 0, 0, 0, 495, 180, 10},
      {9210107, 0, 0, 0, 495, 160, 10},  {9210125, 1, 0, 0, 490, 170, 10},
      {9210125, 0, 0, 0, 488, 170, 10},  {9210133, 0, 0, 0, 460, 140, 10},
      {9210140, 0, 0, 0, 500, 340, 28},
  };
  for (const Case& c : cases) {
    player_.m_soulForm = c.soul;
    pools_.pet.motion = c.petMotion;
    pools_.pet.frame = c.petFrame;
    Ride(2, c.petType);
    EXPECT_DOUBLE_EQ(player_.x, c.x) << c.petType;
    EXPECT_DOUBLE_EQ(player_.y, c.y) << c.petType;
    EXPECT_EQ(player_.GetMotion(), c.action) << c.petType << " soul " << int(c.soul);
  }
  // Ride type 2 puts both rider and pet on layer 1, whereas type 1 leaves the pet on its layer and
  // moves the rider there.
  EXPECT_EQ(player_.layer, 1);
  EXPECT_EQ(pools_.pet.layer, 1);
  pools_.pet.direction = -1;
  Ride(2, 9210052, -1);
  EXPECT_DOUBLE_EQ(player_.x, 509.0) << "facing left sits on the other side";
}

TEST_F(MyPlayerRideTest, SittingRiderBobsExceptOnFramedSeats) {
  // The sitting bob is slower than the standing one. At 25 it is still climbing and gives 2, where
  // the standing curve is already back at 1; at 45 it uses 60 - 45 = 15 and gives 1.
  player_.m_rideBobCounter = 25;
  Ride(2, 9210052);
  EXPECT_DOUBLE_EQ(player_.y, 175.0 - 2.0);
  player_.m_rideBobCounter = 45;
  Ride(2, 9210052);
  EXPECT_DOUBLE_EQ(player_.y, 175.0 - 1.0) << "above 30 the bob counts back from 60";
  pools_.pet.motion = 10;
  pools_.pet.frame = 0;
  Ride(2, 9210091);
  EXPECT_DOUBLE_EQ(player_.y, 340.0 - 137.0) << "no bob on a framed seat";
}

TEST_F(MyPlayerRideTest, AWaitingPetLetsTheRiderFallFirst) {
  jObject_PET& pet = pools_.pet;
  auto rideFrom = [&](uint8_t style, int32_t type, double y) {
    pet.m_rideType = style;
    pet.typeId = type;
    // Seating clears this hold, so it has to be set again before each attempt.
    pet.SetStopped(1);
    player_.SetPos(500.0, y);
    player_.speed = 10.0f;
    player_.RidePet();
  };
  // Style 1: waits while above 300 - 47 - (-10) - 40 - 7 = 216.
  rideFrom(1, 9210042, 215.0);
  EXPECT_DOUBLE_EQ(player_.y, 215.0) << "still above the saddle";
  EXPECT_EQ(pet.GetStateFlag(), 1);
  rideFrom(1, 9210042, 216.0);
  EXPECT_DOUBLE_EQ(player_.y, 253.0);
  EXPECT_EQ(pet.GetStateFlag(), 0) << "seating clears the pet's hold";
  // Style 2: below pet y + h (340); the deep seats compare three times the rider's y.
  rideFrom(2, 9210022, 339.0);
  EXPECT_DOUBLE_EQ(player_.y, 339.0);
  rideFrom(2, 9210022, 340.0);
  EXPECT_DOUBLE_EQ(player_.y, 313.0);
  // The pair brackets the limit: 3 * 113 = 339 stays below 340 and waits, 3 * 114 = 342 reaches it
  // and seats.
  rideFrom(2, 9210052, 113.0);
  EXPECT_DOUBLE_EQ(player_.y, 113.0);
  rideFrom(2, 9210052, 114.0);
  EXPECT_DOUBLE_EQ(player_.y, 175.0);
}

TEST_F(MyPlayerRideTest, WithoutACarryingPetTheRiderOnlyFalls) {
  // Falling shows as a speed raised by 1.4, from 10 to 11.4, with y and moveSpeed untouched.
  // Seating would have set them to 30, 253 and 0. Each condition is undone before the next one
  // where that is possible.
  auto expectFalling = [&](const char* what) {
    Ride(1, 9210042);
    EXPECT_DOUBLE_EQ(player_.y, 0.0) << what;
    EXPECT_FLOAT_EQ(player_.speed, 11.4f) << what;
    EXPECT_FLOAT_EQ(player_.moveSpeed, 4.0f) << what;
  };
  pools_.pet.SetFadeMode(2);
  expectFalling("a fading pet carries nobody");
  pools_.pet.SetFadeMode(0);
  pools_.pet.inUse = 0;
  expectFalling("pet not in use");
  pools_.pet.inUse = 1;
  // This destroys the only image, so the case has to follow those that need a complete pet.
  petSprite_->frames[0].image.reset();
  expectFalling("no image for the first frame");
  pools_.has_pet = false;
  expectFalling("no pet");
}

TEST_F(MyPlayerRideTest, RidingEndsOrPausesByTheFrameConditions) {
  player_.m_riding = 0;
  Ride(1, 9210042);
  EXPECT_EQ(player_.m_airState, 0) << "act state 4 without the ride flag drops to 0";
  EXPECT_FLOAT_EQ(player_.speed, 10.0f);

  player_.m_riding = 1;
  // The call above dropped the state to 0, so it must be 4 again for the next conditions to be
  // reached.
  player_.m_airState = 4;
  stage_.tutorial_freeze = true;
  Ride(1, 9210042);
  EXPECT_DOUBLE_EQ(player_.y, 0.0) << "the tutorial guide holds the character";
  stage_.tutorial_freeze = false;
  map_.has_map_view = false;
  Ride(1, 9210042);
  EXPECT_DOUBLE_EQ(player_.y, 0.0) << "no map view";
  map_.has_map_view = true;
  // Set up by hand because Ride would overwrite the speed with 10.
  player_.SetPos(0.0, 0.0);
  player_.speed = -5.0f;
  player_.RidePet();
  EXPECT_DOUBLE_EQ(player_.y, 0.0) << "still rising: not seated";
}

TEST_F(MyPlayerRideTest, TheFrameUpdateSeatsARiderInsteadOfLandingIt) {
  pools_.pet.m_rideType = 1;
  pools_.pet.typeId = 9210042;
  // The rider starts 13 pixels above the seat at 253. A bob counter from 0 to 4 adds nothing, so
  // the expected y holds without setting the counter.
  player_.SetPos(500.0, 240.0);
  player_.UpdateAction();
  EXPECT_DOUBLE_EQ(player_.x, 500.0);
  EXPECT_DOUBLE_EQ(player_.y, 253.0);
  EXPECT_EQ(player_.GetMotion(), 8);
  EXPECT_EQ(player_.m_airState, 4) << "the rider stays in the riding state";
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// A boarding under way (the ride toggle's flags) next to the own pet at (500, 300).
class MyPlayerBoardingTest : public MyPlayerTest {
 protected:
  // The pet starts out moving, with a speed, a mode speed and a move mode that are not 0, so that
  // the test of boarding can see it being stopped.
  void SetUp() override {
    MyPlayerTest::SetUp();
    pools_.has_pet = true;
    pools_.pet_owner_id = 42;
    jObject_PET& pet = pools_.pet;
    pet.inUse = 1;
    pet.ridden = 1;
    pet.m_rideType = 1;
    pet.x = 500.0;
    pet.y = 300.0;
    pet.moveSpeed = 3.0f;
    pet.SetModeSpeed(2.0f);
    pet.SetMoveMode(1);
    player_.m_riding = 1;
    player_.m_rideBoarding = 1;
    player_.m_airState = 0;
  }
  // Success clears the boarding flag and leaves state 4 behind, so both are reset first. Reaching
  // state 4 is the sign that the character boarded.
  bool BoardsAt(uint8_t style, double dx, double dy) {
    pools_.pet.m_rideType = style;
    player_.m_rideBoarding = 1;
    player_.m_airState = 0;
    player_.SetPos(500.0 + dx, 300.0 + dy);
    player_.StepRideBoarding();
    return player_.m_airState == 4;
  }
};

TEST_F(MyPlayerBoardingTest, TheCharacterBoardsOnceCloseEnough) {
  struct Case {
    uint8_t style;
    double dx, dy;
    bool boards;
  };
  // Both distances must be strictly below 10. For ride type 2 the height is measured from a point
  // 100 pixels below the pet, so dy may lie between 90 and 110 with both ends excluded.
  const Case cases[] = {
      {1, 9.9, -9.9, true},  {1, 10.0, 0.0, false},  {1, -9.9, 9.9, true},
      {1, 0.0, 10.0, false}, {2, 0.0, 90.0, false},  {2, 0.0, 100.0, true},
      {2, 9.9, 109.9, true}, {2, 0.0, 110.0, false}, {2, 10.0, 100.0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoardsAt(c.style, c.dx, c.dy), c.boards)
        << "style " << int(c.style) << " dx " << c.dx << " dy " << c.dy;
  pools_.pet.m_heldAtTop = 1;
  EXPECT_TRUE(BoardsAt(2, 0.0, 90.0)) << "a pet held at the top takes its rider at any height";
}

TEST_F(MyPlayerBoardingTest, BoardingLiftsTheCharacterAndStopsThePet) {
  ASSERT_TRUE(BoardsAt(1, 0.0, 0.0));
  EXPECT_EQ(player_.m_rideBoarding, 0);
  EXPECT_EQ(player_.m_riding, 1);
  EXPECT_EQ(player_.m_bAirborne, 1);
  // A rising character is not seated by RidePet, so this push delays the seating until the
  // character comes down again.
  EXPECT_LT(player_.speed, 0.0f) << "the character leaves the floor upwards";
  EXPECT_FLOAT_EQ(pools_.pet.moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(pools_.pet.targetSpeed, 0.0f);
  EXPECT_EQ(pools_.pet.moveMode, 0);
}

TEST_F(MyPlayerBoardingTest, ABoardingInTheAirWaitsButAVanishedPetEndsTheRide) {
  player_.m_airState = 1;
  player_.SetPos(500.0, 300.0);
  player_.StepRideBoarding();
  EXPECT_EQ(player_.m_rideBoarding, 1) << "waits for the ground";
  EXPECT_EQ(player_.m_airState, 1);

  // The character is still in state 1 here, so the check that the pet carries comes before the
  // wait for the ground. Otherwise the flags would stay set for as long as the character is in the
  // air.
  pools_.pet.ridden = 0;
  player_.StepRideBoarding();
  EXPECT_EQ(player_.m_riding, 0) << "the pet no longer carries: the ride ends";
  EXPECT_EQ(player_.m_rideBoarding, 0);

  player_.m_riding = 1;
  player_.m_rideBoarding = 1;
  player_.m_airState = 0;
  pools_.pet.ridden = 1;
  pools_.pet.SetFadeMode(2);
  player_.StepRideBoarding();
  EXPECT_EQ(player_.m_riding, 0) << "a fading pet carries no rider";

  player_.m_riding = 1;
  player_.m_rideBoarding = 1;
  pools_.pet.SetFadeMode(0);
  // The character stands exactly at the pet and would board with type 1 or with a pet that
  // carries, so the type alone ends the ride.
  pools_.pet.m_rideType = 3;
  player_.StepRideBoarding();
  EXPECT_EQ(player_.m_riding, 0) << "an unknown ride type ends the ride";
}

TEST_F(MyPlayerBoardingTest, TheBobCounterRunsOnlyWhileRiding) {
  player_.m_rideBoarding = 0;
  player_.m_rideBobCounter = 0;
  std::vector<int32_t> seen;
  for (int32_t i = 0; i < 30; ++i) {
    player_.StepRideBoarding();
    seen.push_back(player_.m_rideBobCounter);
  }
  EXPECT_EQ(seen.front(), 1);
  // The counter runs from 0 to 29: the 29th call reaches 29 and the 30th wraps to 0. That matches
  // the 30 values in the table of the standing bob.
  EXPECT_EQ(seen[28], 29);
  EXPECT_EQ(seen.back(), 0);
  player_.m_riding = 0;
  player_.m_rideBobCounter = 7;
  player_.StepRideBoarding();
  EXPECT_EQ(player_.m_rideBobCounter, 7);
}

}  // namespace
}  // namespace vaelmoor::test
