#pragma once

#include "stage/letter_window_port.h"

namespace vaelmoor {

// The stage's letter window keys reach the messenger window's pages.
class StageLetterWindowAdapter final : public LetterWindowPort {
 public:
  void ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                          const char16_t* name) override;
};

}  // namespace vaelmoor
