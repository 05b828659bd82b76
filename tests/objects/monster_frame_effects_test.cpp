/*
 * Calls RunFrameEffects with single effect ids and checks where the spawned effects stand, whom
 * they target, how they fade and how long they are delayed. The id picks the branch, while
 * attackKind, actionArg, typeId and the monster's facing and target change what some branches do.
 * Spawns go through a fake port that keeps them in order, so Effect(i) is the i-th spawn since the
 * list was last cleared. The last test goes through Update instead, to check on which tick a
 * frame's own effect id is run.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/monster_effect_port_fake.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor {
namespace {

class MonsterFrameEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    monster_.motionSet = set_.get();
    monster_.typeId = 1000100;
    monster_.serverId = 14;
    monster_.inUse = 1;
    monster_.techPower = 321;
    monster_.level = 33;
    monster_.attackAilment = 7;
    monster_.attackTargetId = 70;
    monster_.SetAction(0);
    monster_.SetPos(400.0, 300.0);
  }
  // Lane use, the local character id and the random generator live outside the fixture, so they
  // are put back here. The volley test, for one, expects eight free lanes.
  void TearDown() override {
    ResetObjectsState();
    ResetMonsterLanes();
    MyCharacterId = 0;
    CrtSrand(1);
  }
  // at() throws on an index that does not exist, so a missing spawn fails the test instead of
  // reading past the list.
  const jObject_Effect& Effect(size_t i) const { return *effects_.effects.at(i); }
  size_t Count() const { return effects_.effects.size(); }

  std::unique_ptr<jMotionSet> set_ = test::MakeUniformMotionSet(10);
  test::ObjectPoolPortFake pools_;
  test::MonsterEffectPortFake effects_;
  jObject_Monster monster_;
};

// The spawn order is part of the check: effects 8 to 14 must match kSpots and kLastDelays entry by
// entry, so effect 8 stands at (260, 875) with delay 48. The delays of these seven do not simply
// rise, which an even step would get wrong.
TEST_F(MonsterFrameEffectsTest, StaggeredRainOfRowFourSpawnsFifteenWithTheSecondRoundDelays) {
  monster_.actionArg = 9;
  monster_.SetDirection(-1);
  monster_.RunFrameEffects(3405);
  ASSERT_EQ(Count(), 15u);
  EXPECT_DOUBLE_EQ(Effect(0).GetX(), 60.0);
  EXPECT_DOUBLE_EQ(Effect(0).GetY(), 835.0);
  EXPECT_EQ(Effect(0).soundDelay, 0);
  constexpr std::array<std::array<int, 2>, 7> kSpots = {
      {{260, 875}, {380, 845}, {540, 885}, {720, 890}, {915, 885}, {1045, 885}, {1400, 875}}};
  constexpr std::array<int, 7> kLastDelays = {48, 60, 80, 96, 56, 72, 88};
  for (size_t i = 0; i < 7; ++i) {
    const jObject_Effect& e = Effect(8 + i);
    EXPECT_DOUBLE_EQ(e.GetX(), kSpots[i][0]) << i;
    EXPECT_DOUBLE_EQ(e.GetY(), kSpots[i][1]) << i;
    EXPECT_EQ(e.soundDelay, kLastDelays[i]) << i;
  }
  for (size_t i = 0; i < Count(); ++i) {
    const jObject_Effect& e = Effect(i);
    EXPECT_EQ(e.targetKind, 1) << i;
    EXPECT_EQ(e.targetId, 70) << i;
    EXPECT_EQ(e.ailmentKind, 7) << i;
    EXPECT_EQ(e.soundPending, 1) << i;
    EXPECT_EQ(e.GetDirection(), -1) << i;
    EXPECT_EQ(e.casterLevel, 33) << i;
  }
}

// The action argument is -1 until an action message sets it: the tables then read row 0
// instead of before their start.
TEST_F(MonsterFrameEffectsTest, NegativeActionArgumentReadsTheFirstRow) {
  monster_.actionArg = -1;
  monster_.RunFrameEffects(3405);
  ASSERT_EQ(Count(), 8u);
  // The checked delays fit steps of 13, with 13 at index 2 and 78 at index 7. For id 6511 they fit
  // steps of 20, with 20 at index 1 and 60 at index 3.
  EXPECT_EQ(Effect(2).soundDelay, 13);
  EXPECT_EQ(Effect(7).soundDelay, 78);

  effects_.effects.clear();
  monster_.RunFrameEffects(6511);
  ASSERT_EQ(Count(), 4u);
  EXPECT_EQ(Effect(1).soundDelay, 20);
  EXPECT_EQ(Effect(3).soundDelay, 60);

  effects_.effects.clear();
  monster_.RunFrameEffects(3970);
  EXPECT_EQ(Count(), 5u);
}

TEST_F(MonsterFrameEffectsTest, ColumnsOfRowThreeAreThreeMirroredPairs) {
  monster_.actionArg = 3;
  monster_.SetDirection(-1);
  monster_.RunFrameEffects(3970);
  ASSERT_EQ(Count(), 6u);
  constexpr std::array<int, 6> kOffsets = {-100, 100, -250, 250, -450, 450};
  constexpr std::array<int, 6> kDelays = {0, 0, 13, 13, 26, 26};
  for (size_t i = 0; i < Count(); ++i) {
    // Facing left subtracts the offset, which swaps the sides within a pair: effect 0 stands at
    // 400 + 100 = 500 and effect 1 at 300. Both members of a pair share one delay, and the next
    // pair follows 13 later.
    EXPECT_DOUBLE_EQ(Effect(i).GetX(), 400.0 - kOffsets[i]) << i;
    EXPECT_DOUBLE_EQ(Effect(i).GetY(), 40.0) << i;
    EXPECT_EQ(Effect(i).soundDelay, kDelays[i]) << i;
    EXPECT_EQ(Effect(i).targetKind, 1) << i;
  }
}

TEST_F(MonsterFrameEffectsTest, RoutedIdsOfTheThirdKindSpawnNothing) {
  monster_.attackKind = 3;
  monster_.RunFrameEffects(6463);
  EXPECT_TRUE(effects_.requests.empty());

  // For this kind, id 3472 draws a new patternStep instead of spawning. Forty runs are enough for
  // 0, 1 and 2 to turn up, and the set comparison rejects any other value.
  std::set<int32_t> steps;
  for (int i = 0; i < 40; ++i) {
    monster_.RunFrameEffects(3472);
    steps.insert(monster_.patternStep);
  }
  EXPECT_EQ(steps, (std::set<int32_t>{0, 1, 2}));
  EXPECT_TRUE(effects_.requests.empty());
}

// The argument is stored from byte 16 with its lowest byte first, so 0x01020304 puts 4 at byte 16
// and 1 at byte 19.
TEST_F(MonsterFrameEffectsTest, GuardReportCarriesTheGuardState) {
  const std::array<uint8_t, 20> m = MakeMonsterGuardMsg690(0x01020304);
  EXPECT_EQ(m[2] | (m[3] << 8), 690);
  EXPECT_EQ(m[12], 1);
  EXPECT_EQ(m[13] | m[14] | m[15], 0);
  EXPECT_EQ(m[16], 4);
  EXPECT_EQ(m[19], 1);
}

// With attackKind 1 the id 3446 spawns a plain effect at once, at y 300 - 35 = 265. The monster's
// target 70 is not passed on, so targetId stays -1.
TEST_F(MonsterFrameEffectsTest, PatternIdOfAnotherKindTakesTheDefaultPath) {
  monster_.attackKind = 1;
  monster_.SetDirection(-1);
  monster_.RunFrameEffects(3446);
  ASSERT_EQ(Count(), 1u);
  const jObject_Effect& e = Effect(0);
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 265.0);
  EXPECT_EQ(e.targetId, -1);
  EXPECT_EQ(e.workA, 2000);
  // A monster with a target makes its plain effect face right even while it faces left.
  EXPECT_EQ(e.GetDirection(), 1);
  EXPECT_EQ(e.casterLevel, 33);
}

// Id 3295 is marked as fading with a step of 0.0, so the flag and the step are checked separately.
// Id 3429 replaces the monster's ailment 7 with 19. The last two rows have targetKind 0, yet they
// still carry the monster's ailment.
TEST_F(MonsterFrameEffectsTest, DefaultPathClassesAndFades) {
  struct Case {
    int32_t id;
    uint8_t targetKind;
    uint8_t fading;
    float alphaStep;
    float scale;
    uint8_t ailment;
  };
  const Case cases[] = {
      {3003, 1, 1, -10.0f, 1.0f, 7},  // fast fade
      {3007, 1, 1, -20.0f, 1.0f, 7},  // fast fade, then its override
      {3987, 1, 1, -2.0f, 1.0f, 7},  {3281, 1, 1, -5.0f, 1.0f, 7}, {3295, 1, 1, 0.0f, 1.0f, 7},
      {3110, 1, 0, 0.0f, 2.5f, 7},   {3429, 1, 0, 0.0f, 1.0f, 19}, {3980, 1, 1, -10.0f, 2.0f, 7},
      {3011, 0, 0, 0.0f, 1.0f, 7},   {3406, 0, 0, 0.0f, 2.0f, 7},
  };
  for (const Case& c : cases) {
    effects_.effects.clear();
    monster_.RunFrameEffects(c.id);
    ASSERT_EQ(Count(), 1u) << c.id;
    const jObject_Effect& e = Effect(0);
    EXPECT_EQ(e.targetKind, c.targetKind) << c.id;
    EXPECT_EQ(e.fading, c.fading) << c.id;
    EXPECT_FLOAT_EQ(e.alphaStep, c.alphaStep) << c.id;
    EXPECT_FLOAT_EQ(e.GetScale(), c.scale) << c.id;
    EXPECT_EQ(e.ailmentKind, c.ailment) << c.id;
  }
}

// The two stand 120 to either side of the monster, at 400 - 120 = 280 and 400 + 120 = 520, and 120
// above it. The left one faces left and the right one right, so both look away from the monster.
TEST_F(MonsterFrameEffectsTest, MirroredPairFacesApart) {
  monster_.RunFrameEffects(3452);
  ASSERT_EQ(Count(), 2u);
  EXPECT_DOUBLE_EQ(Effect(0).GetX(), 280.0);
  EXPECT_DOUBLE_EQ(Effect(1).GetX(), 520.0);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(Effect(i).GetY(), 180.0);
    EXPECT_EQ(Effect(i).pairIndex, i);
    EXPECT_EQ(Effect(i).GetDirection(), i == 0 ? -1 : 1);
    EXPECT_EQ(Effect(i).workA, 80);
    EXPECT_EQ(Effect(i).IsLoop(), 1);
    EXPECT_EQ(Effect(i).targetKind, 0);
  }
}

// This effect hangs on the monster's effectB and does not show up among the port's requests. For
// type 1013004 it starts at the monster's own angle of 30.
TEST_F(MonsterFrameEffectsTest, AttachedEffectTakesTheSpinOfTheSpinningType) {
  monster_.typeId = 1013004;
  monster_.SetAngle(30.0f);
  monster_.RunFrameEffects(3492);
  ASSERT_NE(monster_.effectB, nullptr);
  EXPECT_EQ(monster_.effectB->typeId, 3492);
  EXPECT_FLOAT_EQ(monster_.effectB->GetAngle(), 30.0f);
  EXPECT_EQ(monster_.effectB->casterLevel, 33);
  EXPECT_TRUE(effects_.requests.empty());
}

TEST_F(MonsterFrameEffectsTest, BackdropsRaiseTheStageEffectByte) {
  monster_.RunFrameEffects(3494);
  monster_.RunFrameEffects(3493);
  // Two backdrops are spawned but the byte is set once, so the count must not follow the number of
  // backdrops.
  EXPECT_EQ(effects_.stage_effect_sets, 1);
  ASSERT_EQ(Count(), 2u);
  EXPECT_DOUBLE_EQ(Effect(0).GetX(), 20.0);
  EXPECT_DOUBLE_EQ(Effect(1).GetX(), 40.0);
  EXPECT_DOUBLE_EQ(Effect(1).GetY(), 400.0);
}

// A refused spawn gives a branch no effect to fill in, and it has to carry on without one. The ids
// cover branches that spawn one effect, a pair or a whole row, and effectB must stay null as well.
TEST_F(MonsterFrameEffectsTest, RefusedSpawnsSkipOnlyThemselves) {
  effects_.refuse = true;
  for (int32_t id : {3405, 3404, 3970, 6511, 3489, 3448, 3450, 3140, 3840, 3003, 3820, 6513}) {
    monster_.RunFrameEffects(id);
  }
  EXPECT_TRUE(effects_.effects.empty());
  monster_.RunFrameEffects(3492);
  EXPECT_EQ(monster_.effectB, nullptr);
}

TEST_F(MonsterFrameEffectsTest, EightVolleyShotsTakeEightLanes) {
  monster_.attackKind = 2;
  std::set<int32_t> lanes;
  for (int i = 0; i < 8; ++i) {
    // A shot clears the target to -1, so it is set again before the next one.
    monster_.attackTargetId = 70;
    monster_.RunFrameEffects(6513);
    const jObject_Effect& e = *effects_.effects.back();
    // Lanes lie 100 apart from -800 and each adds less than 100.
    lanes.insert(static_cast<int32_t>((e.spawnX + 800.0) / 100.0));
    EXPECT_EQ(monster_.attackTargetId, -1);
    EXPECT_EQ(e.targetKind, 0);
    EXPECT_FLOAT_EQ(e.moveSpeed, 30.0f);
    EXPECT_DOUBLE_EQ(e.spawnY, 70.0);
  }
  // A lane used twice would leave fewer than 8 entries. Lane 0 begins at x -800 and lane 7 at x
  // -100.
  EXPECT_EQ(lanes.size(), 8u);
  EXPECT_EQ(*lanes.begin(), 0);
  EXPECT_EQ(*lanes.rbegin(), 7);
}

TEST_F(MonsterFrameEffectsTest, UnaimedProjectileTurnsTheMonsterLeft) {
  monster_.attackKind = 2;
  monster_.attackTargetId = -1;
  monster_.SetDirection(1);
  monster_.RunFrameEffects(3002);
  ASSERT_EQ(Count(), 1u);
  EXPECT_DOUBLE_EQ(Effect(0).GetX(), 430.0);
  EXPECT_DOUBLE_EQ(Effect(0).GetY(), 250.0);
  // Without a target the aim is 0, which lies left of the monster at x 400, and the monster ends
  // up facing left although it started facing right.
  EXPECT_FLOAT_EQ(Effect(0).aimX, 0.0f);
  EXPECT_EQ(Effect(0).workA, 2000);
  EXPECT_FLOAT_EQ(Effect(0).moveSpeed, 12.0f);
  EXPECT_EQ(monster_.GetDirection(), -1);

  // The slow orb never turns its monster.
  monster_.SetDirection(1);
  monster_.RunFrameEffects(3104);
  EXPECT_EQ(monster_.GetDirection(), 1);
}

TEST_F(MonsterFrameEffectsTest, ProjectileAimsAtTheLocalPlayerWithItsSpecialAngles) {
  // SetUp's target id 70 now equals the local character id, so the shot aims at the local player,
  // 300 to the left at the same height. Id 3164 then gets an aim angle of exactly 90, and the
  // monster turns left.
  MyCharacterId = 70;
  pools_.has_my_player = true;
  pools_.my_player.SetPos(100.0, 300.0);
  monster_.attackKind = 2;
  monster_.RunFrameEffects(3164);
  ASSERT_EQ(Count(), 1u);
  EXPECT_FLOAT_EQ(Effect(0).aimAngle, 90.0f);
  EXPECT_FLOAT_EQ(Effect(0).aimX, 100.0f);
  EXPECT_FLOAT_EQ(Effect(0).aimY, 300.0f);
  EXPECT_EQ(Effect(0).targetKind, 1);
  EXPECT_EQ(monster_.GetDirection(), -1);

  // Another player as the target: aimed, but the local player's angle rule does not apply.
  MyCharacterId = 5;
  // The target is found by its serverId of 70, not by its slot. At x 900 it stands right of the
  // monster, which therefore turns right.
  jObject_Player& other = (*pools_.players)[3];
  other.inUse = 1;
  other.serverId = 70;
  other.SetPos(900.0, 300.0);
  monster_.RunFrameEffects(3164);
  ASSERT_EQ(Count(), 2u);
  EXPECT_FLOAT_EQ(Effect(1).aimX, 900.0f);
  EXPECT_NE(Effect(1).aimAngle, 90.0f);
  EXPECT_EQ(monster_.GetDirection(), 1);
}

// The first frame lasts 3 ticks and carries effect 3011. With 2 ticks left Update requests
// nothing; with 1 left it requests the effect once, with the monster's techPower of 321. Running
// on the last tick alone keeps a frame from spawning its effect again on each tick it is shown.
TEST_F(MonsterFrameEffectsTest, UpdateRunsTheFrameEffectOnlyOnTheFramesLastTick) {
  std::unique_ptr<jMotionSet> set = test::MakeMotionSet(
      {{u"stand", {test::Frame(3, 0, 0, 0, 3011), test::Frame(3)}}, {u"walk", {test::Frame(3)}}});
  monster_.motionSet = set.get();
  monster_.SetAction(0);
  monster_.delay = 2;
  pools_.scene = true;
  monster_.Update();
  EXPECT_TRUE(effects_.requests.empty());
  monster_.delay = 1;
  monster_.Update();
  ASSERT_EQ(effects_.requests.size(), 1u);
  EXPECT_EQ(effects_.requests[0].effectId, 3011);
  EXPECT_EQ(effects_.requests[0].power, 321);
}

}  // namespace
}  // namespace vaelmoor
