/*
 * Answers the particles' questions from the shared stage state and the own stats; without own
 * stats, OwnHealth returns false and leaves both outputs unwritten.
 */
#include "stage/stage_own_particles.h"

#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"

namespace vaelmoor {

int32_t StageOwnParticles::ScreenViewMode() {
  return GetStageState().GmViewMode;
}

bool StageOwnParticles::OwnHealth(int32_t* current, int32_t* maximum) {
  if (g_pMyInfoState == nullptr) return false;
  *current = g_pMyInfoState->Stats().hp;
  *maximum = g_pMyInfoState->Stats().maxHp;
  return true;
}

}  // namespace vaelmoor
