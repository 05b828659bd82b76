/*
 * Drives effects through single updates and checks where they stand, which way they face and how
 * they finish. A test makes an effect with Parent, sets its motion, frame and remaining ticks with
 * Show, and calls Update. The outcome is read from the effect, from the caster or target it
 * follows, and from the countdown in SkillsState that held effects share.
 */
#include "skills/attached_short_lived_effects.h"

#include <gtest/gtest.h>

#include "objects/player_object.h"
#include "skills/effect_kind_fixture.h"
#include "skills/skills_state.h"

namespace vaelmoor::test {
namespace {

class AttachedShortLivedEffectsTest : public EffectKindTest {
 protected:
  // A second parent in slot 398, beside the fixture's in 399.
  jObject_Effect& SecondParent(int32_t kind) {
    jObject_Effect& e = PooledEffect(398, kind, 500.0, 300.0);
    // The sprite and motion set come from slot 399, so Parent has to run before this helper.
    const jObject_Effect& first = g_pProject->effects[399];
    e.serverId = kOwnId;
    e.active = 0;
    e.sprite = first.sprite;
    e.motionSet = first.motionSet;
    e.SetAction(0);
    return e;
  }
};

// An update of either effect takes 20 from the one shared timer, so a single update of both brings
// 600 down to 560.
TEST_F(AttachedShortLivedEffectsTest, TwoHeldCountdownsShareTheTimerAndTheFirstToEndResetsIt) {
  SkillsState& s = GetSkillsState();
  ASSERT_EQ(s.HeldEffectTimerA, 600);
  jObject_Effect& a = Parent(2595);
  jObject_Effect& b = SecondParent(2595);
  Show(a, 1, 0, 3);
  Show(b, 1, 0, 3);
  Update(a);
  Update(b);
  EXPECT_EQ(s.HeldEffectTimerA, 560);
  while (a.GetMotion() == 1) {
    Update(a);
    Update(b);
  }
  EXPECT_EQ(a.GetMotion(), 2);
  EXPECT_LE(s.HeldEffectTimerA, 100);
  // Below 0 it waits for a frame with one tick left.
  s.HeldEffectTimerA = 10;
  Show(a, 2, 0, 2);
  Update(a);
  EXPECT_EQ(a.inUse, 1);
  EXPECT_EQ(s.HeldEffectTimerA, -10);
  // The timer goes from -10 to -30 and the frame has one tick left, so both conditions for ending
  // hold; ending puts the timer back to 600 for the next user.
  Show(a, 2, 0, 1);
  Update(a);
  EXPECT_EQ(a.inUse, 0);
  EXPECT_EQ(s.HeldEffectTimerA, 600);
  Show(b, 2, 0, 1);
  Update(b);
  EXPECT_EQ(b.inUse, 1);  // held by the reset countdown
}

// The place comes from monster 12, at its x and 40 above its y of 300, while the local player is
// the one turned to -1 here.
TEST_F(AttachedShortLivedEffectsTest, HeldCountdownFollowsItsTarget) {
  Monster(0, 12, 900.0, 300.0);
  jObject_Effect& e = Parent(2595);
  e.targetKind = 2;
  e.targetId = 12;
  own_->SetDirection(-1);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 900.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 260.0);
  EXPECT_EQ(e.GetDirection(), -1);
}

TEST_F(AttachedShortLivedEffectsTest, PoseFollowersAndLastFrameRules) {
  struct Case {
    int32_t kind;
    double x;         // after an update on frame 0
    int8_t facing;    // the effect's facing then
    bool endsAtLast;  // else it fades
    float fade;
  };
  own_->SetDirection(-1);
  // An x of 400 is the caster's own place and 500 is where Parent put the effect, so 500 means the
  // kind does not follow. Kind 1918 stands 30 behind a caster facing -1, at 430. Kind 2580 follows
  // the place but not the facing.
  const Case cases[] = {
      {1486, 400.0, -1, false, -15.0f}, {2578, 400.0, -1, true, 0.0f},
      {2580, 400.0, 1, true, 0.0f},     {2576, 500.0, 1, false, -20.0f},
      {1532, 500.0, 1, true, 0.0f},     {1543, 500.0, 1, false, -8.0f},
      {1772, 500.0, 1, false, -20.0f},  {1918, 430.0, -1, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    jObject_Effect& e = Parent(c.kind);
    Show(e, 0, 0, 3);
    Update(e);
    EXPECT_DOUBLE_EQ(e.GetX(), c.x);
    EXPECT_EQ(e.GetDirection(), c.facing);
    EXPECT_EQ(e.inUse, 1);
    // Frame 2 is the last one. Its three remaining ticks are not waited for: the end or the fade
    // starts in this very update, and a fading effect keeps its slot.
    Show(e, 0, 2, 3);
    Update(e);
    EXPECT_EQ(e.inUse == 0, c.endsAtLast);
    if (!c.endsAtLast) {
      EXPECT_EQ(e.fading, 1);
      EXPECT_EQ(e.alphaStep, c.fade);
    }
  }
}

TEST_F(AttachedShortLivedEffectsTest, Kind1958StandsOnACasterWithoutPendingActionAndClearsTheFlag) {
  own_->m_untargetable = 1;
  own_->SetDirection(1);
  jObject_Effect& e = Parent(1958);
  Show(e, 0, 0, 3);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);
  // The place is worked out anew in the next update: with a pending action the effect moves 30
  // behind the caster, from 400 to 370.
  own_->SetPendingAction(33305, 1);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 370.0);
  Show(e, 0, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(own_->m_untargetable, 0);

  // This caster differs from the local player above in having no pending action.
  jObject_Player& p = Player(0, 30, 800.0, 300.0);
  p.m_untargetable = 1;
  jObject_Effect& other = Parent(1958);
  other.serverId = 30;
  Show(other, 0, 2, 3);
  Update(other);
  EXPECT_EQ(p.m_untargetable, 1);  // no pending action: the flag stays
}

TEST_F(AttachedShortLivedEffectsTest, CasterStateKindsHideTheCasterOnTheirFirstFrame) {
  jObject_Player& p = Player(0, 30, 800.0, 300.0);
  jObject_Effect& e = Parent(2590);
  e.serverId = 30;
  Show(e, 0, 0, 3);
  Update(e);
  EXPECT_EQ(p.m_alpha, 0.0f);
  EXPECT_EQ(p.GetTimer(), 28);
  // Full alpha beforehand makes a wrong hiding on frame 1 visible.
  own_->m_alpha = 255.0f;
  jObject_Effect& own = Parent(2598);
  Show(own, 0, 1, 3);
  Update(own);
  EXPECT_EQ(own_->m_alpha, 255.0f);  // not on its first frame
}

TEST_F(AttachedShortLivedEffectsTest, CasterFollowersTakeTheirOffsets) {
  own_->SetDirection(-1);
  jObject_Effect& ahead = Parent(1872);
  // Switched off first, so that the loop flag read below must come from the update.
  ahead.SetLoop(0);
  Show(ahead, 0, 0, 3);
  Update(ahead);
  EXPECT_DOUBLE_EQ(ahead.GetX(), 350.0);
  EXPECT_DOUBLE_EQ(ahead.GetY(), 270.0);
  EXPECT_EQ(ahead.IsLoop(), 1);

  jObject_Effect& last = Parent(2684);
  Show(last, 0, 2, 3);
  Update(last);
  EXPECT_EQ(last.inUse, 0);
  EXPECT_DOUBLE_EQ(last.GetX(), 400.0);  // still moved in its last update

  LoadSkills({{61303, {}}}, 4);
  jObject_Effect& hits = Parent(1894);
  Update(hits);
  EXPECT_EQ(hits.fxState, 4);
}

}  // namespace
}  // namespace vaelmoor::test
