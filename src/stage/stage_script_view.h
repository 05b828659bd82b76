#pragma once

#include "scripting/script_stage_port.h"

namespace vaelmoor {

// The stage as the NPC scripts read it: the local player (its guild and alliance values are not
// kept by the client yet and read -1, none), the two state bytes and the PC-room type.
class StageScriptView final : public ScriptStagePort {
 public:
  bool LocalPlayerValues(int32_t* guild, int32_t* alliance) override;
  uint8_t StageStateByte(int32_t index) override;
  uint8_t PcRoomType() override;
};

}  // namespace vaelmoor
