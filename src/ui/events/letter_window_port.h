#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The messenger window's page code (the stage's letter window): opens, closes or refreshes the
// window on a page and lays the page out. Main thread, inside a GUI event.
// Implemented by: features/
class LetterWindowPort {
 public:
  virtual ~LetterWindowPort() = default;
  // The page (0, 1, 2, 12, 15, 16 or 19); the toggle closes an open window; the name (or null)
  // addresses the letter of page 2.
  virtual void ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                                  const char16_t* name) = 0;
};

// Installed until the owner installs its own: no page is laid out.
class NullLetterWindowPort final : public LetterWindowPort {
 public:
  void ToggleLetterWindow(CGUIDialog&, int32_t, uint8_t, const char16_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetLetterWindowPort(LetterWindowPort* port);
LetterWindowPort& GetLetterWindowPort();

}  // namespace vaelmoor
