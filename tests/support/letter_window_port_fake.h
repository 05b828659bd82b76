#pragma once

// Records the messenger window's page calls; installs itself while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "ui/events/letter_window_port.h"

namespace vaelmoor::test {

class LetterWindowPortFake final : public LetterWindowPort {
 public:
  struct Call {
    uint32_t dialog;
    int32_t page;
    uint8_t toggle;
    std::u16string name;
  };
  LetterWindowPortFake() { SetLetterWindowPort(this); }
  ~LetterWindowPortFake() override { SetLetterWindowPort(nullptr); }
  void ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                          const char16_t* name) override {
    calls.push_back({dialog.id, page, toggle, name != nullptr ? name : u""});
  }
  std::vector<Call> calls;
};

}  // namespace vaelmoor::test
