/*
 * Checks auras that, when their animation finishes, end themselves and attach a successor to their
 * caster while a flag on that caster is set. Finished puts an aura on its last frame with no delay
 * left, so a single Update runs the hand-over, and Listed reads the caster's aura list to see what
 * was attached. The local player and other players keep their flags in different fields, which is
 * why both list overloads are needed. Later tests cover the follow-up effect that grows during a
 * long last frame, and auras that fade their caster or stand behind it.
 */
#include "skills/renewing_aura_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/player_object.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

class RenewingAuraEffectsTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    LoadEffectPack(40, "data/obj/effect/normal",
                   {2507, 2508, 2510, 2514, 2626, 2646, 2647, 2650, 2651, 2664, 2677, 2751});
    // A second motion set whose last frame has a delay of 60, because the pulse follow-up appears
    // when 59 is left. The fixture owns it and the effect gets a plain pointer.
    long_last_ = MakeMotionSet({{u"m0", {Frame(3), Frame(60)}}});
  }
  // The test packs hold one motion per kind, so the motions the continuations ask for are
  // ignored there.
  // The aura effect standing on its finished last frame.
  jObject_Effect& Finished(int32_t kind, int32_t owner = kOwnId) {
    // serverId names the caster, so an id that no player has stands for a caster who is gone.
    jObject_Effect& e = Parent(kind);
    e.serverId = owner;
    Show(e, 0, 2, 0);
    return e;
  }
  // The vector owns nothing; its pointers still belong to the player's aura list.
  static std::vector<const jObject_Effect*> Listed(const jObject_MyPlayer& p) {
    std::vector<const jObject_Effect*> listed;
    for (int32_t i = 0; i < p.GetAuraEffectCount(); ++i) listed.push_back(p.GetAuraEffect(i));
    return listed;
  }
  static std::vector<const jObject_Effect*> Listed(const jObject_Player& p) {
    std::vector<const jObject_Effect*> listed;
    for (int32_t i = 0; i < p.GetAuraEffectCount(); ++i) listed.push_back(p.GetAuraEffect(i));
    return listed;
  }
  std::unique_ptr<jMotionSet> long_last_;
};

TEST_F(RenewingAuraEffectsTest, StartingAurasHandOnToTheirSteadyKindWhileTheFlagIsSet) {
  struct Case {
    int32_t kind;
    int32_t flag;  // index into the 380 stance flags
    int32_t steady;
    float alpha, step, scale;
    uint8_t fading;
  };
  // Alpha 0.1 with step 12.75 and fading 1 is a fade-in, which takes 20 steps to reach 255. The
  // rows with alpha 255 and step 0 are fully visible from the start. 2510 hands on to its own
  // kind, at double size.
  const Case cases[] = {
      {2507, 0, 2508, 0.1f, 12.75f, 1.0f, 1}, {2510, 1, 2510, 0.1f, 12.75f, 2.0f, 1},
      {2646, 2, 2647, 255.0f, 0.0f, 1.0f, 0}, {2650, 3, 2651, 255.0f, 0.0f, 1.0f, 0},
      {2646, 3, 2647, 255.0f, 0.0f, 1.0f, 0},  // either of the last two flags
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The rows share one player, so the list and the flags are emptied first. Otherwise the aura
    // of the row before would break the count of one, and its flag could keep this aura going.
    own_->ClearAuraEffects();
    own_->m_auraFlags = {};
    own_->m_auraFlags.stance380[static_cast<size_t>(c.flag)] = 1;
    jObject_Effect& e = Finished(c.kind);
    Update(e);
    EXPECT_EQ(e.inUse, 0);
    const auto listed = Listed(*own_);
    ASSERT_EQ(listed.size(), 1u);
    const jObject_Effect& steady = *listed[0];
    EXPECT_EQ(steady.typeId, c.steady);
    EXPECT_EQ(steady.alpha, c.alpha);
    EXPECT_EQ(steady.alphaStep, c.step);
    EXPECT_EQ(steady.fading, c.fading);
    EXPECT_EQ(steady.GetScale(), c.scale);
    EXPECT_EQ(own_->m_marks.effectsBehind, 1);
  }
}

