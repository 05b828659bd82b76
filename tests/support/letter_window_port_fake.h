#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "stage/letter_window_port.h"

namespace vaelmoor::test {

// Records each letter-window call as "dialog page toggle" and shows the window as the
// messenger's own would (a toggle closes an open one); installs itself while it lives.
class LetterWindowPortFake final : public LetterWindowPort {
 public:
  LetterWindowPortFake() { SetLetterWindowPort(this); }
  ~LetterWindowPortFake() override { SetLetterWindowPort(nullptr); }
  LetterWindowPortFake(const LetterWindowPortFake&) = delete;
  LetterWindowPortFake& operator=(const LetterWindowPortFake&) = delete;

  void ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                          const char16_t*) override {
    calls.push_back(std::to_string(dialog.id) + " " + std::to_string(page) + " " +
                    std::to_string(toggle));
    dialog.visible = toggle != 0 && dialog.visible != 0 ? 0 : 1;
  }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
