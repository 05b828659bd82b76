/*
 * Holds one process-wide port pointer that starts at a static null twin, so the getter needs no
 * null check.
 */
#include "objects/shadow_own_state_port.h"

namespace vaelmoor {

namespace {

NullShadowOwnStatePort null_port;
ShadowOwnStatePort* installed = &null_port;

}  // namespace

void SetShadowOwnStatePort(ShadowOwnStatePort* port) {
  installed = port != nullptr ? port : &null_port;
}

ShadowOwnStatePort& GetShadowOwnStatePort() {
  return *installed;
}

}  // namespace vaelmoor
