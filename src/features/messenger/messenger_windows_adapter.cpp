/*
 * Passes the GUI events' window calls on to the free functions, adding the global stage for the
 * letter window alone.
 */
#include "features/messenger/messenger_windows_adapter.h"

#include "features/messenger/guild_messenger_window.h"
#include "features/messenger/letter_window.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void MessengerWindowsAdapter::ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                                                 const char16_t* name) {
  // The namespace is spelled out because the bare name would find this method first.
  vaelmoor::ToggleLetterWindow(g_pMyStage, dialog, page, toggle, name);
}

void MessengerWindowsAdapter::ToggleMessengerWindow(CGUIDialog& dialog, int32_t page,
                                                    uint8_t toggle) {
  vaelmoor::ToggleMessengerWindow(dialog, page, toggle);
}

}  // namespace vaelmoor
