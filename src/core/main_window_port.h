#pragma once

namespace vaelmoor {

// Whether the client's main window exists (the clipboard needs an owner). Implemented by the
// application shell; main thread.
// Implemented by: app/
class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  virtual bool MainWindowExists() = 0;
};

// No main window.
class NullMainWindowPort : public MainWindowPort {
 public:
  bool MainWindowExists() override { return false; }
};

// Not owned; null puts the null port back.
void SetMainWindowPort(MainWindowPort* port);
MainWindowPort& GetMainWindowPort();

}  // namespace vaelmoor
