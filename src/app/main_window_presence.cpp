#include "app/main_window_presence.h"

#include "app/main_window.h"

namespace vaelmoor {

bool MainWindowPresence::MainWindowExists() {
  return g_pWinApp != nullptr && g_pWinApp->window() != nullptr;
}

}  // namespace vaelmoor
