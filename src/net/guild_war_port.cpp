/*
 * Swaps the guild war port by pointer; references fetched before a swap still name the old object.
 */
#include "net/guild_war_port.h"

namespace vaelmoor {
namespace {

NullGuildWarPort g_null;
GuildWarPort* g_port = &g_null;

}  // namespace

void SetGuildWarPort(GuildWarPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GuildWarPort& GetGuildWarPort() {
  return *g_port;
}

}  // namespace vaelmoor
