#include "features/encyclopedia/encyclopedia_wiring.h"

#include "features/encyclopedia/monster_dictionary_adapter.h"
#include "features/encyclopedia/monster_label_adapter.h"
#include "ui/monster_dictionary_port.h"
#include "world/monster_label_port.h"

namespace vaelmoor {

void InstallEncyclopedia() {
  static MonsterLabelAdapter labels;
  SetMonsterLabelPort(&labels);
  static MonsterDictionaryAdapter dictionary;
  SetMonsterDictionaryPort(&dictionary);
}

}  // namespace vaelmoor
