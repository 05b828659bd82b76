#pragma once

#include "state/skill_window_port.h"

namespace vaelmoor {

// The skill list message's stage side: the toggled skills are switched off. The skill windows,
// their tab buttons and slot lists and the selected skill's HUD dialog belong to the game's
// windows, which are not built yet, so those steps do nothing.
class StageSkillWindows final : public SkillWindowPort {
 public:
  void SwitchOffActiveSkills() override;
  void ShowSelectedSkillHud(int32_t skillId) override;
  void ClearSkillWindows() override;
  void AddTabButton(int32_t window, uint32_t id, int32_t x, int32_t y, bool selected) override;
  void SendRadioChanged(uint32_t id) override;
  void RefreshSkillSlots() override;
};

}  // namespace vaelmoor
