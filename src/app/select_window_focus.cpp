/*
 * Gives the main window the keyboard focus, or does nothing while application or window is null.
 */
#include "app/select_window_focus.h"

#include "app/main_window.h"
#include "platform/window_system.h"

namespace vaelmoor {

void SelectWindowFocus::FocusMainWindow() {
  if (g_pWinApp != nullptr && g_pWinApp->window() != nullptr) g_pWinApp->window()->Focus();
}

}  // namespace vaelmoor
