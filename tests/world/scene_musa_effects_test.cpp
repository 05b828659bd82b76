/*
 * Follows the effect count through starting, drawing, popping and clearing.
 */
#include "world/scene_musa_effects.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

TEST(SceneMusaEffectsTest, EffectsAreMadeAtTheBackAndFreedFromTheFront) {
  SceneMusaEffects effects;
  effects.DrawHeadLayer(0xFF0000u, 10, 10);  // nothing to draw: no effect yet
  // Popping with no effects must leave the unsigned count at 0, not wrap it round.
  effects.PopEffect();
  EXPECT_EQ(effects.Count(), 0u);
  effects.StartEffect(true);
  effects.StartEffect(false);
  EXPECT_EQ(effects.Count(), 2u);
  effects.DrawHeadLayer(0x00FF00u, 10, 10);
  effects.PopEffect();
  // Two started and one popped leave one; drawing removes none.
  EXPECT_EQ(effects.Count(), 1u);
  effects.StartEffect(true);
  effects.ClearEffects();
  EXPECT_EQ(effects.Count(), 0u);
}

}  // namespace
}  // namespace vaelmoor
