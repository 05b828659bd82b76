#pragma once

#include <cstdint>

#include "ui/dialogs/menu_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIDialog;

// The menu bar's four menu buttons (29054 to 29057) and the submenu entries (29058 to 29075):
// a menu button toggles its own submenu after the map and state refusals, then hides the other
// three and gives its own the focus; an entry hides all four,
// then presses the button of another window that does the work, as a click on it would.
// Main thread.
class MenuLauncherCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kFirstId = kMenuCharacterButton;
  static constexpr uint32_t kLastId = kSubmenuGameExitButton;
  bool OnGuiEvent(GuiEvent& event) override;
};

// Hides the four submenus 29050 to 29053, in this order.
void HideMenuPanels();

}  // namespace vaelmoor
