#pragma once

// Installed while it lives; records the script paths it is asked to run and answers `list`
// (false when `runs` is false).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gui/npc_sell_script_port.h"

namespace vaelmoor::test {

class NpcSellScriptPortFake final : public NpcSellScriptPort {
 public:
  NpcSellScriptPortFake() { SetNpcSellScriptPort(this); }
  ~NpcSellScriptPortFake() override { SetNpcSellScriptPort(nullptr); }
  NpcSellScriptPortFake(const NpcSellScriptPortFake&) = delete;
  NpcSellScriptPortFake& operator=(const NpcSellScriptPortFake&) = delete;

  bool ReadNpcSellList(const std::string& scriptPath, std::map<int32_t, int32_t>* out) override {
    paths.push_back(scriptPath);
    if (!runs) return false;
    *out = list;
    return true;
  }

  std::vector<std::string> paths;
  bool runs = true;
  std::map<int32_t, int32_t> list;
};

}  // namespace vaelmoor::test
