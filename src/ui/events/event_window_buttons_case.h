#pragma once

#include <cstdint>

#include "gui/inventory_expand_ids.h"
#include "gui/item_processing_ids.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The event-integration window's tag level button (73943), the cash storage's two tabs (73951,
// 73952) with its refresh (73953), and the inventory expansion's cancel (75037). Main thread.
class EventWindowButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kEventTagUpButton, kCashStorageTab, kCashStorageGiftTab,
                                      kCashStorageRefreshButton, kInventoryExpandCancelButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// 73953: the gift tab's list is asked for again (459) once the request cool-down is full.
void OnTimedRequestButton();

}  // namespace vaelmoor
