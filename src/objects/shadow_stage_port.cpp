/*
 * The installed pointer starts at a static null twin and never becomes null, so callers may use
 * the reference directly.
 */
#include "objects/shadow_stage_port.h"

namespace vaelmoor {

namespace {

NullShadowStagePort null_port;
ShadowStagePort* installed = &null_port;

}  // namespace

void SetShadowStagePort(ShadowStagePort* port) {
  installed = port != nullptr ? port : &null_port;
}

ShadowStagePort& GetShadowStagePort() {
  return *installed;
}

}  // namespace vaelmoor
