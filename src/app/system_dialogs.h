#pragma once

#include <cstdint>

#include "net/system_dialogs_port.h"

namespace vaelmoor {

// Loads the system dialogs' pictures (the chat window's background, the message popup's
// background and its OK and Cancel buttons, the speech balloons) and builds the popup hidden,
// answering through OnLoginGUIEvent. The login screen builds it; the launcher form, which skips
// that screen, builds it through the launcher answer. A popup on screen is left as it is. Main
// thread.
void BuildMessagePopup();
// The same from any thread: another thread hands it to the main thread's next message peek.
// The intro's thread builds the system dialogs so.
void BuildMessagePopupOnMainThread();

// The system dialogs the login answers build and open.
class AppSystemDialogs final : public SystemDialogsPort {
 public:
  void BuildSystemDialogs() override;
  // Opens the character-select chapter's second-password dialog with the text.
  void OpenSecondPasswordDialog(int32_t text_id) override;
};

}  // namespace vaelmoor
