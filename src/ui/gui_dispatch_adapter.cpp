/*
 * Passes the stage's Esc and window-key requests on to the dialog handlers that do the work; the
 * adapter itself holds no state. Where a method shares its handler's name, the namespace qualifier
 * is needed, since the plain name would resolve to the member instead of the free function. The
 * two fold handlers take a dialog by reference, so it is looked up by id first and the call is
 * skipped when the lookup gives null.
 */
#include "ui/gui_dispatch_adapter.h"

#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/key_config_port.h"
#include "gui/musa_window_ids.h"
#include "stage/stage_state.h"
#include "ui/events/beauty_shop_tabs.h"
#include "ui/events/chat_shop_controls_case.h"
#include "ui/events/chat_tab_buttons.h"
#include "ui/events/dialog_close_case.h"
#include "ui/events/dialog_close_cleanups.h"
#include "ui/events/dialog_close_features.h"
#include "ui/events/event_integration_case.h"
#include "ui/events/hell_dungeon_handlers.h"
#include "ui/events/look_change_apply.h"
#include "ui/events/options_dialog_case.h"
#include "ui/events/options_sound_case.h"
#include "ui/inventory/inventory_page_reset.h"

namespace vaelmoor {

// Every caller passes 7 boxes; the third value is the chat mode whose row is copied.
void GuiDispatchAdapter::ApplyChatTabFilter(int32_t, int32_t, int32_t mode) {
  vaelmoor::ApplyChatTabFilter(mode);
}

// Esc's close of the options window is its close button's: the controls take the values they
// had when it opened, with the sound following them.
void GuiDispatchAdapter::ApplyOptionControls() {
  RestoreOptionSnapshot();
}

void GuiDispatchAdapter::SendOptionFlags() {
  SendAllOptions();
}

void GuiDispatchAdapter::FillItemListControls() {
  // Besides the window's own reset, three tab flags in the shared stage state go to 0, so code
  // reading them afterwards sees no tab open.
  ResetEventIntegrationWindow();
  StageState& s = GetStageState();
  s.EventRankingTabOpen = 0;
  s.AttendanceTabOpen = 0;
  s.EventPointTabOpen = 0;
}

void GuiDispatchAdapter::UpdateInventoryControls() {
  vaelmoor::UpdateInventoryControls();
}

void GuiDispatchAdapter::RefreshBeautyShopLooks() {
  vaelmoor::RefreshBeautyShopLooks();
}

void GuiDispatchAdapter::CloseHellDungeonDialog() {
  vaelmoor::CloseHellDungeonDialog();
}

void GuiDispatchAdapter::OpenKeyConfigDialog() {
  GetKeyConfigPort().OpenKeyConfigWindow();
}

void GuiDispatchAdapter::SortKeyConfigGroup(bool actionGroup, int32_t groupIndex) {
  KeyConfigPort& keys = GetKeyConfigPort();
  // The index counts within the list the flag picks, so the two belong together: (true, 2) sorts
  // action group 2, (false, 2) shortcut group 2.
  if (actionGroup)
    keys.SortActionGroup(groupIndex);
  else
    keys.SortShortcutGroup(groupIndex);
}

void GuiDispatchAdapter::OnChatTabButton() {
  vaelmoor::OnChatTabButton();
}

void GuiDispatchAdapter::FoldInventoryPanels() {
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId))
    vaelmoor::FoldInventoryPanels(*inventory);
}

void GuiDispatchAdapter::CloseLookChangeWindow() {
  vaelmoor::CloseLookChangeWindow();
}

bool GuiDispatchAdapter::CloseShownItemProcessMode() {
  return vaelmoor::CloseShownItemProcessMode();
}

void GuiDispatchAdapter::FoldSoulHelp() {
  if (CGUIDialog* help = FindDialog(kSoulHelpDialogId)) vaelmoor::FoldSoulHelp(*help);
}

}  // namespace vaelmoor
