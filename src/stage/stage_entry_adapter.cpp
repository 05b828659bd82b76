/*
 * Splits the entry calls: the reset goes to the StateStageEntry held here and needs no stage, the
 * server request is dropped without one.
 */
#include "stage/stage_entry_adapter.h"

#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"

namespace vaelmoor {

void StageEntryAdapter::OnStageEnter() {
  state_entry_.OnStageEnter();
}

void StageEntryAdapter::SendSelectServer() {
  if (g_pMyStage != nullptr) vaelmoor::SendSelectServer(*g_pMyStage);
}

}  // namespace vaelmoor
