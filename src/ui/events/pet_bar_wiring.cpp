/*
 * Creates one handler object per group of controls and registers it in the GUI event table under
 * each id of its group, so a single object answers many ids.
 */
#include "ui/events/pet_bar_wiring.h"

#include "ui/events/board_game_case.h"
#include "ui/events/event_window_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/look_change_case.h"
#include "ui/events/name_ticket_case.h"
#include "ui/events/pet_action_case.h"

namespace vaelmoor {

void InstallPetBarCases() {
  static NameTicketCase name_tickets;
  static PetToyBarCase bars;
  static LookChangeCase looks;
  GuiEventTable& table = GetGuiEventTable();
  for (uint32_t id : NameTicketCase::kIds) table.cases.Register(id, name_tickets);
  for (uint32_t id : PetToyBarCase::kIds) table.cases.Register(id, bars);
  // The empty cells form a range rather than a list, and its last id is included.
  for (uint32_t id = PetToyBarCase::kEmptyFirst; id <= PetToyBarCase::kEmptyLast; ++id)
    table.cases.Register(id, bars);
  for (uint32_t id : LookChangeCase::kIds) table.cases.Register(id, looks);
  static PetActionCase pet_actions;
  for (uint32_t id : PetActionCase::kIds) table.cases.Register(id, pet_actions);
  static EventWindowCase event_window;
  for (uint32_t id : EventWindowCase::kIds) table.cases.Register(id, event_window);
  static PetModeButton pet_mode_button;
  // The port receives the object's address, so the object is static and outlives this call.
  SetPetModeButtonPort(&pet_mode_button);
  static BoardGameCase board_games;
  for (uint32_t id : BoardGameCase::kIds) table.cases.Register(id, board_games);
}

}  // namespace vaelmoor
