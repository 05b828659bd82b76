#pragma once

#include <cstdint>

#include "gui/menu_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The information window's album button 29124: shows or hides the card album, unless the
// event maps refuse it (the TraGr map while its flag is set, the chaos war's maps while it runs,
// the cross-server war's lobby and stages) or a preview keeps windows closed. Main thread.
void OnAlbumToggleButton();

class SeanceAlbumCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kAlbumButton = kInfoSeanceAlbumButton;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
