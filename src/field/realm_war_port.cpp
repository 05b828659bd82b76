/*
 * Holds the process-wide RealmWarPort pointer, which is never null because a do-nothing object
 * stands in.
 */
#include "field/realm_war_port.h"

namespace vaelmoor {
namespace {

NullRealmWarPort g_null;
RealmWarPort* g_port = &g_null;

}  // namespace

void SetRealmWarPort(RealmWarPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

RealmWarPort& GetRealmWarPort() {
  return *g_port;
}

}  // namespace vaelmoor
