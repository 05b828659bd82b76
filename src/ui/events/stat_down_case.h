#pragma once

#include <cstdint>

#include "gui/parcel_search_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The stat-lowering form's OK (24332: the four typed numbers become the working values and the
// player is asked to confirm), the confirmation's yes (24335: the reset request goes and the
// form closes) and no (24336: the working values go back). Main thread.
class StatDownCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kAllStateDownOkButton, 24335, 24336};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
