#pragma once

#include <cstdint>

#include "scripting/script_guild_port.h"

namespace vaelmoor {

// The guild, alliance and castle-war buttons of the NPC scripts read the own guild as the
// messenger's guild state answer left it, and the castle war's phase as the stage keeps it.
class ScriptGuildAdapter final : public ScriptGuildPort {
 public:
  int32_t GuildIndex() override;
  int32_t GuildGrade() override;
  int32_t AllianceIndex() override;
  int32_t AllianceLeader() override;
  uint8_t CastleWarPhase() override;
  // Waits for: the messenger's castle-war record that carries the count.
  int16_t CastleWarCount() override { return 0; }
};

}  // namespace vaelmoor
