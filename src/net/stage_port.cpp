/*
 * Keeps the current stage port in a pointer that is never null, so callers need no check.
 */
#include "net/stage_port.h"

namespace vaelmoor {
namespace {

NullStagePort g_null;
StagePort* g_port = &g_null;

}  // namespace

void SetStagePort(StagePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StagePort& GetStagePort() {
  return *g_port;
}

}  // namespace vaelmoor
