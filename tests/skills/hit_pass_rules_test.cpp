/*
 * Runs the HitPassRules functions on effects placed within or out of reach of players, particles
 * and other effects, and checks what is stopped, ended or caught. The tests line touchable objects
 * up at y = 300, call one rule and read back the fields it changes, such as inUse, workA, motion
 * or the local player's lock state. The local player is within reach of x 400, so an effect made
 * there can touch it as well. Slot 0 is often filled anew within a test, which gives the next call
 * a fresh effect.
 */
#include "skills/hit_pass_rules.h"

#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "hit_pass_fixture.h"
#include "stage/effect_update_port.h"
#include "support/monster_contact_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "world/particle_manager.h"

namespace vaelmoor::test {
namespace {

class HitPassRulesTest : public HitPassTest {
 protected:
  void SetUp() override {
    HitPassTest::SetUp();
    // The base SetUp has to run first: it creates the sprite and motion set, which MakeTouchable
    // hands out as raw pointers.
    MakeTouchable(*own_);
    own_->serverId = kOwnId;
  }
  jObject_Effect& Touchable(int32_t slot, int32_t kind, int32_t owner, double x) {
    jObject_Effect& effect = PooledEffect(slot, kind, x, 300.0);
    effect.serverId = owner;
    MakeTouchable(effect);
    return effect;
  }
};

TEST_F(HitPassRulesTest, PetSkillCancelsOneOtherOwnersEffectAFrame) {
  MonsterContactPortFake numbers;
  own_->m_petOut = 1;
  jObject_Effect& cancel = Touchable(0, 8007, kOwnId, 400.0);
  jObject_Effect& mine = Touchable(1, 1300, kOwnId, 405.0);
  // Slot order decides, not distance: slot 2 is 10 away and goes, slot 3 is only 5 away and stays.
  // Slot 1 comes earlier still but has the same owner as the cancelling effect.
  jObject_Effect& first = Touchable(2, 1300, 20, 410.0);
  jObject_Effect& second = Touchable(3, 3500, 21, 395.0);
  HitPassRules::CancelEffects(cancel);
  EXPECT_EQ(mine.inUse, 1);
  EXPECT_EQ(first.inUse, 0);
  EXPECT_EQ(second.inUse, 1);
  EXPECT_EQ(cancel.active, 0);
  ASSERT_EQ(numbers.numbers.size(), 1u);
  EXPECT_EQ(numbers.numbers[0].value, -1);
  EXPECT_EQ(numbers.numbers[0].x, 490);  // 90 ahead of the cancelling effect

  // Without the pet out nothing is cancelled.
  own_->m_petOut = 0;
  jObject_Effect& again = Touchable(0, 8007, kOwnId, 400.0);
  HitPassRules::CancelEffects(again);
  EXPECT_EQ(second.inUse, 1);
}

// Floating particles of kind 1003 burst into four of kind 1022 where an effect touches them.
TEST_F(HitPassRulesTest, APlayerEffectBurstsTheFloatingParticleItTouches) {
  ParticleManager particles;
  particles.Enable();
  ParticleManager* const saved = SceneParticles;
  SceneParticles = &particles;
  // Below the shedding rate nothing would be emitted at all.
  const int32_t savedFps = RenderFps;
  RenderFps = 60;
  jObject_Effect& effect = OwnEffect(0, 1300, 400.0, 300.0);
  effect.layer = 1;
  auto count = [&](int32_t layer, int32_t kind, bool livingOnly) {
    int32_t n = 0;
    CList<tagPARTICLELIST*>& list = particles.Layer(layer);
    list.ResetCursor();
    while (tagPARTICLELIST* group = list.GetNext()) {
      for (int32_t i = 0; i < group->count; ++i) {
        const Particle& p = group->particles[i];
        // With livingOnly set, a particle that is live but has no life left is not counted, which
        // is how an ended one is told from an untouched one.
        if (p.live != 0 && p.kind == kind && (!livingOnly || p.life > 0)) ++n;
      }
    }
    return n;
  };
  // One far away, one under the effect.
  particles.Emit(1003, effect.sprite, effect.motionSet, 0, 1400.0f, 300.0f, 1, 0.0f, 1, 0, 0, 0.0f,
                 0.0f, 0.0f, 1.0f, 1, 1);
  particles.Emit(1003, effect.sprite, effect.motionSet, 0, 400.0f, 300.0f, 1, 0.0f, 1, 0, 0, 0.0f,
                 0.0f, 0.0f, 1.0f, 1, 1);
  ParticleEmitPortFake bursts;
  HitPassRules::PopParticles(effect);
  EXPECT_EQ(count(1, 1003, true), 1) << "the touched one ends, the far one lives";
  ASSERT_EQ(bursts.emissions.size(), 4u);
  for (const auto& e : bursts.emissions) {
    EXPECT_EQ(e.kind, 1022);
    EXPECT_EQ(e.layer, 0u);
    EXPECT_NEAR(e.x, 400.0f, 5.0f);
    EXPECT_NEAR(e.y, 300.0f, 5.0f);
    EXPECT_LT(e.motion, 3);
  }
  // An effect in no particle layer pops nothing.
  particles.Emit(1003, effect.sprite, effect.motionSet, 0, 400.0f, 300.0f, 1, 0.0f, 1, 0, 0, 0.0f,
                 0.0f, 0.0f, 1.0f, 1, 1);
  // A third particle lies under the effect again, so the unchanged total of 4 comes from the layer
  // and not from a lack of targets.
  effect.layer = 3;
  HitPassRules::PopParticles(effect);
  EXPECT_EQ(bursts.emissions.size(), 4u);
  // The manager is local to this test, so the scene pointer must not keep its address once the
  // test returns.
  SceneParticles = saved;
  RenderFps = savedFps;
}

TEST_F(HitPassRulesTest, FlaggedPlayersStopTheGroupKindsButNotTheOwnersParty) {
  jObject_Player& partner = Player(0, 5, 405.0, 300.0);
  MakeTouchable(partner);
  partner.m_pvpFlag = 1;
  partner.m_partyId = 8;
  jObject_Effect& effect = Touchable(0, 1428, 20, 400.0);
  effect.fxIntC = 8;  // the owner's party
  effect.workA = 50;
  // The local player is within reach too but was given no m_pvpFlag, and the partner shares party
  // 8, so workA stays 50. Once the party is 9, the same call sets it to 0.
  HitPassRules::StopOnFlaggedPlayers(effect);
  EXPECT_EQ(effect.workA, 50);
  partner.m_partyId = 9;
  HitPassRules::StopOnFlaggedPlayers(effect);
  EXPECT_EQ(effect.workA, 0);
  EXPECT_EQ(effect.GetHitPlayer(0), -1);  // no hit is booked
}

TEST_F(HitPassRulesTest, GrabStopsOnTheFirstPlayerAndKnocksTheLocalPlayerDown) {
  jObject_Player& caught = Player(0, 5, 900.0, 300.0);
  MakeTouchable(caught);
  jObject_Effect& effect = Touchable(0, 1111, 20, 400.0);
  effect.workA = 40;
  effect.moveSpeed = 6.0f;
  ASSERT_TRUE(HitPassRules::RunGrab(effect));
  EXPECT_EQ(effect.motion, 1);  // caught the local player
  EXPECT_EQ(effect.workA, 0);
  EXPECT_EQ(effect.moveSpeed, 0.0f);
  EXPECT_EQ(own_->GetLockState(), 1);

  // A local player under an action lock ends the whole update.
  own_->SetLockState(0);
  own_->m_actionLocks[1] = 1;
  jObject_Effect& locked = Touchable(0, 1111, 20, 400.0);
  EXPECT_FALSE(HitPassRules::RunGrab(locked));
  EXPECT_EQ(own_->GetLockState(), 0);
  own_->m_actionLocks[1] = 0;

  // Another player caught first: the local player is not tested in that frame.
  caught.SetPos(405.0, 300.0);
  jObject_Effect& other = Touchable(0, 1111, 20, 400.0);
  HitPassRules::RunGrab(other);
  EXPECT_EQ(other.motion, 1);
  EXPECT_EQ(own_->GetLockState(), 0);
}

TEST_F(HitPassRulesTest, AShieldingPetKeepsItsOwnerFromTheGrab) {
  jObject_Player& other = Player(0, 5, 900.0, 300.0);
  MakeTouchable(other);
  jObject_PET& guard = *g_pProject->GetPet(1);
  guard.Reset();
  guard.inUse = 1;
  guard.owner = &other;
  // The run with shielding 0 repeats the same placement and must catch, which proves that the
  // shield alone prevented the first catch. A blocked grab still returns true.
  for (uint8_t shielding : {1, 0}) {
    guard.shielding = shielding;
    jObject_Effect& effect = Touchable(0, 1111, 20, 900.0);
    ASSERT_TRUE(HitPassRules::RunGrab(effect));
    EXPECT_EQ(effect.motion, shielding != 0 ? 0 : 1) << int{shielding};
  }

  // The pet stands 1000 away from the grab, so it protects by being owned, not by standing in
  // between.
  jObject_PET& own_pet = Pet(1400.0, 300.0);
  own_pet.owner = own_;
  for (uint8_t shielding : {1, 0}) {
    own_pet.shielding = shielding;
    own_->SetLockState(0);
    jObject_Effect& effect = Touchable(0, 1111, 20, 400.0);
    ASSERT_TRUE(HitPassRules::RunGrab(effect));
    EXPECT_EQ(effect.motion, shielding != 0 ? 0 : 1) << int{shielding};
    EXPECT_EQ(own_->GetLockState(), shielding != 0 ? 0 : 1) << int{shielding};
  }
}

}  // namespace
}  // namespace vaelmoor::test
