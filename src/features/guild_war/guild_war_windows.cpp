#include "features/guild_war/guild_war_windows.h"

#include "features/guild_war/guild_war_ui.h"

namespace vaelmoor {

void GuildWarWindows::SetGuildWarPair(const std::u16string& own, const std::u16string& other) {
  GetGuildWarUI().SetNames(own, other);
}

void GuildWarWindows::AddGuildWarEntry(const std::u16string& own, const std::u16string& other,
                                       int32_t kind) {
  if (kind == 0)
    GetGuildWarUI().QueueKind0(own, other);
  else if (kind == 1)
    GetGuildWarUI().QueueKind1(own, other);
}

}  // namespace vaelmoor
