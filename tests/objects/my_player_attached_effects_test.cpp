#include <gtest/gtest.h>

#include "objects/my_player_skill_effects.h"
#include "objects/my_player_test_support.h"
#include "support/object_map_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

class AttachedEffectsTest : public MyPlayerTest {
 protected:
  // A held effect of `kind` with two frames of delay 2 per motion.
  std::unique_ptr<jObject_Effect> Held(int32_t kind) {
    auto e = std::make_unique<jObject_Effect>();
    e->typeId = kind;
    e->inUse = 1;
    e->motionSet = set_.get();
    e->SetAction(0);
    return e;
  }
  jObject_Effect& Aura(int32_t kind) {
    player_.m_auraEffects.push_back(Held(kind));
    return *player_.m_auraEffects.back();
  }
  ObjectMapPortFake map_;
  SkillEffectSpawnPortFake spawner_;
};

// Attached effect A grows in and out by the table: 0.3, 0.98, 1.0 and 0.98 at timers 200, 195,
// 100 and 5, and is deleted in the pass where its timer reaches 0.
TEST_F(AttachedEffectsTest, EffectAScalesByItsTimer) {
  for (const auto& [timer, scale] :
       {std::pair<int32_t, float>{200, 0.3f}, {195, 0.98f}, {100, 1.0f}, {5, 0.98f}, {250, 0.3f}}) {
    SCOPED_TRACE(timer);
    player_.m_attachedEffectA = Held(6000001);
    player_.m_attachedEffectA->SetTimer(timer);
    StepMyAttachedEffects(player_);
    ASSERT_NE(player_.m_attachedEffectA, nullptr);
    EXPECT_FLOAT_EQ(player_.m_attachedEffectA->GetScale(), scale);
  }
  player_.m_attachedEffectA->SetTimer(0);
  StepMyAttachedEffects(player_);
  EXPECT_EQ(player_.m_attachedEffectA, nullptr);
}

// The special stance counts down and then closes attached effect B.
TEST_F(AttachedEffectsTest, SpecialStanceClosesEffectB) {
  player_.m_attachedEffectB = Held(2106);
  player_.m_stanceKind = 3;
  player_.m_stanceTimer = 2;
  StepMyAttachedEffects(player_);
  EXPECT_EQ(player_.m_stanceKind, 3);
  StepMyAttachedEffects(player_);
  EXPECT_EQ(player_.m_stanceKind, 0);
  EXPECT_EQ(player_.m_stanceTimer, 0);
  ASSERT_NE(player_.m_attachedEffectB, nullptr);
  EXPECT_EQ(player_.m_attachedEffectB->GetMotion(), 1);
}

// Aura 2508 at alpha 254 without a step breathes: 200 with step -2.5, then down to 100.
TEST_F(AttachedEffectsTest, AuraTwentyFiveOhEightBreathes) {
  jObject_Effect& e = Aura(2508);
  e.alpha = 254.0f;
  e.alphaStep = 0.0f;
  player_.StepAuraEffects();
  EXPECT_FLOAT_EQ(e.alpha, 200.0f);
  EXPECT_FLOAT_EQ(e.alphaStep, -2.5f);
  for (int i = 0; i < 40; ++i) player_.StepAuraEffects();
  EXPECT_FLOAT_EQ(e.alpha, 100.0f);
  EXPECT_FLOAT_EQ(e.alphaStep, 2.5f);
  EXPECT_EQ(player_.m_auraEffects.size(), 1u);
}

// Two 2664 auras reaching 0 in one tick are both deleted; other kinds stay.
TEST_F(AttachedEffectsTest, AurasOfARemovedKindAllGo) {
  Aura(2664).alpha = 0.0f;
  Aura(2510);
  Aura(2664).alpha = -3.0f;
  player_.m_auraEffects.push_back(nullptr);
  player_.StepAuraEffects();
  ASSERT_EQ(player_.m_auraEffects.size(), 2u);
  EXPECT_EQ(player_.m_auraEffects[0]->typeId, 2510);
  EXPECT_EQ(player_.m_auraEffects[1], nullptr);
}

// 2626 goes with its aura byte 0 even at full alpha; 2624 without a follow-up stays only while
// its byte is positive.
TEST_F(AttachedEffectsTest, AurasKeptByTheirBytes) {
  player_.m_auraActiveA = 0;
  Aura(2626).alpha = 255.0f;
  player_.m_auraActiveB = 1;
  Aura(2624);
  player_.StepAuraEffects();
  ASSERT_EQ(player_.m_auraEffects.size(), 1u);
  EXPECT_EQ(player_.m_auraEffects[0]->typeId, 2624);
  player_.m_auraActiveB = 0;
  player_.StepAuraEffects();
  EXPECT_TRUE(player_.m_auraEffects.empty());
}

// The stance start of aura 2737 attaches effect B with the stance by item; 8899504 attaches
// nothing.
TEST_F(AttachedEffectsTest, StanceStartByItem) {
  for (const auto& [item, kind] : {std::pair<int32_t, int32_t>{8899509, 2106}, {8899504, 0}}) {
    SCOPED_TRACE(item);
    spawner_.requests.clear();
    player_.m_auraEffects.clear();
    player_.m_stanceKind = 0;
    player_.m_stanceItemId = item;
    jObject_Effect& e = Aura(2737);
    e.SetDelay(1);
    player_.StepAuraEffects();
    if (kind == 0) {
      EXPECT_TRUE(spawner_.requests.empty());
      continue;
    }
    ASSERT_EQ(spawner_.requests.size(), 1u);
    EXPECT_EQ(spawner_.requests[0].kind, kind);
    EXPECT_EQ(player_.m_stanceKind, 3);
    EXPECT_EQ(player_.m_stanceTimer, 200);
    EXPECT_EQ(own_.stance, (std::pair<int32_t, int32_t>{3, 200}));
  }
}

}  // namespace
}  // namespace vaelmoor::test
