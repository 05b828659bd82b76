/*
 * Switches the shared divination event on and checks that the HUD adapter answers 2 rather than
 * the raw flag, resetting the global feature state before and after.
 */
#include "features/minigame/hud_event_adapter.h"

#include <gtest/gtest.h>

#include "features/features_state.h"
#include "features/minigame/divination/divination_event.h"

namespace vaelmoor {
namespace {

TEST(HudEventAdapterTest, TheDivinationReadsTwoOnlyWhileItRuns) {
  ResetFeaturesState();
  HudEventAdapter hud;
  EXPECT_EQ(hud.DivinationState(), 0);
  GetDivinationEvent().active = 1;
  EXPECT_EQ(hud.DivinationState(), 2);
  EXPECT_FALSE(hud.TutorialGuideActive());
  ResetFeaturesState();
  EXPECT_EQ(hud.DivinationState(), 0);
}

}  // namespace
}  // namespace vaelmoor
