#pragma once

#include <cstdint>
#include "platform/rect.h"

namespace vaelmoor {

// The main window's input as the toolkit needs it: text input, on only while an edit box has the
// focus (the window turns its keyboard into characters then), and the mouse capture. Implemented
// by the application window; main thread.
class WindowInputPort {
 public:
  virtual ~WindowInputPort() = default;
  // The focused box's screen rectangle, where a composition window may appear.
  virtual void StartTextInput(const Rect& box) = 0;
  virtual void StopTextInput() = 0;
  // Scroll bar button-up.
  virtual void ReleaseMouseCapture() = 0;
};

// Installed until the owner installs its own: no text input; nothing to stop; no capture released.
class NullWindowInputPort final : public WindowInputPort {
 public:
  void StartTextInput(const Rect&) override {}
  void StopTextInput() override {}
  void ReleaseMouseCapture() override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetWindowInputPort(WindowInputPort* port);
WindowInputPort& GetWindowInputPort();

}  // namespace vaelmoor
