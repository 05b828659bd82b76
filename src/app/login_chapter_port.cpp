/*
 * Forwards the port's login queries and send request to g_MyLogin.
 */
#include "app/login_chapter_port.h"

#include "app/login_chapter.h"

namespace vaelmoor {

// The state is whatever SetLoginState stored last, 0 at the start.
int32_t LoginChapterPort::LoginState() const {
  return g_MyLogin.GetLoginState();
}

bool LoginChapterPort::LoginRequestPending() const {
  return ::vaelmoor::LoginRequestPending.load() != 0;
}

void LoginChapterPort::SendLoginRequest() {
  g_MyLogin.SendLoginRequest();
}

}  // namespace vaelmoor
