#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The monster dictionary window's tabs (each shows its range of entries), its page arrows and
// its close button, which shows or hides the window and empties its selection. They play their
// own sounds. Main thread.
class MonsterDictionaryCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {50202, 50203, 50204, 50205, 50206, 50207,
                                      50208, 50209, 50211, 50212, 50213, 50215};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
