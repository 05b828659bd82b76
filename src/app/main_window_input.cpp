#include "app/main_window_input.h"

#include "app/main_window.h"
#include "platform/window_system.h"

namespace vaelmoor {

namespace {

PlatformWindow* Window() {
  return g_pWinApp != nullptr ? g_pWinApp->window() : nullptr;
}

}  // namespace

void MainWindowInput::StartTextInput(const Rect& box) {
  if (PlatformWindow* window = Window()) window->StartTextInput(box);
}

void MainWindowInput::StopTextInput() {
  if (PlatformWindow* window = Window()) window->StopTextInput();
}

void MainWindowInput::ReleaseMouseCapture() {
  if (PlatformWindow* window = Window()) window->CaptureMouse(false);
}

}  // namespace vaelmoor
