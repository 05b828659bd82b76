#pragma once

#include "core/main_window_port.h"

namespace vaelmoor {

// Answers the text helpers: the main window exists while g_pWinApp holds a window.
class MainWindowPresence : public MainWindowPort {
 public:
  bool MainWindowExists() override;
};

}  // namespace vaelmoor
