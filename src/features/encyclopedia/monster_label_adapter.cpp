#include "features/encyclopedia/monster_label_adapter.h"

#include "features/encyclopedia/monster_dictionary.h"
#include "gamedata/event_map_rules.h"

namespace vaelmoor {

std::u16string MonsterLabelAdapter::EntryName(int32_t kind) {
  std::u16string name;
  GetMonsterDictionary().GetEntryName(kind, name);
  return name;
}

int32_t MonsterLabelAdapter::LabelText(int32_t kind, std::u16string& label) {
  return GetMonsterDictionary().GetMonsterName(kind, label) ? 1 : 0;
}

bool MonsterLabelAdapter::IsInfinityDungeonMap() {
  return vaelmoor::IsInfinityDungeonMap();
}

}  // namespace vaelmoor
