#pragma once

// Installed while it lives (after the test's toolkit reset): each call runs the test's action
// when one is set, and answers as the null implementation otherwise.

#include <cstdint>
#include <functional>

#include "gui/static_content_port.h"

namespace vaelmoor::test {

class StaticContentPortFake final : public StaticContentPort {
 public:
  StaticContentPortFake() { SetStaticContentPort(this); }
  ~StaticContentPortFake() override { SetStaticContentPort(nullptr); }
  StaticContentPortFake(const StaticContentPortFake&) = delete;
  StaticContentPortFake& operator=(const StaticContentPortFake&) = delete;

  bool Render(CGUIStatic& control) override { return render ? render(control) : false; }
  bool HandleMouse(CGUIStatic& control, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                   int64_t lParam) override {
    return handle_mouse ? handle_mouse(control, message, x, y, wParam, lParam) : false;
  }

  std::function<bool(CGUIStatic&)> render;
  std::function<bool(CGUIStatic&, uint32_t, int32_t, int32_t, uint64_t, int64_t)> handle_mouse;
};

}  // namespace vaelmoor::test
