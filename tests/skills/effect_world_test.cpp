/*
 * Checks the effect pool and the way an effect finds whoever cast it. The tests put an effect into
 * a pool slot, give it a serverId, and ask for its owner player or the owner's pose. The id
 * decides the path: kOwnId leads to the local player, another id to a search of the player slots,
 * and a set fxFlagK to the player shadow instead. Where no owner is found, the pose is that of the
 * effect itself. Reset defaults and the bounds of the id lists are covered too.
 */
#include "skills/effect_world.h"

#include "skills_test_fixture.h"

namespace vaelmoor::test {
namespace {

using EffectWorldTest = SkillsTest;

TEST_F(EffectWorldTest, PoolSlotsOutsideTheFourHundredAreNull) {
  EXPECT_EQ(GetWorldEffectCount(), 400);
  EXPECT_EQ(GetWorldEffect(0), &g_pProject->effects[0]);
  EXPECT_EQ(GetWorldEffect(399), &g_pProject->effects[399]);
  EXPECT_EQ(GetWorldEffect(400), nullptr);
  EXPECT_EQ(GetWorldEffect(-1), nullptr);
  // Released last, because the expectations above take addresses inside the project's pool.
  ReleaseWorldScene();
  EXPECT_EQ(GetWorldEffect(0), nullptr);
}

TEST_F(EffectWorldTest, ResetWritesTheEffectDefaults) {
  jObject_Effect& e = PooledEffect(3, 1200);
  e.skillFlag = 4;
  e.alpha = 12.0f;
  e.fxFlagJ = 0;
  e.fxState = 3;
  e.idListA[5] = 44;
  e.SetHitMonster(0, 12);
  e.SetHitPlayer(5, 13);
  e.Reset();
  EXPECT_EQ(e.skillFlag, 1);  // skillLevel
  EXPECT_EQ(e.alpha, 255.0f);
  EXPECT_EQ(e.fxFlagJ, 1);  // rehitMonsters
  EXPECT_EQ(e.fxState, 0);  // hitsLeft
  EXPECT_EQ(e.layer, 1);
  // The lists have six entries, and -1 marks an empty one, so 0 stays usable as an index or id.
  for (uint32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(e.GetTargetListEntry(i), -1) << i;
    EXPECT_EQ(e.GetHitMonster(i), -1) << i;
    EXPECT_EQ(e.GetHitPlayer(i), -1) << i;
  }
}

TEST_F(EffectWorldTest, AccessorsGuardTheirRanges) {
  jObject_Effect& e = PooledEffect(0, 1200);
  e.idListA[5] = 21;
  EXPECT_EQ(e.GetTargetListEntry(5), 21);
  EXPECT_EQ(e.GetTargetListEntry(6), -1);
  // A -1 turned into an unsigned index has this value; it must read as no entry.
  EXPECT_EQ(e.GetTargetListEntry(0xFFFFFFFFu), -1);
  e.SetHitMonster(6, 99);  // past the list: no write beyond it
  EXPECT_EQ(e.GetHitMonster(6), -1);
  e.SetLink(10408, 5);
  EXPECT_EQ(e.skillId, 10408);
  EXPECT_EQ(e.skillFlag, 5);
  // 10 is accepted, while 11 and 255 (the -1 below as a byte) are ignored and leave the last
  // accepted value in place.
  e.SetElementSoundPending(10);
  EXPECT_EQ(e.fxFlagL, 10);
  e.SetElementSoundPending(11);
  EXPECT_EQ(e.fxFlagL, 10);
  e.SetElementSoundPending(static_cast<uint8_t>(-1));
  EXPECT_EQ(e.fxFlagL, 10);
}

TEST_F(EffectWorldTest, OwnerPlayerIsTheFirstInUseSlotWithTheOwnersId) {
  jObject_Effect& e = PooledEffect(0, 1200);
  e.serverId = 5;
  EXPECT_EQ(GetEffectOwnerPlayer(&e), nullptr);
  // The higher slot is filled first, so the result depends on slot order and not on the order in
  // which players appear.
  jObject_Player& later = Player(9, 5, 10.0, 10.0);
  jObject_Player& first = Player(4, 5, 20.0, 20.0);
  EXPECT_EQ(GetEffectOwnerPlayer(&e), &first);
  // Only the flag is cleared and the id stays in the slot, so the search has to test both.
  first.inUse = 0;
  EXPECT_EQ(GetEffectOwnerPlayer(&e), &later);
  EXPECT_EQ(GetEffectOwnerPlayer(nullptr), nullptr);
  e.serverId = kOwnId;  // the local player is not in the pool
  EXPECT_EQ(GetEffectOwnerPlayer(&e), nullptr);
}

// The opposite choice to GetEffectOwnerPlayer: slots 2 and 8 share id 5, and the pose comes from
// slot 8.
TEST_F(EffectWorldTest, OwnerPoseOfAnotherPlayerTakesTheLaterSlot) {
  jObject_Effect& e = PooledEffect(0, 1200, 50.0, 60.0);
  e.serverId = 5;
  jObject_Player& first = Player(2, 5, 111.0, 222.0, 1);
  first.motion = 3;
  jObject_Player& later = Player(8, 5, 333.0, 444.0, -1);
  later.motion = 6;
  double x = 0.0, y = 0.0;
  int8_t facing = 0;
  int32_t motion = 0;
  GetEffectOwnerPose(&e, &x, &y, &facing, &motion);
  EXPECT_EQ(x, 333.0);
  EXPECT_EQ(y, 444.0);
  EXPECT_EQ(facing, -1);
  EXPECT_EQ(motion, 6);
}

TEST_F(EffectWorldTest, OwnerPoseFallsBackToTheEffectAndFollowsTheLocalPlayer) {
  jObject_Effect& e = PooledEffect(0, 1200, 50.0, 60.0);
  e.direction = -1;
  e.serverId = 5;  // no such player
  double x = 0.0, y = 0.0;
  int8_t facing = 0;
  GetEffectOwnerPose(&e, &x, &y, &facing, nullptr);
  EXPECT_EQ(x, 50.0);
  EXPECT_EQ(y, 60.0);
  EXPECT_EQ(facing, -1);

  e.serverId = kOwnId;
  own_->SetDirection(1);
  GetEffectOwnerPose(&e, &x, &y, &facing, nullptr);
  EXPECT_EQ(x, 400.0);
  EXPECT_EQ(y, 300.0);
  EXPECT_EQ(facing, 1);
  own_->SetDirection(-1);  // the local player keeps its facing in a field of its own
  GetEffectOwnerPose(&e, &x, &y, &facing, nullptr);
  EXPECT_EQ(facing, -1);

  // serverId still equals kOwnId here, but a local player that is not in use counts as no owner.
  own_->inUse = 0;
  GetEffectOwnerPose(&e, &x, &y, &facing, nullptr);
  EXPECT_EQ(x, 50.0);
  EXPECT_FALSE(IsOwnedByLocalPlayer(e));

  GetEffectOwnerPose(&e, nullptr, &y, &facing, nullptr);  // tolerated
  GetEffectOwnerPose(nullptr, &x, &y, &facing, nullptr);
}

TEST_F(EffectWorldTest, ShadowCastEffectsTakeTheShadowsPlace) {
  jObject_Effect& e = PooledEffect(0, 1200, 50.0, 60.0);
  e.serverId = kOwnId;
  // The flag outranks serverId: the local player owns the effect, yet his place (400, 300) is not
  // used.
  e.fxFlagK = 1;  // ownerIsShadow
  jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
  shadow.SetPos(700.0, 80.0);
  shadow.direction = -1;
  shadow.motion = 4;
  double x = 0.0, y = 0.0;
  int8_t facing = 0;
  int32_t motion = 0;
  // A free shadow slot keeps the effect's place but still gives its facing and motion.
  GetEffectOwnerPose(&e, &x, &y, &facing, &motion);
  EXPECT_EQ(x, 50.0);
  EXPECT_EQ(facing, -1);
  EXPECT_EQ(motion, 4);
  shadow.inUse = 1;
  GetEffectOwnerPose(&e, &x, &y, &facing, &motion);
  EXPECT_EQ(x, 700.0);
  EXPECT_EQ(y, 80.0);
}

}  // namespace
}  // namespace vaelmoor::test
