/*
 * Keeps one process-wide port pointer and hands out a do-nothing port while none is set.
 */
#include "ui/events/guild_dialog_port.h"

namespace vaelmoor {

namespace {

NullGuildDialogPort& NullPort() {
  static NullGuildDialogPort port;
  return port;
}

GuildDialogPort* g_port = nullptr;

}  // namespace

void SetGuildDialogPort(GuildDialogPort* port) {
  g_port = port;
}

GuildDialogPort& GetGuildDialogPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
