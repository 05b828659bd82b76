#include "ui/soul_warrior_adapter.h"

#include "objects/musa_window.h"

namespace vaelmoor {

int32_t SoulWarriorAdapter::SelectedSoul() {
  const MusaWindow& w = g_MusaWindow;
  const SoulSlot* slot = w.SlotAt(w.m_nEquippedSlot);
  return slot != nullptr && slot->id != 0 ? w.m_nEquippedSlot : -1;
}

int32_t SoulWarriorAdapter::CheckSoulSkillLevel(int32_t mode, int32_t index) {
  return g_MusaWindow.CheckSoulSkillLevel(static_cast<uint8_t>(mode != 0), index);
}

}  // namespace vaelmoor
