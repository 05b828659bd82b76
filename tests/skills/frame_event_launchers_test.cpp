/*
 * Tests effect kinds that launch children from the event number of their current frame, and marks
 * that stay attached to a player. Launcher writes the event into the parent's motion set and shows
 * that frame, so a single Update is enough to launch. The launchers differ in whether a child
 * starts from the effect or from the caster, and in whether its values come from the parent or
 * from the skill rows.
 */
#include "skills/frame_event_launchers.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class FrameEventLaunchersTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    LoadSkillEffects({1946, 1947, 1948, 1949, 1962, 1963, 1964, 1965, 1966});
  }
  // A launcher of skill 31000 (level 2) at (500, 300) whose frame 1 of motion 0 carries `event`.
  jObject_Effect& Launcher(int32_t kind, int16_t event) {
    jObject_Effect& e = Parent(kind);
    e.motionSet->motions[0].frames[1].event = event;
    e.SetLink(31000, 2);
    // Differs from the 1 that children of kind 2681 get, so a test can see which launchers hand
    // the parent's hits on.
    F::HitsLeft(e) = 4;
    Show(e, 0, 1, 2);
    return e;
  }
};

TEST_F(FrameEventLaunchersTest, LauncherAimsItsChildrenByTheCastersStep) {
  struct Case {
    int16_t event;
    int32_t step;
    double x, y;
    int8_t facing;
    int32_t counter;
  };
  // The event picks the side and height: 1946 starts 30 to the right of the effect, 1947 30 to the
  // left, 1949 also 50 higher. The counters fit 120 + 100 x step, so step 1 gives 220 and step 3
  // gives 420.
  for (const Case c :
       {Case{1946, 1, 530.0, 300.0, 1, 220}, Case{1946, 3, 530.0, 300.0, 1, 420},
        Case{1947, 3, 470.0, 300.0, -1, 420}, Case{1949, 1, 470.0, 250.0, -1, 220}}) {
    own_->m_wActionStep = static_cast<uint16_t>(c.step);
    own_->SetSkillStep(17);  // the motion pattern is no count of steps
    jObject_Effect& e = Launcher(2681, c.event);
    e.SetLoop(1);
    Update(e);
    EXPECT_EQ(e.IsLoop(), 0);
    const auto made = Made(c.event);
    ASSERT_EQ(made.size(), 1u) << c.event;
    const jObject_Effect& child = *made[0];
    EXPECT_DOUBLE_EQ(child.GetX(), c.x) << c.event;
    EXPECT_DOUBLE_EQ(child.GetY(), c.y) << c.event;
    EXPECT_EQ(child.GetDirection(), c.facing);
    EXPECT_EQ(child.workA, c.counter) << c.event << " " << c.step;
    EXPECT_EQ(child.workB, c.counter);
    EXPECT_EQ(child.phase, c.counter);
    // The aim stays at the height of the effect even for the child that starts at 250.
    EXPECT_EQ(child.aimY, 300.0f);
    EXPECT_EQ(child.moveSpeed, 21.0f);
    EXPECT_EQ(child.fxState, 1);
    EXPECT_EQ(child.skillId, 31000);
    // The direction has length 1; the tolerance allows for float rounding.
    EXPECT_NEAR(child.dirX * child.dirX + child.dirY * child.dirY, 1.0f, 1e-5f);
    // Event 1946 comes up twice in the table, so a child left in use would be counted again by the
    // next case.
    made[0]->inUse = 0;
  }
}

