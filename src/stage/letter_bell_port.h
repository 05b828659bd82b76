#pragma once

namespace vaelmoor {

// The letter window (71300) as a press on the letter bell leaves it: on its received-letters
// page, with that page's radios, buttons and row buttons, the other pages' lists and the
// mentor controls hidden. The stage has already opened the window and sent the list request.
// Main thread, inside the stage's left press.
// Implemented by: ui/
class LetterBellPort {
 public:
  virtual ~LetterBellPort() = default;
  virtual void ShowFirstLetterPage() = 0;
};

// No letter window: the page stays as it is.
class NullLetterBellPort final : public LetterBellPort {
 public:
  void ShowFirstLetterPage() override {}
};

// Not owned; null restores the null port.
void SetLetterBellPort(LetterBellPort* port);
LetterBellPort& GetLetterBellPort();

}  // namespace vaelmoor
