#pragma once

#include "gui/window_input_port.h"

namespace vaelmoor {

// The main window's text input and mouse capture for the toolkit; nothing happens while the
// window does not exist. Main thread.
class MainWindowInput final : public WindowInputPort {
 public:
  void StartTextInput(const Rect& box) override;
  void StopTextInput() override;
  void ReleaseMouseCapture() override;
  bool KeyHeld(uint32_t virtualKey) override;
  bool HasInputContext() override;
  std::u16string CompositionString() override;
  std::u16string ResultString() override;
};

}  // namespace vaelmoor
