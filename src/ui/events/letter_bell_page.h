#pragma once

#include "stage/letter_bell_port.h"

namespace vaelmoor {

// The letter window's received-letters page as the letter bell's press lays it out. Main
// thread, inside the stage's left press.
class LetterBellPage final : public LetterBellPort {
 public:
  void ShowFirstLetterPage() override;
};

}  // namespace vaelmoor
