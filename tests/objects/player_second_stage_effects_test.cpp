/*
 * Checks the shots that skills with several projectiles make, and the effects FrameCodeSpawn makes
 * from a frame code. The tests fill the player's target slots and stage, fire, and compare the
 * shots in the order Shots returns them, since each has its own start point and target slot. A
 * slot value may carry the target's kind: 10007 is read as kind 2 with id 7, a small value such as
 * 44 as kind 1, and -1 as no target.
 */
#include <gtest/gtest.h>

#include "objects/player_skill_file.h"
#include "objects/second_effect_fixture.h"
#include "objects/second_effect_table.h"

namespace vaelmoor {
namespace {

class SecondStageEffectsTest : public test::SecondEffectTest {};

TEST_F(SecondStageEffectsTest, PairsLeaveFromBesideThePlayer) {
  player_.m_targetKind = 0;
  Fire(13506);
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_DOUBLE_EQ(shots[0]->GetX(), 400.0);
  EXPECT_DOUBLE_EQ(shots[0]->GetY(), 260.0);
  EXPECT_DOUBLE_EQ(shots[1]->GetX(), 390.0);
  EXPECT_DOUBLE_EQ(shots[1]->GetY(), 275.0);
  EXPECT_EQ(shots[0]->moveSpeed, 20.0f);
  EXPECT_EQ(shots[1]->moveSpeed, 18.0f);

  // Kind 4 maps each slot; an empty slot is no target.
  Clear();
  player_.m_targetKind = 4;
  player_.m_targetIds = {10007, -1, -1, -1, -1, -1};
  Fire(14207);
  shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0]->targetKind, 2);
  EXPECT_EQ(shots[0]->targetId, 7);
  EXPECT_EQ(shots[1]->targetKind, 0);
  EXPECT_EQ(shots[1]->targetId, -1);
}

TEST_F(SecondStageEffectsTest, Skill13207HandsTheTargetToTheFollowUp) {
  player_.SetDirection(-1);
  player_.m_targetKind = 2;
  player_.m_skillStage = 3;
  // The first shot takes slot 0 and the second slot 1. Although m_targetKind is 2, the kind comes
  // from the slot value: 10012 gives kind 2 and id 12, 44 gives kind 1 and id 44.
  player_.m_targetIds = {10012, 44, -1, -1, -1, -1};
  Fire(13207);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_DOUBLE_EQ(shots[0]->GetX(), 370.0);
  EXPECT_DOUBLE_EQ(shots[0]->GetY(), 261.0);
  EXPECT_DOUBLE_EQ(shots[1]->GetX(), 400.0);
  EXPECT_DOUBLE_EQ(shots[1]->GetY(), 281.0);
  for (jObject_Effect* e : shots) {
    // The shots themselves fly without a target kind; the target is kept in the follow-up fields,
    // for the effect of kind 1500.
    EXPECT_EQ(e->targetKind, 0);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(St::FollowKind(*e), 1500);
    EXPECT_EQ(St::FollowStage(*e), 3);
  }
  EXPECT_EQ(St::FollowTargetKind(*shots[0]), 2);
  EXPECT_EQ(St::FollowTargetId(*shots[0]), 12);
  EXPECT_EQ(St::FollowTargetKind(*shots[1]), 1);
  EXPECT_EQ(St::FollowTargetId(*shots[1]), 44);
}

