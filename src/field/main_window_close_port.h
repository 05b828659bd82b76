#pragma once

#include <cstdint>

namespace vaelmoor {

// Ends the client as closing its window does (the own character left the server). Main
// thread.
// Implemented by: app/
class MainWindowClosePort {
 public:
  virtual ~MainWindowClosePort() = default;
  virtual void CloseMainWindow() = 0;
  // ExitCountdown: the client quits after this many frame ticks (a server notice's end).
  virtual void StartExitCountdown(int32_t ticks) = 0;
};

// Installed until the owner installs its own: nothing closes and no countdown starts (the shell
// installs the window's close).
class NullMainWindowClosePort final : public MainWindowClosePort {
 public:
  void CloseMainWindow() override {}
  void StartExitCountdown(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMainWindowClosePort(MainWindowClosePort* port);
MainWindowClosePort& GetMainWindowClosePort();

}  // namespace vaelmoor
