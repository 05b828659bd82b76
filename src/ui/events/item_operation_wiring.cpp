/*
 * Installs the item operation and dialog state ports and registers one shared close case under
 * each of its ids.
 */
#include "ui/events/item_operation_wiring.h"

#include "state/dialog_state_port.h"
#include "ui/events/dialog_state_adapter.h"
#include "ui/events/event_choice_close_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/item_operation_adapter.h"

namespace vaelmoor {

void InstallItemOperationCases() {
  // The objects are static because the ports and the event table refer to them after this function
  // returns.
  static ItemOperationAdapter item_operations;
  SetItemOperationPort(&item_operations);
  static DialogStateAdapter dialog_state;
  SetDialogStatePort(&dialog_state);
  static EventChoiceCloseCase event_choice_close;
  for (uint32_t id : EventChoiceCloseCase::kIds)
    GetGuiEventTable().cases.Register(id, event_choice_close);
}

}  // namespace vaelmoor
