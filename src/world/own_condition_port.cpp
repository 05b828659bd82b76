/*
 * Holds the installed port, starting with the null one so that the getter works before any
 * installation.
 */
#include "world/own_condition_port.h"

namespace vaelmoor {

namespace {

NullOwnConditionPort null_port;
OwnConditionPort* installed = &null_port;

}  // namespace

void SetOwnConditionPort(OwnConditionPort* port) {
  installed = port != nullptr ? port : &null_port;
}

OwnConditionPort& GetOwnConditionPort() {
  return *installed;
}

}  // namespace vaelmoor
