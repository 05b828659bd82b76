/*
 * Answers the item operation port's busy question from the player's display state.
 */
#include "ui/events/item_operation_adapter.h"

#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"

namespace vaelmoor {

bool ItemOperationAdapter::ItemOperationBusy() const {
  return g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy != 0;
}

}  // namespace vaelmoor
