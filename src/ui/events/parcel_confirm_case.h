#pragma once

#include <cstdint>

#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The parcel confirmation 33005 that the parcel dialog's button 15334 opens: OK (33006) sends
// the chosen parcel's request (field message 721) when one is chosen, Cancel (33007) sends
// nothing; both close the confirmation. Main thread.
class ParcelConfirmCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kParcelDeleteConfirmOkButton,
                                      kParcelDeleteConfirmCancelButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
