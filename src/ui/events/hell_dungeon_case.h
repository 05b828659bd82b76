#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The hell-dungeon window 37899: its close button, the four group tabs, the five page radios
// and the two enter buttons. Main thread.
class HellDungeonCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37900, 37901, 37902, 37903, 37904, 37905,
                                      37906, 37907, 37908, 37909, 37917, 37918};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Shows the first four entry buttons of the tab's group, one page radio per four entries and
// the tab's enter button; the chosen entry's texts and items are emptied.
void UpdateHellDungeonDialog(uint32_t tab);
// Shows the entry buttons of page 1 to 5 of the checked tab's group.
void OnHellDungeonPage(int32_t page);
// Hides the window when shown and puts it back on the first tab.
void CloseHellDungeonDialog();

}  // namespace vaelmoor
