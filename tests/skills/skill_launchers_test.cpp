/*
 * Steps launcher effects one update at a time and inspects the missiles they make, or how they
 * end. A test sets the launcher's motion, frame and remaining ticks, because a launcher acts only
 * at certain points of its motion. It then updates once and collects the effects of the expected
 * child kind. Speed, path and other values travel from the skill's rows or the launcher's own
 * fields into the child, so most checks compare the child with what was set on its parent.
 */
#include "skills/skill_launchers.h"

#include <gtest/gtest.h>

#include "skills/chain_effect_display.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class SkillLaunchersTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    // The kinds of the missiles; a launcher whose child kind is not loaded here would make
    // nothing.
    LoadSkillEffects({1494, 1495, 1483, 1485, 1782, 1783, 1795, 1847});
  }
  // A launcher of skill 31000 (level 2), power 60, 3 hits.
  jObject_Effect& Launcher(int32_t kind) {
    jObject_Effect& e = Parent(kind);
    e.SetLink(31000, 2);
    e.attackPower = 60;
    F::HitsLeft(e) = 3;
    return e;
  }
};

TEST_F(SkillLaunchersTest, PinnedLauncherTakesSpeedAndPathFromTheRows) {
  struct Case {
    float row3;
    int32_t path;
  };
  // The path is row 3 cut to a signed byte, times 50. 3.9 becomes 3 and gives 150; 130 does not
  // fit a byte, wraps to -126 and gives -6300.
  for (const Case c : {Case{3.9f, 150}, Case{130.0f, -126 * 50}}) {
    LoadSkills({{31000, {{3, c.row3}, {4, 18.0f}}}});
    jObject_Effect& e = Launcher(2632);
    e.targetKind = 2;
    e.targetId = 44;
    Show(e, 0, 2, 3);
    Update(e);
    const auto made = Made(1782);
    ASSERT_EQ(made.size(), 1u) << c.row3;
    EXPECT_EQ(made[0]->workA, c.path) << c.row3;
    EXPECT_EQ(made[0]->workB, c.path);
    EXPECT_EQ(made[0]->moveSpeed, 18.0f);
    EXPECT_EQ(made[0]->targetId, 44);
    EXPECT_EQ(made[0]->fxState, 3);
    EXPECT_DOUBLE_EQ(made[0]->GetY(), 280.0);
    EXPECT_DOUBLE_EQ(e.GetX(), 400.0);  // pinned to the caster
    // Frees the missile, so that the next row's search finds one and not two.
    made[0]->inUse = 0;
  }
}

TEST_F(SkillLaunchersTest, VolleyStartsFourMissilesSevenFramesApart) {
  // The final 6 is the record's ailment, which each missile must carry.
  LoadSkills({{31000, {{3, 2.0f}, {4, 9.0f}, {5, 1.1f}}}}, 1, 6);
  const auto five = MakeMotionSet({{u"m0", std::vector<MotionFrame>(5, Frame(2))}});
  jObject_Effect& e = Launcher(2572);
  e.motionSet = five.get();
  F::Counter(e) = 4;
  e.idListA = {11, -1, 13, -1, -1, -1};
  Show(e, 0, 3, 1);
  own_->SetDirection(-1);
  Update(e);
  const auto made = Made(1494);
  ASSERT_EQ(made.size(), 4u);
  // The launcher faces left from x 400, so the missiles start 50 or 65 in front of it.
  const double xs[4] = {350.0, 335.0, 335.0, 350.0};
  // A missile takes the target in its own slot. Slots 1 and 3 hold -1, so those missiles fall back
  // to the first target, 11.
  const int16_t ids[4] = {11, 11, 13, 11};
  for (size_t i = 0; i < 4; ++i) {
    // The start delays are 5, 12, 19 and 26, which spreads one volley over time although all four
    // effects are made in a single update.
    EXPECT_EQ(made[i]->phase, 5 + 7 * static_cast<int32_t>(i));
    EXPECT_DOUBLE_EQ(made[i]->GetX(), xs[i]) << i;
    EXPECT_DOUBLE_EQ(made[i]->GetY(), 180.0 + 45.0 * static_cast<double>(i)) << i;
    EXPECT_EQ(made[i]->workA, 200);
    EXPECT_EQ(made[i]->moveSpeed, 9.0f);
    EXPECT_FLOAT_EQ(made[i]->accel, 1.1f);
    EXPECT_EQ(made[i]->fxFloatA, 2.0f);
    EXPECT_EQ(made[i]->ailmentKind, 6);
    EXPECT_EQ(made[i]->attackPower, 60);
    EXPECT_EQ(made[i]->targetId, ids[i]) << i;
  }
}