TEST_F(SecondStageEffectsTest, Skill13311ReachGrowsWithTheStage) {
  struct Case {
    int8_t stage;
    int32_t reach[3];
  };
  // Stage 1 adds no reach, and stage 4 adds 30 more for each further shot. Stage 2 gives 9 and 19
  // rather than 10 and 20, so the exact whole numbers matter here.
  for (const Case& c : {Case{1, {0, 0, 0}}, Case{2, {9, 19, 30}}, Case{4, {30, 60, 90}}})
    for (const int32_t skill : {13311, 14311}) {
      SCOPED_TRACE(skill);
      Clear();
      // The steering fake's list is emptied for each firing, so the 3 entries expected at the end
      // belong to this skill and stage alone.
      steering_.homed.clear();
      player_.m_skillStage = c.stage;
      player_.m_targetKind = 2;
      player_.m_targetIds[0] = 3;
      Fire(skill);
      const auto shots = Shots();
      ASSERT_EQ(shots.size(), 3u);
      for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(F::ParamA(*shots[i]), c.reach[i]) << int{c.stage} << " " << i;
        EXPECT_EQ(F::ParamB(*shots[i]), c.reach[i]);
        EXPECT_DOUBLE_EQ(shots[i]->GetX(), 430.0);
        EXPECT_DOUBLE_EQ(shots[i]->GetY(), 315.0);
        EXPECT_EQ(shots[i]->targetKind, 0) << "it flies straight";
        EXPECT_EQ(shots[i]->targetId, 3);
        EXPECT_EQ(shots[i]->moveSpeed, 8.0f);
        EXPECT_EQ(shots[i]->GetDirection(), 1);
      }
      EXPECT_EQ(steering_.homed.size(), 3u);
    }
}

TEST_F(SecondStageEffectsTest, Skill10209AimsAtTheFirstTwoTargets) {
  player_.m_targetKind = 1;
  player_.m_targetIds = {5, -1, -1, -1, -1, -1};
  Fire(11106);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_DOUBLE_EQ(shots[0]->GetX(), 440.0);
  EXPECT_DOUBLE_EQ(shots[0]->GetY(), 265.0);
  EXPECT_EQ(shots[0]->targetKind, 1);
  EXPECT_EQ(shots[0]->targetId, 5);
  EXPECT_DOUBLE_EQ(shots[1]->GetX(), 370.0);
  EXPECT_DOUBLE_EQ(shots[1]->GetY(), 275.0);
  // Slot 1 is empty, so the second shot drops the player's kind 1 and gets kind 0.
  EXPECT_EQ(shots[1]->targetKind, 0);
  EXPECT_EQ(shots[1]->targetId, -1);
}

TEST_F(SecondStageEffectsTest, FrameCodeSpawnTakesTheCodesKindAndItsProjectile) {
  player_.m_effectKind = 1300;
  player_.m_hitCount = 2;
  player_.m_skillStage = 3;
  // Code 1230 is itself used as the effect kind, ahead of the player's m_effectKind of 1300. Code
  // 7 further down falls back to 1300.
  FrameCodeSpawn(player_, 1230);
  ASSERT_EQ(EffectsOf(1230).size(), 1u);
  EXPECT_TRUE(EffectsOf(1300).empty());
  const jObject_Effect& e = *EffectsOf(1230)[0];
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -20.0f);
  EXPECT_EQ(e.moveSpeed, 0.0f);
  EXPECT_EQ(e.workA, 100);
  EXPECT_TRUE(Shots().empty()) << "no projectile without attack kind 1";

  Clear();
  player_.m_lookClass = 11;
  player_.m_attackKind = 1;
  player_.m_effectKind2 = 1463;
  player_.m_actionStep = 2;
  player_.m_targetKind = 4;
  player_.m_targetIds[0] = -1;
  FrameCodeSpawn(player_, 7);
  ASSERT_EQ(EffectsOf(1300).size(), 1u);
  EXPECT_DOUBLE_EQ(EffectsOf(1300)[0]->GetX(), 425.0);
  ASSERT_EQ(EffectsOf(1463).size(), 1u);
  const jObject_Effect& shot = *EffectsOf(1463)[0];
  EXPECT_DOUBLE_EQ(shot.GetX(), 465.0);
  EXPECT_DOUBLE_EQ(shot.GetY(), 255.0);
  // This differs from the paired skills above, where an empty slot under kind 4 turns into kind 0.
  EXPECT_EQ(shot.targetKind, 4) << "an empty slot keeps kind 4";
}

}  // namespace
}  // namespace vaelmoor
