#pragma once

#include <cstdint>

namespace vaelmoor {

// What the screen size asks of the render device: whether it exists, whether it is windowed, and
// a resize to the new game area. Implemented by the device folder; main thread.
// Implemented by: device/
class DisplayPort {
 public:
  virtual ~DisplayPort() = default;
  virtual bool DeviceExists() const = 0;
  virtual bool DeviceWindowed() const = 0;
  virtual void ResizeDevice(int32_t width, int32_t height) = 0;
};

// Installed until the owner installs its own: no device; so not windowed; nothing to resize.
class NullDisplayPort final : public DisplayPort {
 public:
  bool DeviceExists() const override { return false; }
  bool DeviceWindowed() const override { return false; }
  void ResizeDevice(int32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetDisplayPort(DisplayPort* port);
DisplayPort& GetDisplayPort();

}  // namespace vaelmoor