TEST_F(RenewingAuraEffectsTest, AClearedFlagOrAGoneCasterEndsTheAuraWithoutAContinuation) {
  own_->m_auraFlags.stance380[1] = 1;  // not 2507's flag
  jObject_Effect& e = Finished(2507);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(own_->GetAuraEffectCount(), 0);

  jObject_Effect& running = Finished(2625, 30);  // no player 30
  Update(running);
  EXPECT_EQ(running.inUse, 0);

  // Still running: nothing is attached before the end.
  own_->m_auraFlags.stance380[0] = 1;
  jObject_Effect& early = Parent(2507);
  Show(early, 0, 1, 2);
  Update(early);
  EXPECT_EQ(early.inUse, 1);
  EXPECT_EQ(own_->GetAuraEffectCount(), 0);
}

TEST_F(RenewingAuraEffectsTest, AnotherPlayersAuraReadsThatPlayersBytes) {
  jObject_Player& p = Player(0, 30, 700.0, 200.0);
  p.bKeepAuraB = 1;  // message 701's flag B
  jObject_Effect& e = Finished(2625, 30);
  Update(e);
  auto listed = Listed(p);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]->typeId, 2626);
  EXPECT_EQ(listed[0]->alphaStep, 12.75f);
  EXPECT_DOUBLE_EQ(listed[0]->GetX(), 700.0);
  // The local player's byte does not count for another player's aura.
  own_->m_auraFlags.stance380[0] = 1;
  // 2507 belongs to player 30 here, whose own flag for it is not set, so it ends and the list
  // still holds just the 2626 from before.
  jObject_Effect& other = Finished(2507, 30);
  Update(other);
  EXPECT_EQ(Listed(p).size(), 1u);
}

TEST_F(RenewingAuraEffectsTest, StanceAurasRenewAtEveryFinishAndEndEvenWithoutTheirCaster) {
  own_->m_specialStates[0] = 1;  // 10408: aura 2514
  jObject_Effect& e = Finished(2514);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  auto listed = Listed(*own_);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]->typeId, 2514);
  // The starting auras above set this mark to 1 when they hand on; a stance renewal leaves it at
  // 0.
  EXPECT_EQ(own_->m_marks.effectsBehind, 0);

  jObject_Effect& gone = Finished(2751, 31);
  Update(gone);
  EXPECT_EQ(gone.inUse, 0);

  // Not finished: nothing runs, not even the pinning.
  jObject_Effect& early = Parent(2751);
  Show(early, 0, 1, 2);
  Update(early);
  EXPECT_EQ(early.inUse, 1);
  // Parent put the effect at x 500 and the caster stands at 400, so an unchanged x shows that it
  // was not pinned.
  EXPECT_DOUBLE_EQ(early.GetX(), 500.0);
}

TEST_F(RenewingAuraEffectsTest, LastingAurasStayWhileTheFlagIsSetAndTheListKeepsOneCopy) {
  own_->m_byAuraOn842 = 1;
  jObject_Effect& e = Finished(2664);
  Update(e);
  // Unlike the auras above, this kind stays in use after its finish, so the same effect reaches
  // the hand-over again on the next update.
  Update(e);  // the list refuses the second copy, which is deleted
  EXPECT_EQ(e.inUse, 1);
  ASSERT_EQ(own_->GetAuraEffectCount(), 1);
  EXPECT_EQ(own_->GetAuraEffect(0)->typeId, 2664);
  own_->m_byAuraOn842 = 0;
  Update(e);
  EXPECT_EQ(e.inUse, 0);

  // A missing caster leaves this kind in use, while the stance aura 2751 ends in the same
  // situation.
  jObject_Effect& orphan = Finished(2677, 44);  // no such player: nothing at all
  Update(orphan);
  EXPECT_EQ(orphan.inUse, 1);

  own_->m_auraFlags.aura959 = 1;
  jObject_Effect& own959 = Finished(2677);
  Update(own959);
  EXPECT_EQ(own959.inUse, 1);
  // The 2664 attached earlier is still listed; clearing its flag ended the running effect, not the
  // list entry.
  EXPECT_EQ(own_->GetAuraEffectCount(), 2);
}

