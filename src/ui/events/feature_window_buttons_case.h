#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The AD raid ranking window's NPC entry button (71985) and its tab and view radios (71966 to
// 71972), the CW_ATT window's NPC button (71986) and its ranking, donation and application tabs
// (71988 to 71990), each only while its window object exists, and the yes 71913 of the TraGr
// event's join question. Main thread.
class FeatureWindowButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71966, 71967, 71968, 71969, 71970, 71971, 71972,
                                      71985, 71986, 71988, 71989, 71990, 71913};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
