#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The guild relation dialog's two option boxes (37582, 37583), of which one is checked, and
// the following dialog's OK (37773), which sends the follow request. Main thread.
class PlayerDialogsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37582, 37583, 37773};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
