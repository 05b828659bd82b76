#pragma once

#include "field/main_window_close_port.h"

namespace vaelmoor {

// Closes the client as its window's close box does: WM_CLOSE to the window procedure; or
// later, through the frame loop's exit countdown.
class MainWindowCloser final : public MainWindowClosePort {
 public:
  void CloseMainWindow() override;
  void StartExitCountdown(int32_t ticks) override;
};

}  // namespace vaelmoor
