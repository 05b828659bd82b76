/*
 * Answers login queries from g_MyLogin and the shared pending flag.
 */
#include "app/login_chapter_adapter.h"

#include "app/login_chapter.h"

namespace vaelmoor {

int32_t LoginChapterAdapter::LoginState() const {
  return g_MyLogin.GetLoginState();
}

bool LoginChapterAdapter::LoginRequestPending() const {
  // The full qualification is needed: the bare name would find this method.
  return ::vaelmoor::LoginRequestPending.load() != 0;
}

void LoginChapterAdapter::SendLoginRequest() {
  g_MyLogin.SendLoginRequest();
}

}  // namespace vaelmoor
