#pragma once

#include <cstdint>

#include "ui/dialogs/menu_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIDialog;

// The menu bar's own buttons: the main button 29001 hides the four submenus and asks to go to
// the soul shop (or, with an item held on the mouse, to act on that item) after the refusals
// that keep the player where they are; the HUD's 29004 shows or hides the information window
// after the map refusals. Main thread.
class MainMenuCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kMenuSoulShopButton, 29004};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The soul-shop button's refusals, then the confirmation of kind 37572 (held item) or 37523.
void OnSoulShopButton();
// The HUD's information-window button.
void OnInfoWindowButton();
// A menu button's sub-menu: the map and state refusals in their order, then the sub-menu shown
// when hidden and hidden when shown, with its focus-in and a refresh. The quiz maps hide an open
// one with their notice. Main thread.
void ToggleMainMenuSubmenu(CGUIDialog& submenu);

}  // namespace vaelmoor
