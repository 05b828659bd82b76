#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The player popup's request buttons (36004 to 36010) and the name menu's trade and party
// buttons (28027, 28026), each calling its handler. Main thread.
class UserInfoCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {36004, 36005, 36006, 36007, 36008,
                                      36009, 36010, 28026, 28027};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
