/*
 * Exercises the shared pet context: a loader fills it from pet_ and the world, and the walk,
 * distance, landing and item checks then work from it without being handed the pet. That is why a
 * test loads first, and loads again after moving the owner or changing the floor. The pet starts
 * at x 500 and its owner at x 600, at the same height.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "objects/item_object.h"
#include "objects/pet_context.h"
#include "objects/pet_test_world.h"

namespace vaelmoor {
namespace {

class PetContextTest : public test::PetWorldTest {
 protected:
  PetContext& Load() {
    // Gives the shared context itself, not a snapshot: a value written through the reference is
    // seen by the next check, and a later Load changes what it shows.
    PetB_LoadContext(&pet_);
    return GetPetContext();
  }
  // The distinct pixel columns the attribute queries asked, in order.
  std::vector<int32_t> Columns() const {
    std::vector<int32_t> out;
    for (const int32_t x : map_.attribute_xs)
      if (out.empty() || out.back() != x) out.push_back(x);
    return out;
  }
  jObject_Item& Item(int32_t slot, double x, double y, int32_t type = 8000001) {
    jObject_Item& item = (*pools_.items)[static_cast<size_t>(slot)];
    item.inUse = 1;
    item.active = 1;
    item.isMine = 1;
    item.layer = 1;
    item.typeId = type;
    item.SetPos(x, y);
    return item;
  }
};

TEST_F(PetContextTest, TheLoaderFillsPositionsDistanceAndTheWayToTheOwner) {
  const PetContext& c = Load();
  EXPECT_EQ(c.pet, &pet_);
  ASSERT_NE(c.record, nullptr);
  EXPECT_EQ(c.record->id, kPetId);
  EXPECT_DOUBLE_EQ(c.petX, 500.0);
  EXPECT_DOUBLE_EQ(c.ownerX, 600.0);
  EXPECT_FLOAT_EQ(c.distance, 100.0f);
  EXPECT_TRUE(c.mapView);
  EXPECT_TRUE(c.ownerReachable);
  EXPECT_EQ(c.stepToOwner, 1);
  EndPetStep();
  EXPECT_EQ(GetPetContext().pet, nullptr) << "no pointer outlives the step";
}

TEST_F(PetContextTest, WalkProbeStepsSixteenSixteenEight) {
  Load();
  // Cleared so that the lists hold the probe's own queries and not those made while loading.
  map_.step_speeds.clear();
  map_.attribute_xs.clear();
  EXPECT_TRUE(PetCanWalkTo(1, 540.0, kStand));
  // From 500 to 540 is 40 pixels: two steps of 16 and the remaining 8.
  EXPECT_EQ(map_.step_speeds, (std::vector<float>{16.0f, 16.0f, 8.0f}));
  // Each step is judged where it ends: 516, 532 and 540.
  for (const int32_t x : {516, 532, 540})
    EXPECT_NE(std::find(map_.attribute_xs.begin(), map_.attribute_xs.end(), x),
              map_.attribute_xs.end())
        << x;

  map_.step_speeds.clear();
  map_.attribute_xs.clear();
  EXPECT_TRUE(PetCanWalkTo(1, 500.0, kStand + 31.0)) << "no step, only the height";
  EXPECT_TRUE(map_.step_speeds.empty());
  EXPECT_TRUE(map_.attribute_xs.empty());
  EXPECT_FALSE(PetCanWalkTo(1, 500.0, kStand + 33.0));
  EXPECT_TRUE(PetCanWalkTo(1, 500.0, 0.0)) << "y 0 skips the height test";
}

TEST_F(PetContextTest, WalkProbeStopsAtAWallAndOffTheFloor) {
  // The wall at column 544 lies on the way from 500 to 600 but beyond 520, so the shorter walk
  // still succeeds.
  map_.SetCell(1, 544, kFloor - 1, 4);
  Load();
  EXPECT_FALSE(PetCanWalkTo(1, 600.0, kStand));
  EXPECT_TRUE(PetCanWalkTo(1, 520.0, kStand));
  EXPECT_FALSE(PetCanWalkTo(2, 520.0, kStand)) << "layer 2 has no floor here";
}

TEST_F(PetContextTest, FarTestsRequestTheWarp) {
  struct Case {
    double owner_dx, owner_dy;
    bool busy;
    bool warp;
  };
  // Upwards, 350 warps unless the owner is busy, and 300 does not. Sideways the limit itself still
  // counts as near: 400 stays, 401 warps.
  for (const Case& k :
       {Case{0, -350, false, true}, Case{0, -350, true, false}, Case{0, -300, false, false},
        Case{401, 0, false, true}, Case{400, 0, false, false}}) {
    // A warp leaves warpPhase at 1, which would fail the next case that expects 0.
    pet_.warpPhase = 0;
    owner_.SetPos(500.0 + k.owner_dx, kStand + k.owner_dy);
    PetContext& c = Load();
    c.ownerBusy = k.busy;
    EXPECT_EQ(PetB_CheckFar(), k.warp) << k.owner_dx << "," << k.owner_dy << " busy " << k.busy;
    EXPECT_EQ(pet_.warpPhase, k.warp ? 1 : 0);
  }
  for (const auto& [dx, warp] : {std::pair{600.0, true}, std::pair{500.0, false}}) {
    pet_.warpPhase = 0;
    owner_.SetPos(500.0 + dx, kStand);
    PetA_LoadContext(&pet_);
    EXPECT_EQ(PetA_CheckFar(), warp) << dx;
    EXPECT_EQ(pet_.warpPhase, warp ? 1 : 0);
  }
}

TEST_F(PetContextTest, LandingProbeTellsWalkableBlockedAndTheEdge) {
  EXPECT_EQ(Load().stepToOwner, 1);

  map_.SetCell(1, 512, kFloor - 1, 4);
  map_.SetCell(2, 512, kFloor - 1, 4);
  EXPECT_EQ(Load().stepToOwner, -1);

  map_.cells.clear();
  map_.floors.clear();
  // This floor ends at 520, short of the owner at 600, so the probe reports an edge (0) rather
  // than a wall (-1).
  Floor(1, 0, 520, kFloor);
  pet_.SetDirection(1);
  const PetContext& c = Load();
  EXPECT_EQ(c.stepToOwner, 0);
  EXPECT_EQ(c.edgeX, 480) << "the first floor column of the pet's cell, facing right";
  EXPECT_EQ(c.edgeY, kFloor) << "that column's floor height in the pet's cell";
}

TEST_F(PetContextTest, ItemSearchPrefersTheBoxOverANearerWalkableCandidate) {
  Load();
  Item(0, 560.0, kStand);                        // walkable, 60 away
  jObject_Item& boxed = Item(1, 515.0, kStand);  // inside the 20-pixel box
  EXPECT_EQ(PetB_FindItem(), &boxed);

  // With slot 1 freed, the candidates are 60 and 40 pixels away; slot 2 wins by distance although
  // slot 0 comes first.
  boxed.inUse = 0;
  Item(2, 540.0, kStand);
  EXPECT_EQ(PetB_FindItem(), &(*pools_.items)[2]) << "the smallest |dx| of the walkable ones";
}

TEST_F(PetContextTest, ItemSearchSkipsOthersAndClaimsTimedItems) {
  Load();
  jObject_Item& foreign = Item(0, 510.0, kStand);
  foreign.isMine = 0;
  jObject_Item& timed = Item(1, 510.0, kStand);
  timed.timer = 5;
  Item(2, 900.0, kStand);  // beyond the radius
  jObject_Item& coins = Item(3, 1500.0, kStand, 9900005);
  // Four items exist and each drops out for its own reason: not the player's, timer running, 400
  // pixels away, and coins 1000 pixels away.
  EXPECT_EQ(PetB_FindItem(), nullptr);
  EXPECT_EQ(timed.kindFlag, 1) << "an item whose timer runs is marked claimed";
  coins.SetPos(560.0, kStand);
  EXPECT_EQ(PetB_FindItem(), &coins) << "coins within 10 R and 5 S";
}

}  // namespace
}  // namespace vaelmoor
