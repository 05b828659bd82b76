#include "stage/stage_skill_windows.h"

#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"

namespace vaelmoor {

void StageSkillWindows::SwitchOffActiveSkills() {
  if (g_pMyStage != nullptr) vaelmoor::SwitchOffActiveSkills(*g_pMyStage, 0);
}

void StageSkillWindows::ShowSelectedSkillHud(int32_t) {}

void StageSkillWindows::ClearSkillWindows() {}

void StageSkillWindows::AddTabButton(int32_t, uint32_t, int32_t, int32_t, bool) {}

void StageSkillWindows::SendRadioChanged(uint32_t) {}

void StageSkillWindows::RefreshSkillSlots() {}

}  // namespace vaelmoor
