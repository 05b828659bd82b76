/*
 * Keeps the installed battle-server port; g_port starts at the null port and is never null.
 */
#include "ui/events/battle_server_port.h"

namespace vaelmoor {
namespace {

NullBattleServerPort g_null;
BattleServerPort* g_port = &g_null;

}  // namespace

void SetBattleServerPort(BattleServerPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

BattleServerPort& GetBattleServerPort() {
  return *g_port;
}

}  // namespace vaelmoor
