/*
 * Swaps the vitals port; a reference fetched earlier still names the previous port.
 */
#include "objects/own_vitals_port.h"

namespace vaelmoor {

namespace {

NullOwnVitalsPort null_port;
OwnVitalsPort* installed = &null_port;

}  // namespace

void SetOwnVitalsPort(OwnVitalsPort* port) {
  installed = port != nullptr ? port : &null_port;
}

OwnVitalsPort& GetOwnVitalsPort() {
  return *installed;
}

}  // namespace vaelmoor
