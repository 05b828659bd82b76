/*
 * Serves the installed port, or the null one.
 */
#include "gui/stage_flags_port.h"

namespace vaelmoor {

namespace {

NullStageFlagsPort& NullPort() {
  static NullStageFlagsPort port;
  return port;
}

StageFlagsPort* g_port = nullptr;

}  // namespace

// The port must outlive its installation, because the getter dereferences it.
void SetStageFlagsPort(StageFlagsPort* port) {
  g_port = port;
}

StageFlagsPort& GetStageFlagsPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
