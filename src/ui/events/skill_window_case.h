#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The skill window's tab radios (each fills the skill list 12012 with its tab of the own skill
// book and shows the row buttons that tab offers), its row buttons (level-up, reset, toggle)
// and the soul window's two skill tabs. Main thread.
class SkillWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {12001, 12002, 12003, 12004, 12005, 12006, 12007, 12008,
                                      12009, 12010, 12011, 12014, 12015, 12016, 12017, 12018,
                                      12105, 12106, 12107, 12108, 12109, 12110, 12111, 12112,
                                      12113, 12114, 12115, 12116, 12117, 12118};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
