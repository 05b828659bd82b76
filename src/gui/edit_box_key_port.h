#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIIMEEditBox;

// The key-down step of the in-game edit boxes (every box outside the login, name and number
// dialogs), run before the box's own handling of the same key; the stage implements it. Main
// thread.
// Implemented by: stage/
class EditBoxKeyPort {
 public:
  virtual ~EditBoxKeyPort() = default;
  // `box` got the key-down `key`; the box goes on with its own handling afterwards.
  virtual void OnKeyDown(CGUIIMEEditBox& box, uint32_t message, uint32_t key, uint32_t lParam) = 0;
};

// Installed until the stage installs its own: the keys reach only the box itself.
class NullEditBoxKeyPort final : public EditBoxKeyPort {
 public:
  void OnKeyDown(CGUIIMEEditBox&, uint32_t, uint32_t, uint32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetEditBoxKeyPort(EditBoxKeyPort* port);
EditBoxKeyPort& GetEditBoxKeyPort();

}  // namespace vaelmoor
