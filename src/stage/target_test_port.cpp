/*
 * Swaps null for g_null when the port is set, so the getter needs no test.
 */
#include "stage/target_test_port.h"

namespace vaelmoor {
namespace {

NullTargetTestPort g_null;
TargetTestPort* g_port = &g_null;

}  // namespace

void SetTargetTestPort(TargetTestPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

TargetTestPort& GetTargetTestPort() {
  return *g_port;
}

}  // namespace vaelmoor
