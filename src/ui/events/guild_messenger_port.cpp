/*
 * Holds the one installed messenger-window port; until one is set, or after null is set, callers
 * get a shared do-nothing object instead of null.
 */
#include "ui/events/guild_messenger_port.h"

namespace vaelmoor {
namespace {

NullGuildMessengerPort& NullGuildMessenger() {
  static NullGuildMessengerPort port;
  return port;
}

GuildMessengerPort* g_guild_messenger_port = nullptr;

}  // namespace

void SetGuildMessengerPort(GuildMessengerPort* port) {
  g_guild_messenger_port = port;
}

GuildMessengerPort& GetGuildMessengerPort() {
  return g_guild_messenger_port != nullptr ? *g_guild_messenger_port : NullGuildMessenger();
}

}  // namespace vaelmoor
