#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "gui/npc_sell_script_port.h"

namespace vaelmoor {

// The NPC shop's sell list from the NPC's script, run on ScriptState.
class NpcSellScriptRunner final : public NpcSellScriptPort {
 public:
  bool ReadNpcSellList(const std::string& scriptPath, std::map<int32_t, int32_t>* out) override;
};

}  // namespace vaelmoor
