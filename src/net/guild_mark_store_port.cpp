/*
 * Keeps a borrowed pointer to the mark store; its owner must pass null here before destroying the
 * installed object.
 */
#include "net/guild_mark_store_port.h"

namespace vaelmoor {
namespace {

NullGuildMarkStorePort g_null;
GuildMarkStorePort* g_port = &g_null;

}  // namespace

void SetGuildMarkStorePort(GuildMarkStorePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GuildMarkStorePort& GetGuildMarkStorePort() {
  return *g_port;
}

}  // namespace vaelmoor
