#include "features/guild_war/guild_war_wiring.h"

#include "features/guild_war/guild_war_display.h"
#include "features/guild_war/script_guild_adapter.h"
#include "scripting/script_guild_port.h"
#include "ui/events/guild_war_display_port.h"

namespace vaelmoor {

void InstallGuildWar() {
  static ScriptGuildAdapter script_guild;
  SetScriptGuildPort(&script_guild);
  static GuildWarDisplay display;
  SetGuildWarDisplayPort(&display);
}

}  // namespace vaelmoor
