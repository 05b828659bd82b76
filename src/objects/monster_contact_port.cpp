/*
 * One pointer holds the contact port in use; it starts at the null port and is never null.
 */
#include "objects/monster_contact_port.h"

namespace vaelmoor {

namespace {

NullMonsterContactPort null_port;
MonsterContactPort* installed = &null_port;

}  // namespace

void SetMonsterContactPort(MonsterContactPort* port) {
  installed = port != nullptr ? port : &null_port;
}

MonsterContactPort& GetMonsterContactPort() {
  return *installed;
}

}  // namespace vaelmoor
