/*
 * Fires player skills by number and checks where their shots start, what they aim at, how fast
 * they go and which extra hits they make. The player stands at (400, 300), and each test sets
 * stage, level, targets and effect kinds before calling Fire. A listed monster or a target found
 * by the steering fake gives the aim point; without one the shot falls back to a place ahead of
 * the player. Made effects accumulate, so tests that fire repeatedly call Clear to look at one use
 * alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "objects/monster_object.h"
#include "objects/second_effect_fixture.h"

namespace vaelmoor {
namespace {

class FirstSecondEffectsTest : public test::SecondEffectTest {};

TEST_F(FirstSecondEffectsTest, Skill33111ShootsThreeTimesPerUseCountingFailures) {
  player_.m_skillStage = 1;  // no target and S 1: the aim point is the shot's own place
  // A refused spawn still uses up one of the three shots, so four tries leave two effects and a
  // count of 3.
  spawner_.refuse = true;
  Fire(33111);
  spawner_.refuse = false;
  Fire(33111);
  Fire(33111);
  Fire(33111);
  ASSERT_EQ(Shots().size(), 2u) << "a failed shot counts; the fourth try makes nothing";
  EXPECT_EQ(player_.m_shotCount, 3);
  const jObject_Effect& e = *Shots()[0];
  EXPECT_EQ(e.moveSpeed, 15.0f);
  EXPECT_EQ(F::HitCount(*Shots()[0]), 1);
  EXPECT_EQ(F::TargetX(*Shots()[0]), 400.0f);
  EXPECT_EQ(F::ParamC(*Shots()[0]), 0);
  // Start and aim coincide here, so the direction has length zero; dividing by that length would
  // give NaN, and the expected result is a zero direction.
  EXPECT_FALSE(std::isnan(e.dirX));
  EXPECT_EQ(e.dirX, 0.0f);
  EXPECT_EQ(e.dirY, 0.0f);

  player_.m_shotCount = 0;  // a new use of the skill
  player_.m_skillStage = 3;
  player_.SetDirection(-1);
  Clear();
  Fire(33111);
  jObject_Effect& left = OneShot();
  // Stage 3 facing left aims 100 pixels away: 400 - 100 = 300.
  EXPECT_EQ(F::TargetX(left), 300.0f);
  EXPECT_EQ(St::StartX(left), 400.0f);
  EXPECT_EQ(F::ParamA(left), 100);
  EXPECT_EQ(F::ParamC(left), 100);
  EXPECT_FLOAT_EQ(left.dirX, -1.0f);
}

TEST_F(FirstSecondEffectsTest, Barrage13307FallsOnTheListedMonsterThenInFront) {
  player_.m_targetKind = 2;
  // Only id 7 has a monster behind it; 8 and 9 match nothing, so their shots fall at set distances
  // in front.
  player_.m_targetIds = {7, 8, 9, -1, -1, -1};
  jObject_Monster& m = (*pool_.monsters)[4];
  m.inUse = 1;
  m.serverId = 7;
  m.SetPos(600.5, 280.0);
  player_.m_attackSkillId = 55;
  Fire(13307);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 3u);
  struct Want {
    double sx, sy;
    float tx, ty, speed;
  };
  // On the monster, 600.5 loses its half pixel: the aim is 600 + 20 and the start 600 - 100, 200
  // above it. In front, the base point is 400 + 100 + 50 per shot, so the second aims at 550 + 20
  // = 570 and starts at 450. Start height grows by 20 and speed falls by 3 with each shot.
  const Want want[] = {{500, 80, 620, 280, 30},
                       {400 + 150 - 100, 80, 570, 300, 27},
                       {400 + 200 - 100, 60, 620, 300, 24}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(shots[i]->GetX(), want[i].sx);
    EXPECT_DOUBLE_EQ(shots[i]->GetY(), want[i].sy);
    EXPECT_EQ(shots[i]->targetX, want[i].tx);
    EXPECT_EQ(shots[i]->targetY, want[i].ty);
    EXPECT_EQ(shots[i]->moveSpeed, want[i].speed);
    EXPECT_EQ(F::AttackSkillId(*shots[i]), 55);
  }
}

TEST_F(FirstSecondEffectsTest, Barrage10305CountsTheHitsAndReadsOnlySixTargets) {
  player_.m_targetKind = 1;
  player_.m_hitCount = 5;
  Fire(10305);
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 5u);
  for (int32_t j = 0; j < 5; ++j) {
    // No listed monsters are used with target kind 1, so all five fall in front. The last, with j
    // = 4, starts at (600, 20) with speed 18.
    EXPECT_DOUBLE_EQ(shots[j]->GetX(), 400 + 100 + 50 * j - 100) << j;
    EXPECT_DOUBLE_EQ(shots[j]->GetY(), 300 - (200 + 20 * j)) << j;
    EXPECT_EQ(shots[j]->moveSpeed, static_cast<float>(30 - 3 * j));
  }

  // Eight hits over eight listed monsters: only the six target ids are read.
  Clear();
  player_.m_targetKind = 2;
  player_.m_hitCount = 8;
  player_.m_targetIds = {1, 2, 3, 4, 5, 6};
  // Monsters 7 and 8 exist as well but have no slot in the target list, so the seventh hit falls
  // ahead at 820 instead of on a monster at 1020.
  for (int32_t i = 0; i < 8; ++i) {
    jObject_Monster& m = (*pool_.monsters)[static_cast<size_t>(i)];
    m.inUse = 1;
    m.serverId = i + 1;
    m.SetPos(1000.0, 300.0);
  }
  Fire(11305);
  shots = Shots();
  ASSERT_EQ(shots.size(), 8u);
  EXPECT_EQ(shots[5]->targetX, 1020.0f) << "the sixth falls on a monster";
  EXPECT_EQ(shots[6]->targetX, 400.0f + 100 + 50 * 6 + 20) << "the seventh in front";
}

TEST_F(FirstSecondEffectsTest, Volleys31308And32301ShootOncePerListedTarget) {
  player_.m_targetKind = 2;
  player_.m_hitCount = 9;  // more hits than the list holds
  player_.m_targetIds = {10, 11, 12, 13, 14, 15};
  Fire(31308);
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 6u);
  for (int32_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shots[i]->targetId, 10 + i);
    // Each shot starts 90 further ahead than the one before, from 490 to 940, and 384 above the
    // player, which puts y at -84.
    EXPECT_DOUBLE_EQ(shots[i]->GetX(), 400.0 + 90 * (i + 1));
    EXPECT_DOUBLE_EQ(shots[i]->GetY(), 300.0 - 384);
    EXPECT_EQ(shots[i]->targetY, 316.0f);
    EXPECT_FLOAT_EQ(shots[i]->GetScale(), 1.8f);
  }

  Clear();
  player_.m_hitCount = 2;
  player_.SetDirection(-1);
  steering_.found = true;
  steering_.standOnFound = true;
  steering_.foundAt = {250.0f, 290.0f};
  Fire(32301);
  shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  // The player faces left, so the start lies behind the target: 250 + 160 = 410, and 290 - 390 =
  // -100 in height.
  EXPECT_DOUBLE_EQ(shots[1]->GetX(), 250.0 + 160);
  EXPECT_DOUBLE_EQ(shots[1]->GetY(), 290.0 - 350 - 40);
  EXPECT_EQ(shots[1]->targetY, 290.0f) << "no drop below the target";
}

TEST_F(FirstSecondEffectsTest, Skills62103And61103ReadTheirLevelRows) {
  // Row r holds r x 1000 + level.
  test::LoadSkill(62103, 5);
  test::LoadSkill(61103, 5);
  player_.m_skillLevel = 5;
  player_.m_effectKind2 = 1500;
  Fire(62103);
  jObject_Effect& spawn = OneShot();
  // The offset reads level 1 although the skill is at level 5: 400 + 2001 + 140 = 2541. The
  // parameter below does use level 5: 3005.
  EXPECT_DOUBLE_EQ(spawn.GetX(), 400.0 + 2001 + 140) << "row 2 at level 1";
  EXPECT_DOUBLE_EQ(spawn.GetY(), 320.0);
  EXPECT_EQ(F::SkillParamF(spawn), 3005.0f);
  EXPECT_EQ(spawn.fading, 1);
  EXPECT_EQ(spawn.alphaStep, -1.0f);

  Clear();
  Fire(61103);
  jObject_Effect& shot = OneShot();
  EXPECT_DOUBLE_EQ(shot.GetX(), 400.0 + 2005 + 10) << "row 2 at the skill's level";
  EXPECT_EQ(shot.moveSpeed, 3005.0f);
  EXPECT_EQ(F::SkillParamF(shot), 4005.0f);

  // Level 40 is the last column; a level past it reads nothing.
  Clear();
  player_.m_skillLevel = 41;
  Fire(61103);
  // With the row value read as 0, only the fixed 10 pixels remain: 400 + 10.
  EXPECT_DOUBLE_EQ(OneShot().GetX(), 410.0);
  EXPECT_EQ(OneShot().moveSpeed, 0.0f);
}

TEST_F(FirstSecondEffectsTest, ChasedShotsStandOnTheTargetOrFallBackAhead) {
  player_.m_effectKind = 2100;
  struct Case {
    int32_t skill;
    double fallback;
    bool hit;
  };
  for (const Case& c : {Case{33207, 80.0, true}, Case{33308, 30.0, false}, Case{52303, 30.0, true},
                        Case{52302, 30.0, true}}) {
    SCOPED_TRACE(c.skill);
    Clear();
    // The second half of each round switches the target on, so it has to be off again before the
    // fallback is tested.
    steering_.found = false;
    player_.m_skillStage = 3;
    Fire(c.skill);
    jObject_Effect& e = OneShot();
    // Stage 3 gives twice the fallback length: for 33207 that is 400 + 2 x 80 = 560.
    EXPECT_DOUBLE_EQ(e.GetX(), 400.0 + 2 * c.fallback);
    EXPECT_EQ(e.targetKind, 0);
    EXPECT_EQ(e.moveSpeed, 0.0f);
    ASSERT_EQ(Made(Call::kHit).size(), c.hit ? 1u : 0u);
    if (c.hit) {
      // Skill 33207 uses its own hit kind and ignores the 2100 set on the player; 52303 and 52302
      // take the player's kind.
      EXPECT_EQ(Made(Call::kHit)[0].kind, c.skill == 33207 ? 1500 : 2100);
    }

    Clear();
    steering_.found = true;
    steering_.standOnFound = true;
    steering_.foundAt = {640.0f, 250.0f};
    Fire(c.skill);
    EXPECT_DOUBLE_EQ(OneShot().GetX(), 640.0);
    steering_.standOnFound = false;
  }
}

TEST_F(FirstSecondEffectsTest, Skill52302MakesNoHitWithoutItsShot) {
  player_.m_effectKind = 2100;
  player_.m_effectKind2 = 2500;  // a kind the skill-effect spawner refuses
  Fire(52302);
  EXPECT_TRUE(Made(Call::kHit).empty());
}

TEST_F(FirstSecondEffectsTest, StandingShotsAim200AheadWhenNothingIsFound) {
  test::LoadSkill(51202, 5);
  player_.m_skillLevel = 2;
  player_.SetDirection(-1);
  struct Case {
    int32_t skill;
    double x, y;
    float scale;
  };
  // Facing left, the aim falls 200 ahead at x = 200. For 51202 row 3 at level 2 adds 3002 to the
  // start, giving 3202, and the search begins from 400 + 3002 = 3402. Skill 33202 starts 50 higher
  // than the others.
  for (const Case& c : {Case{51402, 200, 300, 1.0f}, Case{31301, 200, 300, 2.0f},
                        Case{33202, 200, 250, 1.0f}, Case{51202, 200 + 3002, 300, 1.0f}}) {
    SCOPED_TRACE(c.skill);
    Clear();
    steering_.chasedFrom.clear();
    Fire(c.skill);
    jObject_Effect& e = OneShot();
    EXPECT_DOUBLE_EQ(e.GetX(), c.x);
    EXPECT_DOUBLE_EQ(e.GetY(), c.y);
    EXPECT_EQ(F::TargetX(e), 200.0f);
    EXPECT_FLOAT_EQ(e.GetScale(), c.scale);
    EXPECT_EQ(e.GetDirection(), -1);
    ASSERT_EQ(steering_.chasedFrom.size(), 1u);
    EXPECT_EQ(steering_.chasedFrom[0][0], c.skill == 51202 ? 3402.0f : 400.0f);
  }
}

TEST_F(FirstSecondEffectsTest, Skill52402SendsItsPairForward) {
  player_.m_skillStage = 3;
  player_.m_effectKind2 = 1500;
  Fire(52402);
  // The pair is one effect of kind 1726 and one shot, both aimed 150 ahead at 550.
  ASSERT_EQ(EffectsOf(1726).size(), 1u);
  const jObject_Effect& a = *EffectsOf(1726)[0];
  EXPECT_DOUBLE_EQ(a.GetY(), 200.0);
  EXPECT_EQ(a.moveSpeed, 32.0f);
  EXPECT_EQ(a.targetX, 550.0f);
  EXPECT_EQ(a.targetY, 280.0f);
  EXPECT_EQ(OneShot().targetX, 550.0f);
  EXPECT_EQ(OneShot().targetKind, 0);
}

}  // namespace
}  // namespace vaelmoor
