/*
 * Clears the shared guild war board by calling its own Reset.
 */
#include "features/guild_war/guild_war_display.h"

#include "features/guild_war/guild_war_ui.h"

namespace vaelmoor {

void GuildWarDisplay::ResetGuildWarDisplay() {
  GetGuildWarUI().Reset();
}

}  // namespace vaelmoor
