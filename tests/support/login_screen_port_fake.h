#pragma once

#include "net/login_screen_port.h"

namespace vaelmoor::test {

// Counts what the login answers ask of the login screen.
class LoginScreenPortFake : public LoginScreenPort {
 public:
  void Create() override { ++creates; }
  void EnableControls() override { ++enables; }
  void FocusPassword() override { ++password_focuses; }

  int creates = 0;
  int enables = 0;
  int password_focuses = 0;
};

}  // namespace vaelmoor::test
