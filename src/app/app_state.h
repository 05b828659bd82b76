#pragma once

#include <cstdint>

#include "app/frame_loop.h"
#include "core/resettable_atomic.h"

namespace vaelmoor {

// The shell's value globals in one place. The names the rest of the client uses (g_FrameSkip,
// ExitCountdown, LoginKey, DisconnectCode, ...) refer to these members; each group is put back
// with `= {}` by its own reset, and ResetAppState puts back the whole.
struct AppState {
  // frame_loop.h
  struct FrameLoopValues {
    FrameSkip frameSkip;
    float frameDelta = 0.0f;
    uint32_t keepAliveTick = 0;
    ResettableAtomic<int32_t> exitCountdown{-1};
    ResettableAtomic<uint8_t> stealthMode{0};
    uint8_t soundActive = 1;
  };
  // main_window.h
  struct MainWindowValues {
    ResettableAtomic<int32_t> mouseButtonHeld{0};
    ResettableAtomic<uint8_t> altKeyLatched{0};
    ResettableAtomic<int32_t> disconnectCode{0};
    bool windowClosedByPlayer = false;  // WindowClosedByPlayer()
  };
  // login_chapter.h
  struct LoginValues {
    int16_t loginKey = 0;
    uint16_t savedLoginKey = 0;
  };

  FrameLoopValues frameLoop;
  MainWindowValues mainWindow;
  LoginValues login;
};
extern AppState g_AppState;

// Puts the shell's own values back to their process-start state: start-up, the window
// procedure, the frame loop, the wiring (releasing what its steps own), the shell's seam
// structs and `g_AppState = {}`. Tests call it in their fixtures so that any order of tests in
// one process sees the same start. Main thread.
void ResetAppState();

}  // namespace vaelmoor
