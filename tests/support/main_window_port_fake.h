#pragma once

#include "field/main_window_port.h"

namespace vaelmoor::test {

// Counts the closes asked for.
class MainWindowPortFake : public MainWindowPort {
 public:
  void CloseMainWindow() override { ++closes; }

  int closes = 0;
};

}  // namespace vaelmoor::test
