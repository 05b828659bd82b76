#include "stage/stage_buff_bar.h"

#include "stage/my_stage.h"

namespace vaelmoor {

void StageBuffBar::AddBuffIcon(uint32_t buffId, int32_t duration) {
  if (g_pMyStage != nullptr) g_pMyStage->AddBuffIcon(static_cast<int32_t>(buffId), duration);
}

void StageBuffBar::RemoveBuffIcon(uint32_t buffId) {
  if (g_pMyStage != nullptr) g_pMyStage->RemoveBuffIcon(static_cast<int32_t>(buffId));
}

int32_t StageBuffBar::IconCount() {
  return g_pMyStage != nullptr ? g_pMyStage->BuffIconCount() : 0;
}

uint32_t StageBuffBar::IconAt(int32_t index) {
  return g_pMyStage != nullptr ? g_pMyStage->BuffIconAt(index) : 0;
}

void StageBuffBar::DeleteIconControl(int32_t index) {
  if (g_pMyStage != nullptr) g_pMyStage->DeleteBuffIconControl(index);
}

}  // namespace vaelmoor
