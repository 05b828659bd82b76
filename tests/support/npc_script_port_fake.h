/*
 * Lets a test see which scripts were asked for without running them: a call only appends its path
 * and type id, in call order, repeats included.
 */
#pragma once

// A recording NpcScriptPort for tests: installed while it lives.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/npc_script_port.h"

namespace vaelmoor::test {

class NpcScriptPortFake : public NpcScriptPort {
 public:
  NpcScriptPortFake() { SetNpcScriptPort(this); }
  // Passes null and not the port set before, so keep one fake of this port alive at a time.
  ~NpcScriptPortFake() override { SetNpcScriptPort(nullptr); }
  NpcScriptPortFake(const NpcScriptPortFake&) = delete;
  NpcScriptPortFake& operator=(const NpcScriptPortFake&) = delete;

  void RunNpcScript(const std::string& scriptPath, int32_t typeId) override {
    runs.emplace_back(scriptPath, typeId);
  }

  std::vector<std::pair<std::string, int32_t>> runs;
};

}  // namespace vaelmoor::test
