#pragma once

#include "core/main_window_port.h"

namespace vaelmoor::test {

// A main window that exists while `exists` says so; installs itself while it lives.
class FakeMainWindowPort : public MainWindowPort {
 public:
  FakeMainWindowPort() { SetMainWindowPort(this); }
  ~FakeMainWindowPort() override { SetMainWindowPort(nullptr); }
  FakeMainWindowPort(const FakeMainWindowPort&) = delete;
  FakeMainWindowPort& operator=(const FakeMainWindowPort&) = delete;

  bool MainWindowExists() override { return exists; }

  bool exists = true;
};

}  // namespace vaelmoor::test
