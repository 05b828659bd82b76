/*
 * Checks how dropped items appear on the map and start to fade, by handing hand-built messages 74,
 * 75, 78 and 79 to their handlers. Loot and List write the fields at fixed byte offsets, the
 * handler fills the project's item pools, and the tests read the result back through Items and
 * InstantItems. Item 8899000 lands in the instant pool and the other spawned kinds in the ordinary
 * one. The pools keep their contents between calls, so a test that loops over cases either resets
 * them or expects nothing to spawn. The last test takes the longer way through the map-object
 * port, which needs InstallFeatures first.
 */
#include "features/field_handlers/item_drop_handlers.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/map_objects_port.h"

namespace vaelmoor {
namespace {

class ItemDropHandlersTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    // An item whose icon is not loaded does not spawn, so an id used by a new test has to be added
    // here or loaded by that test.
    ASSERT_NO_FATAL_FAILURE(LoadItemIcons({8010000, 8010001, 8899000, 9900001, 8990078, 8846119,
                                           8850000, 8890120, 8920000, 7200000, 8300000}));
  }
  // Builds a burst of up to seven places. Server ids start at 12, item ids at 40, x at 68, y at 82
  // and values at 100, with the owner at 96. Place 2, for example, gets server id 1002, x 120, y
  // 200 and value 72. An eighth id would not fit: its server id would be written at 12 + 28 = 40,
  // over the first item id.
  static FieldMsg74 Loot(std::initializer_list<int32_t> ids, int32_t owner) {
    FieldMsg74 m;
    m.Init();
    int i = 0;
    for (int32_t id : ids) {
      m.SetU32(12 + 4 * i, static_cast<uint32_t>(1000 + i));
      m.SetU32(40 + 4 * i, static_cast<uint32_t>(id));
      m.SetU16(68 + 2 * i, static_cast<uint16_t>(100 + 10 * i));
      m.SetU16(82 + 2 * i, 200);
      m.SetU32(100 + 4 * i, static_cast<uint32_t>(70 + i));
      ++i;
    }
    m.SetU32(96, static_cast<uint32_t>(owner));
    return m;
  }
  // The count is passed apart from the ids so that a test can claim more or fewer entries than it
  // fills. Each column has room for 200 entries: the server ids, for instance, run from 16 to 816,
  // where the item ids begin.
  static std::unique_ptr<FieldMsg79> List(int32_t count, std::initializer_list<int32_t> ids) {
    auto m = std::make_unique<FieldMsg79>();
    m->Init();
    m->SetU32(12, static_cast<uint32_t>(count));
    int i = 0;
    for (int32_t id : ids) {
      m->SetU32(16 + 4 * i, static_cast<uint32_t>(2000 + i));
      m->SetU32(816 + 4 * i, static_cast<uint32_t>(id));
      m->SetU16(1616 + 2 * i, static_cast<uint16_t>(50 + i));
      m->SetU16(2016 + 2 * i, 300);
      m->SetU32(2416 + 4 * i, 9);
      m->SetF32(3216 + 4 * i, -5.0f);
      // Read as a signed byte, 0xFF is -1, which is facing left.
      m->SetU8(4016 + i, 0xFF);
      m->SetF32(4216 + 4 * i, 3.0f);
      ++i;
    }
    return m;
  }
};

