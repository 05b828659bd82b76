/*
 * Keeps the installed port in a pointer that starts at the null twin and is never null, so callers
 * need no check.
 */
#include "objects/costume_item_port.h"

namespace vaelmoor {

namespace {

NullCostumeItemPort null_port;
CostumeItemPort* installed = &null_port;

}  // namespace

void SetCostumeItemPort(CostumeItemPort* port) {
  installed = port != nullptr ? port : &null_port;
}

CostumeItemPort& GetCostumeItemPort() {
  return *installed;
}

}  // namespace vaelmoor
