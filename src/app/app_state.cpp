#include "app/app_state.h"

#include "app/frame_loop.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/startup_hooks.h"
#include "app/subsystem_wiring.h"

namespace vaelmoor {

void ResetAppState() {
  // Start-up's blank texture goes before the wiring's device; the wiring's objects go before
  // the seams that reach them are cleared.
  ResetStartupState();
  ResetWiringState();
  GetStartupHooks() = StartupHooks{};
  GetMainWindowHooks() = MainWindowHooks{};
  GetFrameLoopHooks() = FrameLoopHooks{};
  ResetFrameLoopState();
  ResetMainWindowState();
}

}  // namespace vaelmoor
