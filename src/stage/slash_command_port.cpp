/*
 * Selects where command lines go; until a port is set, or after null, they reach the object that
 * drops them.
 */
#include "stage/slash_command_port.h"

namespace vaelmoor {
namespace {

NullSlashCommandPort g_null;
SlashCommandPort* g_port = &g_null;

}  // namespace

void SetSlashCommandPort(SlashCommandPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

SlashCommandPort& GetSlashCommandPort() {
  return *g_port;
}

}  // namespace vaelmoor
