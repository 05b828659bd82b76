/*
 * Puts hand-made effects straight into the player's owning slots, runs a step method and checks
 * which effects survive and what state they leave behind. The owned slots, the aura list and the
 * soul slots are stepped separately, so a test calls the method that serves the slot it filled.
 * The spawn fake is never handed to the player, yet the player's requests arrive in its log, which
 * is cleared before a round that counts them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "counted_effect.h"
#include "object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor {
namespace {

using test::CountedEffect;
using test::Frame;
using test::MakeMotionSet;
using Call = test::SkillEffectSpawnPortFake::Call;

class PlayerHeldEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    // Two frames per motion make frame 1 the last one, which the soul tests depend on, and motion
    // 1 has to exist for an ending aura to switch to.
    motions_ = MakeMotionSet(
        {{u"a", {Frame(4), Frame(4)}}, {u"b", {Frame(4), Frame(4)}}, {u"c", {Frame(4), Frame(4)}}});
    p_.SetPos(200.0, 300.0);
  }
  // The motion set is borrowed from the fixture and goes in before the motion is chosen and the
  // delay loaded, as both draw on it. With `deletions` given, the counter must outlive the effect.
  std::unique_ptr<jObject_Effect> Effect(int32_t kind, int* deletions = nullptr) {
    std::unique_ptr<jObject_Effect> e = deletions != nullptr
                                            ? std::make_unique<CountedEffect>(deletions)
                                            : std::make_unique<jObject_Effect>();
    e->motionSet = motions_.get();
    e->typeId = kind;
    e->inUse = 1;
    e->SetMotion(0);
    e->LoadFrameDelay();
    return e;
  }
  // Members are destroyed in reverse order, so the player and the effects it owns go before the
  // motion set they point to.
  std::unique_ptr<jMotionSet> motions_;
  test::SkillEffectSpawnPortFake spawner_;
  jObject_Player p_;
};

TEST_F(PlayerHeldEffectsTest, TheAuraCountdownEndsTheAuraEffectInMotion1) {
  p_.m_attachedEffectB = Effect(2909);
  p_.m_stanceKind = 3;   // byAuraCode
  p_.m_stanceTimer = 1;  // sAuraTicks
  // The countdown runs from 1 to 0 here, which clears the kind and moves the effect to motion 1
  // without deleting it, so the slot stays filled.
  p_.StepOwnedEffects();
  p_.StepAuraCountdown();
  EXPECT_EQ(p_.m_stanceKind, 0);
  EXPECT_EQ(p_.m_stanceTimer, 0);
  ASSERT_NE(p_.m_attachedEffectB, nullptr);
  EXPECT_EQ(p_.m_attachedEffectB->GetMotion(), 1);
}

TEST_F(PlayerHeldEffectsTest, AnAttachedKindWithOneSpentEffectLosesEveryEffectOfThatKind) {
  int deletions = 0;
  p_.m_auraEffects.push_back(Effect(2510, &deletions));
  p_.m_auraEffects.push_back(Effect(2510, &deletions));
  // The kept effect is not counted: it outlives `deletions`, deleted with the fixture's player.
  p_.m_auraEffects.push_back(Effect(2677));
  // One spent effect takes its whole kind along: the untouched first 2510 goes too, giving two
  // deletions. The 2677 stays and is placed at 300 - 80 = 220.
  p_.m_auraEffects[1]->alpha = 0.0f;
  p_.StepAttachedEffects();
  EXPECT_EQ(deletions, 2);
  ASSERT_EQ(p_.m_auraEffects.size(), 1u);
  EXPECT_EQ(p_.m_auraEffects[0]->typeId, 2677);
  EXPECT_DOUBLE_EQ(p_.m_auraEffects[0]->y, 220.0) << "kind 2677 rides 80 pixels up";
}

TEST_F(PlayerHeldEffectsTest, TwoKindsEndingInOneTickAreBothRemoved) {
  p_.m_auraEffects.push_back(Effect(2651));
  p_.m_auraEffects.push_back(Effect(1813));
  p_.m_auraEffects.push_back(Effect(2508));
  // Two kinds of ending meet in one step: a fade that takes alpha 10 below zero with -20, and a
  // cleared inUse. The survivor stands behind both removed entries and must still be stepped.
  p_.m_auraEffects[0]->alpha = 10.0f;
  p_.m_auraEffects[0]->fading = 1;
  p_.m_auraEffects[0]->alphaStep = -20.0f;
  p_.m_auraEffects[1]->inUse = 0;
  p_.StepAttachedEffects();
  ASSERT_EQ(p_.m_auraEffects.size(), 1u);
  EXPECT_EQ(p_.m_auraEffects[0]->typeId, 2508);
  EXPECT_FLOAT_EQ(p_.m_auraEffects[0]->alpha, 254.0f) << "a pulse starts below 255";
}

TEST_F(PlayerHeldEffectsTest, KeptAurasStayOnlyWhileTheirSwitchesAreSet) {
  p_.m_auraEffects.push_back(Effect(2624));
  p_.m_auraEffects.push_back(Effect(2626));
  p_.bKeepAuraA = 1;
  p_.bKeepAuraB = 1;
  p_.StepAttachedEffects();
  EXPECT_EQ(p_.m_auraEffects.size(), 2u);
  p_.bKeepAuraA = 0;
  p_.StepAttachedEffects();
  ASSERT_EQ(p_.m_auraEffects.size(), 1u);
  EXPECT_EQ(p_.m_auraEffects[0]->typeId, 2626);
  p_.bKeepAuraB = 0;
  p_.StepAttachedEffects();
  EXPECT_TRUE(p_.m_auraEffects.empty());
}

TEST_F(PlayerHeldEffectsTest, TheEquipmentAuraSwapFollowsTheAuraItem) {
  struct Case {
    int32_t item;
    Call call;
    int32_t effect;
    uint8_t code;
    int16_t ticks;
  };
  for (const Case& c :
       {Case{8899104, Call::kHeldC, 170, 0, 0}, Case{8899115, Call::kHeldC, 168, 0, 0},
        Case{8899124, Call::kHeldC, 169, 0, 0}, Case{8899502, Call::kHeldB, 173, 70, 800},
        Case{8899507, Call::kHeldB, 2910, 8, 800}, Case{8899509, Call::kHeldB, 2106, 3, 200}}) {
    spawner_.requests.clear();
    // Both are zeroed so that values from the preceding round cannot pass for this one's: the
    // kHeldC rows expect 0 and 0, the kHeldB rows a code and a tick count.
    p_.m_stanceKind = 0;
    p_.m_stanceTimer = 0;
    p_.m_effectItemId = c.item;
    p_.SwapEquipmentAura();
    ASSERT_EQ(spawner_.requests.size(), 1u) << c.item;
    EXPECT_EQ(spawner_.requests[0].call, c.call) << c.item;
    EXPECT_EQ(spawner_.requests[0].kind, c.effect);
    EXPECT_EQ(p_.m_stanceKind, c.code);
    EXPECT_EQ(p_.m_stanceTimer, c.ticks);
  }
  for (const int32_t item : {8899504, 8899116, 8899119, 0}) {
    spawner_.requests.clear();
    p_.m_effectItemId = item;
    p_.SwapEquipmentAura();
    EXPECT_TRUE(spawner_.requests.empty()) << item;
  }
}

TEST_F(PlayerHeldEffectsTest, AFinishedSoulSwingIsReplacedByTheIdleEffectOfTheSoulItem) {
  struct Case {
    int32_t soulItem;
    int32_t effect;
  };
  // Item 123 has no idle effect of its own, but a request is still made with kind 0, and the slot
  // ends up holding an effect of type 0, not null.
  for (const Case& c : {Case{8843913, 149}, Case{8843801, 150}, Case{123, 0}}) {
    spawner_.requests.clear();
    p_.m_soulWeaponId = c.soulItem;
    p_.m_soulEffectB = Effect(152);
    p_.m_soulEffectB->SetFrame(1);  // its last frame
    p_.StepSoulEffects();
    ASSERT_EQ(spawner_.Of(Call::kHeldB).size(), 1u);
    EXPECT_EQ(spawner_.Of(Call::kHeldB)[0].kind, c.effect);
    EXPECT_EQ(spawner_.Of(Call::kHeldB)[0].value, 1) << "as the soul effect";
    ASSERT_NE(p_.m_soulEffectB, nullptr);
    EXPECT_EQ(p_.m_soulEffectB->typeId, c.effect);
  }
}

TEST_F(PlayerHeldEffectsTest, TheEndOfTheSoulChangeClearsTheSoulCode) {
  p_.nSoulCode = 5;
  p_.m_soulState = 3;
  p_.m_soulEffectA = Effect(1);
  p_.m_soulEffectA->SetFrame(1);
  p_.m_soulEffectA->SetDelay(0);
  p_.StepSoulEffects();
  EXPECT_EQ(p_.m_soulEffectA, nullptr);
  EXPECT_EQ(p_.nSoulCode, 0);
  EXPECT_EQ(p_.m_soulState, -1);
}

TEST_F(PlayerHeldEffectsTest, TheTimedEffectScalesInAndOutAndEndsWithItsTimer) {
  struct Case {
    int32_t timer;
    float scale;
  };
  // The timer is set by hand to sample the curve: 0.3 at 200, full size at 100, 0.55 at 1. With 1
  // left the effect survives the step; with 0 it is removed.
  for (const Case& c :
       {Case{200, 0.3f}, Case{198, 0.75f}, Case{100, 1.0f}, Case{5, 0.98f}, Case{1, 0.55f}}) {
    p_.m_attachedEffectA = Effect(6000001);
    p_.m_attachedEffectA->SetTimer(c.timer);
    p_.StepOwnedEffects();
    ASSERT_NE(p_.m_attachedEffectA, nullptr) << c.timer;
    EXPECT_FLOAT_EQ(p_.m_attachedEffectA->GetScale(), c.scale) << c.timer;
  }
  p_.m_attachedEffectA->SetTimer(0);
  p_.StepOwnedEffects();
  EXPECT_EQ(p_.m_attachedEffectA, nullptr);
}

}  // namespace
}  // namespace vaelmoor
