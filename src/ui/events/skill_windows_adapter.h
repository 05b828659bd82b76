#pragma once

#include "state/skill_window_port.h"

namespace vaelmoor {

// The skill list message's window side: the stage's toggled skills are switched off, both skill
// windows lose their tabs, the tabs of the tabs that hold skills are added and the first is
// chosen, which fills its list. The selected skill's HUD dialog and the slot lists wait for
// their windows. Main thread.
class SkillWindowsAdapter final : public SkillWindowPort {
 public:
  void SwitchOffActiveSkills() override;
  void ShowSelectedSkillHud(int32_t skillId) override;
  void ClearSkillWindows() override;
  void AddTabButton(int32_t window, uint32_t id, int32_t x, int32_t y, bool selected) override;
  void SendRadioChanged(uint32_t id) override;
  void UpdateSkillWindowRects() override;
  void RefreshSkillSlots() override;
};

}  // namespace vaelmoor
