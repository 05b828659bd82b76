#pragma once

// A recording NpcScriptPort for tests: installed while it lives.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/npc_script_port.h"

namespace vaelmoor::test {

class FakeNpcScriptPort : public NpcScriptPort {
 public:
  FakeNpcScriptPort() { SetNpcScriptPort(this); }
  ~FakeNpcScriptPort() override { SetNpcScriptPort(nullptr); }
  FakeNpcScriptPort(const FakeNpcScriptPort&) = delete;
  FakeNpcScriptPort& operator=(const FakeNpcScriptPort&) = delete;

  void RunNpcScript(const std::string& scriptPath, int32_t typeId) override {
    runs.emplace_back(scriptPath, typeId);
  }

  std::vector<std::pair<std::string, int32_t>> runs;
};

}  // namespace vaelmoor::test
