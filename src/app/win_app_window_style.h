#pragma once

#include "device/window_style_port.h"

namespace vaelmoor {

// The application window's style (jWinApp::SetWindowedStyle) for the render device's switches;
// without the application object the device styles the platform window itself. Main thread.
class WinAppWindowStyle final : public WindowStylePort {
 public:
  bool SetWindowedStyle(bool windowed, int32_t width, int32_t height) override;
};

}  // namespace vaelmoor
