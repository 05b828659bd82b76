/*
 * Keeps the installed port pointer, which starts at the null port and returns to it on null.
 */
#include "world/monster_label_port.h"

namespace vaelmoor {

namespace {

NullMonsterLabelPort null_port;
MonsterLabelPort* installed = &null_port;

}  // namespace

void SetMonsterLabelPort(MonsterLabelPort* port) {
  installed = port != nullptr ? port : &null_port;
}

MonsterLabelPort& GetMonsterLabelPort() {
  return *installed;
}

}  // namespace vaelmoor
