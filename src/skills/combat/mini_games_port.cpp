/*
 * Keeps the current port in a pointer that is never null, so callers need no check.
 */
#include "skills/combat/mini_games_port.h"

namespace vaelmoor {
namespace {

NullMiniGamesPort g_null;
MiniGamesPort* g_port = &g_null;

}  // namespace

void SetMiniGamesPort(MiniGamesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MiniGamesPort& GetMiniGamesPort() {
  return *g_port;
}

}  // namespace vaelmoor
