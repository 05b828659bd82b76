#pragma once

#include <cstdint>

#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The parcel service's send button: the item tab checks the chosen item and the receiver, the
// pet tab the receiver, the pet and the fee; each refusal is one box. A request goes out as the
// name check of message 631, which the parcel dialog then waits for.
void OnParcelSendButton();

// Button 15310 of the parcel service dialog 15302. Main thread.
class ParcelSendCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = kParcelSendButton;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