// The burst makes one object per place with an item, each with its row's flight; the first
// row's lower bound is excluded, so 8010000 takes the last row's.
TEST_F(ItemDropHandlersTest, ALootBurstSpawnsOnePerItemWithItsRowsMotion) {
  // Empty places are skipped but still count as places: 9900001 sits in place 4 and keeps server
  // id 1004 and value 74, though it is only the second ordinary item.
  OnItemLoot(*stage_, Loot({8010000, 0, 8899000, 0, 9900001, 0, 8010001}, kOwnId));
  const auto items = Items();
  ASSERT_EQ(items.size(), 3u);
  // Item 8899000 in place 2 is missing from the ordinary items because it was made in the instant
  // pool.
  const auto instants = InstantItems();
  ASSERT_EQ(instants.size(), 1u);
  struct Expected {
    int32_t id;
    float vertical;
    float horizontal;
    int8_t facing;
    int32_t server;
    int32_t value;
  };
  const Expected expected[] = {{8010000, -14.0f, 0.0f, 1, 1000, 70},
                               {9900001, 0.0f, 1.4f, 1, 1004, 74},
                               {8010001, -10.0f, 4.0f, -1, 1006, 76}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(items[i]->typeId, expected[i].id);
    EXPECT_EQ(items[i]->speed, expected[i].vertical);
    EXPECT_EQ(items[i]->moveSpeed, expected[i].horizontal);
    EXPECT_EQ(items[i]->GetDirection(), expected[i].facing);
    EXPECT_EQ(items[i]->serverId, expected[i].server);
    EXPECT_EQ(items[i]->dropValue, expected[i].value);
    // The burst names the own character as owner, which is what marks each item as its own.
    EXPECT_EQ(items[i]->isMine, 1);
    EXPECT_EQ(items[i]->lifetime, 1400);
    EXPECT_EQ(items[i]->workA, 0);
  }
  EXPECT_EQ(items[0]->GetX(), 100.0);
  EXPECT_EQ(items[0]->GetY(), 200.0);
  EXPECT_EQ(items[0]->workFlagC, 1);
  EXPECT_EQ(items[0]->workFlagD, 1);
  // The floating item hovers: no gravity, its amplitude and step set.
  EXPECT_EQ(items[1]->workFlagC, 0);
  EXPECT_EQ(items[1]->workFlagD, 0);
  EXPECT_EQ(items[1]->bobOffset, 3.0f);
  EXPECT_EQ(items[1]->accel, 1.0f);
  const jObject_Instantly_Item& instant = *instants[0];
  EXPECT_EQ(instant.typeId, 8899000);
  EXPECT_EQ(instant.speed, -11.0f);
  EXPECT_EQ(instant.moveSpeed, 2.5f);
  EXPECT_EQ(instant.GetDirection(), -1);
  EXPECT_EQ(instant.itemFlagA, 1);
  EXPECT_EQ(instant.dropValue, 72);
  ASSERT_NE(instant.attachedEffect, nullptr);
  EXPECT_EQ(instant.attachedEffect->typeId, 167);
}

// Each case puts a single id in place 0, so differences in flight come from the id and not from
// the place. 7200000 gets the same flight as 8010000 above, -14 straight up. The owner is someone
// else, so isMine must be 0.
TEST_F(ItemDropHandlersTest, LootRowsByIdRange) {
  struct Case {
    int32_t id;
    float vertical;
    float horizontal;
    int8_t facing;
  };
  // 8890120 lies past 8890114: the speed it was created with (0) stays.
  const Case cases[] = {{8300000, -10.0f, 4.0f, 1}, {8850000, -11.0f, 2.5f, -1},
                        {8890120, 0.0f, 2.5f, -1},  {8920000, -12.0f, 1.0f, 1},
                        {7200000, -14.0f, 0.0f, 1}, {8990078, -12.0f, 1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Without this reset, items[0] would still be the first case's item.
    g_pProject->items.ResetAll();
    OnItemLoot(*stage_, Loot({c.id}, kOwnId + 1));
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->speed, c.vertical);
    EXPECT_EQ(items[0]->moveSpeed, c.horizontal);
    EXPECT_EQ(items[0]->GetDirection(), c.facing);
    EXPECT_EQ(items[0]->isMine, 0);
    // 8990078 has a lifetime of -1 where the other ids get 1400.
    EXPECT_EQ(items[0]->lifetime, c.id == 8990078 ? -1 : 1400);
  }
}

// An alarm item in the burst makes its icon come from the spend-item pack.
TEST_F(ItemDropHandlersTest, ALootAlarmItemTakesTheSpendItemIcon) {
  ASSERT_NO_FATAL_FAILURE(LoadItemIcons({8010001, 8890112}));
  // The second pack holds the same id, 8890112, under another picture, so the two sources can be
  // told apart by sprite pointer.
  test::WriteFileBytes("data/OBJ/Item/DP_other_spend.csp",
                       test::SpritePackBytes({{0, 0, {8890112}, PlainSpriteRecord("spend", 1)}}));
  test::WriteFileBytes("data/OBJ/Item/DP_other_spend.cmo",
                       test::MotionPackBytes({{0, 0, {8890112}, PlainMotionRecord("spend", 1)}}));
  ASSERT_TRUE(LoadSpriteIntoEx(27, u"./data/OBJ/Item/DP_other_spend.csp",
                               u"./data/OBJ/Item/DP_other_spend.cmo", false));
  // The icon is looked up once with the flag off and once with it on. The check at the end means
  // something only because the two sprites differ.
  jSprite* plain = GetItemIconSprite(8890112);
  SetOtherSpendIconFlag(true);
  jSprite* spend = GetItemIconSprite(8890112);
  ASSERT_NE(spend, nullptr);
  ASSERT_NE(spend, plain);
  OnItemLoot(*stage_, Loot({8010001}, kOwnId));
  // This burst has no alarm item, so the flag must be off after it.
  EXPECT_FALSE(OtherSpendIconFlag());
  OnItemLoot(*stage_, Loot({8010001, 8890112}, kOwnId));
  const auto items = Items();
  // One item is left from the first burst and two come from the second, so index 2 is the alarm
  // item.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2]->sprite, spend);
  EXPECT_FALSE(OtherSpendIconFlag());  // taken by the icon it served
}

