#pragma once

#include <cstdint>

namespace vaelmoor {

// The shell's window style for the device's windowed and full-screen switches (jWinApp's
// SetWindowedStyle). Implemented by the application window; main thread.
// Implemented by: app/
class WindowStylePort {
 public:
  virtual ~WindowStylePort() = default;
  // True when the shell set the style; false leaves it to the device's own step on the platform
  // window.
  virtual bool SetWindowedStyle(bool windowed, int32_t width, int32_t height) = 0;
};

// Installed until the owner installs its own: the device styles the platform window itself.
class NullWindowStylePort final : public WindowStylePort {
 public:
  bool SetWindowedStyle(bool, int32_t, int32_t) override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetWindowStylePort(WindowStylePort* port);
WindowStylePort& GetWindowStylePort();

}  // namespace vaelmoor
