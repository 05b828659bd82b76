/*
 * Checks that the shell's reset functions return shared globals to their initial values. A table
 * pairs a write that dirties one value with a test for its initial value, and tags it with the
 * narrower reset that covers it. The test runs that table against three resets in turn, using the
 * tag to decide which rows the current one must restore. Because the values are globals, the state
 * is reset before each pass and again at the end.
 */
#include "app/app_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/frame_loop.h"
#include "app/login_chapter.h"
#include "app/main_window.h"
#include "core/app_globals.h"
#include "core/core_state.h"
#include "support/reset_cases.h"

namespace vaelmoor {
namespace {

// Which of the shell's resets besides ResetAppState puts a value back.
enum class ResetGroup { kFrameLoop, kMainWindow, kAppOnly };

using test::ResetCase;

// Values of every kind: the pacer struct, floats, atomics, values that start at -1 and 1, the
// window-closed mark, the login keys, and the core values the shell's writers reset.
std::vector<ResetCase> ResetCases() {
  using G = ResetGroup;
  // The value written must differ from the one tested for, or the row would pass without a reset:
  // ExitCountdown is set to 600 and must return to -1, SoundActive to 0 and must return to 1.
  return {
      {"g_FrameSkip", G::kFrameLoop, [] { g_FrameSkip.Reset(10.0f); },
       [] { return g_FrameSkip.accumulator == 0.0f && g_FrameSkip.period == 0.025f; }},
      {"FrameDelta", G::kFrameLoop, [] { FrameDelta = 0.1f; }, [] { return FrameDelta == 0.0f; }},
      {"KeepAliveTick", G::kFrameLoop, [] { KeepAliveTick = 6000; },
       [] { return KeepAliveTick == 0; }},
      {"ExitCountdown", G::kFrameLoop, [] { ExitCountdown = 600; },
       [] { return ExitCountdown.load() == -1; }},
      {"StealthMode", G::kFrameLoop, [] { StealthMode = 1; },
       [] { return StealthMode.load() == 0; }},
      {"SoundActive", G::kFrameLoop, [] { SoundActive = 0; }, [] { return SoundActive == 1; }},
      {"FrameCounter", G::kFrameLoop, [] { FrameCounter = 2000; },
       [] { return UpdateFrameCounter == 0; }},
      {"RenderFps", G::kFrameLoop, [] { RenderFps = 60; }, [] { return RenderFps == 0; }},
      {"AltKeyLatched", G::kMainWindow, [] { AltKeyLatched = 1; },
       [] { return AltKeyLatched.load() == 0; }},
      {"DisconnectCode", G::kMainWindow, [] { DisconnectCode = 5; },
       [] { return DisconnectCode.load() == 0; }},
      {"WindowClosedByPlayer", G::kMainWindow,
       [] { g_AppState.mainWindow.windowClosedByPlayer = true; },
       [] { return !WindowClosedByPlayer(); }},
      {"MouseY", G::kMainWindow, [] { MouseY = 300; }, [] { return MouseY.load() == 0; }},
      {"LoginKey", G::kAppOnly, [] { LoginKey = 4321; }, [] { return LoginKey == 0; }},
      {"SavedLoginKey", G::kAppOnly, [] { SavedLoginKey = 4321; },
       [] { return SavedLoginKey == 0; }},
  };
}

TEST(AppStateTest, EachResetPutsBackItsGroupToTheOneInitialValue) {
  struct Reset {
    const char* name;
    void (*reset)();
    // On a row kAppOnly means no narrower reset covers it, while here it lifts the filter.
    ResetGroup only;  // kAppOnly: every group
  };
  const Reset resets[] = {
      {"ResetAppState", ResetAppState, ResetGroup::kAppOnly},
      {"ResetFrameLoopState", ResetFrameLoopState, ResetGroup::kFrameLoop},
      {"ResetMainWindowState", ResetMainWindowState, ResetGroup::kMainWindow},
  };
  const std::vector<ResetCase> cases = ResetCases();
  for (const Reset& r : resets) {
    // Rows outside a narrower reset's group may still be dirty from the previous pass.
    ResetAppState();
    ResetCoreState();
    // For ResetFrameLoopState the predicate accepts KeepAliveTick but rejects MouseY and LoginKey;
    // for ResetAppState it accepts all three.
    test::ExpectResetPutsBack(cases, r.name, r.reset, [&](const ResetCase& c) {
      return r.only == ResetGroup::kAppOnly || c.group == static_cast<int>(r.only);
    });
  }
  // Leaves later tests in the same process a fresh state.
  ResetAppState();
  ResetCoreState();
}

}  // namespace
}  // namespace vaelmoor
