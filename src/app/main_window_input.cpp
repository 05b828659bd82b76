#include "app/main_window_input.h"

#include "app/main_window.h"
#include "platform/virtual_keys.h"
#include "platform/window_input.h"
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

bool MainWindowInput::KeyHeld(uint32_t virtualKey) {
  PlatformWindow* window = Window();
  if (window == nullptr) return false;
  const uint32_t held = window->input().modifiers();
  switch (virtualKey) {
    case VK_SHIFT:
      return (held & kModShift) != 0;
    case VK_CONTROL:
      return (held & kModControl) != 0;
    case VK_MENU:
      return (held & kModAlt) != 0;
    default:
      return false;
  }
}

bool MainWindowInput::HasInputContext() {
  return Window() != nullptr;
}

std::u16string MainWindowInput::CompositionString() {
  PlatformWindow* window = Window();
  return window != nullptr ? window->input().composition() : std::u16string();
}

std::u16string MainWindowInput::ResultString() {
  PlatformWindow* window = Window();
  return window != nullptr ? window->input().result() : std::u16string();
}

}  // namespace vaelmoor
