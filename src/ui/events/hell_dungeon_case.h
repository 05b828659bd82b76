#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"
#include "ui/events/hell_dungeon_handlers.h"

namespace vaelmoor {

// The hell-dungeon window 37899: its close button, the four group tabs, the five page radios
// and the two enter buttons. Main thread.
class HellDungeonCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37900, 37901, 37902, 37903, 37904, 37905,
                                      37906, 37907, 37908, 37909, 37917, 37918};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