// A single drop has its own launch, apart from the burst's rows: both kinds rise at -12, and
// 8990078 does not move sideways, where a burst gives it 1.0. The lifetime still depends on the
// id.
TEST_F(ItemDropHandlersTest, ASingleDropFallsStraightUpAndAnInstantOneSparkles) {
  FieldMsg78 m;
  m.Init();
  m.SetU32(12, 77);
  m.SetU32(16, 8990078);
  m.SetU16(20, 300);
  m.SetU16(22, 0xFFF6);  // y -10
  m.SetU32(24, 5);
  OnItemDrop(*stage_, m);
  // The message is reused, so the position and value of the first drop carry over to the second.
  m.SetU32(12, 78);
  m.SetU32(16, 8899000);
  OnItemDrop(*stage_, m);
  // Item id 0 spawns nothing, which is why the pools still hold one object each.
  m.SetU32(16, 0);  // no item
  OnItemDrop(*stage_, m);
  const auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->serverId, 77);
  EXPECT_EQ(items[0]->GetY(), -10.0);
  EXPECT_EQ(items[0]->speed, -12.0f);
  EXPECT_EQ(items[0]->moveSpeed, 0.0f);
  EXPECT_EQ(items[0]->lifetime, -1);
  EXPECT_EQ(items[0]->dropValue, 5);
  const auto instants = InstantItems();
  ASSERT_EQ(instants.size(), 1u);
  EXPECT_EQ(instants[0]->speed, -12.0f);
  EXPECT_EQ(instants[0]->lifetime, 1400);
  ASSERT_NE(instants[0]->attachedEffect, nullptr);
}

// The same three entries are sent twice. With WarpStage at 6 nothing appears, and with 5 they
// become two ordinary items and one instant item.
TEST_F(ItemDropHandlersTest, TheMapsListSpawnsAtRestOnlyOnTheAssignedMap) {
  GetStageState().WarpStage = 6;
  OnItemDropList(*stage_, *List(3, {8010001, 8899000, 8846119}));
  EXPECT_TRUE(Items().empty());
  GetStageState().WarpStage = 5;
  OnItemDropList(*stage_, *List(3, {8010001, 8899000, 8846119}));
  const auto items = Items();
  ASSERT_EQ(items.size(), 2u);
  // List gave this entry speeds of -5 and 3 and a left facing too. For 8010001 they are ignored,
  // and it lies still facing right.
  EXPECT_EQ(items[0]->speed, 0.0f);
  EXPECT_EQ(items[0]->moveSpeed, 0.0f);
  EXPECT_EQ(items[0]->GetDirection(), 1);
  EXPECT_EQ(items[0]->dropValue, 9);
  // The two moving kinds take the listed speeds and facing.
  EXPECT_EQ(items[1]->typeId, 8846119);
  EXPECT_EQ(items[1]->speed, -5.0f);
  EXPECT_EQ(items[1]->moveSpeed, 3.0f);
  EXPECT_EQ(items[1]->GetDirection(), -1);
  const auto instants = InstantItems();
  ASSERT_EQ(instants.size(), 1u);
  EXPECT_EQ(instants[0]->speed, 0.0f);
  EXPECT_NE(instants[0]->attachedEffect, nullptr);
}

