/*
 * Plays single steps of two effect chains in which a step makes the next kind, and checks when it
 * spawns, where it sits and when it ends. Steps of the first chain act through the targets found
 * by kind and id, while the second chain spawns at the step's own place and needs its caster.
 * Step() sets an exact frame and tick count, since acting and ending depend on them.
 */
#include "skills/target_anchored_sequences.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/player_object.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

class TargetAnchoredSequencesTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    LoadSkillEffects({1728, 1729, 1733, 1734, 1735});
    four_ = MakeMotionSet({{u"m0", std::vector<MotionFrame>(4, Frame(3))}});
  }
  jObject_Effect& Step(int32_t kind, uint8_t targetKind, int16_t targetId, int32_t frame,
                       int32_t ticks) {
    jObject_Effect& e = Parent(kind);
    // Kinds from 1732 on get four frames, so their last is frame 3; the others keep the fixture's
    // set, which ends with frame 2.
    if (kind >= 1732) e.motionSet = four_.get();
    e.targetKind = targetKind;
    e.targetId = targetId;
    e.SetLink(51502, 2);
    Show(e, 0, frame, ticks);
    return e;
  }
  std::unique_ptr<jMotionSet> four_;
};

TEST_F(TargetAnchoredSequencesTest, SequenceOneActsOncePerFoundTargetAndSpawnsAhead) {
  Player(0, 40, 700.0, 300.0);
  Monster(0, 40, 900.0, 300.0);
  jObject_Effect& e = Step(1727, 4, 40, 1, 1);
  e.SetDirection(-1);
  Update(e);
  const auto made = Made(1728);
  ASSERT_EQ(made.size(), 2u);  // the player and the monster with the id
  // The child starts 50 ahead of the step, 500 - 50 when facing left, and not at either target.
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 450.0);
  EXPECT_EQ(made[0]->targetKind, 4);
  EXPECT_EQ(made[0]->targetId, 40);
  EXPECT_EQ(made[0]->fxState, 1);
  EXPECT_EQ(made[0]->skillId, 51502);
  EXPECT_EQ(made[0]->active, 1);
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);  // the step never moves
}

TEST_F(TargetAnchoredSequencesTest, AnotherCastersChildrenAreMadeLocallyButReportNoHits) {
  Monster(0, 41, 900.0, 300.0);
  jObject_Effect& e = Step(1728, 2, 41, 1, 1);
  // No player 30 exists here and the step still spawns; it is the child's active flag that stays
  // off.
  e.serverId = 30;
  Update(e);
  const auto made = Made(1729);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->active, 0);
  EXPECT_EQ(made[0]->fxState, 1);
}

TEST_F(TargetAnchoredSequencesTest, WithoutATargetAStepNeitherSpawnsNorEnds) {
  jObject_Effect& e = Step(1727, 2, 99, 1, 1);
  Update(e);
  EXPECT_TRUE(Made(1728).empty());
  // On the last frame with no delay left a step would end, but not while its target is missing.
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 1);

  Monster(0, 99, 900.0, 300.0);
  Show(e, 0, 2, 1);
  Update(e);
  EXPECT_EQ(e.inUse, 1);  // the last frame's delay is waited for
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(e.fading, 0);
}

TEST_F(TargetAnchoredSequencesTest, LastStepOfSequenceOneSetsItsHitsOutsidePlayerSearches) {
  Monster(0, 42, 900.0, 300.0);
  jObject_Effect& monster = Step(1731, 2, 42, 0, 3);
  // Cleared so that a 1 can only come from the update.
  monster.fxState = 0;
  Update(monster);
  EXPECT_EQ(monster.fxState, 1);
  Player(0, 43, 700.0, 300.0);
  jObject_Effect& player = Step(1731, 1, 43, 0, 3);
  player.fxState = 0;
  Update(player);
  EXPECT_EQ(player.fxState, 0);
}

TEST_F(TargetAnchoredSequencesTest, SequenceTwoSpawnsAtItsPlaceForItsCaster) {
  // No monster 5 is in the pool: this chain passes the target id on without finding its owner.
  jObject_Effect& e = Step(1732, 2, 5, 3, 2);
  e.SetPos(640.0, 280.0);
  Update(e);
  auto made = Made(1733);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 640.0);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 280.0);
  EXPECT_EQ(made[0]->targetId, 5);
  EXPECT_EQ(made[0]->fxState, 1);
  EXPECT_EQ(e.inUse, 0);  // frame 3 is the last: it ends at once
  EXPECT_EQ(e.alphaStep, -20.0f);

  // Same frame and ticks as above, but without a caster no child is made.
  jObject_Effect& orphan = Step(1733, 2, 5, 3, 2);
  orphan.serverId = 31;  // gone
  Update(orphan);
  EXPECT_TRUE(Made(1734).empty());
}

TEST_F(TargetAnchoredSequencesTest, LaterStepsSitOnTheirTargetOnlyDuringFrameOne) {
  Monster(0, 44, 900.0, 300.0);
  jObject_Effect& e = Step(1734, 2, 44, 1, 3);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 900.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 260.0);
  // The target moves 100 further, and the step stays at 900 because frame 2 no longer follows.
  g_pProject->GetMonster(0)->SetPos(1000.0, 300.0);
  Show(e, 0, 2, 3);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 900.0);

  jObject_Effect& last = Step(1736, 1, 77, 1, 3);
  Update(last);
  EXPECT_DOUBLE_EQ(last.GetX(), 400.0);  // the local player, whatever the id
  EXPECT_DOUBLE_EQ(last.GetY(), 280.0);

  jObject_Effect& first = Step(1732, 4, kOwnId, 1, 3);
  Update(first);
  EXPECT_DOUBLE_EQ(first.GetX(), 500.0);  // the first step does not follow
}

}  // namespace
}  // namespace vaelmoor::test
