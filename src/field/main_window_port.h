#pragma once

#include <cstdint>

namespace vaelmoor {

// Ends the client as closing its window does (the own character left the server). Main
// thread.
class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  virtual void CloseMainWindow() = 0;
};

// Installed until the owner installs its own: nothing closes (the shell installs the window's
// close).
class NullMainWindowPort final : public MainWindowPort {
 public:
  void CloseMainWindow() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMainWindowPort(MainWindowPort* port);
MainWindowPort& GetMainWindowPort();

}  // namespace vaelmoor
