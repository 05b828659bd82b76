#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Limits of the one script state, chosen here. Read at each state creation and each call.
struct ScriptingSettings {
  // Bytes the state may hold at once; an allocation past it fails as "not enough memory".
  size_t memoryLimitBytes = size_t{64} * 1024 * 1024;
  // Lua instructions one call from the client (a file run or a function call) may execute.
  int64_t instructionLimit = 200'000'000;
  // Instructions between two checks of the limit.
  int32_t instructionCheckInterval = 10'000;
};

const ScriptingSettings& GetScriptingSettings();
void SetScriptingSettings(const ScriptingSettings& settings);

}  // namespace vaelmoor
