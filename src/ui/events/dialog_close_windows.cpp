/*
 * Empties windows that would keep typed text, rows, slots or a shown button until their next
 * opening, choosing by the dialog's id. RunDialogCloseCleanups calls RunDialogCloseWindowCleanups
 * midway, and the result decides whether its later steps run. The NPC shop is the one case that
 * can answer false; the others do their work and answer true. The NPC shop and the chat room
 * change their own visibility here, while the other cases leave that to the caller.
 */
#include "ui/events/dialog_close_windows.h"

#include "gui/chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/dialog_close_features.h"
#include "ui/events/exchange_shop_state.h"
#include "ui/events/panic_state.h"

namespace vaelmoor {
namespace {

// Leaving by the room's own close: the messenger is told and the room forgets its lines.
void CloseChatRoomWindow(CGUIDialog& room) {
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatRoomFlag = 0;
  SendChatRoomLeave();
  // A toggle and not a plain hide: on a hidden room it would show it, so this must be reached with
  // the room visible.
  room.SetVisible(room.visible != 0 ? 0 : 1);
  if (auto* lines = static_cast<CGUIListBox*>(room.GetControl(kChatRoomLines, kGuiListBox)))
    lines->RemoveAllItems();
  CGUIDialog::ClearFocus();
}

void ClosePanicNameEntry(CGUIDialog& entry) {
  if (CGUIIMEEditBox* edit = entry.GetIMEEditBox(kPanicMessageEdit)) edit->buffer.Clear();
  PanicState& panic = GetPanicState();
  // The count and the list are reset together, since a count left over would speak of targets that
  // are gone.
  panic.PanicTargetCount = 0;
  panic.PanicTargets = PanicState::FreshPanicTargets();
}

void CloseRecycleWindow(CGUIDialog& recycle) {
  if (auto* combo =
          dynamic_cast<CGUIComboBox*>(recycle.GetControl(kRecycleCategoryCombo, kGuiComboBox)))
    combo->RemoveAllItems();
  if (CGUIListBoxMCol* list = recycle.GetListBoxMCol(kRecycleRecipeList)) {
    list->RemoveAllItemsB();
    list->RemoveAllItemsC();
  }
  // Includes the last cell, so the recycle cells' ids must stay consecutive.
  for (uint32_t id = kRecycleFirstCell; id <= kRecycleLastCell; ++id)
    if (CGUISlot* slot = recycle.GetSlot(id)) slot->SetContentExFlag(-1, -1, -1, -1, 0);
  if (CGUIStatic* text = recycle.GetStatic(kRecycleItemName)) text->SetTextNoResize(u"");
  recycle.RemoveNonFixedControls();
}

void HideShopList(uint32_t dialogId, uint32_t listId) {
  CGUIDialog* d = FindDialog(dialogId);
  if (d == nullptr) return;
  d->SetVisible(0);
  d->OnFocusOut();
  if (CGUIListBoxMCol* rows = d->GetListBoxMCol(listId)) rows->RemoveAllItems();
}

// The shop and its repurchase list go; an open count entry is closed alone first.
bool CloseNpcShop(CGUIDialog& shop, CGUIControl* control) {
  HideShopList(kShopRepurchaseDialogId, kShopRepurchaseList);
  HideShopList(kNpcShopDialogId, kShopGoodsList);
  GetExchangeShopState().McolSelectionRef.Clear();
  // The shop and the repurchase list are already hidden and emptied at this point. Returning false
  // leaves NpcShopStateBytes and NpcShopReopen as they are and stops the steps that follow in
  // RunDialogCloseCleanups.
  if (CGUIDialog* entry = FindDialog(kCountBoxDialogId); entry != nullptr && entry->visible != 0) {
    GUIHoverControl = nullptr;
    CGUIDialog::ClearFocus();
    entry->SetVisible(0);
    return false;
  }
  CGUIDialog::ClearFocus();
  shop.focus = 0;
  // Without this the close button could still count as hovered at the next opening. A close that
  // comes without a control skips it.
  if (control != nullptr) control->mouseOver = 0;
  shop.SetVisible(0);
  StageState& s = GetStageState();
  s.NpcShopStateBytes = {};
  s.NpcShopReopen = 1;
  return true;
}

}  // namespace

bool RunDialogCloseWindowCleanups(CGUIDialog& d, CGUIControl* control) {
  switch (d.id) {
    case kNpcShopDialogId:
      return CloseNpcShop(d, control);
    case kChatRoomDialogId:
      CloseChatRoomWindow(d);
      break;
    case kPanicMessageDialogId:
      ClosePanicNameEntry(d);
      break;
    case kRecycleDialogId:
      CloseRecycleWindow(d);
      break;
    case kSelectBoxDialogId:
      // The select box's item list starts from its top again with nothing chosen.
      ResetInvenListToTop(d, kSelectBoxGrid);
      break;
    case kNpcDialogId:
      // Hidden so that the next talk starts without the button until something shows it again.
      if (CGUIButton* complete = d.GetButton(kNpcSayCompleteButton)) complete->visible = 0;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
