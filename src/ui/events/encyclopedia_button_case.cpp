/*
 * Turns the button's click into a mode request written to the own character's state, or into a
 * message box on the war maps.
 */
#include "ui/events/encyclopedia_button_case.h"

#include "gamedata/event_map_rules.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/map_location_port.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

bool EncyclopediaButtonCase::OnGuiEvent(GuiEvent&) {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  if (IsChaosServerWarLobby(theme, stage) || IsChaosServerWarStage(theme, stage)) {
    ShowTextBox(1065207);
    return true;
  }
  // Before the own state exists the click has no effect.
  if (g_pMyInfoState != nullptr)
    g_pMyInfoState->Character().requestedInterfaceMode = kEncyclopediaMode;
  return true;
}

}  // namespace vaelmoor
