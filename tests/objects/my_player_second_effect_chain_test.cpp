#include <gtest/gtest.h>

#include <cmath>

#include "objects/my_player_skill_effects_fixture.h"

namespace vaelmoor::test {
namespace {

using ChainTest = SkillEffectsTest;

// Effect B 0 or below spawns no second effect for any skill.
TEST_F(ChainTest, NoSecondEffectWithoutEffectB) {
  for (int16_t b : {0, -3}) {
    for (int32_t skill : {33111, 31308, 1500, 32305}) {
      Pending(skill, 0, b, 2, 3);
      SpawnSecondEffectChain(player_);
    }
  }
  EXPECT_TRUE(spawner_.requests.empty());
}

// 33111 throws three shots per cast, none at the fourth event, until the cast resets the count.
// Without a target at step 1 the chase point is the player's own place: travel and wait 0 and
// a zero direction vector, never NaN.
TEST_F(ChainTest, ThirtyThreeElevenCountsItsShots) {
  Pending(33111, 0, 1500, 1, 1);
  for (int i = 0; i < 4; ++i) SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  EXPECT_EQ(spawner_.Of(Call::kMine).size(), 3u);
  const jObject_Effect& e = *spawner_.effects[0];
  EXPECT_FLOAT_EQ(e.aimX, 500.0f);
  EXPECT_EQ(e.workA, 0);
  EXPECT_EQ(e.fxIntD, 0);
  EXPECT_FALSE(std::isnan(e.dirX));
  EXPECT_FLOAT_EQ(e.dirX, 0.0f);
  EXPECT_FLOAT_EQ(e.dirY, 0.0f);
  EXPECT_FLOAT_EQ(e.moveSpeed, 15.0f);

  player_.m_nShotCount = 0;  // the next cast
  SpawnSecondEffectChain(player_);
  EXPECT_EQ(spawner_.effects.size(), 4u);

  // At step 3 facing right it aims 100 ahead: travel 100 and a unit vector to the right.
  Clear();
  player_.m_nShotCount = 0;
  Pending(33111, 0, 1500, 3, 1);
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->workA, 100);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->dirX, 1.0f);
}

// The dropping volleys: one strike per hit, each at its own entry; without targets 90, 180, 270
// (31308) or 100, 200, 300 (32301) ahead. Past the six entries a strike has no target.
TEST_F(ChainTest, DroppingVolleysPlaceByHit) {
  struct Case {
    int32_t skill;
    std::array<double, 3> ahead;
  };
  const Case cases[] = {{31308, {590.0, 680.0, 770.0}}, {32301, {600.0, 700.0, 800.0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    Clear();
    Pending(c.skill, 0, 1500, 2, 3);
    Targets(2, {4, 5, 6});
    SpawnSecondEffectChain(player_);
    ASSERT_EQ(spawner_.effects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(spawner_.effects[i]->aimX, static_cast<float>(c.ahead[i]));
      EXPECT_EQ(spawner_.effects[i]->targetId, static_cast<int16_t>(4 + i));
    }
  }
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 600.0 - 160.0);  // 32301 from behind

  Clear();
  Pending(31308, 0, 1500, 2, 8);
  Targets(2, {1, 2, 3, 4, 5, 6});
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 8u);
  EXPECT_EQ(spawner_.effects[5]->targetId, 6);
  EXPECT_EQ(spawner_.effects[6]->targetId, -1);
  EXPECT_EQ(spawner_.effects[7]->targetId, -1);

  Clear();
  Pending(31308, 0, 1500, 2, 0);
  SpawnSecondEffectChain(player_);
  EXPECT_TRUE(spawner_.effects.empty());
}

// 31407 is kept inside the map: 20 from either edge.
TEST_F(ChainTest, ThirtyOneFourOhSevenStaysInsideTheMap) {
  map_.world = Rect{0, 0, 1000, 1000};
  struct Case {
    double x;
    int8_t dir;
    uint16_t step;
    double placed;
  };
  const Case cases[] = {{900.0, 1, 3, 980.0}, {100.0, -1, 10, 20.0}, {160.0, -1, 3, 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Clear();
    player_.x = c.x;
    player_.SetDirection(c.dir);
    Pending(31407, 0, 1500, c.step, 1);
    SpawnSecondEffectChain(player_);
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), c.placed);
  }
}

