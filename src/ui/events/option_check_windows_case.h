#pragma once

#include <cstdint>

#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The item option check windows 70200 and 70210: the check of the placed item, the slot
// cleared, and the confirmed requests. Main thread.
class OptionCheckWindowsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kEnchantInitOkButton, kEnchantInitCancelButton, kEnchantInit2CancelButton, 70205, 70215,
      kEnchantInit2OkButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
