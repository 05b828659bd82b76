#pragma once

#include "skills/soul_warrior_port.h"

namespace vaelmoor {

// The soul-warrior state as skill use asks it, answered from g_MusaWindow.
class SoulWarriorAdapter final : public SoulWarriorPort {
 public:
  // The equipped slot: a soul skill is used from the equipped soul.
  int32_t SelectedSoul() override;
  int32_t CheckSoulSkillLevel(int32_t mode, int32_t index) override;
};

}  // namespace vaelmoor
