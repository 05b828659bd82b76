#pragma once

#include <cstdint>

#include "stage/letter_window_port.h"

namespace vaelmoor {

class CGUIDialog;

// The messenger's two windows as the GUI events open them: the messenger window's page code
// (the stage's letter window) opens, closes or refreshes the window on a page and lays the page
// out; the guild messenger window shows or toggles, comes to the front and lays out page 0 (the
// guild) or page 1 (the alliance notices), asking the messenger for the page's data. The letter
// window's entry is the stage's port's, so one adapter serves the stage's keys and the GUI events.
// Main thread, inside a GUI event.
// Implemented by: features/
class MessengerWindowsPort : public LetterWindowPort {
 public:
  virtual void ToggleMessengerWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle) = 0;
};

// Installed until the owner installs its own: no page is laid out and the windows stay as they
// are.
class NullMessengerWindowsPort final : public MessengerWindowsPort {
 public:
  void ToggleLetterWindow(CGUIDialog&, int32_t, uint8_t, const char16_t*) override {}
  void ToggleMessengerWindow(CGUIDialog&, int32_t, uint8_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMessengerWindowsPort(MessengerWindowsPort* port);
MessengerWindowsPort& GetMessengerWindowsPort();

}  // namespace vaelmoor
