#pragma once

#include "world/monster_label_port.h"

namespace vaelmoor {

// The monster labels' names from the encyclopedia and the infinity dungeon's map test.
class MonsterLabelAdapter final : public MonsterLabelPort {
 public:
  std::u16string EntryName(int32_t kind) override;
  int32_t LabelText(int32_t kind, std::u16string& label) override;
  bool IsInfinityDungeonMap() override;
  // Waits for: `IsMonsterLabelMap`; the scene reads it, no Part gives which maps pass.
  bool IsMonsterLabelMap() override { return false; }
  // Waits for: `IsRestrictedViewMonster`; the scene reads it, no Part gives the accepted kinds.
  bool IsRestrictedViewMonster(int32_t) override { return true; }
};

}  // namespace vaelmoor
