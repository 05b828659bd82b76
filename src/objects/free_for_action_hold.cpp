/*
 * Stores one replaceable callback and asks it anew on each query; an empty one counts as not held.
 */
#include "objects/free_for_action_hold.h"

#include <utility>

namespace vaelmoor {

namespace {

FreeForActionHold installed;

}  // namespace

void SetFreeForActionHold(FreeForActionHold hold) {
  installed = std::move(hold);
}

bool FreeForActionHeld() {
  return installed && installed();
}

}  // namespace vaelmoor
