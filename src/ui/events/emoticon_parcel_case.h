#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The emoticon shortcut window's save, close and key-configuration buttons, the shortcut list's
// toggle and help buttons, the system menus' key-configuration button, and the parcel service
// dialog's page tabs and reset. Main thread.
class EmoticonParcelCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {14001, 14002, 14003, 17013, 14501,
                                      14504, 15304, 15312, 15328};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Sends the parcel list request (field message 722) and empties the received parcels' slots.
void RequestParcelList();
// Empties the send page: slots 15305 and 15331, check box 15306, edit boxes 15307 and 15309,
// static 15308 and combo box 15333.
void ResetParcelDialog();

}  // namespace vaelmoor
