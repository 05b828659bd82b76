/*
 * Holds the current stage port; g_port starts at the null object and never becomes null, so
 * callers need no check.
 */
#include "field/own_state_stage_port.h"

namespace vaelmoor {
namespace {

NullOwnStateStagePort g_null;
OwnStateStagePort* g_port = &g_null;

}  // namespace

void SetOwnStateStagePort(OwnStateStagePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

OwnStateStagePort& GetOwnStateStagePort() {
  return *g_port;
}

}  // namespace vaelmoor
