#pragma once

// Installed while it lives; answers `popup` (null: no popup built).

#include "gui/input_popup_port.h"

namespace vaelmoor::test {

class InputPopupPortFake final : public InputPopupPort {
 public:
  InputPopupPortFake() { SetInputPopupPort(this); }
  ~InputPopupPortFake() override { SetInputPopupPort(nullptr); }
  InputPopupPortFake(const InputPopupPortFake&) = delete;
  InputPopupPortFake& operator=(const InputPopupPortFake&) = delete;

  CGUIDialog* InputPopupDialog() override { return popup; }

  CGUIDialog* popup = nullptr;
};

}  // namespace vaelmoor::test
