/*
 * Answers two yes-or-no questions about monster ids from fixed ranges and lists, keeping no state.
 * Unlisted ids give false, and the lists overlap: 1018511 is in both.
 */
#include "gamedata/monster_kind_rules.h"

namespace vaelmoor {

bool IsFixedFacingMonster(int32_t t) {
  if (t >= 1000031 && t <= 1000037) return true;
  switch (t) {
    case 1015007:
    case 1015008:
    case 1018505:
    case 1018511:
    case 1018512:
    case 1018517:
    case 1018518:
    case 1018521:
    case 1018522:
    case 1018523:
    case 1060061:
      return true;
    default:
      return false;
  }
}

bool IsSpawnMotionMonster(int32_t kind) {
  // Both ends count, so ten ids match here.
  if (kind >= 1006003 && kind <= 1006012) return true;
  switch (kind) {
    case 1000501:
    case 1003501:
    case 1014503:
    case 1015012:
    case 1015013:
    case 1018504:
    case 1018511:
    case 1018512:
    case 1018521:
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
