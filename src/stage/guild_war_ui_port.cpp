/*
 * Calls go through one pointer that is never null; without an installed port they do nothing.
 */
#include "stage/guild_war_ui_port.h"

namespace vaelmoor {
namespace {

NullGuildWarUiPort g_null;
GuildWarUiPort* g_port = &g_null;

}  // namespace

void SetGuildWarUiPort(GuildWarUiPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GuildWarUiPort& GetGuildWarUiPort() {
  return *g_port;
}

}  // namespace vaelmoor