TEST_F(RenewingAuraEffectsTest, PulseFollowUpIsAttachedAtDelay59AndGrowsUntilItEndsTheAura) {
  jObject_Effect& e = Parent(2507);
  e.motionSet = long_last_.get();
  e.SetScale(1.0f);
  // With 60 left the aura turns by 8 but does not shrink. At 59 it turns again and shrinks by
  // 0.05, which gives angle 16 and scale 0.95.
  Show(e, 0, 1, 60);
  Update(e);
  EXPECT_EQ(e.followEffect, nullptr);
  Show(e, 0, 1, 59);
  Update(e);
  ASSERT_NE(e.followEffect, nullptr);
  const jObject_Effect& follow = *e.followEffect;
  EXPECT_EQ(follow.typeId, jObject_Effect::kUnpinnedFollowKind);
  EXPECT_EQ(follow.IsLoop(), 0);
  EXPECT_FLOAT_EQ(follow.GetScale(), 0.1f);  // 0.05, and the first pulse's step
  EXPECT_FLOAT_EQ(e.GetScale(), 0.95f);
  EXPECT_EQ(e.GetAngle(), 16.0f);  // turned in both updates
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 262.0);
  int32_t updates = 0;
  while (e.inUse != 0 && updates < 100) {
    // Setting the delay back to 30 before each update keeps the last frame from running out, so
    // the aura can end only because its scale has shrunk to 0. The limit of 100 stops a loop that
    // never gets there.
    Show(e, 0, 1, 30);
    Update(e);
    ++updates;
  }
  EXPECT_EQ(e.inUse, 0);
  // The follow-up is read after the aura has ended: it outlives the aura and fades out by itself.
  EXPECT_GT(follow.GetScale(), 2.0f);
  EXPECT_EQ(follow.fading, 1);
  EXPECT_EQ(follow.alphaStep, -15.0f);
  EXPECT_EQ(e.GetScale(), 0.0f);
}

TEST_F(RenewingAuraEffectsTest, ShortLastFramesNeverGetAFollowUp) {
  jObject_Effect& e = Parent(2646);
  Show(e, 0, 2, 1);
  Update(e);
  EXPECT_EQ(e.followEffect, nullptr);
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(RenewingAuraEffectsTest, VanishingAurasOnlyLowerTheCastersAlphaUnderTheSpecialFlag) {
  own_->m_alpha = 15.0f;
  jObject_Effect& e = Parent(2505);
  Show(e, 0, 0, 3);
  Update(e);
  EXPECT_EQ(own_->m_alpha, 15.0f);
  EXPECT_DOUBLE_EQ(e.GetX(), 400.0);
  // With the flag set, each update takes 10 off the caster's alpha: 15, 5, then 0 and not -5.
  // Without it the aura follows the caster but leaves the alpha alone.
  own_->SetSpecialFlag(1);
  Update(e);
  EXPECT_EQ(own_->m_alpha, 5.0f);
  Update(e);
  EXPECT_EQ(own_->m_alpha, 0.0f);
}

TEST_F(RenewingAuraEffectsTest, RaisedAuraStandsBehindTheCasterByItsCounter) {
  // Facing left puts "behind" to the right of the caster's x of 400. As the counter goes from 100
  // to 0, the aura rises by 70 and its distance shrinks from 11 to 8.
  own_->SetDirection(-1);
  jObject_Effect& e = Parent(2509);
  e.workA = 100;
  Show(e, 0, 0, 3);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 411.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 270.0);
  e.workA = 0;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 408.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 200.0);
}

}  // namespace
}  // namespace vaelmoor::test
