#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The client's GUI event handler for every event the login screen does not handle itself (the
// end button, the message popup's buttons). Installed by the interface part that owns it;
// main thread.
class LoginGuiEventPort {
 public:
  virtual ~LoginGuiEventPort() = default;
  virtual uint32_t OnGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) = 0;
};

// No handler yet: the event is dropped with result 0.
class NullLoginGuiEventPort : public LoginGuiEventPort {
 public:
  uint32_t OnGUIEvent(uint32_t, uint32_t, CGUIControl*) override { return 0; }
};

// Not owned; null puts the null port back.
void SetLoginGuiEventPort(LoginGuiEventPort* port);
LoginGuiEventPort& GetLoginGuiEventPort();

}  // namespace vaelmoor
