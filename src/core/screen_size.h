#pragma once

#include <array>
#include <cstddef>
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

// The table entry of ResolutionIndex; writers keep the index in range, and a stray value reads
// as the base entry instead of past the table.
inline const ResolutionEntry& CurrentResolutionEntry() {
  if (ResolutionIndex < 0 || ResolutionIndex >= static_cast<int32_t>(ResolutionTable.size()))
    return ResolutionTable[0];
  return ResolutionTable[static_cast<std::size_t>(ResolutionIndex)];
}

// Inline: the draw passes ask for the screen size per object and per quad.
inline int32_t GetScreenWidth() {
  return CurrentResolutionEntry().width;
}
// The table height, 24 pixels less while DesktopSizedFlag is 1.
inline int32_t GetScreenHeight() {
  constexpr int32_t kDesktopSizedHeightLoss = 24;
  const int32_t height = CurrentResolutionEntry().height;
  return DesktopSizedFlag == 1 ? height - kDesktopSizedHeightLoss : height;
}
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