TEST_F(SkillLaunchersTest, ChargedLauncherCastsOnItsSecondMotion) {
  own_->m_wActionStep = 3;
  jObject_Effect& e = Launcher(2654);
  Update(e);  // counter 0: the charge is over at once
  EXPECT_EQ(e.GetMotion(), 1);
  // The travel fixed when the charge ends; the missile below receives the same 150.
  EXPECT_EQ(F::Counter(e), 150);
  Show(e, 1, 1, 1);
  const auto five =
      MakeMotionSet({{u"m0", {Frame(3)}}, {u"m1", std::vector<MotionFrame>(7, Frame(2))}});
  // Seven frames are needed in the second motion, since the cast happens on frame 5.
  e.motionSet = five.get();
  Show(e, 1, 5, 1);
  Update(e);
  const auto made = Made(1847);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 650.0);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 268.0);
  EXPECT_EQ(made[0]->workA, 150);
}

TEST_F(SkillLaunchersTest, OverheadEndsWhenItsOwnerEntersItsMode) {
  jObject_Effect& e = Launcher(1794);
  F::Counter(e) = 50;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 350.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 200.0);
  EXPECT_EQ(F::Counter(e), 49);
  // A mode other than 0 ends the effect at once, without a fade.
  own_->m_nModeCode = 1;
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(SkillLaunchersTest, RepeatedEffectPlaysItsMotionsThenFades) {
  jObject_Effect& e = Launcher(1490);
  e.phase = 1;
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.GetFrame(), 0);   // rewound once
  EXPECT_EQ(e.GetMotion(), 1);  // then straight on, startDelay 0
  EXPECT_EQ(e.phase, 1);
  EXPECT_DOUBLE_EQ(e.GetX(), 290.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 265.0);
  Show(e, 1, 2, 0);
  Update(e);
  // At the end of its second motion the effect starts to fade and stays in use until then.
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -40.0f);
}

TEST_F(SkillLaunchersTest, PinnedMarksResetTheChainAsTheyFade) {
  InstallOwnInfo();
  SetChainCount(3);
  // Starts the chain's window, so that the Duration of 0 further down shows a real reset.
  GetChainEffectDisplay().UpdateTimer();
  jObject_Effect& e = Launcher(1459);
  Update(e);
  EXPECT_EQ(ChainCount(), 3) << "the chain runs while the mark shows";
  EXPECT_DOUBLE_EQ(e.GetY(), 297.0);
  Show(e, 0, 2, 2);
  Update(e);
  EXPECT_EQ(ChainCount(), 0) << "the mark's fade ends the chain";
  EXPECT_EQ(GetChainEffectDisplay().Duration, 0) << "and its window";
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -33.0f);

  jObject_Effect& front = Launcher(1480);
  front.moveSpeed = 2.0f;
  Update(front);
  EXPECT_DOUBLE_EQ(front.GetX(), 422.0);  // 20 ahead of the caster, then its drift
  Show(front, 0, 2, 2);
  Update(front);
  // Unlike the mark above, this one is removed at its end without fading.
  EXPECT_EQ(front.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor::test
