/*
 * Answers the GUI's questions from live state: its input is blocked while the stage's encyclopedia
 * or the divination is open, and without a stage only the divination counts.
 */
#include "features/minigame/divination/divination_gui_block.h"

#include "features/minigame/divination/divination_event.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {

bool DivinationGuiBlock::GuiBlocked() const {
  if (g_pMyStage != nullptr && g_pMyStage->WindowsData().EncyclopediaOpen != 0) return true;
  return GetDivinationEvent().IsActive();
}

int32_t DivinationGuiBlock::DivinationState() const {
  return GetDivinationEvent().IsActive() ? 2 : 0;
}

}  // namespace vaelmoor
