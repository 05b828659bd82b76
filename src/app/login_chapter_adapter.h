#pragma once

#include "gui/login_port.h"

namespace vaelmoor {

// The login chapter (g_MyLogin) as the toolkit asks for it. Main thread.
class LoginChapterAdapter final : public LoginPort {
 public:
  int32_t LoginState() const override;
  bool LoginRequestPending() const override;
  void SendLoginRequest() override;
};

}  // namespace vaelmoor
