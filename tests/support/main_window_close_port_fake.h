#pragma once

#include "field/main_window_close_port.h"

namespace vaelmoor::test {

// Counts the closes asked for.
class MainWindowClosePortFake : public MainWindowClosePort {
 public:
  void CloseMainWindow() override { ++closes; }

  int closes = 0;
};

}  // namespace vaelmoor::test
