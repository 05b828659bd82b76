#include "ui/events/item_operation_adapter.h"

#include "ui/ui_state.h"

namespace vaelmoor {

bool ItemOperationAdapter::ItemOperationBusy() const {
  return GetUiState().ItemWorkInProgress;
}

}  // namespace vaelmoor
