#pragma once

// Installed while it lives; records the text input starts (their rectangles), stops and capture
// releases.

#include <vector>

#include "gui/window_input_port.h"

namespace vaelmoor::test {

class WindowInputPortFake final : public WindowInputPort {
 public:
  WindowInputPortFake() { SetWindowInputPort(this); }
  ~WindowInputPortFake() override { SetWindowInputPort(nullptr); }
  WindowInputPortFake(const WindowInputPortFake&) = delete;
  WindowInputPortFake& operator=(const WindowInputPortFake&) = delete;

  void StartTextInput(const Rect& box) override { starts.push_back(box); }
  void StopTextInput() override { ++stops; }
  void ReleaseMouseCapture() override { ++releases; }

  std::vector<Rect> starts;
  int stops = 0;
  int releases = 0;
};

}  // namespace vaelmoor::test
