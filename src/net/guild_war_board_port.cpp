/*
 * Hands out the installed score board port, or the null object whenever none is set, so the
 * reference is always bound.
 */
#include "net/guild_war_board_port.h"

namespace vaelmoor {
namespace {

NullGuildWarBoardPort g_null;
GuildWarBoardPort* g_port = &g_null;

}  // namespace

void SetGuildWarBoardPort(GuildWarBoardPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GuildWarBoardPort& GetGuildWarBoardPort() {
  return *g_port;
}

}  // namespace vaelmoor
