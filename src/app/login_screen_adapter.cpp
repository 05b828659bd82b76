/*
 * Applies login answers to whichever view g_MyLogin holds at that moment.
 */
#include "app/login_screen_adapter.h"

#include "app/login_chapter.h"

namespace vaelmoor {

void LoginScreenAdapter::Create() {
  g_MyLogin.view().Build();
}

void LoginScreenAdapter::EnableControls() {
  // Released buttons stand for enabled controls here.
  g_MyLogin.view().SetButtonsPressed(false);
}

void LoginScreenAdapter::FocusPassword() {
  g_MyLogin.view().FocusPassword();
}

}  // namespace vaelmoor
