#include "app/app_state.h"

#include "app/login_chapter.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/subsystem_wiring.h"
#include "platform/constinit.h"

namespace vaelmoor {

// Constant-initialised, so it is whole before any other file's start-up code reads it.
VAELMOOR_CONSTINIT AppState g_AppState;

FrameSkip& g_FrameSkip = g_AppState.frameLoop.frameSkip;
float& FrameDelta = g_AppState.frameLoop.frameDelta;
uint32_t& KeepAliveTick = g_AppState.frameLoop.keepAliveTick;
std::atomic<int32_t>& ExitCountdown = g_AppState.frameLoop.exitCountdown;
std::atomic<uint8_t>& StealthMode = g_AppState.frameLoop.stealthMode;
uint8_t& SoundActive = g_AppState.frameLoop.soundActive;

std::atomic<int32_t>& MouseButtonHeld = g_AppState.mainWindow.mouseButtonHeld;
std::atomic<uint8_t>& AltKeyLatched = g_AppState.mainWindow.altKeyLatched;
std::atomic<int32_t>& DisconnectCode = g_AppState.mainWindow.disconnectCode;

int16_t& LoginKey = g_AppState.login.loginKey;
uint16_t& SavedLoginKey = g_AppState.login.savedLoginKey;

void ResetAppState() {
  // Start-up's blank texture goes before the wiring's device; the wiring's objects go before
  // the seams that reach them are cleared.
  ResetStartupState();
  ResetWiringState();
  ResetFrameLoopState();
  ResetMainWindowState();
  g_AppState = {};
}

}  // namespace vaelmoor
