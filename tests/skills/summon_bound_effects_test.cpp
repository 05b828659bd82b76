/*
 * Checks effects tied to a summoned spirit by showing one on a chosen frame, updating it and
 * reading its place, alpha and pool use. Whether a spirit is out is read from a flag kept with its
 * owner, not from the spirit's own slot, so the tests set the two separately.
 */
#include "skills/summon_bound_effects.h"

#include <gtest/gtest.h>

#include "objects/seance_object.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

class SummonBoundEffectsTest : public EffectKindTest {
 protected:
  // The local player's spirit at (450, 250), out.
  jObject_Seance& OwnSpirit() {
    jObject_Seance& spirit = g_pProject->seances[0];
    spirit.inUse = 1;
    spirit.owner = own_;
    spirit.SetPos(450.0, 250.0);
    own_->m_hasSeance = 1;
    return spirit;
  }
};

TEST_F(SummonBoundEffectsTest, PlayOnceKindsHoldTheirLastFrameThenEnd) {
  for (int32_t kind : {1590, 8033, 53403}) {
    jObject_Effect& e = Parent(kind);
    e.SetLoop(1);
    Show(e, 0, 2, 1);
    Update(e);
    EXPECT_EQ(e.IsLoop(), 0) << kind;
    EXPECT_EQ(e.inUse, 1) << kind;
    // The delay of 1 kept the effect alive above; at 0 the next update ends it.
    e.SetDelay(0);
    Update(e);
    EXPECT_EQ(e.inUse, 0) << kind;
  }
}

TEST_F(SummonBoundEffectsTest, OnTheSpiritWhileItIsOutAndDrifting) {
  OwnSpirit();
  jObject_Effect& on = Parent(8005);
  on.SetLoop(1);
  Update(on);
  EXPECT_DOUBLE_EQ(on.GetX(), 450.0);
  EXPECT_DOUBLE_EQ(on.GetY(), 250.0);
  EXPECT_EQ(on.IsLoop(), 1);  // left as its creator set it

  jObject_Effect& drift = Parent(8004);
  drift.SetDirection(-1);
  drift.moveSpeed = 5.0f;
  Update(drift);
  EXPECT_DOUBLE_EQ(drift.GetX(), 445.0);

  // The spirit's slot is still in use at 450, but without the flag the effect just moves on from
  // 600 by its own 5.
  own_->m_hasSeance = 0;  // withdrawn: stays, still drifts
  drift.SetPos(600.0, 300.0);
  Update(drift);
  EXPECT_DOUBLE_EQ(drift.GetX(), 595.0);
}

TEST_F(SummonBoundEffectsTest, OtherPlayersSpiritIsFollowedOnlyWhileItIsOut) {
  jObject_Player& p = Player(0, 30, 900.0, 300.0);
  jObject_Seance& spirit = g_pProject->seances[1];
  spirit.inUse = 1;
  spirit.owner = &p;
  spirit.SetPos(950.0, 260.0);
  jObject_Effect& e = Parent(8009);
  e.serverId = 30;
  Update(e);
  // Slot and owner are set, but the flag in the player's stage record is not, so the effect keeps
  // its 500.
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);
  p.m_stageRecord.hasSeance = 1;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 950.0);
}

TEST_F(SummonBoundEffectsTest, FaderLosesTenAFrameOnItsHeldLastFrame) {
  OwnSpirit();
  jObject_Effect& e = Parent(8020);
  Show(e, 0, 2, 0);
  e.alpha = 100.0f;
  Update(e);
  EXPECT_EQ(e.alpha, 90.0f);
  e.alpha = 10.0f;
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_DOUBLE_EQ(e.GetX(), 450.0);  // it follows in its last frame too

  // The same frame and delay end this kind at once, so waiting for alpha 0 belongs to the fader.
  jObject_Effect& plain = Parent(8002);
  Show(plain, 0, 2, 0);
  Update(plain);
  EXPECT_EQ(plain.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor::test