TEST_F(FrameEventLaunchersTest, EveryUpdateOnAnEventFrameLaunchesAndTheLastFrameEnds) {
  jObject_Effect& e = Launcher(2681, 1946);
  Update(e);
  Update(e);
  EXPECT_EQ(Made(1946).size(), 2u);
  Show(e, 0, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(FrameEventLaunchersTest, SecondLauncherTakesTheSkillRowsAndStartsAboveTheCaster) {
  // Row 3 becomes the speed and row 4 fxFloatA; the fan of kind 2574 reads these two rows the
  // other way round.
  LoadSkills({{31000, {{3, 17.0f}, {4, 2.5f}}}}, 1, 9);
  own_->m_wActionStep = 2;
  own_->SetDirection(-1);
  jObject_Effect& e = Launcher(2688, 1963);
  Update(e);
  const auto made = Made(1963);
  ASSERT_EQ(made.size(), 1u);
  // Measured from the caster at (400, 300) and not from the effect: 30 to his left, as he faces
  // left, and 75 above him.
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 370.0);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 225.0);
  EXPECT_EQ(made[0]->aimX, 400.0f - 350.0f);
  EXPECT_EQ(made[0]->aimY, 300.0f);
  EXPECT_EQ(made[0]->moveSpeed, 17.0f);
  EXPECT_EQ(made[0]->fxFloatA, 2.5f);
  EXPECT_EQ(made[0]->ailmentKind, 9);
  EXPECT_EQ(made[0]->fxState, 4);
  EXPECT_EQ(made[0]->GetDirection(), -1);
}

TEST_F(FrameEventLaunchersTest, BehindTheCasterLaunchers) {
  jObject_Effect& e = Launcher(2690, 1966);
  e.fxFloatA = 1.5f;
  Update(e);
  const auto made = Made(1966);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 390.0);
  EXPECT_EQ(made[0]->fxFloatA, 1.5f);
  EXPECT_EQ(made[0]->targetId, -1);
  EXPECT_EQ(made[0]->fxState, 4);

  jObject_Effect& other = Launcher(2689, 1966);  // not its event
  Update(other);
  EXPECT_TRUE(Made(1965).empty());
}

TEST_F(FrameEventLaunchersTest, FallingMarksFollowTheSharedAlphaWhileTheCountdownRuns) {
  MyInfoState& info = InstallOwnInfo();
  jObject_Effect& e = Parent(2616);
  Update(e);
  EXPECT_EQ(e.workFlagC, 1);
  EXPECT_EQ(e.speed, 20.0f);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -8.0f);
  EXPECT_EQ(e.growing, 1);
  EXPECT_FLOAT_EQ(e.scaleStep, 0.001f);

  // While this timer runs, a mark takes the shared alpha as it stands and does not start the fade
  // seen above.
  info.Buffs().sharedAlphaTimer = 5;
  info.Buffs().sharedAlpha = 42.0f;
  jObject_Effect& lit = Parent(2802);
  Update(lit);
  EXPECT_EQ(lit.alpha, 42.0f);
  EXPECT_EQ(lit.fading, 0);
}

TEST_F(FrameEventLaunchersTest, MarksStayOnTheirPlayerUntilItIsDown) {
  jObject_Effect& own_mark = Parent(6463);
  Update(own_mark);
  EXPECT_DOUBLE_EQ(own_mark.GetX(), 400.0);
  EXPECT_EQ(own_mark.inUse, 1);
  // Death is noticed at the next update, which frees the mark instead of moving it.
  own_->m_dead = 1;
  Update(own_mark);
  EXPECT_EQ(own_mark.inUse, 0);

  jObject_Player& p = Player(0, 30, 900.0, 250.0);
  jObject_Effect& mark = Parent(6463);
  // The mark follows whichever player its serverId names.
  mark.serverId = 30;
  Update(mark);
  EXPECT_DOUBLE_EQ(mark.GetY(), 250.0);
  p.m_dead = 1;
  Update(mark);
  EXPECT_EQ(mark.inUse, 0);

  jObject_Effect& front = Parent(1954);
  front.SetDirection(-1);
  Update(front);
  // 5 in front of the player: 400 - 5, as the mark faces left.
  EXPECT_DOUBLE_EQ(front.GetX(), 395.0);
}

}  // namespace
}  // namespace vaelmoor::test
