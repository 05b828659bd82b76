#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"

namespace vaelmoor {

// The main window's input as the toolkit needs it: text input, on only while an edit box has the
// focus (the window turns its keyboard into characters then), and the mouse capture. Implemented
// by the application window; main thread.
// Implemented by: app/
class WindowInputPort {
 public:
  virtual ~WindowInputPort() = default;
  // The focused box's screen rectangle, where a composition window may appear.
  virtual void StartTextInput(const Rect& box) = 0;
  virtual void StopTextInput() = 0;
  // Scroll bar button-up.
  virtual void ReleaseMouseCapture() = 0;
  // Whether a key (VK_SHIFT, VK_CONTROL, VK_MENU) is held now, as GetKeyState tells.
  virtual bool KeyHeld(uint32_t virtualKey) = 0;
  // The input method's context: without one the composition messages change nothing.
  virtual bool HasInputContext() = 0;
  // The composition so far and the last result (ImmGetCompositionString's answers).
  virtual std::u16string CompositionString() = 0;
  virtual std::u16string ResultString() = 0;
};

// Installed until the owner installs its own: no text input; nothing to stop; no capture
// released; no key held; no input context and empty strings.
class NullWindowInputPort final : public WindowInputPort {
 public:
  void StartTextInput(const Rect&) override {}
  void StopTextInput() override {}
  void ReleaseMouseCapture() override {}
  bool KeyHeld(uint32_t) override { return false; }
  bool HasInputContext() override { return false; }
  std::u16string CompositionString() override { return {}; }
  std::u16string ResultString() override { return {}; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetWindowInputPort(WindowInputPort* port);
WindowInputPort& GetWindowInputPort();

}  // namespace vaelmoor
