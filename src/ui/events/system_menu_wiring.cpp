/*
 * Creates three event handlers and registers each in the GUI event table under the ids it answers.
 */
#include "ui/events/system_menu_wiring.h"

#include "ui/events/battle_server_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/options_sound_case.h"
#include "ui/events/special_map_case.h"

namespace vaelmoor {

void InstallSystemMenuCases() {
  // Static, so the handler outlives this call and is still there when a later event arrives.
  static OptionsSoundCase sound_switches;
  for (uint32_t id : OptionsSoundCase::kIds) GetGuiEventTable().cases.Register(id, sound_switches);
  static BattleServerCase battle_server;
  for (uint32_t id : BattleServerCase::kIds) GetGuiEventTable().cases.Register(id, battle_server);
  static SpecialMapCase special_map;
  GetGuiEventTable().cases.Register(SpecialMapCase::kId, special_map);
}

}  // namespace vaelmoor
