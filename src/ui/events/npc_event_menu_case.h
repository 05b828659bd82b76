#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIControl;

// The NPC dialog's event buttons that fill one of the three event dialogs 24100 with an exchange
// menu: its title, the choices as radios or as list rows with four radios beside them, the
// confirm button, or the shortage static (and button) when the player holds too few of the
// event items; then the cancel and close buttons. The confirm buttons are the event window's.
// Main thread.
class NpcEventMenuCase final : public GuiEventHandler {
 public:
  // The radio menus: three of ten items, the three of one kind, the shoes.
  static constexpr uint32_t kRadioMenus[] = {49018, 49023, 49024, 49034, 49035, 49036, 49041};
  // The list menus.
  static constexpr uint32_t kListMenus[] = {49316, 49283, 49163, 49033, 49223, 49235, 49089, 49204,
                                            49270, 49233, 49039, 49043, 49060, 49063, 49054, 49087};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Fills the event dialog with the menu of an NPC button of the two lists above; the control is
// the button clicked (its dialog closes, or the menu is not built when it has none, except for
// the menus that close the NPC dialog themselves). False for other ids.
bool ShowNpcEventMenu(uint32_t button, CGUIControl* control);

}  // namespace vaelmoor
