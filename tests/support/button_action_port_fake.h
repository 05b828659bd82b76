#pragma once

// Installed while it lives (after the test's toolkit reset): each call runs the test's action
// when one is set, and answers as the null implementation otherwise.

#include <cstdint>
#include <functional>

#include "gui/button_action_port.h"

namespace vaelmoor::test {

class ButtonActionPortFake final : public ButtonActionPort {
 public:
  ButtonActionPortFake() { SetButtonActionPort(this); }
  ~ButtonActionPortFake() override { SetButtonActionPort(nullptr); }
  ButtonActionPortFake(const ButtonActionPortFake&) = delete;
  ButtonActionPortFake& operator=(const ButtonActionPortFake&) = delete;

  bool Press(CGUIButton& button, int32_t x, int32_t y) override {
    return press ? press(button, x, y) : false;
  }
  bool Release(CGUIButton& button, int32_t x, int32_t y, bool* suppressEvent) override {
    return release ? release(button, x, y, suppressEvent) : false;
  }
  void ResizeStep(CGUIButton& button, int32_t x, int32_t y) override {
    if (resize_step) resize_step(button, x, y);
  }
  bool Render(CGUIButton& button) override { return render ? render(button) : false; }
  void HideDialog36000Companion() override { ++companion_hides; }

  std::function<bool(CGUIButton&, int32_t, int32_t)> press;
  std::function<bool(CGUIButton&, int32_t, int32_t, bool*)> release;
  std::function<void(CGUIButton&, int32_t, int32_t)> resize_step;
  std::function<bool(CGUIButton&)> render;
  int companion_hides = 0;
};

}  // namespace vaelmoor::test
