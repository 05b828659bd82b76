/*
 * Holds the event port in use; the setter swaps null for the null object, so the getter needs no
 * test.
 */
#include "stage/stage_event_port.h"

namespace vaelmoor {
namespace {

NullStageEventPort g_null;
StageEventPort* g_port = &g_null;

}  // namespace

void SetStageEventPort(StageEventPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageEventPort& GetStageEventPort() {
  return *g_port;
}

}  // namespace vaelmoor
