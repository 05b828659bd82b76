#pragma once

// Installed while it lives; answers the login state and pending flag below and counts requests.

#include <cstdint>

#include "gui/login_port.h"

namespace vaelmoor::test {

class LoginPortFake final : public LoginPort {
 public:
  LoginPortFake() { SetLoginPort(this); }
  ~LoginPortFake() override { SetLoginPort(nullptr); }
  LoginPortFake(const LoginPortFake&) = delete;
  LoginPortFake& operator=(const LoginPortFake&) = delete;

  int32_t LoginState() const override { return state; }
  bool LoginRequestPending() const override { return pending; }
  void SendLoginRequest() override { ++requests; }

  int32_t state = 0;
  bool pending = false;
  int requests = 0;
};

}  // namespace vaelmoor::test
