/*
 * Each accessor returns its own function-local static, built on the first call and shared by all
 * callers.
 */
#include "ui/static/look_change_state.h"

namespace vaelmoor {

LookChangeState& GetLookChangeState() {
  static LookChangeState state;
  return state;
}

LookTables& GetLookTables() {
  static LookTables tables;
  return tables;
}

}  // namespace vaelmoor
