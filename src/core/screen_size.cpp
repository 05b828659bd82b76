/*
 * Answers size questions about the game area and carries a changed resolution through to the
 * device, the clip rectangles and the dialogs.
 */
#include "core/screen_size.h"

#include <utility>

#include "core/dialog_layout_port.h"
#include "core/display_port.h"
#include "platform/system_info.h"

namespace vaelmoor {

namespace {

constexpr int32_t kBaseWidth = 1024;
constexpr int32_t kBaseHeight = 768;

}  // namespace

int32_t GetBaseScreenWidth() {
  return kBaseWidth;
}
int32_t GetBaseScreenHeight() {
  return kBaseHeight;
}

int32_t GetLayoutOffsetX() {
  // Half of the extra width: 1366 gives (1366 - 1024) / 2 = 171, and the base width gives 0.
  return static_cast<int32_t>(static_cast<double>(GetScreenWidth() - kBaseWidth) * 0.5);
}

bool IsDesktopSizedWindow() {
  const ResolutionEntry& entry = CurrentResolutionEntry();
  const auto desktop = GetDesktopSize();
  const DisplayPort& display = GetDisplayPort();
  const bool sized = desktop.width == entry.width && desktop.height == entry.height &&
                     display.DeviceExists() && display.DeviceWindowed();
  DesktopSizedFlag = sized ? 1 : 0;
  return sized;
}

void ApplyResolution() {
  // Must come before the height is read, because the flag it refreshes takes 24 pixels off: 1080
  // becomes 1056.
  IsDesktopSizedWindow();
  const int32_t width = GetScreenWidth();
  const int32_t height = GetScreenHeight();
  GetDisplayPort().ResizeDevice(width, height);
  ScreenRect = Rect{0, 0, width, height};
  DrawClipRect = Rect{0, 0, width, height};
  GetDialogLayoutPort().RelayoutDialogs();
}

}  // namespace vaelmoor
