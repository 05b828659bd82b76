#pragma once

// Installed while it lives: counts re-layouts and runs `on_relayout` inside each one.

#include <functional>

#include "core/dialog_layout_port.h"

namespace vaelmoor::test {

class DialogLayoutPortFake final : public DialogLayoutPort {
 public:
  DialogLayoutPortFake() { SetDialogLayoutPort(this); }
  ~DialogLayoutPortFake() override { SetDialogLayoutPort(nullptr); }
  DialogLayoutPortFake(const DialogLayoutPortFake&) = delete;
  DialogLayoutPortFake& operator=(const DialogLayoutPortFake&) = delete;

  void RelayoutDialogs() override {
    ++relayouts;
    if (on_relayout) on_relayout();
  }

  int relayouts = 0;
  std::function<void()> on_relayout;
};

}  // namespace vaelmoor::test
