/*
 * Runs single effect kinds that place themselves by their caster and checks where they stand, when
 * they end and what they launch. A test makes a parent effect, fills in the values it should hand
 * on, puts it on a chosen motion, frame and tick count with Show, then calls Update and collects
 * the launched children with Made. Show has to come before Update, because the launch and end
 * rules read the frame shown.
 */
#include "skills/caster_followers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/player_object.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

class CasterFollowersTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    // These are the child kinds launched in the tests below: 1778 makes 1779, 2638 makes 1789,
    // 1791 makes 1793 and 1793 makes 1794.
    LoadSkillEffects({1779, 1789, 1793, 1794});
    // Last frame with four ticks, so it can be shown with a delay of 3.
    long_ = MakeMotionSet({{u"m0", {Frame(3), Frame(4)}}, {u"m1", {Frame(3), Frame(4)}}});
  }
  // Owned here because effects are given only the raw pointer through motionSet.
  std::unique_ptr<jMotionSet> long_;
};

TEST_F(CasterFollowersTest, FollowerStaysOnItsCasterUntilItsMotionEnds) {
  Player(0, 30, 800.0, 200.0);
  jObject_Effect& e = Parent(1830);
  // Ties the effect to the player made above, so it must land on x 800 and not on the own
  // character's 400.
  e.serverId = 30;
  Show(e, 0, 1, 2);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 800.0);
  EXPECT_EQ(e.inUse, 1);
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(CasterFollowersTest, FadeInPlaceStartsAtTenAndNeedsTheLastFrame) {
  jObject_Effect& e = Parent(2629);
  // The count has to come down to 10 before alpha moves: the first update leaves alpha at 255, the
  // second reaches 10 and takes 10 off.
  e.workA = 12;
  Show(e, 0, 0, 3);
  Update(e);
  EXPECT_EQ(e.alpha, 255.0f);
  Update(e);
  EXPECT_EQ(e.workA, 10);
  EXPECT_EQ(e.alpha, 245.0f);
  // The next fade step uses up these 5, which shows that a spent alpha alone does not end the
  // effect.
  e.alpha = 5.0f;
  Update(e);
  EXPECT_EQ(e.inUse, 1);  // not on its last frame
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(CasterFollowersTest, Kind1778LaunchesAheadOfItselfAndEnds) {
  jObject_Effect& e = Parent(1778);
  e.SetDirection(-1);
  e.attackPower = 90;
  e.targetId = 12;
  e.SetLink(33302, 5);
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  const auto made = Made(1779);
  ASSERT_EQ(made.size(), 1u);
  // The parent stands at 500 and faces left, so 20 ahead is 480.
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 480.0);
  EXPECT_EQ(made[0]->attackPower, 90);
  EXPECT_EQ(made[0]->targetId, 12);
  EXPECT_EQ(made[0]->fxState, 1);
  EXPECT_EQ(made[0]->skillId, 33302);
}

TEST_F(CasterFollowersTest, HoverLaunchesItsChildWithTheRecordsBudgetAndMovesToItsFade) {
  LoadSkills({{33310, {{1, 2.5f}}}});
  jObject_Effect& h = Parent(1791);
  h.SetLink(33310, 1);
  h.attackPower = 70;
  h.fxState = 3;
  h.targetKind = 2;
  // Differs on purpose from the 100 expected in the child: attack power, state and target kind are
  // inherited, this count is not.
  h.workA = 50;
  Show(h, 0, 2, 3);
  Update(h);
  EXPECT_DOUBLE_EQ(h.GetX(), 500.0);  // the caster at 400, +100
  EXPECT_DOUBLE_EQ(h.GetY(), 260.0);
  const auto made = Made(1793);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->workA, 100);
  EXPECT_EQ(made[0]->workB, 100);
  EXPECT_EQ(made[0]->attackPower, 70);
  EXPECT_EQ(made[0]->fxState, 3);
  EXPECT_EQ(made[0]->targetKind, 2);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 450.0);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 200.0);
  EXPECT_EQ(h.GetMotion(), 1);  // on its last frame it moves on
  // Moving the caster shows that the looping second motion still follows it: 300 + 100 gives 400.
  own_->SetPos(300.0, 300.0);
  Update(h);
  EXPECT_DOUBLE_EQ(h.GetX(), 400.0);
  EXPECT_EQ(h.IsLoop(), 1);
}

TEST_F(CasterFollowersTest, TheCastersSpecialStateEndsAHoverButItsLaunchStillHappens) {
  // Set before the update, so ending and launching fall in the same call; the launch must not be
  // skipped because the effect ends.
  own_->SetSpecialFlag(1);
  jObject_Effect& e = Parent(1793);
  Show(e, 0, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(Made(1794).size(), 1u);
}

TEST_F(CasterFollowersTest, Kind2638LaunchesTowardThePointAheadOnlyWithThreeTicksLeft) {
  jObject_Effect& e = Parent(2638);
  // The usual frames have three ticks. This set's last frame has four, so 3 ticks left is a state
  // within the frame.
  e.motionSet = long_.get();
  own_->m_wActionStep = 3;
  own_->SetSkillStep(17);  // the motion pattern is no count of steps
  Show(e, 0, 1, 2);
  Update(e);
  EXPECT_TRUE(Made(1789).empty());
  EXPECT_EQ(e.inUse, 1);
  Show(e, 0, 1, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  const auto made = Made(1789);
  ASSERT_EQ(made.size(), 1u);
  const jObject_Effect& child = *made[0];
  // Launched from the caster at 400, not from the parent. Action step 3 aims 100 ahead, at 500,
  // and the same 100 becomes the budget.
  EXPECT_DOUBLE_EQ(child.GetX(), 400.0);
  EXPECT_FLOAT_EQ(child.aimX, 500.0f);
  EXPECT_FLOAT_EQ(child.aimY, 300.0f);
  EXPECT_EQ(child.workA, 100);
  EXPECT_EQ(child.phase, 100);
  EXPECT_FLOAT_EQ(child.dirX, 1.0f);
  EXPECT_FLOAT_EQ(child.dirY, 0.0f);
  // The launch point is kept as the child's saved point, the one the other launchers keep.
  EXPECT_FLOAT_EQ(child.fxFloatD, 400.0f);
  EXPECT_FLOAT_EQ(child.fxFloatE, 300.0f);

  // An action step of 1 aims at the caster itself: no budget and no direction.
  own_->m_wActionStep = 1;
  jObject_Effect& still = Parent(2638);
  still.motionSet = long_.get();
  Show(still, 0, 1, 3);
  Update(still);
  const auto again = Made(1789);
  // The first child is still in use, so the new one is the second entry.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1]->workA, 0);
  EXPECT_FLOAT_EQ(again[1]->dirX, 0.0f);
}

}  // namespace
}  // namespace vaelmoor::test
