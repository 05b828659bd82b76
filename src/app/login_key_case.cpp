/*
 * Turns the login controls' GUI events into chapter calls.
 */
#include "app/login_key_case.h"

#include "app/login_chapter.h"
#include "gui/gui_codes.h"

namespace vaelmoor {

bool LoginKeyCase::OnGuiEvent(GuiEvent& event) {
  constexpr uint32_t kEnter = 13;
  if (event.id == 30001) {
    if (LoginRequestPending.load() == 0) g_MyLogin.SendLoginRequest();
    return true;
  }
  // OnKey checks for itself that the screen exists and no request is pending.
  if (event.code == kGuiEventEditSubmitted) g_MyLogin.OnKey(nullptr, 0, kEnter, 0);
  return true;
}

}  // namespace vaelmoor
