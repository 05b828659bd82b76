#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild, alliance and castle-war buttons of the NPC scripts read the own guild as the
// messenger's guild state answer left it, and the castle war's phase as the stage keeps it.
class ScriptGuildAdapter final {
 public:
  int32_t GuildIndex();
  int32_t GuildGrade();
  int32_t AllianceIndex();
  int32_t AllianceLeader();
  uint8_t CastleWarPhase();
  // Waits for: the castle-war count of the messenger's castle-war state; its records name no
  // 16-bit count (3502 keeps the phase, a value and two guild ids; 3503 state, result, time and
  // guilds).
  int16_t CastleWarCount() { return 0; }
};

}  // namespace vaelmoor
