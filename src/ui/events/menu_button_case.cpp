/*
 * Handles one button press by toggling the information window and the system menu, except on theme
 * 100 stage 42, where only a text box appears. HideSuppress, shared through GetMenuButtonState,
 * makes one press skip the information window.
 */
#include "ui/events/menu_button_case.h"

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/menu_ids.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/option_data.h"

namespace vaelmoor {

MenuButtonState& GetMenuButtonState() {
  static MenuButtonState state;
  return state;
}

bool MenuButtonCase::OnGuiEvent(GuiEvent&) {
  if (CurrentTheme() == 100 && CurrentStage() == 42) {
    ShowTextBox(1140117, 49142);
    return true;
  }
  MenuButtonState& s = GetMenuButtonState();
  if (s.HideSuppress == 0) {
    if (CGUIDialog* info = FindDialog(kInformationWindowDialogId))
      info->SetVisible(info->visible ? 0 : 1);
  } else {
    s.HideSuppress = 0;
  }
  CGUIDialog* menu = FindDialog(kSystemMenuDialogId);
  if (menu == nullptr) return true;
  menu->SetVisible(menu->visible ? 0 : 1);
  CGUIDialog::ClearFocus();
  // This reads the state after the toggle: a menu just opened takes the focus from the top dialog,
  // and one just closed saves the options.
  if (menu->visible) {
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    menu->focus = 1;
  } else {
    SaveOptionData();
  }
  return true;
}

}  // namespace vaelmoor