// A rolling item whose listed speed is not finite or beyond the limit refuses the whole list:
// nothing of it spawns.
TEST_F(ItemDropHandlersTest, AListWithAnUnusableRollingSpeedSpawnsNothing) {
  GetStageState().WarpStage = 5;
  // Both offsets point at entry 2, the rolling 8846119: one at its vertical speed, the other at
  // its horizontal speed. Entries 0 and 1 are sound but must not appear either, so the speeds have
  // to be checked before the first item is spawned.
  for (const auto& [at, value] : {std::pair{3216 + 4 * 2, std::numeric_limits<float>::quiet_NaN()},
                                  std::pair{4216 + 4 * 2, 1e30f}}) {
    SCOPED_TRACE(at);
    auto list = List(3, {8010001, 8899000, 8846119});
    list->SetF32(static_cast<size_t>(at), value);
    OnItemDropList(*stage_, *list);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(InstantItems().empty());
  }
}

TEST_F(ItemDropHandlersTest, AListCountIsBoundedByTheEntriesAndAFullPoolStopsIt) {
  // A negative count reads no entries, even though the first entry is filled in.
  OnItemDropList(*stage_, *List(-3, {8010001}));
  EXPECT_TRUE(Items().empty());
  // 250 entries claimed: the 200 the message holds are read; items without an icon stop it.
  auto list = List(0, {});
  // The count is overwritten after List has built the message, so it claims 50 entries more than
  // the columns hold.
  list->SetU32(12, 250);
  for (int i = 0; i < 200; ++i) list->SetU32(816 + 4 * i, 8010001);
  OnItemDropList(*stage_, *list);
  EXPECT_EQ(Items().size(), 200u);
  g_pProject->items.ResetAll();
  list = List(3, {8010001, 8010002, 8010001});  // 8010002 has no icon: the list stops there
  OnItemDropList(*stage_, *list);
  // The third entry has an icon but is never reached, so the result is one item and not two.
  EXPECT_EQ(Items().size(), 1u);
}

// An item is named by its server id and item id together, and both must match. The objects stay in
// their pools after the message: it only sets them fading by -6 a step.
TEST_F(ItemDropHandlersTest, AVanishStartsTheFadeOfTheNamedItemOnly) {
  OnItemLoot(*stage_, Loot({8010001, 8899000}, kOwnId));
  FieldMsg75 m;
  m.Init();
  m.SetU32(12, 1000);
  m.SetU32(16, 8899000);  // the pair names nothing: the instant item is 1001
  OnItemVanish(*stage_, m);
  EXPECT_EQ(Items()[0]->fading, 0);
  EXPECT_EQ(InstantItems()[0]->fading, 0);
  m.SetU32(16, 8010001);
  OnItemVanish(*stage_, m);
  EXPECT_EQ(Items()[0]->fading, 1);
  EXPECT_EQ(Items()[0]->alphaStep, -6.0f);
  m.SetU32(12, 1001);
  m.SetU32(16, 8899000);
  OnItemVanish(*stage_, m);
  EXPECT_EQ(InstantItems()[0]->fading, 1);
  EXPECT_EQ(InstantItems()[0]->alphaStep, -6.0f);
}

TEST_F(ItemDropHandlersTest, NothingHappensBeforeTheSceneIsReady) {
  // A scene without a map view is not ready either.
  ReleaseWorldScene();
  // The new scene replaces the one the fixture prepared, and each of the four handlers is then
  // called once on it.
  CreateWorldScene();
  OnItemLoot(*stage_, Loot({8010001}, kOwnId));
  FieldMsg78 drop;
  drop.Init();
  drop.SetU32(16, 8010001);
  OnItemDrop(*stage_, drop);
  OnItemDropList(*stage_, *List(1, {8010001}));
  FieldMsg75 vanish;
  vanish.Init();
  OnItemVanish(*stage_, vanish);
  EXPECT_TRUE(Items().empty());
}

// The dispatcher's road: the map-object port hands items to the handlers here, and a
// truncated message keeps the initialiser's defaults past what arrived.
TEST_F(ItemDropHandlersTest, TheMapObjectPortRoutesItemMessagesAndCopiesNoMoreThanArrived) {
  InstallFeatures();
  FieldMsg74 m = Loot({8010001, 8010001}, kOwnId);
  // Only the first place arrived (up to its item id and the first coordinates).
  GetMapObjectsPort().OnMapObjectMessage(74, m.data(), 44);
  const auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->GetX(), 0.0);
  EXPECT_EQ(items[0]->isMine, 0);  // the owner word kept its default, -1
  GetMapObjectsPort().OnMapObjectMessage(74, m.data(), m.kBytes);
  // The full message adds both of its places to the one item already there.
  EXPECT_EQ(Items().size(), 3u);
}

}  // namespace
}  // namespace vaelmoor
