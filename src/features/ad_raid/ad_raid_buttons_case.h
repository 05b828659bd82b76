#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The AD raid ranking window's NPC entry button (71985) and its tab and view radios (71966 to
// 71972), each only while the window object exists. Main thread.
class AdRaidButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71966, 71967, 71968, 71969, 71970, 71971, 71972, 71985};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
