// The script engine: the input is a data folder's NPC script, run as the client runs one (the
// file through the script loader, then its chkQState and npcsay through the dispatcher) on a
// sandboxed state with the client's functions and the quest binding, which is then closed.
// Every call must end within its wall-clock budget; one that overruns it by the margin, or a
// close that does, stops the run as a finding.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "platform/message_box.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_script_registry.h"
#include "scripting/npc_script_runner.h"
#include "scripting/quest_data_binding.h"
#include "scripting/script_state.h"
#include "scripting/scripting_settings.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "support/scoped_resource_config.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t kCallTimeLimitMs = 100;
// Room for the sanitizers' slower code and a loaded machine.
constexpr int32_t kMarginMs = 1500;

void WithinBudget(const char* what, Clock::time_point start, int32_t calls) {
  const auto took =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  if (took <= static_cast<int64_t>(calls) * kCallTimeLimitMs + kMarginMs) return;
  std::fprintf(stderr, "script_engine: %s took %lld ms\n", what, static_cast<long long>(took));
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  static test::ScopedResourceConfig* config = [] {
    fuzz::EnterWorkDir();
    std::filesystem::create_directories("zKorea/Script");
    return new test::ScopedResourceConfig(u"./zKorea");
  }();
  (void)config;
  RecordedMessageBoxes boxes;
  ResetScriptingState();
  ScriptingSettings settings;
  settings.memoryLimitBytes = size_t{16} * 1024 * 1024;
  settings.instructionLimit = 2'000'000;
  settings.instructionCheckInterval = 100;
  settings.callTimeLimitMs = kCallTimeLimitMs;
  SetScriptingSettings(settings);
  auto own = std::make_unique<MyInfoState>();
  g_pMyInfoState = own.get();
  fuzz::WriteInput("zKorea/Script/npc_fuzz.luc", data, size);

  ScriptState = OpenSandboxedState();
  if (ScriptState == nullptr) __builtin_trap();
  RegisterQuestDataBinding(ScriptState);
  RegisterScriptFunctions(ScriptState);
  NpcScriptRunner runner;
  Clock::time_point start = Clock::now();
  runner.RunNpcScript("npc_fuzz.luc", 4000001);  // the file's run and chkQState
  WithinBudget("the script and its check", start, 2);
  start = Clock::now();
  { LuaDispatcher say(ScriptState, "npcsay", 0, 1); }
  WithinBudget("npcsay", start, 1);
  start = Clock::now();
  CloseScriptState();
  WithinBudget("the close", start, 1);

  g_pMyInfoState = nullptr;
  ResetScriptingState();
  return 0;
}
