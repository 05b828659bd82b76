/*
 * Keeps the installed port in a pointer that is never null; the static default reports no game and
 * no war.
 */
#include "objects/free_for_action_port.h"

namespace vaelmoor {

namespace {

NullFreeForActionPort null_port;
FreeForActionPort* installed = &null_port;

}  // namespace

void SetFreeForActionPort(FreeForActionPort* port) {
  installed = port != nullptr ? port : &null_port;
}

FreeForActionPort& GetFreeForActionPort() {
  return *installed;
}

}  // namespace vaelmoor
