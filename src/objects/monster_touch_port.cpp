/*
 * Keeps the current touch port in one pointer that starts at a static null object, so the getter
 * can be called before any setter.
 */
#include "objects/monster_touch_port.h"

namespace vaelmoor {

namespace {

NullMonsterTouchPort null_port;
MonsterTouchPort* installed = &null_port;

}  // namespace

void SetMonsterTouchPort(MonsterTouchPort* port) {
  installed = port != nullptr ? port : &null_port;
}

MonsterTouchPort& GetMonsterTouchPort() {
  return *installed;
}

}  // namespace vaelmoor
