#pragma once

#include <cstdint>

namespace vaelmoor {

// The soul-warrior state as skill use reads it. Main thread.
// Implemented by: ui/
class SoulWarriorPort {
 public:
  virtual ~SoulWarriorPort() = default;
  // The selected soul, -1 when none.
  virtual int32_t SelectedSoul() = 0;
  // CheckSoulSkillLevel (mode, slot index): 0, 2 and 3 refuse the use, other values pass.
  virtual int32_t CheckSoulSkillLevel(int32_t mode, int32_t index) = 0;
};

// Without the state no soul is selected (soul-warrior skills are refused before the level check).
class NullSoulWarriorPort final : public SoulWarriorPort {
 public:
  int32_t SelectedSoul() override { return -1; }
  int32_t CheckSoulSkillLevel(int32_t, int32_t) override { return 1; }
};

// Not owned; null restores the null port.
void SetSoulWarriorPort(SoulWarriorPort* port);
SoulWarriorPort& GetSoulWarriorPort();

}  // namespace vaelmoor
