/*
 * Drives effect kinds that create further effects when they reach a certain frame or event.
 * Spawner puts a parent at a chosen motion, frame and tick, Update runs it, and Made collects the
 * children of one kind. The expectations separate what a child takes from its parent, from the
 * rows of the linked skill and from the caster's place.
 */
#include "skills/follow_up_spawners.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class FollowUpSpawnersTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    LoadSkillEffects({1496, 1533, 1538, 1542, 1959, 1971});
    six_ = MakeMotionSet({{u"m0", std::vector<MotionFrame>(6, Frame(4))},
                          {u"m1", std::vector<MotionFrame>(6, Frame(4))}});
  }
  jObject_Effect& Spawner(int32_t kind, int32_t frame, int32_t ticks, int32_t motion = 0) {
    jObject_Effect& e = Parent(kind);
    // The effect only borrows the set, which six_ owns, so a test that edits a frame of six_
    // changes what the effect plays.
    e.motionSet = six_.get();
    e.SetLink(31000, 2);
    e.attackPower = 70;
    F::HitsLeft(e) = 3;
    Show(e, motion, frame, ticks);
    return e;
  }
  std::unique_ptr<jMotionSet> six_;
};

TEST_F(FollowUpSpawnersTest, FanOfSixLeavesTenUpdatesApartFromTheCastersSide) {
  LoadSkills({{31000, {{3, 1.5f}, {4, 22.0f}}}}, 1, 4);
  own_->SetDirection(-1);
  jObject_Effect& e = Spawner(2574, 4, 1);
  // The two sides differ on purpose: the children start on the caster's side, x 400 - 50 = 350,
  // but face the way the effect does.
  e.SetDirection(1);  // the caster turned since
  Update(e);
  const auto made = Made(1496);
  ASSERT_EQ(made.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(made[i]->phase, 10 * static_cast<int32_t>(i));
    EXPECT_EQ(made[i]->workA, 200);
    EXPECT_DOUBLE_EQ(made[i]->GetX(), 350.0);
    EXPECT_DOUBLE_EQ(made[i]->GetY(), 265.0);
    EXPECT_EQ(made[i]->GetDirection(), 1);
    EXPECT_EQ(made[i]->moveSpeed, 22.0f);
    EXPECT_EQ(made[i]->fxFloatA, 1.5f);
    EXPECT_EQ(made[i]->ailmentKind, 4);
    EXPECT_EQ(made[i]->attackPower, 70);
    // The parent's hits left, not the 1 loaded with the skill.
    EXPECT_EQ(made[i]->fxState, 3);
  }
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);  // moved to the caster
}

TEST_F(FollowUpSpawnersTest, CountdownReloadsFromTheCastersStepThenLaunches) {
  // With the step at 0 the reloaded counter is 0 too, and the child made later carries that 0 in
  // workA.
  own_->m_wActionStep = 0;
  jObject_Effect& e = Spawner(2583, 0, 4);
  F::Counter(e) = 1;
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(F::Counter(e), 0);
  Show(e, 1, 2, 1);
  Update(e);
  const auto made = Made(1533);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->workA, 0);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 550.0);
  EXPECT_EQ(made[0]->fxState, 3);
}

TEST_F(FollowUpSpawnersTest, NextKindSpawnersFadeAndMakeTheFollowingKind) {
  jObject_Effect& e = Spawner(1541, 2, 1);
  e.fxFloatA = 2.0f;
  Update(e);
  const auto made = Made(1542);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 500.0);
  EXPECT_EQ(made[0]->fxFloatA, 2.0f);
  Show(e, 0, 5, 4);
  Update(e);
  // On its last frame this kind starts to fade and stays in use, unlike the last-frame spawner
  // below, which is freed at once.
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -30.0f);
  EXPECT_EQ(e.inUse, 1);
}

TEST_F(FollowUpSpawnersTest, EventFrameMakesAChildEveryUpdate) {
  jObject_Effect& e = Spawner(2687, 1, 4);
  six_->motions[0].frames[1].event = 1959;
  e.SetLoop(1);
  // The parent is still on frame 1 in all three updates, and each makes a child: the event is not
  // limited to once per frame.
  for (int32_t i = 0; i < 3; ++i) Update(e);
  EXPECT_EQ(e.IsLoop(), 0);
  const auto made = Made(1959);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_DOUBLE_EQ(made[2]->GetX(), 430.0);
  EXPECT_EQ(made[2]->moveSpeed, 15.0f);
}

TEST_F(FollowUpSpawnersTest, LastFrameSpawnerAlwaysCastsForTheLocalPlayer) {
  LoadSkills({{31000, {{3, 4.0f}}}}, 5, 2);
  // The owner stands at 800, but the child appears at the effect's own 500. Its 5 hits come from
  // the skill, not from the parent's 3.
  Player(0, 30, 800.0, 300.0);
  jObject_Effect& e = Spawner(1908, 5, 4);
  e.serverId = 30;
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  const auto made = Made(1971);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 500.0);
  EXPECT_EQ(made[0]->fxState, 5);
  EXPECT_EQ(made[0]->fxFloatA, 4.0f);
}

}  // namespace
}  // namespace vaelmoor::test