// The target copy: kind 4 takes ids from 10000 as monsters, keeps lower ones, and a negative id
// leaves the spawner's target; kind 0 with "copy unless 0" leaves it too.
TEST_F(ChainTest, TheTargetCopyRule) {
  struct Case {
    uint8_t kind;
    int16_t t0;
    uint8_t wantKind;
    int16_t wantId;
  };
  const Case cases[] = {{4, 10005, 4, 5}, {4, 9999, 4, 9999}, {4, -1, 4, -1}, {1, 12, 1, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t0);
    Clear();
    Pending(33202, 0, 1500, 2, 1);
    Targets(c.kind, {c.t0});
    SpawnSecondEffectChain(player_);
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_EQ(spawner_.effects[0]->targetKind, c.wantKind);
    EXPECT_EQ(spawner_.effects[0]->targetId, c.wantId);
  }
  // 33202 facing left without its target stands 200 behind X.
  Clear();
  player_.SetDirection(-1);
  Pending(33202, 0, 1500, 2, 1);
  Targets(0, {});
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 300.0);
}

// 32207 changes the step's main effect, and nothing without one.
TEST_F(ChainTest, ThirtyTwoTwoOhSevenChangesTheMainEffect) {
  jObject_Effect main;
  main.targetKind = 2;
  Pending(32207, 1500, 1500, 3, 2);
  SpawnSecondEffectChain(player_, &main);
  EXPECT_EQ(main.targetKind, 0);
  EXPECT_EQ(main.workA, 1);
  EXPECT_EQ(main.fxState, 2);
  SpawnSecondEffectChain(player_, nullptr);
  EXPECT_TRUE(spawner_.requests.empty());
}

// The default projectile: kind 4 with T0 10012 throws at monster 12; a negative T0 stays kind 4.
TEST_F(ChainTest, DefaultProjectileConvertsTheTarget) {
  struct Case {
    int16_t t0;
    uint8_t kind;
    int16_t id;
  };
  for (const Case& c : {Case{10012, 2, 12}, Case{40, 1, 40}, Case{-1, 4, -1}}) {
    SCOPED_TRACE(c.t0);
    Clear();
    Pending(1500, 0, 1500, 2, 1);
    Targets(4, {c.t0});
    SpawnSecondEffectChain(player_);
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_EQ(spawner_.effects[0]->targetKind, c.kind);
    EXPECT_EQ(spawner_.effects[0]->targetId, c.id);
    EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 520.0);
    EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetY(), 265.0);
  }
}

// The aiming switch: a found target sets the chase point 35 above it and the direction; kind 3
// clears the player's kind; a target that is not found clears the projectile's kind.
TEST_F(ChainTest, TheAimingSwitch) {
  jObject_Monster monster;
  monster.SetPos(520.0, 400.0);
  aims_.monsters[12] = &monster;
  Pending(33109, 0, 1500, 2, 1);
  Targets(4, {10012});
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& e = *spawner_.effects[0];
  EXPECT_FLOAT_EQ(e.aimY, 365.0f);
  EXPECT_FLOAT_EQ(e.dirX, 0.0f);
  EXPECT_FLOAT_EQ(e.dirY, 1.0f);
  EXPECT_EQ(aims_.asked.back().filter, 31);

  Clear();
  Targets(4, {-1});
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->targetKind, 0);

  Clear();
  Targets(3, {7});
  SpawnSecondEffectChain(player_);
  EXPECT_EQ(player_.m_targetKind, 0);
}

// The burst waits 5 frames a shot; a failed shot leaves its place in the timing.
TEST_F(ChainTest, TheBurstKeepsItsTiming) {
  Pending(13210, 0, 1500, 2, 1);
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(spawner_.effects[i]->fxIntD, static_cast<int32_t>(5 * i));
}

