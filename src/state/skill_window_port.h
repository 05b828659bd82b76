#pragma once

#include <cstdint>

namespace vaelmoor {

// The skill windows, their HUD skill dialog and the stage's toggled skills as the skill list
// message changes them. Implemented by the game's windows; main thread.
// Implemented by: ui/
class SkillWindowPort {
 public:
  virtual ~SkillWindowPort() = default;
  virtual void SwitchOffActiveSkills() = 0;
  // The HUD dialog of the selected skill (8, 9 or 10) is shown and the dialogs beside it move.
  virtual void ShowSelectedSkillHud(int32_t skillId) = 0;
  // Removes every non-fixed control of both skill windows.
  virtual void ClearSkillWindows() = 0;
  // A radio button of group 3 in skill window 1 or 2.
  virtual void AddTabButton(int32_t window, uint32_t id, int32_t x, int32_t y, bool selected) = 0;
  // The radio-changed event (769) for a button.
  virtual void SendRadioChanged(uint32_t id) = 0;
  // Every control of both skill windows takes its screen rectangles again.
  virtual void UpdateSkillWindowRects() = 0;
  // Every skill slot list of both windows refreshes.
  virtual void RefreshSkillSlots() = 0;
};

// No windows: nothing shown, nothing switched off.
class NullSkillWindowPort final : public SkillWindowPort {
 public:
  void SwitchOffActiveSkills() override {}
  void ShowSelectedSkillHud(int32_t /*skillId*/) override {}
  void ClearSkillWindows() override {}
  void AddTabButton(int32_t, uint32_t, int32_t, int32_t, bool) override {}
  void SendRadioChanged(uint32_t /*id*/) override {}
  void UpdateSkillWindowRects() override {}
  void RefreshSkillSlots() override {}
};

// Null restores the null implementation; the port is not owned.
void SetSkillWindowPort(SkillWindowPort* port);
SkillWindowPort& GetSkillWindowPort();

}  // namespace vaelmoor
