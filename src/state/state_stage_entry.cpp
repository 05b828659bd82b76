/*
 * Passes the stage's entry on to the own character state's reset, logging a line when none exists.
 */
#include "state/state_stage_entry.h"

#include "core/client_log.h"
#include "state/my_info_state.h"

namespace vaelmoor {

void StateStageEntry::OnStageEnter() {
  if (g_pMyInfoState == nullptr) {
    g_ClientLog.WriteLine("stage entered without an own character state");
    return;
  }
  g_pMyInfoState->OnStageEnter();
}

}  // namespace vaelmoor
