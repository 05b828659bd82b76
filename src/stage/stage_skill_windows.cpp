#include "stage/stage_skill_windows.h"

#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"

namespace vaelmoor {

void StageSkillWindows::SwitchOffActiveSkills() {
  if (g_pMyStage != nullptr) vaelmoor::SwitchOffActiveSkills(*g_pMyStage, 0);
}

// Waits for: the selected skill's HUD.
void StageSkillWindows::ShowSelectedSkillHud(int32_t) {}

// Waits for: the skill windows' lists.
void StageSkillWindows::ClearSkillWindows() {}

// Waits for: the skill window's tab buttons.
void StageSkillWindows::AddTabButton(int32_t, uint32_t, int32_t, int32_t, bool) {}

// Waits for: the skill window's radio buttons.
void StageSkillWindows::SendRadioChanged(uint32_t) {}

// Waits for: the skill slots.
void StageSkillWindows::RefreshSkillSlots() {}

}  // namespace vaelmoor
