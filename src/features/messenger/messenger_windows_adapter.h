#pragma once

#include "ui/events/messenger_windows_port.h"

namespace vaelmoor {

// The stage's letter window and the guild messenger window behind the GUI events' port.
class MessengerWindowsAdapter final : public MessengerWindowsPort {
 public:
  void ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                          const char16_t* name) override;
  void ToggleMessengerWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle) override;
};

}  // namespace vaelmoor
