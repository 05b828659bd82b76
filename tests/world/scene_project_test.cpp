#include "world/scene_project.h"

#include <gtest/gtest.h>

#include <memory>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/other_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "objects/shop_npc_object.h"
#include "platform/process_memory.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "scene_test_support.h"
#include "world/map_view.h"

namespace vaelmoor {
namespace {

using PoolTest = test::SceneTest;

// Size and first slot of every pool, in the scene's pool order.
TEST_F(PoolTest, PoolsHaveTheirSizesFirstSlotsAndHold3300Objects) {
  jProject& s = scene();
  struct Row {
    int32_t size, from, wantSize, wantFrom;
  };
  const Row rows[] = {
      {s.mapObjects1.Size(), s.mapObjects1.From(), 100, 0},
      {s.mapObjects2.Size(), s.mapObjects2.From(), 100, 0},
      {s.mapObjects3.Size(), s.mapObjects3.From(), 100, 0},
      {s.mapObjects4.Size(), s.mapObjects4.From(), 200, 0},
      {s.mapObjects5.Size(), s.mapObjects5.From(), 200, 0},
      {s.players.Size(), s.players.From(), 250, 0},
      {s.playerShadows.Size(), s.playerShadows.From(), 250, 1},
      {s.effects.Size(), s.effects.From(), 400, 0},
      {s.items.Size(), s.items.From(), 200, 0},
      {s.instantItems.Size(), s.instantItems.From(), 50, 0},
      {s.pets.Size(), s.pets.From(), 250, 1},
      {s.petsB.Size(), s.petsB.From(), 250, 1},
      {s.seances.Size(), s.seances.From(), 250, 1},
      {s.mapObjects6.Size(), s.mapObjects6.From(), 100, 0},
      {s.monsters.Size(), s.monsters.From(), 60, 0},
      {s.npcs.Size(), s.npcs.From(), 50, 0},
      {s.shopNpcs.Size(), s.shopNpcs.From(), 40, 0},
      {s.others.Size(), s.others.From(), 100, 0},
      {s.equipNpcs.Size(), s.equipNpcs.From(), 50, 0},
      {s.mapObjects7.Size(), s.mapObjects7.From(), 200, 0},
      {s.mapObjects8.Size(), s.mapObjects8.From(), 100, 0},
  };
  int32_t total = 0;
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(rows[i].size, rows[i].wantSize) << "pool " << i + 1;
    EXPECT_EQ(rows[i].from, rows[i].wantFrom) << "pool " << i + 1;
    total += rows[i].size;
  }
  EXPECT_EQ(total, 3300);
  // A new scene: nothing loaded, no map view, no own character, previous numbers -1.
  EXPECT_EQ(s.loaded, 0u);
  EXPECT_EQ(s.GetMapView(), nullptr);
  EXPECT_EQ(s.GetMyPlayer(), nullptr);
  EXPECT_EQ(s.prevTheme, -1);
  EXPECT_EQ(s.prevStage, -1);
  EXPECT_EQ(s.fadeLevels[12], 255.0f);
}

TEST_F(PoolTest, FullPoolGivesNullAndAFreedSlotComesBackReset) {
  jProject& s = scene();
  for (int32_t i = 0; i < 50; ++i) {
    jObject_Instantly_Item* item = s.GetFreeInstantItem();
    ASSERT_EQ(item, &s.instantItems[i]);
    item->inUse = 1;
    item->typeId = 100 + i;
  }
  EXPECT_EQ(s.GetFreeInstantItem(), nullptr);

  s.instantItems[17].inUse = 0;  // how code anywhere ends an object
  jObject_Instantly_Item* again = s.GetFreeInstantItem();
  EXPECT_EQ(again, &s.instantItems[17]);
  EXPECT_EQ(again->typeId, 0);  // reset by the take
  EXPECT_EQ(again->inUse, 0);   // the take does not mark it
}

TEST_F(PoolTest, TakingTwiceWithoutMarkingGivesTheSameSlot) {
  jProject& s = scene();
  EXPECT_EQ(s.GetFreeEffect(), s.GetFreeEffect());
  EXPECT_EQ(s.GetFreeObject(5), s.GetFreeObject(5));
  EXPECT_EQ(s.GetFreeObject(5), &s.mapObjects5[0]);
  EXPECT_EQ(s.GetFreeObject(8), &s.mapObjects8[0]);
  EXPECT_EQ(s.GetFreeObject(0), nullptr);
  EXPECT_EQ(s.GetFreeObject(9), nullptr);
}

TEST_F(PoolTest, CompanionPoolsNeverHandOutSlotZero) {
  jProject& s = scene();
  EXPECT_EQ(s.GetFreePlayerShadow(), &s.playerShadows[1]);
  EXPECT_EQ(s.GetFreePet(), &s.pets[1]);
  EXPECT_EQ(s.GetFreePetB(), &s.petsB[1]);
  EXPECT_EQ(s.GetFreeSeance(), &s.seances[1]);
  // With every other slot taken the pool counts as full although slot 0 is free.
  for (int32_t i = 1; i < 250; ++i) s.seances[i].inUse = 1;
  EXPECT_EQ(s.seances[0].inUse, 0);
  EXPECT_EQ(s.GetFreeSeance(), nullptr);
}

TEST_F(PoolTest, MonsterSlotIndexIsItsServerId) {
  jProject& s = scene();
  for (int32_t i = 0; i < 17; ++i) s.monsters[i].inUse = 1;
  s.monsters[17].serverId = 999;
  s.monsters[17].active = 1;
  jObject_Monster* monster = s.GetFreeMonster();
  ASSERT_EQ(monster, &s.monsters[17]);
  EXPECT_EQ(monster->GetServerId(), 17);
  EXPECT_EQ(monster->active, 0);

  for (int32_t i = 0; i < 60; ++i) s.monsters[i].serverId = -5;
  s.ResetPools();
  for (int32_t i = 0; i < 60; ++i) {
    EXPECT_EQ(s.monsters[i].GetServerId(), i);
    EXPECT_EQ(s.monsters[i].inUse, 0);
  }
  monster = s.GetFreeMonster();
  monster->inUse = 1;
  EXPECT_EQ(s.FindMonsterById(0), monster);
  EXPECT_EQ(s.FindMonsterById(1), nullptr);  // slot 1 is not in use
}

// The lookups by server id take the lowest slot in use; a free slot's stale id never matches.
TEST_F(PoolTest, LookupsByServerIdTakeTheLowestSlotInUse) {
  jProject& s = scene();
  s.players[3].serverId = 42;  // free: never found
  EXPECT_EQ(s.FindPlayerById(42), nullptr);
  s.players[7].serverId = 42;
  s.players[7].inUse = 1;
  s.players[9].serverId = 42;
  s.players[9].inUse = 1;
  EXPECT_EQ(s.FindPlayerById(42), &s.players[7]);
  EXPECT_EQ(s.FindPlayerById(-1), nullptr);
  s.items[5].serverId = 42;
  s.items[5].inUse = 1;
  EXPECT_EQ(s.FindItemById(42), &s.items[5]);
  EXPECT_EQ(s.FindItemById(-1), nullptr);
  s.shopNpcs[39].serverId = 42;
  s.shopNpcs[39].inUse = 1;
  EXPECT_EQ(s.FindShopNPCById(42), &s.shopNpcs[39]);
  EXPECT_EQ(s.GetInstantItem(49), &s.instantItems[49]);
  EXPECT_EQ(s.GetInstantItem(50), nullptr);
  EXPECT_EQ(s.GetInstantItem(-1), nullptr);
}

TEST_F(PoolTest, AShadowReleaseFreesOnlyTheLowestMatch) {
  jProject& s = scene();
  for (int32_t i : {4, 8}) {
    s.playerShadows[i].serverId = 77;
    s.playerShadows[i].inUse = 1;
  }
  s.ReleasePlayerShadowById(78);
  EXPECT_EQ(s.playerShadows[4].inUse, 1);
  s.ReleasePlayerShadowById(77);
  EXPECT_EQ(s.playerShadows[4].inUse, 0);
  EXPECT_EQ(s.playerShadows[8].inUse, 1);
}

TEST_F(PoolTest, IndexAccessStopsAtTheLastSlot) {
  jProject& s = scene();
  EXPECT_EQ(s.GetMonster(59), &s.monsters[59]);
  EXPECT_EQ(s.GetMonster(60), nullptr);
  EXPECT_EQ(s.GetMonster(-1), nullptr);
  EXPECT_EQ(s.GetPlayer(249), &s.players[249]);
  EXPECT_EQ(s.GetPlayer(250), nullptr);
  EXPECT_EQ(s.GetItem(199), &s.items[199]);
  EXPECT_EQ(s.GetItem(200), nullptr);
  EXPECT_EQ(s.GetPet(0), &s.pets[0]);
  EXPECT_EQ(s.GetPet(250), nullptr);
  EXPECT_EQ(s.GetSeance(-3), nullptr);
  EXPECT_EQ(s.GetMapObject(7, 199), &s.mapObjects7[199]);
  EXPECT_EQ(s.GetMapObject(7, 200), nullptr);
  EXPECT_EQ(s.GetMapObject(9, 0), nullptr);
}

class OwnerSearchTest : public test::SceneTest {
 protected:
  OwnerSearchTest() {
    MyCharacterId = kOwnId;
    own.serverId = kOwnId;
    other.serverId = kOtherId;
  }
  ~OwnerSearchTest() override { MyCharacterId = savedOwnId_; }
  const int32_t savedOwnId_ = MyCharacterId;
  static void Own(jObject_PET& pet, jObject* owner) {
    pet.inUse = 1;
    pet.owner = owner;
  }
  static constexpr int32_t kOwnId = 7001;
  static constexpr int32_t kOtherId = 8002;
  jObject_Player own;
  jObject_Player other;
};

TEST_F(OwnerSearchTest, NothingIsFoundBeforeAMapViewExists) {
  jProject& s = scene();
  Own(s.pets[0], &own);
  Own(s.pets[3], &other);
  s.seances[2].inUse = 1;
  s.seances[2].owner = &other;
  EXPECT_EQ(s.FindPetByOwnerId(kOwnId, 0), nullptr);
  EXPECT_EQ(s.FindPetByOwnerId(kOtherId, 0), nullptr);
  EXPECT_EQ(s.FindSeanceByOwnerId(kOtherId), nullptr);

  s.mapView = std::make_unique<jMapView>();
  EXPECT_EQ(s.FindPetByOwnerId(kOwnId, 0), &s.pets[0]);
  EXPECT_EQ(s.FindPetByOwnerId(kOtherId, 0), &s.pets[3]);
  EXPECT_EQ(s.FindSeanceByOwnerId(kOtherId), &s.seances[2]);
}

TEST_F(OwnerSearchTest, OwnIdLooksAtSlotZeroOnly) {
  jProject& s = scene();
  s.mapView = std::make_unique<jMapView>();
  Own(s.pets[5], &own);  // a stray own-id pet further on is never found
  Own(s.petsB[5], &own);
  EXPECT_EQ(s.FindPetByOwnerId(kOwnId, 0), nullptr);
  EXPECT_EQ(s.FindPetBByOwnerId(kOwnId, 0), nullptr);

  Own(s.pets[0], &own);
  EXPECT_EQ(s.FindPetByOwnerId(kOwnId, 0), &s.pets[0]);
  s.pets[0].bodyHidden = 1;
  EXPECT_EQ(s.FindPetByOwnerId(kOwnId, 1), nullptr);
  EXPECT_EQ(s.FindPetByOwnerId(kOwnId, 0), &s.pets[0]);
  s.pets[0].owner = &other;
  EXPECT_EQ(s.FindPetByOwnerId(kOwnId, 0), nullptr);

  // In the mini-game's side mode the own id is searched like anyone's, from slot 1.
  events_.mode = 1;
  events_.side = 0;
  EXPECT_EQ(s.FindPetByOwnerId(kOwnId, 0), &s.pets[5]);

  s.seances[0].inUse = 1;
  s.seances[0].owner = &own;
  s.seances[1].inUse = 1;
  s.seances[1].owner = &own;
  EXPECT_EQ(s.FindSeanceByOwnerId(kOwnId), &s.seances[0]);
  s.seances[0].inUse = 0;
  EXPECT_EQ(s.FindSeanceByOwnerId(kOwnId), nullptr);
}

// A search for another owner's pet or spirit (the name plates ask for every player drawn) looks
// at the slots made and makes none past them.
TEST_F(OwnerSearchTest, SearchesMakeNoSlotsPastTheMadeOnes) {
  jProject& s = scene();
  s.mapView = std::make_unique<jMapView>();
  Own(s.pets[3], &other);
  Own(s.petsB[2], &other);
  s.seances[4].inUse = 1;
  s.seances[4].owner = &other;
  constexpr int32_t kNobody = 9999;
  EXPECT_EQ(s.FindPetByOwnerId(kNobody, 0), nullptr);
  EXPECT_EQ(s.FindPetByOwnerId(kNobody, 1), nullptr);
  EXPECT_EQ(s.FindPetBByOwnerId(kNobody, 0), nullptr);
  EXPECT_EQ(s.FindSeanceByOwnerId(kNobody), nullptr);
  EXPECT_EQ(s.pets.Made(), 4);
  EXPECT_EQ(s.petsB.Made(), 3);
  EXPECT_EQ(s.seances.Made(), 5);
  EXPECT_EQ(s.FindPetByOwnerId(kOtherId, 1), &s.pets[3]);
  EXPECT_EQ(s.FindPetBByOwnerId(kOtherId, 0), &s.petsB[2]);
  EXPECT_EQ(s.FindSeanceByOwnerId(kOtherId), &s.seances[4]);
}

TEST_F(OwnerSearchTest, OtherOwnersSkipHiddenPetsWhenAsked) {
  jProject& s = scene();
  s.mapView = std::make_unique<jMapView>();
  Own(s.pets[0], &other);  // slot 0 is never searched for another owner
  Own(s.pets[4], &other);
  Own(s.pets[9], &other);
  s.pets[4].bodyHidden = 2;
  EXPECT_EQ(s.FindPetByOwnerId(kOtherId, 0), &s.pets[4]);
  EXPECT_EQ(s.FindPetByOwnerId(kOtherId, 1), &s.pets[9]);
  s.pets[9].owner = nullptr;
  EXPECT_EQ(s.FindPetByOwnerId(kOtherId, 1), nullptr);
}

TEST_F(PoolTest, ResetFreeObjectsResetsOnlyFreeSlotsOfItsKind) {
  jProject& s = scene();
  s.mapObjects1[0].inUse = 1;
  s.mapObjects1[0].typeId = 11;
  s.mapObjects1[1].typeId = 12;  // free but with leftovers
  s.mapObjects3[1].typeId = 13;
  EXPECT_EQ(s.ResetFreeObjects(1), 0);
  EXPECT_EQ(s.mapObjects1[0].typeId, 11);
  EXPECT_EQ(s.mapObjects1[1].typeId, 0);
  s.ResetFreeObjects(3);  // no such operation for kind 3
  EXPECT_EQ(s.mapObjects3[1].typeId, 13);
}

TEST_F(PoolTest, CreateMyPlayerNeedsBothResourcesAndSetsTheCreationFields) {
  jProject& s = scene();
  jSprite sprite;
  jMotionSet motions;
  EXPECT_EQ(s.CreateMyPlayer(nullptr, &motions, 1, 0, 0, 0, 1, 1, 1.0f), nullptr);
  EXPECT_EQ(s.CreateMyPlayer(&sprite, nullptr, 1, 0, 0, 0, 1, 1, 1.0f), nullptr);
  EXPECT_EQ(s.GetMyPlayer(), nullptr);

  jObject_MyPlayer* me = s.CreateMyPlayer(&sprite, &motions, 42, 0, 10.04, 20.06, 2, -1, 1.5f);
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(s.GetMyPlayer(), me);
  EXPECT_EQ(me->sprite, &sprite);
  EXPECT_EQ(me->motionSet, &motions);
  EXPECT_EQ(me->GetTypeId(), 42);
  EXPECT_EQ(me->inUse, 1);
  EXPECT_EQ(me->GetDirection(), -1);
  EXPECT_FLOAT_EQ(me->GetScale(), 1.5f);
  EXPECT_EQ(me->IsVisible(), 1);
  EXPECT_NEAR(me->x, 10.0, 1e-9);
  EXPECT_NEAR(me->y, 20.1, 1e-9);
  EXPECT_EQ(me->drawMode, 2);
  EXPECT_EQ(me->layer, 1);
  EXPECT_EQ(me->color, -1);

  s.ResetPools();  // a fresh own character
  ASSERT_NE(s.GetMyPlayer(), nullptr);
  EXPECT_EQ(s.GetMyPlayer()->inUse, 0);
  EXPECT_EQ(s.GetMyPlayer()->GetTypeId(), 0);
}

TEST_F(PoolTest, ClearEmptiesTheNpcIndexAndResetsItsNpcs) {
  jProject& s = scene();
  jObject_NPC& npc = s.npcs[3];
  npc.inUse = 1;
  npc.displayName.Assign(u"Guard");
  npc.scriptPath = "./Script/npc_5.luc";
  npc.chatScriptPath = "./Script/chat.luc";
  jObject_EquipNPC& equip = s.equipNpcs[1];
  equip.inUse = 1;
  equip.npcScriptPath = "x";
  equip.auxText.Assign(u"second");
  NpcIndex[4000005] = &npc;
  NpcIndex[4000006] = &equip;
  s.mapObjects4[2].inUse = 1;

  EXPECT_TRUE(s.Clear());
  EXPECT_TRUE(NpcIndex.empty());
  EXPECT_EQ(npc.inUse, 0);
  EXPECT_TRUE(npc.displayName.Empty());
  EXPECT_TRUE(npc.scriptPath.empty());
  EXPECT_TRUE(npc.chatScriptPath.empty());
  EXPECT_TRUE(equip.npcScriptPath.empty());
  EXPECT_TRUE(equip.auxText.Empty());
  EXPECT_EQ(s.mapObjects4[2].inUse, 0);
  EXPECT_NE(s.GetMyPlayer(), nullptr);
}

TEST_F(PoolTest, BackgroundNameListHoldsOneName) {
  jProject& s = scene();
  EXPECT_TRUE(s.AddBackgroundName(u"t1_1.bg"));
  EXPECT_FALSE(s.AddBackgroundName(u"t2_1.bg"));
  s.RemoveBackgroundName(u"T1_1.BG");  // exact comparison
  EXPECT_EQ(s.backgroundNameCount, 1);
  s.RemoveBackgroundName(u"t1_1.bg");
  EXPECT_EQ(s.backgroundNameCount, 0);
  EXPECT_TRUE(s.AddBackgroundName(u"t2_1.bg"));
}

TEST(WorldSceneLifetime, CreateAndReleaseSetTheProcessWidePointer) {
  ASSERT_EQ(g_pProject, nullptr);
  CreateWorldScene();
  ASSERT_NE(g_pProject, nullptr);
  EXPECT_EQ(g_pProject->baseFolder.view(), u".");
  EXPECT_EQ(g_pProject->GetMapView(), nullptr);
  ReleaseWorldScene();
  EXPECT_EQ(g_pProject, nullptr);
}

// A new scene holds none of its pools' memory; the first use of a pool reserves it, and a pool
// reset before its first use is the same when it comes.
TEST(WorldSceneLifetime, PoolsAreMadeResetWhenFirstUsed) {
  const uint64_t before = HeapInUseBytes();
  auto scene = std::make_unique<jProject>();
  EXPECT_LT(HeapInUseBytes() - before, 2u * 1024u * 1024u);
  scene->ResetPools();
  scene->ResetFreeObjects(1);
  EXPECT_LT(HeapInUseBytes() - before, 2u * 1024u * 1024u);

  jObject_Player* first = scene->GetFreePlayer();
  ASSERT_NE(first, nullptr);
  EXPECT_GT(HeapInUseBytes() - before, 1u * 1024u * 1024u);  // the 250 players exist now
  EXPECT_EQ(first, scene->GetPlayer(0));
  for (int64_t i = 0; i < kPlayerSlots; ++i) ASSERT_EQ(scene->GetPlayer(i)->inUse, 0) << i;
  EXPECT_EQ(scene->GetPlayer(kPlayerSlots), nullptr);
  // A pool never asked for answers its searches with nothing, as a pool of free slots does.
  EXPECT_EQ(scene->FindItemById(5), nullptr);
}

// A slot that counts how many of its kind exist, to see which slots a pool has made.
struct CountedSlot {
  CountedSlot() { ++alive; }
  ~CountedSlot() { --alive; }
  void Reset() {
    inUse = 0;
    value = 0;
  }
  uint8_t inUse = 0;
  int32_t value = -1;
  static inline int32_t alive = 0;
};

// A pool makes its slots only as far as takes and indexes reach: the slots past the made ones
// are free and fresh, takes and loops give what a pool made whole would give, and the slots go
// with the pool.
TEST(ObjectPoolSizing, SlotsAreMadeAsFarAsTheyAreReached) {
  CountedSlot::alive = 0;
  {
    ObjectPool<CountedSlot> pool(100, 1);
    EXPECT_EQ(CountedSlot::alive, 0);
    EXPECT_EQ(pool.begin(), pool.end());
    EXPECT_EQ(pool.IndexOf(nullptr), -1);

    // Takes start at `from`: the slots before it are made with it, each reset.
    CountedSlot* first = pool.Take();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.IndexOf(first), 1);
    EXPECT_EQ(pool.Made(), 2);
    EXPECT_EQ(pool[0].value, 0);
    EXPECT_EQ(pool.Take(), first) << "an unmarked take gives the same slot";
    first->inUse = 1;
    CountedSlot* second = pool.Take();
    EXPECT_EQ(pool.IndexOf(second), 2);
    second->inUse = 1;
    EXPECT_EQ(pool.Made(), 3);
    EXPECT_EQ(CountedSlot::alive, 3);

    // A freed slot comes back before a new one is made.
    first->inUse = 0;
    first->value = 9;
    EXPECT_EQ(pool.Take(), first);
    EXPECT_EQ(first->value, 0);
    EXPECT_EQ(pool.Made(), 3);

    // An index makes the slots up to it; past the size is nothing.
    EXPECT_EQ(pool.At(40)->value, 0);
    EXPECT_EQ(pool.Made(), 41);
    EXPECT_EQ(pool.At(100), nullptr);
    EXPECT_EQ(pool.At(-1), nullptr);
    EXPECT_EQ(pool.Made(), 41);
    int32_t visited = 0, inUse = 0;
    for (CountedSlot& slot : pool) {
      ++visited;
      inUse += slot.inUse;
    }
    EXPECT_EQ(visited, 41);
    EXPECT_EQ(inUse, 1);

    // Full: every slot from `from` in use, the last ones made by the takes.
    for (CountedSlot* slot = pool.Take(); slot != nullptr; slot = pool.Take()) slot->inUse = 1;
    EXPECT_EQ(pool.Made(), 100);
    EXPECT_EQ(CountedSlot::alive, 100);
    EXPECT_EQ(pool[0].inUse, 0) << "slot 0 is never taken";
    pool.ResetAll();
    EXPECT_EQ(pool.Take(), &pool[1]);
  }
  EXPECT_EQ(CountedSlot::alive, 0);
}

}  // namespace
}  // namespace vaelmoor
