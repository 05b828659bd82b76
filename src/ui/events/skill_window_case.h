#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The skill window's tab radios: each fills the skill list 12012 with its tab of the own skill
// book and shows the row buttons that tab offers. Main thread.
class SkillWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {12001, 12002, 12003, 12004, 12014, 12017, 12018};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
