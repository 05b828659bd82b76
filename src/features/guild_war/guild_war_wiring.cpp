/*
 * Registers GuildWarAdapter through SetGuildWarPort, so InstallGuildWar must run before the port
 * is used.
 */
#include "features/guild_war/guild_war_wiring.h"

#include "features/features_install.h"
#include "features/guild_war/guild_war_adapter.h"
#include "net/guild_war_port.h"

namespace vaelmoor {

void InstallGuildWar() {
  Install<GuildWarAdapter>(&SetGuildWarPort);
}

}  // namespace vaelmoor
