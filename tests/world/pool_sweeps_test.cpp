// The per-update sweeps of the pools and the release of the type lists and map data.
#include <gtest/gtest.h>

#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/npc_object.h"
#include "objects/other_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "scene_test_support.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using SweepTest = test::SceneTest;

// A slot that was taken, given a type id and released by clearing its in-use byte.
template <class T>
T& Released(T& slot, int32_t typeId) {
  // A cleared in-use byte together with a non-zero type id marks a slot as waiting for the sweep;
  // a slot whose type id is already 0 is passed over.
  slot.typeId = typeId;
  slot.inUse = 0;
  return slot;
}

TEST_F(SweepTest, ReleasedSlotsOfEveryPoolAreResetAtTheNextSweep) {
  jProject& s = scene();
  Released(s.monsters[7], 1006901);
  // A position other than the reset value 0.0 lets the test see that the sweep resets more than
  // the type id.
  s.monsters[7].x = 321.0;
  Released(s.players[249], 5);
  Released(s.playerShadows[0], 3);  // slot 0 is swept too
  Released(s.effects[399], 70);
  Released(s.items[10], 80);
  Released(s.mapObjects6[99], 90);
  Released(s.npcs[49], 4000020);
  Released(s.others[0], 30);

  s.ResetReleasedObjects();

  EXPECT_EQ(s.monsters[7].typeId, 0);
  EXPECT_EQ(s.monsters[7].x, 0.0);
  EXPECT_EQ(s.players[249].typeId, 0);
  EXPECT_EQ(s.playerShadows[0].typeId, 0);
  EXPECT_EQ(s.effects[399].typeId, 0);
  EXPECT_EQ(s.items[10].typeId, 0);
  EXPECT_EQ(s.mapObjects6[99].typeId, 0);
  EXPECT_EQ(s.npcs[49].typeId, 0);
  EXPECT_EQ(s.others[0].typeId, 0);
}

// Covers the three ways a slot escapes the sweep: still in use (monster 3), free but without a
// type id (monster 4), or in a pool that is not visited.
TEST_F(SweepTest, SlotsInUseAndPoolsOutsideTheSweepKeepTheirFields) {
  jProject& s = scene();
  s.monsters[3].inUse = 1;
  s.monsters[3].typeId = 1006901;
  s.monsters[3].x = 50.0;
  // A free slot without a type id is not touched: its other fields stay.
  s.monsters[4].x = 77.0;
  // Pools the sweeps do not visit (map objects of kind 4, seances) keep released slots.
  Released(s.mapObjects4[0], 10);
  Released(s.seances[5], 9);

  s.ResetReleasedObjects();

  EXPECT_EQ(s.monsters[3].typeId, 1006901);
  EXPECT_EQ(s.monsters[3].x, 50.0);
  EXPECT_EQ(s.monsters[4].x, 77.0);
  EXPECT_EQ(s.mapObjects4[0].typeId, 10);
  EXPECT_EQ(s.seances[5].typeId, 9);
}

// A pet is reset through its owner pointer, not through its own in-use byte: both pets of the
// released player are still in use when the sweep runs.
TEST_F(SweepTest, ReleasingAPlayerResetsItsPetsInBothPoolsOnly) {
  jProject& s = scene();
  jObject_Player& gone = s.players[2];
  jObject_Player& stays = s.players[3];
  stays.inUse = 1;
  stays.typeId = 6;
  Released(gone, 5);

  jObject_PET& petA = s.pets[4];
  jObject_PET& petB = s.petsB[9];
  jObject_PET& otherPet = s.pets[5];
  for (jObject_PET* pet : {&petA, &petB}) {
    pet->inUse = 1;
    pet->typeId = 9210105;
    pet->owner = &gone;
  }
  // Shares its pool and type id with petA, so the owner is the only thing that can spare it.
  otherPet.inUse = 1;
  otherPet.typeId = 9210105;
  otherPet.owner = &stays;

  // Only the player sweep runs here, so the pet resets must come from it and not from a separate
  // pet sweep.
  s.ResetReleasedPlayers();

  EXPECT_EQ(gone.typeId, 0);
  EXPECT_EQ(petA.typeId, 0);
  EXPECT_EQ(petA.owner, nullptr);
  EXPECT_EQ(petB.typeId, 0);
  EXPECT_EQ(otherPet.typeId, 9210105);
  EXPECT_EQ(otherPet.owner, &stays);
  EXPECT_EQ(stays.typeId, 6);
}

TEST_F(SweepTest, ReleaseOperationsEmptyTheListsAndCanRunTwice) {
  jProject& s = scene();
  // The release needs something to free; the assertions below stop the test from passing on a
  // scene that was empty from the start.
  ASSERT_TRUE(test::LoadFloorMapProject(s));
  ASSERT_NE(s.header, nullptr);
  ASSERT_NE(s.mapData, nullptr);

  // The second pass starts from null pointers and zero counts, so both release calls must accept
  // an already emptied scene and still return true.
  for (int32_t pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(s.FreeTypeLists());
    EXPECT_TRUE(s.FreeMapResources());
    EXPECT_EQ(s.objectTypeCount + s.monsterTypeCount + s.npcTypeCount + s.otherTypeCount +
                  s.equipNpcTypeCount,
              0);
    EXPECT_TRUE(s.objectTypes.empty());
    EXPECT_FALSE(s.typeListsExist);
    // A lookup after the release has to report no match instead of reaching into the freed list.
    EXPECT_EQ(s.FindObjectType(10), nullptr);
    EXPECT_EQ(s.header, nullptr);
    EXPECT_EQ(s.tileData, nullptr);
    EXPECT_EQ(s.mapData, nullptr);
    EXPECT_EQ(s.objectSprites, nullptr);
    EXPECT_EQ(s.monsterMotions, nullptr);
    EXPECT_EQ(s.warpCount + s.auxCount + s.spriteNameCount + s.motionNameCount, 0);
    for (int32_t kind = 0; kind < 3; ++kind) {
      EXPECT_EQ(s.unitedSprites[kind], nullptr);
      EXPECT_EQ(s.unitedSpriteCounts[kind] + s.unitedMotionCounts[kind], 0);
    }
  }
}

}  // namespace
}  // namespace vaelmoor