// A two-shot case goes on with its second shot when the first could not be made.
TEST_F(ChainTest, TheSecondOfTwoShotsIsTriedAfterAFailedFirst) {
  for (const int32_t skill : {10209, 13407, 13207}) {
    SCOPED_TRACE(skill);
    Clear();
    spawner_.refuse = true;
    Pending(skill, 0, 1500, 2, 1);
    SpawnSecondEffectChain(player_);
    EXPECT_EQ(spawner_.Of(SkillEffectSpawnPortFake::Call::kMine).size(), 2u);
  }
  spawner_.refuse = false;
}

// 13502 facing left at X' 100.7 throws its three shots at x 60; 33311 stands at (X + 20, Y + 20)
// whichever way the player faces.
TEST_F(ChainTest, SingleShotPlaces) {
  player_.x = 100.7;
  player_.SetDirection(-1);
  Pending(13502, 0, 1500, 2, 1);
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  for (const auto& e : spawner_.effects) EXPECT_DOUBLE_EQ(e->GetX(), 60.0);

  Clear();
  Pending(33311, 0, 1500, 2, 1);
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 120.7);
  EXPECT_EQ(spawner_.effects[0]->workA, 80);
}

// The falling volley: a listed monster that sits before the previous entry's slot is passed by;
// the remaining shots fall ahead of the player. 13307 always gives three, 10305 with hits 0 none.
TEST_F(ChainTest, FallingVolleyMatchesInPoolOrder) {
  jObject_Monster& m4 = (*pools_.monsters)[2];
  m4.inUse = 1;
  m4.SetServerId(4);
  jObject_Monster& m7 = (*pools_.monsters)[5];
  m7.inUse = 1;
  m7.SetServerId(7);
  m7.SetPos(800.0, 300.0);
  Pending(10305, 0, 1500, 2, 3);
  Targets(2, {7, 4, 9});
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 700.0);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetY(), 100.0);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->moveSpeed, 30.0f);
  EXPECT_DOUBLE_EQ(spawner_.effects[1]->GetX(), 550.0);
  EXPECT_DOUBLE_EQ(spawner_.effects[1]->GetY(), 80.0);
  EXPECT_FLOAT_EQ(spawner_.effects[1]->moveSpeed, 27.0f);
  EXPECT_DOUBLE_EQ(spawner_.effects[2]->GetX(), 600.0);
  EXPECT_FLOAT_EQ(spawner_.effects[2]->moveSpeed, 24.0f);

  Clear();
  Pending(13307, 0, 1500, 2, 0);
  SpawnSecondEffectChain(player_);
  EXPECT_EQ(spawner_.effects.size(), 3u);
  Clear();
  Pending(10305, 0, 1500, 2, 0);
  SpawnSecondEffectChain(player_);
  EXPECT_TRUE(spawner_.effects.empty());
}

// 32305 at step 1 places every failed chase on the player's x, also past the four offsets.
TEST_F(ChainTest, OneEffectPerHitOffsets) {
  Pending(32305, 0, 1500, 1, 6);
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 6u);
  for (const auto& e : spawner_.effects) EXPECT_FLOAT_EQ(e->aimX, 500.0f);
  EXPECT_EQ(spawner_.effects[5]->fxIntA, 5);
}

// 32508 facing left swaps only the angles; 13311 at step 1 travels 0.
TEST_F(ChainTest, FormationAndHomingTrio) {
  player_.SetDirection(-1);
  Pending(32508, 0, 1500, 2, 1);
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 4u);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->GetAngle(), -130.0f);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 400.0 - 100.0);
  EXPECT_EQ(spawner_.effects[3]->fxIntD, 50);

  Clear();
  Pending(13311, 0, 1500, 1, 1);
  SpawnSecondEffectChain(player_);
  ASSERT_EQ(spawner_.effects.size(), 3u);
  for (const auto& e : spawner_.effects) EXPECT_EQ(e->workA, 0);
  EXPECT_EQ(steering_.homed.size(), 3u);
}

}  // namespace
}  // namespace vaelmoor::test
