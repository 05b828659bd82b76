#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Limits of the one script state, chosen here. Read at each state creation and each call.
struct ScriptingSettings {
  // Bytes the state may hold at once; an allocation past it fails as "not enough memory".
  size_t memoryLimitBytes = size_t{64} * 1024 * 1024;
  // Lua instructions one call from the client (a file run or a function call) may execute. The
  // library's string and table functions charge their work to the same budget.
  int64_t instructionLimit = 200'000'000;
  // Instructions between two checks of the limit and the deadline.
  int32_t instructionCheckInterval = 1'000;
  // Wall-clock milliseconds one call from the client may take, also the bound of the
  // finalizers run when the state closes.
  int32_t callTimeLimitMs = 2'000;
};

const ScriptingSettings& GetScriptingSettings();
void SetScriptingSettings(const ScriptingSettings& settings);

}  // namespace vaelmoor
