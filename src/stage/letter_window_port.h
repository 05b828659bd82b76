#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The stage's letter window keys: the messenger window opens, closes or refreshes on a page and
// lays the page out (the messenger feature owns the pages). Main thread, inside the key pass.
// Implemented by: features/
class LetterWindowPort {
 public:
  virtual ~LetterWindowPort() = default;
  // The page (0, 1, 2, 12, 15, 16 or 19); the toggle closes an open window; the name (or null)
  // addresses the letter of page 2.
  virtual void ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                                  const char16_t* name) = 0;
};

// No messenger pages yet: the window stays as it is.
class NullLetterWindowPort final : public LetterWindowPort {
 public:
  void ToggleLetterWindow(CGUIDialog&, int32_t, uint8_t, const char16_t*) override {}
};

// Not owned; null restores the null port.
void SetLetterWindowPort(LetterWindowPort* port);
LetterWindowPort& GetLetterWindowPort();

}  // namespace vaelmoor
