#include "ui/events/system_menu_wiring.h"

#include "ui/events/gui_event_table.h"
#include "ui/events/options_sound_case.h"

namespace vaelmoor {

void InstallSystemMenuCases() {
  static OptionsSoundCase sound_switches;
  for (uint32_t id : OptionsSoundCase::kIds) GetGuiEventTable().cases.Register(id, sound_switches);
}

}  // namespace vaelmoor
