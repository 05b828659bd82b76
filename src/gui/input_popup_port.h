#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The input popup (dialog 33000), whose edit box 33002 takes the focus after a button-up while the
// popup is shown. Main thread.
// Implemented by: ui/
class InputPopupPort {
 public:
  virtual ~InputPopupPort() = default;
  // Null while the popup is not built.
  virtual CGUIDialog* InputPopupDialog() = 0;
};

// Installed until the owner installs its own: no popup.
class NullInputPopupPort final : public InputPopupPort {
 public:
  CGUIDialog* InputPopupDialog() override { return nullptr; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetInputPopupPort(InputPopupPort* port);
InputPopupPort& GetInputPopupPort();

}  // namespace vaelmoor
