/*
 * Answers two questions about the stage's local player, giving false when the stage or the player
 * is absent.
 */
#include "stage/stage_player_form.h"

#include "objects/my_player_object.h"
#include "stage/my_stage.h"

namespace vaelmoor {

bool StagePlayerForm::PlayerExists() {
  return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr;
}

bool StagePlayerForm::AlternateForm() {
  return PlayerExists() && g_pMyStage->LocalPlayer->m_soulForm != 0;
}

}  // namespace vaelmoor
