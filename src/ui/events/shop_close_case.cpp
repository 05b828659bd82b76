/*
 * Closes a shop window, or first the count entry if that is open, in which case the shop needs
 * another click. The sale item and the matching shop flag are cleared on either click.
 */
#include "ui/events/shop_close_case.h"

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/shop_state.h"
#include "scripting/scripting_state.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {

bool ShopCloseCase::OnGuiEvent(GuiEvent& event) {
  SaleItem.Set(0, 0, 0);
  ScriptingState& script = GetScriptingState();
  if (event.id == kEventExchangeShopExitButton) script.EightYearsShopFlag = 0;
  if (event.id == kPvpPointExchangeExitButton) script.GaboShopFlag = 0;
  if (event.id == kPvpPointExchangeSecondExitButton) script.LegendWeaponShopFlag = 0;
  if (CGUIDialog* entry = FindDialog(kCountBoxDialogId); entry != nullptr && entry->visible != 0) {
    GUIHoverControl = nullptr;
    CGUIDialog::ClearFocus();
    // The control is taken out of the event and false returned, so this click does not count as
    // handled like a full close.
    event.control = nullptr;
    entry->SetVisible(0);
    return false;
  }
  if (event.control == nullptr || event.control->dialog == nullptr) return true;
  CGUIDialog::ClearFocus();
  event.control->mouseOver = 0;
  event.control->dialog->SetVisible(0);
  return true;
}

}  // namespace vaelmoor
