#include "app/win_app_window_style.h"

#include "app/main_window.h"

namespace vaelmoor {

bool WinAppWindowStyle::SetWindowedStyle(bool windowed, int32_t width, int32_t height) {
  // The shell's hook has always counted as set once installed, with or without the object.
  if (g_pWinApp != nullptr) g_pWinApp->SetWindowedStyle(windowed, width, height);
  return true;
}

}  // namespace vaelmoor
