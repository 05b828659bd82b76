/*
 * Supplies the field link's connector; until one is installed, the null object makes each connect
 * fail.
 */
#include "net/field_connect_port.h"

namespace vaelmoor {
namespace {

NullFieldConnectPort g_null;
FieldConnectPort* g_port = &g_null;

}  // namespace

void SetFieldConnectPort(FieldConnectPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FieldConnectPort& GetFieldConnectPort() {
  return *g_port;
}

}  // namespace vaelmoor
