#include "features/cw_att/cw_att_buttons_case.h"

#include "features/cw_att/cw_att_ranking.h"
#include "gamedata/item_data.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/menu_ids.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kCwAttApplyItem = 8860121;

// 71986: the NPC dialog goes, the window opens on its ranking tab, and the last dialog of the
// manager's list loses the focus.
void OnCwAttNpcButton(CGUIControl*& control) {
  if (control != nullptr && control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    control->mouseOver = 0;
    control->dialog->SetVisible(0);
  }
  if (CwAttRanking* window = TheCwAttRanking()) window->Open(1);
  const int32_t n = GUIManager.dialogList.GetSize();
  if (CGUIDialog* last = n > 0 ? GUIManager.dialogList.GetAt(n - 1) : nullptr) last->OnFocusOut();
}

// 71989: the donation page, and the bag opened through the info window on its second pocket so
// that the items to give can be picked.
void OnCwAttDonatePage(CwAttRanking& window) {
  window.ShowDonateTab();
  const CGUIDialog* bag = FindDialog(kInventoryDialogId);
  if (bag != nullptr && bag->visible) return;
  Inventory().InventoryOpenRequest = 1;
  if (CGUIDialog* info = FindDialog(kInformationWindowDialogId))
    if (CGUIButton* open = info->GetButton(kInfoInventoryButton))
      info->SendEvent(kGuiEventClicked, 1, open);
  HoverItemPos.Clear();
  SelectBagTab(kInventoryPocket2Tab);
}

// The application item anywhere in pocket 3, the last slot included.
bool HoldsApplyItem() {
  if (g_pMyInfoState == nullptr) return false;
  ItemData record{};
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    g_pMyInfoState->GetItemRecord(record, 3, slot);
    if (record.itemId == kCwAttApplyItem) return true;
  }
  return false;
}

// 72004, the yes of the donation question: the donation when the window exists; a sent one
// hides the donate button, an empty one says so. Without the window the box stays.
void OnDonationYes(GuiEvent& event) {
  CwAttRanking* window = TheCwAttRanking();
  if (window == nullptr) return;
  const bool sent = window->SendDonation();
  HideOwnerDialog(event.control);
  if (sent) return window->HideDonateButton();
  ShowTextBox(1046027);
}

}  // namespace

bool CwAttButtonsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 71986:
      OnCwAttNpcButton(event.control);
      return true;
    case 72002:
      ShowTextBox(1060085, 72003);
      return true;
    case 72005:
      if (HoldsApplyItem())
        ShowTextBox(1060084, 72006);
      else
        ShowTextBox(1060083);
      return true;
    case 72004:
      OnDonationYes(event);
      return true;
    case 72007:
      // The application's box closes with or without the window.
      if (CwAttRanking* window = TheCwAttRanking()) window->SendApply();
      HideOwnerDialog(event.control);
      return true;
    default:
      break;
  }
  CwAttRanking* window = TheCwAttRanking();
  if (window == nullptr) return true;
  if (event.id == 71988)
    window->ShowRankingTab();
  else if (event.id == 71989)
    OnCwAttDonatePage(*window);
  else
    window->ShowApplyTab();
  return true;
}

}  // namespace vaelmoor
