#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"

namespace vaelmoor {

// The size of the game area: one of five fixed resolutions. Written on the main thread only; the
// loading screen's thread reads it while the resolution cannot change.

struct ResolutionEntry {
  int32_t width;
  int32_t height;
};

inline constexpr std::array<ResolutionEntry, 5> ResolutionTable{{
    {1024, 768},
    {1280, 720},
    {1366, 768},
    {1600, 900},
    {1920, 1080},
}};

// Index into ResolutionTable; writers store 0..4 and follow it with ApplyResolution.
extern int32_t& ResolutionIndex;
// 1 while the windowed game area is exactly desktop-sized; written only by IsDesktopSizedWindow.
extern uint8_t& DesktopSizedFlag;
// Clip of most sprite draws, and of the loading screen and the scene's off-screen passes.
extern Rect& ScreenRect;
extern Rect& DrawClipRect;

int32_t GetScreenWidth();
// The table height, 24 pixels less while DesktopSizedFlag is 1.
int32_t GetScreenHeight();
int32_t GetBaseScreenWidth();
int32_t GetBaseScreenHeight();
// Left edge of a base-width layout centred on the screen.
int32_t GetLayoutOffsetX();

// Refreshes DesktopSizedFlag: set when the desktop equals the current table size and the render
// device exists in windowed mode (DisplayPort).
bool IsDesktopSizedWindow();

// Makes ResolutionIndex take effect: device resize (DisplayPort), both screen rectangles, dialog
// re-layout (DialogLayoutPort).
void ApplyResolution();

}  // namespace vaelmoor
