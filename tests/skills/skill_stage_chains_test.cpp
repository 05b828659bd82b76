/*
 * Covers skills built from stages, where one effect makes the next at a fixed point of its motion
 * and then ends. A test places a stage on a frame with some ticks left, updates it once and looks
 * at the child and at the caster, whose pending effect kind most stages also set. The caster is
 * found through the stage's server id, so the same stage behaves differently for the local player,
 * for another player and for an id nobody has.
 */
#include "skills/skill_stage_chains.h"

#include <gtest/gtest.h>

#include "objects/player_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class SkillStageChainsTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    LoadSkillEffects({1889, 1893, 1899, 1927, 1934});
    // Six frames, 0 to 5, of four ticks each, so frame 5 is the last. The effects hold a plain
    // pointer to this set, so the fixture has to keep it alive.
    five_ = MakeMotionSet({{u"m0", std::vector<MotionFrame>(6, Frame(4))}});
  }
  // A stage of skill 31000 (level 2) at (500, 300) standing on `frame` with `ticks` left.
  jObject_Effect& Stage(int32_t kind, int32_t frame, int32_t ticks) {
    jObject_Effect& e = Parent(kind);
    e.motionSet = five_.get();
    e.SetLink(31000, 2);
    Show(e, 0, frame, ticks);
    return e;
  }
  std::unique_ptr<jMotionSet> five_;
};

TEST_F(SkillStageChainsTest, FirstStageMakesTheNextInFrontWithTheRecordsValues) {
  // Row 2 at level 1 (the new effect's) is the offset; row 3 there the speed; row 4 at the
  // stage's level 2 the level value.
  LoadSkills({{61103, {{2, 7.9f}, {3, 12.0f}, {4, 3.5f}}}}, 1, 5);
  own_->SetDirection(1);
  jObject_Effect& e = Stage(1888, 2, 3);
  e.SetDirection(-1);
  Update(e);
  const auto made = Made(1889);
  ASSERT_EQ(made.size(), 1u);
  const jObject_Effect& child = *made[0];
  // The offset 7.9 is cut to 7 and added to the right, while the 50 follows the stage's own
  // direction, left: 500 + 7 - 50 = 457.
  EXPECT_DOUBLE_EQ(child.GetX(), 500.0 + 7 - 50.0);
  EXPECT_DOUBLE_EQ(child.GetY(), 300.0);
  EXPECT_EQ(child.GetDirection(), -1);
  EXPECT_EQ(child.fading, 1);
  EXPECT_EQ(child.alphaStep, -1.0f);
  EXPECT_EQ(child.fxState, 2);
  EXPECT_EQ(child.moveSpeed, 12.0f);
  EXPECT_EQ(child.fxFloatA, 3.5f);
  EXPECT_EQ(child.ailmentKind, 5);
  EXPECT_EQ(child.skillId, 31000);
  EXPECT_EQ(child.skillFlag, 2);
  EXPECT_EQ(own_->m_effectKind2, 1889);  // the caster's pending kind
  EXPECT_EQ(e.inUse, 1);
}

TEST_F(SkillStageChainsTest, OnlyTheTriggerTickSpawnsAndTheLastFrameEnds) {
  // One tick past the trigger, which is frame 2 with three ticks left. Testing the exact tick
  // keeps a stage from making a child on every update of that frame.
  jObject_Effect& e = Stage(1888, 2, 2);
  Update(e);
  EXPECT_TRUE(Made(1889).empty());
  Show(e, 0, 5, 4);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

// No record is loaded here. The child must still appear, with nothing added to its place.
TEST_F(SkillStageChainsTest, MissingRecordLeavesTheOffsetAtZero) {
  jObject_Effect& e = Stage(1898, 4, 2);
  e.SetDirection(-1);
  Update(e);
  const auto made = Made(1899);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 340.0);
  EXPECT_EQ(made[0]->fxState, 2);
}

TEST_F(SkillStageChainsTest, AnotherPlayersStagesAndTheSkillOnlyStep) {
  jObject_Player& p = Player(0, 30, 800.0, 300.0);
  p.m_attackSkillId = 44;
  jObject_Effect& e = Stage(1892, 2, 3);
  e.serverId = 30;
  Update(e);
  auto made = Made(1893);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NE(made[0]->fxState, 2);  // another player's child keeps the spawner's hits
  EXPECT_EQ(made[0]->moveSpeed, 10.0f);
  // For another player the power comes from this field of the player object, here 44.
  EXPECT_EQ(made[0]->attackPower, 44);
  EXPECT_EQ(p.m_effectKind2, 1893);
  EXPECT_EQ(p.m_skillId, 31000);

  jObject_Effect& skill_only = Stage(1926, 4, 2);
  Update(skill_only);
  made = Made(1927);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 400.0);  // stays at the caster
  EXPECT_EQ(made[0]->fxState, 3);
  EXPECT_NE(own_->m_effectKind2, 1927);

  jObject_Effect& gone = Stage(1933, 2, 3);
  gone.serverId = 31;  // no such player
  Update(gone);
  // Without a caster there is nothing to take position or power from, so the stage makes no child
  // even on its trigger tick.
  EXPECT_TRUE(Made(1934).empty());
}

}  // namespace
}  // namespace vaelmoor::test
