#pragma once

// Installed while it lives; records the text input starts (their rectangles), stops and capture
// releases; answers the held keys, the input context and the input method's strings that the
// test sets.

#include <set>
#include <string>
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
  bool KeyHeld(uint32_t virtualKey) override { return held.count(virtualKey) != 0; }
  bool HasInputContext() override { return inputContext; }
  std::u16string CompositionString() override { return composition; }
  std::u16string ResultString() override { return result; }

  std::set<uint32_t> held;
  bool inputContext = true;
  std::u16string composition;
  std::u16string result;
  std::vector<Rect> starts;
  int stops = 0;
  int releases = 0;
};

}  // namespace vaelmoor::test
