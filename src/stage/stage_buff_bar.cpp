/*
 * Forwards buff icon calls to the current stage's buff bar. The stage pointer is tested on each
 * call, so calls made while no stage exists do nothing or return 0.
 */
#include "stage/stage_buff_bar.h"

#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"

namespace vaelmoor {

void StageBuffBar::AddBuffIcon(uint32_t buffId, int32_t duration) {
  if (g_pMyStage != nullptr)
    vaelmoor::AddBuffIcon(*g_pMyStage, static_cast<int32_t>(buffId), duration);
}

void StageBuffBar::RemoveBuffIcon(uint32_t buffId) {
  if (g_pMyStage != nullptr) vaelmoor::RemoveBuffIcon(*g_pMyStage, static_cast<int32_t>(buffId));
}

// Without a stage the count is 0, so a loop bounded by it never asks for an icon.
int32_t StageBuffBar::IconCount() {
  return g_pMyStage != nullptr ? BuffIconCount(*g_pMyStage) : 0;
}

uint32_t StageBuffBar::IconAt(int32_t index) {
  return g_pMyStage != nullptr ? BuffIconAt(*g_pMyStage, index) : 0;
}

void StageBuffBar::DeleteIconControl(int32_t index) {
  if (g_pMyStage != nullptr) DeleteBuffIconControl(*g_pMyStage, index);
}

}  // namespace vaelmoor
