/*
 * Lets a test decide what scripts read about the local player and stage; by default there is no
 * player.
 */
#pragma once

#include <array>
#include <cstdint>

#include "scripting/script_stage_port.h"

namespace vaelmoor::test {

// The stage as the scripts read it, from the fields below; installs itself while it lives.
class ScriptStagePortFake final : public ScriptStagePort {
 public:
  ScriptStagePortFake() { SetScriptStagePort(this); }
  ~ScriptStagePortFake() override { SetScriptStagePort(nullptr); }
  ScriptStagePortFake(const ScriptStagePortFake&) = delete;
  ScriptStagePortFake& operator=(const ScriptStagePortFake&) = delete;

  bool LocalPlayerValues(int32_t* guild_out, int32_t* alliance_out) override {
    // Returns before writing, so both outputs keep the caller's values; with a player, both
    // pointers must be valid.
    if (!has_player) return false;
    *guild_out = guild;
    *alliance_out = alliance;
    return true;
  }
  uint8_t StageStateByte(int32_t index) override {
    // The range check comes before the cast and the array access: -1 or 2 gives 0 instead of
    // reading outside the two bytes.
    return index == 0 || index == 1 ? state_bytes[static_cast<size_t>(index)] : 0;
  }
  uint8_t PcRoomType() override { return pc_room; }

  bool has_player = false;
  int32_t guild = -1;
  int32_t alliance = -1;
  std::array<uint8_t, 2> state_bytes{};
  uint8_t pc_room = 0;
};

}  // namespace vaelmoor::test
