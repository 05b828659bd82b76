/*
 * One pointer holds the effect port in use; it starts at the null port and is never null.
 */
#include "objects/monster_effect_port.h"

namespace vaelmoor {

namespace {

NullMonsterEffectPort null_port;
MonsterEffectPort* installed = &null_port;

}  // namespace

void SetMonsterEffectPort(MonsterEffectPort* port) {
  installed = port != nullptr ? port : &null_port;
}

MonsterEffectPort& GetMonsterEffectPort() {
  return *installed;
}

}  // namespace vaelmoor
