#pragma once

#include "core/main_window_port.h"

namespace vaelmoor::test {

// A main window that exists while `exists` says so; installs itself while it lives.
class MainWindowPortFake : public MainWindowPort {
 public:
  MainWindowPortFake() { SetMainWindowPort(this); }
  ~MainWindowPortFake() override { SetMainWindowPort(nullptr); }
  MainWindowPortFake(const MainWindowPortFake&) = delete;
  MainWindowPortFake& operator=(const MainWindowPortFake&) = delete;

  bool MainWindowExists() override { return exists; }

  bool exists = true;
};

}  // namespace vaelmoor::test
