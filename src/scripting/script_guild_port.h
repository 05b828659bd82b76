#pragma once

#include <cstdint>

namespace vaelmoor {

// The own guild and the castle war as the guild, alliance and castle-war buttons test them:
// guild index (negative: none), grade (10: master), alliance index (-1: none), the
// alliance-leader flag, and the castle war's phase (0..5) and count.
// Implemented by: features/
class ScriptGuildPort {
 public:
  virtual ~ScriptGuildPort() = default;
  virtual int32_t GuildIndex() = 0;
  virtual int32_t GuildGrade() = 0;
  virtual int32_t AllianceIndex() = 0;
  virtual int32_t AllianceLeader() = 0;
  virtual uint8_t CastleWarPhase() = 0;
  virtual int16_t CastleWarCount() = 0;
};

// No guild, no alliance, no castle war.
class NullScriptGuildPort final : public ScriptGuildPort {
 public:
  int32_t GuildIndex() override { return -1; }
  int32_t GuildGrade() override { return 0; }
  int32_t AllianceIndex() override { return -1; }
  int32_t AllianceLeader() override { return 0; }
  uint8_t CastleWarPhase() override { return 0; }
  int16_t CastleWarCount() override { return 0; }
};

// The installed port (not owned); null puts the null one back. Main thread.
void SetScriptGuildPort(ScriptGuildPort* port);
ScriptGuildPort& GetScriptGuildPort();

}  // namespace vaelmoor
