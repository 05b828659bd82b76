#pragma once

// Installed while it lives: answers `exists` and `windowed`, counts resizes and runs `on_resize`
// inside each one (to look at the state at that moment).

#include <cstdint>
#include <functional>

#include "core/display_port.h"

namespace vaelmoor::test {

class DisplayPortFake final : public DisplayPort {
 public:
  DisplayPortFake() { SetDisplayPort(this); }
  ~DisplayPortFake() override { SetDisplayPort(nullptr); }
  DisplayPortFake(const DisplayPortFake&) = delete;
  DisplayPortFake& operator=(const DisplayPortFake&) = delete;

  bool DeviceExists() const override { return exists; }
  bool DeviceWindowed() const override { return windowed; }
  void ResizeDevice(int32_t width, int32_t height) override {
    ++resizes;
    if (on_resize) on_resize(width, height);
  }

  bool exists = true;
  bool windowed = true;
  int resizes = 0;
  std::function<void(int32_t width, int32_t height)> on_resize;
};

}  // namespace vaelmoor::test
