/*
 * Hands single steps of the stage frame to the feature that carries them out. The level-up guide
 * and the item pick-up need the stage and do nothing without it; the other steps go straight to
 * their shared objects.
 */
#include "features/field_handlers/stage_frame_dialogs.h"

#include "features/couples/couple_system.h"
#include "features/field_handlers/item_pickup_handler.h"
#include "features/field_handlers/level_up_handlers.h"
#include "features/guild_war/guild_war_ui.h"
#include "field/storage_courier_port.h"
#include "skills/chain_effect_display.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"

namespace vaelmoor {

void StageFrameDialogs::UpdateCoupleSystem() {
  GetCoupleSystem().Update();
}

// The flag is ignored: the timer is updated whether or not numbers are asked for.
void StageFrameDialogs::UpdateChainEffects(bool) {
  GetChainEffectDisplay().UpdateTimer();
}

void StageFrameDialogs::UpdateStorageCourier() {
  // The display mode word is read as the game master's view mode (1 or 2 suppress).
  StageState& state = GetStageState();
  // Worked out again on each call, before the courier's update, so it follows the view mode in
  // both directions: mode 2 gives 1, modes 0 and 3 give 0.
  state.DisplaySuppressed = state.GmViewMode == 1 || state.GmViewMode == 2 ? 1 : 0;
  GetStorageCourierPort().Update();
}

void StageFrameDialogs::UpdateGuildWarUi() {
  GetGuildWarUI().Update();
}

void StageFrameDialogs::DrawGuildWarUi(uint8_t force) {
  GetGuildWarUI().Draw(force);
}

void StageFrameDialogs::ShowLevelUpGuide() {
  if (g_pMyStage != nullptr) ShowBeginnerWindows(*g_pMyStage);
}

void StageFrameDialogs::OnItemPickup(const FieldMsg77& message) {
  if (g_pMyStage == nullptr) return;
  // The namespace is spelled out because the member of the same name hides the free function here.
  vaelmoor::OnItemPickup(*g_pMyStage, message);
}

}  // namespace vaelmoor
