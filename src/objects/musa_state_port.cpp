/*
 * Holds the soul state port in one pointer, initially the static null object, so callers get a
 * usable reference.
 */
#include "objects/musa_state_port.h"

namespace vaelmoor {

namespace {

NullMusaStatePort null_port;
MusaStatePort* installed = &null_port;

}  // namespace

void SetMusaStatePort(MusaStatePort* port) {
  installed = port != nullptr ? port : &null_port;
}

MusaStatePort& GetMusaStatePort() {
  return *installed;
}

}  // namespace vaelmoor
