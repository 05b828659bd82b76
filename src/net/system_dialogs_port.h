#pragma once

#include <cstdint>

namespace vaelmoor {

// The system dialogs the login answers need. Main thread.
// Implemented by: app/
class SystemDialogsPort {
 public:
  virtual ~SystemDialogsPort() = default;
  // Builds the system dialogs (the launcher answer).
  virtual void BuildSystemDialogs() = 0;
  // Opens the second-password dialog with the text of `text_id`.
  virtual void OpenSecondPasswordDialog(int32_t text_id) = 0;
};

// Installed until the owner installs its own: no dialog is built or opened.
class NullSystemDialogsPort final : public SystemDialogsPort {
 public:
  void BuildSystemDialogs() override {}
  void OpenSecondPasswordDialog(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetSystemDialogsPort(SystemDialogsPort* port);
SystemDialogsPort& GetSystemDialogsPort();

}  // namespace vaelmoor
