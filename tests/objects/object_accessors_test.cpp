/*
 * Checks small setters and getters of the shadow, pet, spirit, stall and effect objects, chiefly
 * the cases where a setter ignores its argument or changes a second field. The objects are built
 * directly, without motions or a map, and the shared object state is reset after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "objects/effect_object.h"
#include "objects/objects_state.h"
#include "objects/pet_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "objects/shop_npc_object.h"

namespace vaelmoor {
namespace {

class ObjectAccessorsTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetObjectsState(); }
};

TEST_F(ObjectAccessorsTest, ShadowTurnsToAPlayerButKeepsItsMonsterOnMinusOne) {
  auto shadow = std::make_unique<jObject_PlayerShadow>();
  shadow->SetTargetMonster(30);
  // -1 means no player here and must not clear the monster; a real id such as 8 replaces it, so
  // one target is held at a time.
  shadow->SetTargetPlayerId(-1);
  EXPECT_EQ(shadow->GetTargetMonster(), 30);
  EXPECT_EQ(shadow->GetTargetPlayer(), -1);
  shadow->SetTargetPlayerId(8);
  EXPECT_EQ(shadow->GetTargetPlayer(), 8);
  EXPECT_EQ(shadow->GetTargetMonster(), -1);
}

TEST_F(ObjectAccessorsTest, FadeModesSetTheStartingAlpha) {
  auto shadow = std::make_unique<jObject_PlayerShadow>();
  jObject_PET pet;
  struct Case {
    int32_t mode;
    float alpha;
  };
  // The order matters: mode 0 keeps the pet's alpha, so its 255 is left over from mode 2. The
  // check with 40 below tells keeping from setting.
  for (const Case& c : {Case{1, 0.0f}, Case{2, 255.0f}, Case{0, 255.0f}, Case{7, 255.0f}}) {
    shadow->SetFadeMode(c.mode);
    pet.SetFadeMode(c.mode);
    EXPECT_EQ(shadow->m_alpha, c.alpha) << c.mode;
    EXPECT_EQ(pet.alpha, c.alpha) << c.mode;
    EXPECT_EQ(pet.GetFadeMode(), c.mode);
  }
  pet.alpha = 40.0f;
  pet.SetFadeMode(0);
  EXPECT_EQ(pet.alpha, 40.0f) << "mode 0 leaves the alpha";
}

TEST_F(ObjectAccessorsTest, PetOffsetPairRoundTrips) {
  jObject_PET pet;
  pet.SetOwnerOffset(1.5f, -2.25f);
  const auto [first, second] = pet.GetOwnerOffset();
  EXPECT_EQ(first, 1.5f);
  EXPECT_EQ(second, -2.25f);
}

TEST_F(ObjectAccessorsTest, SpiritSkillSettersKeepToTheSixTargets) {
  jObject_Seance spirit;
  // The loop also writes at -1 and 6. Those values, 99 and 106, must not end up in the six slots,
  // which hold 100 to 105.
  for (int32_t i = -1; i <= 6; ++i) spirit.SetTargetId(i, static_cast<int16_t>(100 + i));
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(spirit.targetIds[static_cast<size_t>(i)], 100 + i);
  spirit.SetEffectKind(8001);
  spirit.SetEffectKind2(0);
  spirit.SetSkill(91004, 3);
  EXPECT_EQ(spirit.relayKind, 8001);
  EXPECT_EQ(spirit.secondEffectKind, 0);
  EXPECT_EQ(spirit.effectSkillId, 91004);
  EXPECT_EQ(spirit.effectSkillFlag, 3);
}

TEST_F(ObjectAccessorsTest, StallSignShowsItsStoredTextOnlyWhenOpen) {
  jObject_SHOPNPC stall;
  stall.SetTitle(u"Blades");
  stall.SetShopState(2);
  stall.SetSignKind(1);
  EXPECT_EQ(stall.ShownTitle(), u"Blades");
  // Title and sign kind stay as set, so the state alone hides the text.
  stall.SetShopState(1);
  EXPECT_NE(stall.ShownTitle(), u"Blades");
}

TEST_F(ObjectAccessorsTest, EffectThirdCounter) {
  jObject_Effect e;
  e.SetParamC(35);
  EXPECT_EQ(e.GetParamC(), 35);
}

}  // namespace
}  // namespace vaelmoor
