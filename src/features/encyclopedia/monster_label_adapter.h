#pragma once

#include "world/monster_label_port.h"

namespace vaelmoor {

// The monster labels' names from the encyclopedia, and the map and kind tests the labels ask.
class MonsterLabelAdapter final : public MonsterLabelPort {
 public:
  std::u16string EntryName(int32_t kind) override;
  int32_t LabelText(int32_t kind, std::u16string& label) override;
  bool IsInfinityDungeonMap() override;
  // Every map but the war, raid and event maps, and none of the themes above 100.
  bool IsMonsterLabelMap() override;
  // The kinds a restricted-view player still sees.
  bool IsRestrictedViewMonster(int32_t kind) override;
};

}  // namespace vaelmoor
