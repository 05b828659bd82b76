#include "stage/stage_entry_adapter.h"

#include "stage/my_stage.h"

namespace vaelmoor {

void StageEntryAdapter::OnStageEnter() {
  state_entry_.OnStageEnter();
}

void StageEntryAdapter::SendSelectServer() {
  if (g_pMyStage != nullptr) g_pMyStage->SendSelectServer();
}

}  // namespace vaelmoor
