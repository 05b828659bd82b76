/*
 * Setting null stores the address of the null port, so the pointer is never null and the getter
 * needs no check.
 */
#include "net/castle_war_tick_port.h"

namespace vaelmoor {
namespace {

NullCastleWarTickPort g_null;
CastleWarTickPort* g_port = &g_null;

}  // namespace

void SetCastleWarTickPort(CastleWarTickPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

CastleWarTickPort& GetCastleWarTickPort() {
  return *g_port;
}

}  // namespace vaelmoor
