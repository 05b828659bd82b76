#pragma once

#include "net/login_screen_port.h"

namespace vaelmoor {

// The login chapter's screen as the login answers change it: rebuilt, its buttons released,
// the focus on the password box.
class LoginScreenAdapter final : public LoginScreenPort {
 public:
  void Create() override;
  void EnableControls() override;
  void FocusPassword() override;
};

}  // namespace vaelmoor
