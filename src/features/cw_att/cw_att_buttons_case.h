#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The CW_ATT window's NPC button (71986), its ranking, donation and application tabs (71988
// to 71990), each only while the window object exists, and its donate and apply buttons (72002,
// 72005) with the yes of their questions (72004, 72007). Main thread.
class CwAttButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71986, 71988, 71989, 71990, 72002, 72004, 72005, 72007};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
