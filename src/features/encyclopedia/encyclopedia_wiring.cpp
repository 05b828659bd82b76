/*
 * Registers the monster dictionary's adapter at its port, which is all the set-up done here.
 */
#include "features/encyclopedia/encyclopedia_wiring.h"

#include "features/encyclopedia/monster_dictionary_adapter.h"
#include "features/features_install.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {

void InstallEncyclopedia() {
  Install<MonsterDictionaryAdapter>(&SetMonsterDictionaryPort);
}

}  // namespace vaelmoor
