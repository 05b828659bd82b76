/*
 * Keeps the installed guild-war display port without owning it; with none set, a reset goes to a
 * shared stand-by object and does nothing.
 */
#include "ui/events/guild_war_display_port.h"

namespace vaelmoor {
namespace {

NullGuildWarDisplayPort& NullGuildWarDisplay() {
  static NullGuildWarDisplayPort port;
  return port;
}

GuildWarDisplayPort* g_guild_war_display_port = nullptr;

}  // namespace

void SetGuildWarDisplayPort(GuildWarDisplayPort* port) {
  g_guild_war_display_port = port;
}

GuildWarDisplayPort& GetGuildWarDisplayPort() {
  return g_guild_war_display_port != nullptr ? *g_guild_war_display_port : NullGuildWarDisplay();
}

}  // namespace vaelmoor
