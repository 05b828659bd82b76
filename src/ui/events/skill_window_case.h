#pragma once

#include <cstdint>

#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The skill window's tab radios (each fills the skill list with its tab of the own skill
// book and shows the row buttons that tab offers), its row buttons (level-up, reset, toggle)
// and the soul window's two skill tabs. Main thread.
class SkillWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kSkillTab0Radio,
                                      kSkillTab1Radio,
                                      kSkillTab2Radio,
                                      kSkillTab3Radio,
                                      kSkillTab4Radio,
                                      kSkillTab11Radio,
                                      kSkillTab12Radio,
                                      kSkillFirstLevelUpButton,
                                      kSkillFirstLevelUpButton + 1,
                                      kSkillFirstLevelUpButton + 2,
                                      kSkillFirstLevelUpButton + 3,
                                      kSkillFirstLevelUpButton + 4,
                                      kSkillFirstLevelUpButton + 5,
                                      kSkillLastLevelUpButton,
                                      kSkillSoulTab6Button,
                                      kSkillSoulTab5Button,
                                      kSkillFirstResetButton,
                                      kSkillFirstResetButton + 1,
                                      kSkillFirstResetButton + 2,
                                      kSkillFirstResetButton + 3,
                                      kSkillFirstResetButton + 4,
                                      kSkillFirstResetButton + 5,
                                      kSkillLastResetButton,
                                      kSkillFirstToggleButton,
                                      kSkillFirstToggleButton + 1,
                                      kSkillFirstToggleButton + 2,
                                      kSkillFirstToggleButton + 3,
                                      kSkillFirstToggleButton + 4,
                                      kSkillFirstToggleButton + 5,
                                      kSkillLastToggleButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
