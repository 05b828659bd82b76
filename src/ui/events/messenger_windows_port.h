#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The messenger's two windows as the GUI events open them: the messenger window's page code
// (the stage's letter window) opens, closes or refreshes the window on a page and lays the page
// out; the guild messenger window shows or toggles, comes to the front and lays out page 0 (the
// guild) or page 1 (the alliance notices), asking the messenger for the page's data. Main
// thread, inside a GUI event.
// Implemented by: features/
class MessengerWindowsPort {
 public:
  virtual ~MessengerWindowsPort() = default;
  // The page (0, 1, 2, 12, 15, 16 or 19); the toggle closes an open window; the name (or null)
  // addresses the letter of page 2.
  virtual void ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                                  const char16_t* name) = 0;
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
