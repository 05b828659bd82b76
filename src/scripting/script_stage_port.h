#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage as the NPC scripts read it: whether it holds a local player object with its guild
// and alliance values, its two state bytes and the PC-room type byte. Main thread.
// Implemented by: stage/
class ScriptStagePort {
 public:
  virtual ~ScriptStagePort() = default;
  // False while there is no local player object; otherwise its guild and alliance values.
  virtual bool LocalPlayerValues(int32_t* guild, int32_t* alliance) = 0;
  // State byte 0 or 1 of the stage.
  virtual uint8_t StageStateByte(int32_t index) = 0;
  virtual uint8_t PcRoomType() = 0;
};

// No stage: no local player, every byte 0.
class NullScriptStagePort final : public ScriptStagePort {
 public:
  bool LocalPlayerValues(int32_t*, int32_t*) override { return false; }
  uint8_t StageStateByte(int32_t) override { return 0; }
  uint8_t PcRoomType() override { return 0; }
};

// The installed port (not owned); null puts the null one back. Main thread.
void SetScriptStagePort(ScriptStagePort* port);
ScriptStagePort& GetScriptStagePort();

}  // namespace vaelmoor
