/*
 * Drives the flying pet through whole updates and checks its decisions: warp, follow its owner,
 * fight, or fetch an item. A decision fills the attach fields and is reported through the recorded
 * packets; the movement itself needs followTarget, which the tests set by hand in place of the
 * relay's answer. PetA_Update loads and ends the context itself, while tests that call
 * PetA_StartMove or PetA_PickUp directly must do both. The pet starts at (500, 300).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "objects/monster_object.h"
#include "objects/pet_context.h"
#include "objects/pet_flying.h"
#include "objects/pet_test_world.h"

namespace vaelmoor {
namespace {

class PetFlyingTest : public test::PetWorldTest {
 protected:
  void SetUp() override {
    PetWorldTest::SetUp();
    pet_.moveKind = 2;
    pet_.SetPos(500.0, 300.0);
  }
  jObject_Monster& Monster(double x, double y) {
    jObject_Monster& m = (*pools_.monsters)[0];
    m.inUse = 1;
    // Full alpha is needed, since a monster still fading in is not accepted as a target.
    m.alpha = 255.0f;
    m.serverId = 77;
    m.SetPos(x, y);
    return m;
  }
  // Gives 0 while nothing has been sent, so a missing report fails the comparison instead of
  // reading an empty list.
  uint16_t LastRelayType() const { return sent_.sent.empty() ? 0 : sent_.sent.back().Type(); }
};

TEST_F(PetFlyingTest, FarFromItsOwnerItAsksForAWarpInsteadOfFollowing) {
  // 600 pixels away, past the distance at which a flying pet warps; the request takes the place of
  // following, so attachKind stays 0.
  owner_.SetPos(1100.0, 300.0);
  EXPECT_TRUE(PetA_Update(&pet_));
  EXPECT_EQ(pet_.warpPhase, 1);
  EXPECT_EQ(pet_.attachKind, 0);
  EXPECT_EQ(LastRelayType(), 279) << "the warp request is reported";
  EXPECT_EQ(GetPetContext().pet, nullptr);
}

TEST_F(PetFlyingTest, BeyondItsFollowDistanceItFliesToTheOwnersBack) {
  owner_.SetPos(700.0, 300.0);
  PetA_Update(&pet_);
  EXPECT_EQ(pet_.attachKind, 1);
  EXPECT_EQ(pet_.attachId, kOwnerId);
  EXPECT_FLOAT_EQ(pet_.attachOffsetX, 50.0f);
  EXPECT_FLOAT_EQ(pet_.attachOffsetY, -70.0f);
  EXPECT_EQ(pet_.moveMode, 2);
  EXPECT_FLOAT_EQ(pet_.targetSpeed, 9.0f);
  EXPECT_EQ(pet_.GetDirection(), 1);
  EXPECT_EQ(LastRelayType(), 269);

  // The relay hands the owner back as the follow target; the pet accelerates and stops behind.
  pet_.followTarget = &owner_;
  // The offsets lead to 700 - 50 = 650 and 300 - 70 = 230. Sixty updates leave time to speed up,
  // brake and detach there.
  for (int i = 0; i < 60; ++i) PetA_Update(&pet_);
  EXPECT_NEAR(pet_.GetX(), 650.0, 0.1);
  EXPECT_NEAR(pet_.GetY(), 230.0, 0.1);
  EXPECT_EQ(pet_.moveMode, 0) << "detached where it stood still";
}

TEST_F(PetFlyingTest, WithinItsFollowDistanceItStays) {
  // 140 pixels are still within the default class's distance, while class 3 already follows at 95.
  owner_.SetPos(640.0, 300.0);
  PetA_Update(&pet_);
  EXPECT_EQ(pet_.attachKind, 0);
  EXPECT_EQ(pet_.moveMode, 0);
  pet_.petClass = 3;
  owner_.SetPos(595.0, 300.0);
  PetA_Update(&pet_);
  EXPECT_EQ(pet_.attachKind, 1) << "class 3 follows beyond 90";
}

TEST_F(PetFlyingTest, FightingPetHoversBesideItsTargetAndAttacks) {
  pet_.mode = 3;
  pet_.targetKind = 2;
  pet_.targetIds[0] = 77;
  jObject_Monster& monster = Monster(800.0, 300.0);
  monster.SetDirection(-1);
  owner_.SetPos(600.0, 300.0);
  PetA_Update(&pet_);
  EXPECT_EQ(pet_.attachKind, 2);
  EXPECT_EQ(pet_.attachId, 77);
  EXPECT_FLOAT_EQ(pet_.attachOffsetX, 90.0f) << "reach 120 less 30";
  EXPECT_FLOAT_EQ(pet_.attachOffsetY, -70.0f);
  EXPECT_EQ(pet_.moveMode, 1);
  EXPECT_EQ(pet_.actionPhase, 3);

  pet_.followTarget = &monster;
  // Stops at the first chosen skill, so the checks below see the pet at the moment it strikes.
  for (int i = 0; i < 60 && pet_.skillId == 0; ++i) PetA_Update(&pet_);
  // On its way to (710, 230) it strikes once the monster is within reach.
  EXPECT_GT(pet_.GetX(), 680.0);
  // The hover point is 800 - 90 = 710, but the reach of 120 begins at 680, so the strike may come
  // before the pet arrives.
  EXPECT_LE(pet_.GetX(), 710.0);
  EXPECT_LT(std::fabs(pet_.GetY() - 230.0), 10.0);
  EXPECT_TRUE(pet_.skillId == 6 || pet_.skillId == 7);
  EXPECT_EQ(pet_.attackCooldown, 20);
  EXPECT_EQ(pet_.attachKind, 0);
}

TEST_F(PetFlyingTest, AMonsterFarFromTheOwnerIsDropped) {
  pet_.mode = 3;
  pet_.targetKind = 2;
  pet_.targetIds[0] = 77;
  // 350 pixels from the owner, against 200 in the test above; a single update clears both the kind
  // and the id of the target.
  Monster(950.0, 300.0);
  owner_.SetPos(600.0, 300.0);
  PetA_Update(&pet_);
  EXPECT_EQ(pet_.targetKind, 0);
  EXPECT_EQ(pet_.targetIds[0], -1);
}

TEST_F(PetFlyingTest, StartMoveSnapsToTheOwnerWithinAPixel) {
  // Half a pixel apart: the pet is set on the owner's exact position and the move ends, which the
  // false result reports.
  owner_.SetPos(500.5, 300.0);
  PetA_LoadContext(&pet_);
  pet_.moveMode = 2;
  EXPECT_FALSE(PetA_StartMove(false, true));
  EXPECT_DOUBLE_EQ(pet_.GetX(), 500.5);
  EXPECT_DOUBLE_EQ(pet_.GetY(), 300.0);
  EXPECT_EQ(pet_.moveMode, 0);
  EndPetStep();
}

TEST_F(PetFlyingTest, ModeTwoSparklesOneFrameInEight) {
  pet_.mode = 2;
  owner_.SetPos(550.0, 300.0);
  for (int i = 0; i < 400; ++i) PetA_Update(&pet_);
  ASSERT_FALSE(particles_.emissions.empty());
  // One in eight of 400 updates gives 50 on average; the wide tolerance allows for the random
  // draw.
  EXPECT_NEAR(static_cast<double>(particles_.emissions.size()), 50.0, 30.0);
  for (const auto& e : particles_.emissions) EXPECT_EQ(e.kind, 1010);
}

TEST_F(PetFlyingTest, AnotherPlayersPetMovesButNeitherDecidesNorReports) {
  // The id no longer matches the own player's. At 400 pixels an own pet would attach and report,
  // so the empty list shows that the decision was skipped.
  owner_.serverId = 99;
  owner_.SetPos(900.0, 300.0);
  PetA_Update(&pet_);
  EXPECT_EQ(pet_.attachKind, 0);
  EXPECT_EQ(pet_.warpPhase, 0);
  EXPECT_TRUE(sent_.sent.empty());
}

TEST_F(PetFlyingTest, RiddenHtPetRisingShowsItsFlightMotion) {
  pet_.typeId = 9210101;
  owner_.SetPos(520.0, 300.0);
  pet_.ridden = 1;
  pet_.riseSpeed = -3.0f;
  pet_.moveSpeed = 0.0f;
  pet_.moveMode = 0;
  PetA_Update(&pet_);
  EXPECT_EQ(pet_.moveMode, 1);
  // A negative rise speed moves the pet up, 300 - 3 = 297, even though its move speed is 0.
  EXPECT_DOUBLE_EQ(pet_.GetY(), 297.0);
  pet_.riseSpeed = 2.0f;
  PetA_Update(&pet_);
  EXPECT_EQ(pet_.GetMotion(), 10);
}

TEST_F(PetFlyingTest, PlacementPutsThePetBehindAndAboveItsOwner) {
  owner_.SetDirection(-1);
  pet_.petClass = 3;
  EXPECT_TRUE(PetA_PlaceNearOwner(&pet_));
  // The owner at 600 faces left, so behind it is to the right: 600 + 30.
  EXPECT_DOUBLE_EQ(pet_.GetX(), 630.0);
  EXPECT_DOUBLE_EQ(pet_.GetY(), kStand - 50.0);
}

TEST_F(PetFlyingTest, PickUpRequestsAnItemInItsBoxAndFliesToAFartherOne) {
  pet_.mode = 0;
  pet_.pickupBusy = 1;
  jObject_Item& item = (*pools_.items)[0];
  item.inUse = item.active = item.isMine = 1;
  item.typeId = 8000001;
  item.SetPos(510.0, 305.0);
  owner_.SetPos(550.0, 300.0);
  PetA_LoadContext(&pet_);
  EXPECT_TRUE(PetA_PickUp(false));
  EXPECT_EQ(item.kindFlag, 1);
  EXPECT_EQ(pet_.pickupBusy, 1);

  // The first pick-up marked the item as claimed; the mark is removed so that the same item can be
  // chosen again, now 200 pixels away.
  item.kindFlag = 0;
  item.SetPos(700.0, 300.0);
  // False because nothing was picked up yet: the pet attaches to the item and starts flying
  // instead.
  EXPECT_FALSE(PetA_PickUp(false));
  EXPECT_EQ(pet_.attachKind, 4);
  EXPECT_FLOAT_EQ(pet_.attachOffsetY, -10.0f);
  EXPECT_EQ(pet_.moveMode, 1);
  EndPetStep();
}

}  // namespace
}  // namespace vaelmoor
