#pragma once

#include <cstdint>

namespace vaelmoor {

// Lays the open dialogs out again for the current game area (after a resolution change or a
// full-screen switch). Implemented by the dialog layout's owner; main thread.
// Implemented by: gui/
class DialogLayoutPort {
 public:
  virtual ~DialogLayoutPort() = default;
  virtual void RelayoutDialogs() = 0;
};

// Installed until the owner installs its own: nothing laid out.
class NullDialogLayoutPort final : public DialogLayoutPort {
 public:
  void RelayoutDialogs() override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetDialogLayoutPort(DialogLayoutPort* port);
DialogLayoutPort& GetDialogLayoutPort();

}  // namespace vaelmoor
