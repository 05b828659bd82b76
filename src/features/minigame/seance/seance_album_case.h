#pragma once

#include <cstdint>

#include "gui/menu_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The information window's album button 29124: shows or hides the card album. Main thread.
class SeanceAlbumCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kAlbumButton = kInfoSeanceAlbumButton;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
