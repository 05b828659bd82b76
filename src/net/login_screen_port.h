#pragma once

#include <cstdint>

namespace vaelmoor {

// The login chapter's screen, as the login answers change it. Main thread.
// Implemented by: app/
class LoginScreenPort {
 public:
  virtual ~LoginScreenPort() = default;
  // Rebuilds the screen (the launcher sent the player back to it).
  virtual void Create() = 0;
  // Makes the start and end buttons (30001, 30003) usable again after a refused login.
  virtual void EnableControls() = 0;
  // Puts the focus on the password box (30005).
  virtual void FocusPassword() = 0;
};

// Installed until the owner installs its own: the screen stays as it is.
class NullLoginScreenPort final : public LoginScreenPort {
 public:
  void Create() override {}
  void EnableControls() override {}
  void FocusPassword() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetLoginScreenPort(LoginScreenPort* port);
LoginScreenPort& GetLoginScreenPort();

}  // namespace vaelmoor
