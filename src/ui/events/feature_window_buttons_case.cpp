/*
 * Translates button ids into calls on the raid window's port and the feature replies port, which
 * own the windows themselves. The raid and CwAtt paths first ask their port whether the window
 * exists and leave its pages alone if it does not. Buttons pressed in an NPC dialog also hide that
 * dialog, and the donation page brings up the bag as well.
 */
#include "ui/events/feature_window_buttons_case.h"

#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "ui/ad_raid_window_port.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/feature_replies_port.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

void OnAdRaidRadio(uint32_t id) {
  AdRaidWindowPort& raid = GetAdRaidWindowPort();
  if (!raid.Exists()) return;
  switch (id) {
    case 71985:
      // The ranking is requested before the page is shown. The opening, result and top rank pages
      // ask with 1, the cut line page with 2.
      raid.RequestRanking(1);
      raid.Open(true);
      break;
    case 71966:
      raid.RequestRanking(1);
      raid.ShowResultTab();
      break;
    case 71967:
      raid.ShowRewardTab();
      break;
    case 71968:
      raid.ShowHelpTab();
      break;
    case 71969:
      raid.RequestRanking(1);
      raid.ShowTopRankView();
      break;
    case 71970:
      raid.RequestRanking(2);
      raid.ShowCutLineView();
      break;
    case 71971:
      raid.ShowRankRewardView();
      break;
    default:
      // Ids without a case of their own end up here, including those the handler's default branch
      // passes on.
      raid.ShowPointRewardView();
      break;
  }
}

void OnCwAttTab(uint32_t id) {
  FeatureRepliesPort& features = GetFeatureRepliesPort();
  if (!features.CwAttExists()) return;
  if (id == 71988)
    features.CwAttShowRankingTab();
  else
    features.CwAttShowApplyTab();
}

// 71986: the NPC dialog goes, the window opens on its ranking tab, and the last dialog of the
// manager's list loses the focus.
void OnCwAttNpcButton(CGUIControl*& control) {
  // Done before the window check, so this NPC dialog closes even when there is no window to open.
  if (control != nullptr && control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    control->mouseOver = 0;
    control->dialog->SetVisible(0);
  }
  FeatureRepliesPort& features = GetFeatureRepliesPort();
  if (features.CwAttExists()) features.CwAttOpen(1);
  const int32_t n = GUIManager.dialogList.GetSize();
  // An empty dialog list gives null here and no dialog is told to drop its focus.
  if (CGUIDialog* last = n > 0 ? GUIManager.dialogList.GetAt(n - 1) : nullptr) last->OnFocusOut();
}

// 71989: the donation page, and the bag opened through the info window on its second pocket so
// that the items to give can be picked.
void OnCwAttDonatePage() {
  FeatureRepliesPort& features = GetFeatureRepliesPort();
  if (!features.CwAttExists()) return;
  features.CwAttShowDonateTab();
  const CGUIDialog* bag = FindDialog(kInventoryDialogId);
  // A bag that is already open keeps its current tab.
  if (bag != nullptr && bag->visible) return;
  // Set before the click is sent, so that whatever handles the click already finds the request.
  GetUiState().inventory.InventoryOpenRequest = 1;
  // Opens the bag by sending a click to the info window's own button; if the dialog or button is
  // missing, the tab is still selected below.
  if (CGUIDialog* info = FindDialog(29100))
    if (CGUIButton* open = info->GetButton(29102)) info->SendEvent(kGuiEventClicked, 1, open);
  HoverItemPos.Clear();
  SelectBagTab(kInventoryPocket2Tab);
}

}  // namespace

bool FeatureWindowButtonsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 71985:
      // Without the window the NPC dialog stays open.
      if (!GetAdRaidWindowPort().Exists()) return true;
      // Opens the raid window while the NPC dialog is still up; the dialog is hidden right after.
      OnAdRaidRadio(event.id);
      HideOwnerDialogResetHover(event.control);
      return true;
    case 71986:
      OnCwAttNpcButton(event.control);
      return true;
    case 71988:
    case 71990:
      OnCwAttTab(event.id);
      return true;
    case 71989:
      OnCwAttDonatePage();
      return true;
    case 71913:
      GetFeatureRepliesPort().TraGrJoinConfirmed();
      HideOwnerDialog(event.control);
      return true;
    default:
      OnAdRaidRadio(event.id);
      return true;
  }
}

}  // namespace vaelmoor
