#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/rect.h"

namespace vaelmoor {

// Game-master level of the account from the login answer (0 player, 1..3 game masters);
// written by the login link, read everywhere.
extern std::atomic<int32_t>& AccountLevel;
// Levels 1 and 2: the accounts that may copy, paste, recall typed texts and use the editors'
// shortcuts.
inline bool IsGameMaster() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

// Ends the main loop. Set by the window, the chapters, the connection thread and failing
// loaders (any thread); never cleared while the process runs.
extern std::atomic<bool>& QuitFlag;
void SetQuitFlag(bool quit);
bool IsQuitRequested();

// The working directory at start-up (at most 260 units); the frame tick returns to it.
extern std::u16string& WorkingDirectory;
inline constexpr size_t kWorkingDirectoryUnits = 260;

// Frames are always presented on the main thread here: one thread owns the GL context.
extern bool& PresentOnMainThread;

// Print Screen handling of the main loop; the screenshot code consumes the request.
extern std::atomic<bool>& ScreenshotRequested;
extern uint32_t& LastScreenshotTick;

// 1 from the character selection's start of the game until the own character's first arrival
// on the map (field message 30); the third gauge's full glow waits for it to clear.
extern uint8_t& EnteringGame;

// Event settings from event_item.cfg and event_monster.cfg (read by the stage).
struct EventSetting {
  uint8_t enabled = 0;
  std::array<int32_t, 2> values{};
};
extern EventSetting& EventItemSetting;
extern EventSetting& EventMonsterSetting;

// The frame periods set by the 3D shell's start-up (seconds): the update period
// 1 / (40 + 2 x FRAME) and the second period 0.025.
extern float& UpdatePeriod;
extern float& SecondPeriod;
// The second screen rectangle that feature displays read.
extern Rect& FeatureScreenRect;

// The main window's top-left corner on the desktop, as start-up placed it.
extern int32_t& MainWindowLeft;
extern int32_t& MainWindowTop;

// Puts every value above back to its process-start state (a fresh start-up in one process).
void ResetAppGlobals();

// Values the shell's top writes and lower folders read; each is reset by its writer's reset.
// Frames rendered in the last full second (the frame loop; main thread).
extern int32_t& RenderFps;
// Raised by 1 at every update step of the frame loop and set back to 0 when it passes 2400;
// blinking buttons and rows take their phase from it (main thread).
extern int32_t& UpdateFrameCounter;
// Mouse position of the last WM_MOUSEMOVE in client coordinates (the window procedure).
extern std::atomic<int32_t>& MouseX;
extern std::atomic<int32_t>& MouseY;
// The stage's preload: 0 while loading, 1 when it succeeded, 2 when a checked load failed (the
// loading chapter).
extern std::atomic<uint8_t>& ResourceLoadState;

}  // namespace vaelmoor
