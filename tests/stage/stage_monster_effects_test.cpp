/*
 * Drives the stage's monster effect port against a live object pool. The fixture loads a map, a
 * small effect pack and one monster, and the tests reach the port through GetMonsterEffectPort.
 * Spawned effects find their monster by server id, while attached ones are given the monster
 * itself and are held in its A or B slot. The remaining tests cover the stage's effect byte and
 * the condition under which a guard report may go out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "objects/effect_object.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "stage/my_stage_characters.h"
#include "stage/stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// A loaded map with the monster attack effect pack and one monster (server id 700) in pool
// slot 5, the stage's ports installed.
class StageMonsterEffectsTest : public StageTest {
 protected:
  // The monster is fetched after LoadMap because the pointer leads into the pool of the current
  // scene.
  void SetUp() override {
    StageTest::SetUp();
    ResetObjectsState();
    LoadMap(1, 1);
    // Kind 3002 is left out, so the tests can use it as a kind within the range that has no
    // sprite.
    LoadPartPack(43, "data/obj/effect/mattack", {3001, 3005, 3418, 3424, 4000, 6001, 7000});
    g_pMyInfoState = state_.get();
    monster_ = &g_pProject->monsters[5];
    monster_->inUse = 1;
    monster_->serverId = 700;
    monster_->layer = 3;
    monster_->SetPos(240.0, 410.0);
    // Facing -1 at the start makes the turn to 1 by kind 3418 visible.
    monster_->SetDirection(-1);
  }
  // monster_ must still point into the live scene here, so a test that rebuilds the scene has to
  // fetch it again.
  void TearDown() override {
    monster_->Reset();
    g_pMyInfoState = nullptr;
    ResetObjectsState();
    StageTest::TearDown();
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  jObject_Monster* monster_ = nullptr;
};

TEST_F(StageMonsterEffectsTest, AnAttackEffectStartsAtItsMonsterAsTheMonsters) {
  // The port is given just the server id, the kind and the attack power; position, facing and
  // layer have to come from the monster it finds.
  jObject_Effect* effect = GetMonsterEffectPort().SpawnMonsterEffect(700, 3005, 1234);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->inUse, 1);
  EXPECT_EQ(effect->typeId, 3005);
  EXPECT_DOUBLE_EQ(effect->GetX(), 240.0);
  EXPECT_DOUBLE_EQ(effect->GetY(), 410.0);
  EXPECT_EQ(effect->GetDirection(), -1);
  EXPECT_EQ(effect->serverId, 700);
  EXPECT_EQ(effect->layer, 3);
  EXPECT_EQ(effect->attackPower, 1234);
  EXPECT_EQ(effect->fromMonster, 1);
  EXPECT_NE(effect->sprite, nullptr);

  // A monster taken out of use still owns its attack.
  monster_->inUse = 0;
  EXPECT_NE(GetMonsterEffectPort().SpawnMonsterEffect(700, 6001, 1), nullptr);
}

TEST_F(StageMonsterEffectsTest, OnlyMonsterKindsOfAKnownMonsterOnALoadedMapAreMade) {
  struct Case {
    int32_t serverId;
    int32_t kind;
    bool made;
  };
  // The rows pair up at the range ends: 3001, 4000, 6001 and 7000 are made, their neighbours 3000,
  // 4001, 6000 and 7001 are not. The last two rows use a kind that has a sprite with server ids
  // that match no usable monster.
  const Case cases[] = {
      {700, 0, false},    {700, 3000, false}, {700, 3001, true},  {700, 4000, true},
      {700, 4001, false}, {700, 6000, false}, {700, 6001, true},  {700, 7000, true},
      {700, 7001, false}, {700, 8005, false}, {701, 3005, false}, {-1, 3005, false},
  };
  for (const Case& c : cases) {
    jObject_Effect* effect = GetMonsterEffectPort().SpawnMonsterEffect(c.serverId, c.kind, 5);
    EXPECT_EQ(effect != nullptr, c.made) << "server id " << c.serverId << ", kind " << c.kind;
  }
  // A kind of the ranges without a sprite in the pack.
  EXPECT_EQ(GetMonsterEffectPort().SpawnMonsterEffect(700, 3002, 5), nullptr);

  // No stage, then no loaded scene.
  g_pMyStage = nullptr;
  // 700 with 3005 is the pair that succeeds in the test above, so a null result here comes from
  // the missing stage.
  EXPECT_EQ(GetMonsterEffectPort().SpawnMonsterEffect(700, 3005, 5), nullptr);
  g_pMyStage = stage_.get();
  ReleaseWorldScene();
  EXPECT_EQ(GetMonsterEffectPort().SpawnMonsterEffect(700, 3005, 5), nullptr);
  CreateWorldScene();
  // The new scene has its own pool, and TearDown resets the monster through this pointer.
  monster_ = &g_pProject->monsters[5];
}

TEST_F(StageMonsterEffectsTest, TwoKindsTurnTheirMonsterFirst) {
  jObject_Effect* fixed = GetMonsterEffectPort().SpawnMonsterEffect(700, 3418, 1);
  ASSERT_NE(fixed, nullptr);
  // Kind 3418 ignores the monster's place (240, 410) and starts at a fixed point, turning the
  // monster as well as the effect.
  EXPECT_DOUBLE_EQ(fixed->GetX(), 0.0);
  EXPECT_DOUBLE_EQ(fixed->GetY(), 1000.0);
  EXPECT_EQ(fixed->GetDirection(), 1);
  EXPECT_EQ(monster_->GetDirection(), 1);

  // 3424 turns the monster towards the middle of the map: at the middle or right of it, right.
  g_pProject->GetMapView()->worldRect.right = 1001;  // half: 500
  struct Case {
    double x;
    int8_t facing;
  };
  for (const Case& c : {Case{500.0, 1}, Case{499.0, -1}, Case{720.0, 1}, Case{12.0, -1}}) {
    monster_->SetPos(c.x, 410.0);
    // Starting from the opposite facing proves that the port did the turn: at x 499 the monster
    // starts at 1 and has to end at -1.
    monster_->SetDirection(static_cast<int8_t>(-c.facing));
    jObject_Effect* effect = GetMonsterEffectPort().SpawnMonsterEffect(700, 3424, 1);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(monster_->GetDirection(), c.facing) << "x " << c.x;
    EXPECT_EQ(effect->GetDirection(), c.facing) << "x " << c.x;
    EXPECT_DOUBLE_EQ(effect->GetX(), c.x);
  }
}

TEST_F(StageMonsterEffectsTest, AnAttachedEffectReplacesTheOneItsSlotHeld) {
  MonsterEffectPort& port = GetMonsterEffectPort();
  jObject_Effect* first = port.AttachEffectToMonsterA(*monster_, 3001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(monster_->effectA.get(), first);
  EXPECT_EQ(first->typeId, 3001);
  EXPECT_DOUBLE_EQ(first->GetX(), 240.0);
  EXPECT_DOUBLE_EQ(first->GetY(), 410.0);
  EXPECT_EQ(monster_->effectB, nullptr);

  // The slot lets go of the first effect here, so that pointer is not read again.
  jObject_Effect* second = port.AttachEffectToMonsterA(*monster_, 3005);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(monster_->effectA.get(), second);
  EXPECT_EQ(second->typeId, 3005);

  // A kind without a sprite makes nothing and keeps the held effect.
  EXPECT_EQ(port.AttachEffectToMonsterA(*monster_, 3002), nullptr);
  EXPECT_EQ(port.AttachEffectToMonsterA(*monster_, 0), nullptr);
  EXPECT_EQ(monster_->effectA.get(), second);

  // The mark of slot B goes from 255 to 1 when an effect is attached.
  ASSERT_EQ(monster_->effectBMark, 255);
  jObject_Effect* b = port.AttachEffectToMonsterB(*monster_, 6001);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(monster_->effectB.get(), b);
  EXPECT_EQ(monster_->effectBMark, 1);
  EXPECT_EQ(monster_->effectA.get(), second) << "the other slot is left alone";
  jObject_Effect* b2 = port.AttachEffectToMonsterB(*monster_, 7000);
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(monster_->effectB.get(), b2);
  EXPECT_EQ(b2->typeId, 7000);
}

TEST_F(StageMonsterEffectsTest, TheEffectByteIsSetForTheEffectUpdate) {
  ASSERT_EQ(GetStageState().StageEffectByte, 0);
  GetMonsterEffectPort().SetStageEffectByte();
  EXPECT_EQ(GetStageState().StageEffectByte, 1);
}

TEST_F(StageMonsterEffectsTest, TheGuardReportNeedsTheLocalPlayerAndAClearReportBlock) {
  // The value -7 shows whether a refused call wrote to the output: it must still be there
  // afterwards.
  int32_t guard = -7;
  EXPECT_FALSE(GetMonsterEffectPort().GuardReportAllowed(&guard)) << "no local player";
  EXPECT_EQ(guard, -7);

  LoadBodyLookPack();
  // The appearing character carries this same id 3, which is what makes it the local player.
  MyCharacterId = 3;
  FieldMsg30 own = Appearance(3, 200, 300);
  OnCharacterAppear(*stage_, own);
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  stage_->LocalPlayer->m_guardState = 2;
  EXPECT_TRUE(GetMonsterEffectPort().GuardReportAllowed(&guard));
  EXPECT_EQ(guard, 2);

  state_->Combat().reportBlock = 1;
  guard = -7;
  EXPECT_FALSE(GetMonsterEffectPort().GuardReportAllowed(&guard));
  EXPECT_EQ(guard, -7);
}

}  // namespace
}  // namespace vaelmoor::test
