/*
 * Shows a hint in the stage's helper balloon, then overwrites the balloon's countdown with the
 * frames asked.
 */
#include "stage/stage_help_tip.h"

#include "stage/my_stage.h"
#include "stage/my_stage_hud_data.h"

namespace vaelmoor {

void StageHelpTip::ShowHint(int32_t hint, int32_t frames) {
  if (g_pMyStage == nullptr) return;
  ShowHelperBalloon(*g_pMyStage, hint, 1);
  g_pMyStage->HudData().HelperBalloonCountdown = frames;
}

}  // namespace vaelmoor
