#pragma once

#include <cstdint>

namespace vaelmoor {

// What the toolkit asks of the login chapter (the login screen's keys and buttons). Implemented
// by the application's login chapter; main thread.
// Implemented by: app/
class LoginPort {
 public:
  virtual ~LoginPort() = default;
  // The login chapter's state word.
  virtual int32_t LoginState() const = 0;
  // A login request is under way.
  virtual bool LoginRequestPending() const = 0;
  // Starts the login.
  virtual void SendLoginRequest() = 0;
};

// Installed until the owner installs its own: state 0; none pending; nothing sent.
class NullLoginPort final : public LoginPort {
 public:
  int32_t LoginState() const override { return 0; }
  bool LoginRequestPending() const override { return false; }
  void SendLoginRequest() override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetLoginPort(LoginPort* port);
LoginPort& GetLoginPort();

}  // namespace vaelmoor
