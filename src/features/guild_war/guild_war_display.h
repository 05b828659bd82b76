#pragma once

#include "ui/events/guild_war_display_port.h"

namespace vaelmoor {

// The messenger link's close resets the guild war board (GuildWarUI::Reset).
class GuildWarDisplay final : public GuildWarDisplayPort {
 public:
  void ResetGuildWarDisplay() override;
};

}  // namespace vaelmoor
