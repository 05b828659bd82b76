#pragma once

#include "charselect/select_window_port.h"

namespace vaelmoor {

// The main window as the character selection needs it: the keyboard focus.
class SelectWindowFocus final : public SelectWindowPort {
 public:
  void FocusMainWindow() override;
};

}  // namespace vaelmoor
