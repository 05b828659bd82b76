/*
 * Answers the labels' name lookups from the shared encyclopedia object and their map and kind
 * questions from the current theme, stage and fixed id bands. The tests repeat those in
 * MonsterDictionaryAdapter, so changing one copy alone makes the two ports disagree.
 */
#include "features/encyclopedia/monster_label_adapter.h"

#include "core/id_bands.h"
#include "features/encyclopedia/monster_dictionary.h"
#include "gamedata/event_map_rules.h"
#include "tables/map_location_port.h"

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
  // Without the qualifier this would call itself.
  return vaelmoor::IsInfinityDungeonMap();
}

bool MonsterLabelAdapter::IsMonsterLabelMap() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if ((theme == 10 || theme == 15) && InBand(stage, 21, 99)) return false;
  if (theme == 23 && InBand(stage, 16, 18)) return false;
  if (theme == 35 && InBand(stage, 1, 4)) return false;
  // Reached by themes outside the bands above: 100 passes, 101 does not.
  return theme <= 100;
}

bool MonsterLabelAdapter::IsRestrictedViewMonster(int32_t kind) {
  return InAnyBand(
      kind, {{1000021, 1000024}, {1000031, 1000037}, {1010002, 1010002}, {1060051, 1060055}});
}

}  // namespace vaelmoor
