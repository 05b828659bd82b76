/*
 * Turns the yes of a message box, or a button of the look change dialog, into a call of the
 * handler in charge. Most branches also close the box, and the order differs: some hide it first,
 * while others run the handler first and leave the closing to HideOwnerAfterHandler. The class
 * check and the special-item start are decided here from the own equipment and the active list
 * entry.
 */
#include "ui/events/service_reply_case.h"

#include "gamedata/item_database.h"
#include "gui/beauty_shop_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/inventory_expand_ids.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/events/beauty_shop_buy.h"
#include "ui/events/captions_start_case.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_benefit_buy.h"
#include "ui/events/inven_expand_reply.h"
#include "ui/events/look_change_apply.h"
#include "ui/events/message_box_reply_handlers.h"
#include "ui/events/one_message_requests.h"
#include "ui/events/other_replies.h"
#include "ui/events/refine_dialog_handlers.h"
#include "ui/feature_replies_port.h"

namespace vaelmoor {
namespace {

// Byte 68 of the section-0 record of an equipment slot's item equals the character's byte.
bool EquipmentMatchesClass(size_t slot) {
  // Without the own state, or for an item with no section-0 record, the answer is no match. The
  // slot is not range-checked, so callers must pass a valid equipment index.
  if (g_pMyInfoState == nullptr) return false;
  const int32_t item = g_pMyInfoState->Pockets().equipment[slot].itemId;
  const auto* record = GetItemDatabase().FindSection0(item);
  return record != nullptr && record->bytes[68] == g_pMyInfoState->Character().equipClassByte;
}

void CheckEquipmentClass(GuiEvent& event) {
  // Hidden before the new text is shown; the other way round the hide could take down the box just
  // opened.
  HideOwnerDialogResetHover(event.control);
  // Slot 17 is looked at first and ends the check on a match, whatever lies in slot 16. Otherwise
  // a match in slot 16 shows 1073129 and no match 1073119, both with 70902.
  if (EquipmentMatchesClass(17)) return ShowTextBox(1073128);
  ShowTextBox(EquipmentMatchesClass(16) ? 1073129 : 1073119, 70902);
}

void StartSpecialItemService(GuiEvent& event) {
  HideOwnerDialog(event.control);
  // The service numbers do not follow the order of the entry ids: 500043 starts 4 and 500022
  // starts 5. Another entry only closes the box.
  switch (GetActiveListEntryId()) {
    case 500009:
      return StartCashService(1);
    case 500011:
      return StartCashService(2);
    case 500012:
      return StartCashService(3);
    case 500043:
      return StartCashService(4);
    case 500022:
      return StartCashService(5);
    default:
      return;
  }
}

}  // namespace

bool ServiceReplyCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 70877:
      HideOwnerDialog(event.control);
      GetFeatureRepliesPort().SendLotteryAction(1);
      return true;
    case 70890:
      HideOwnerDialogResetHover(event.control);
      OnTierItemUseConfirm();
      return true;
    case 70898:
      HideOwnerDialogResetHover(event.control);
      OnCountDialogConfirm();
      return true;
    case 70903:
      CheckEquipmentClass(event);
      return true;
    // The two look change buttons hide no owner here; closing that window is left to their
    // handlers.
    case kLookChangeApplyButton:
      OnLookChangeApplyButton();
      return true;
    case kLookChangeCloseButton:
      CloseLookChangeWindow();
      return true;
    case 71075:
      HideOwnerDialogResetHover(event.control);
      RunMessageBoxAnswer(71075);
      return true;
    case 71097:
      StartSpecialItemService(event);
      return true;
    case 71147:
      HideOwnerDialogResetHover(event.control);
      OnKbQuizLeaveReply();
      return true;
    // One handler serves the four purchases and tells them apart by the id it is given.
    case kGuildBenefitsRankBuyYesButton:
    case kGuildBenefitsMemberBuyYesButton:
    case kGuildBenefitsGreaterBuyYesButton:
    case kGuildBenefitsBuffBuyYesButton:
      OnGuildBenefitBuy(event.id);
      HideOwnerAfterHandler(event, false);
      return true;
    case kBeautyShopBuyYes:
      HideOwnerDialog(event.control);
      OnBeautyShopBuy();
      return true;
    // The yes to refining without a catalyst. OnRefineStart reads the id from the control itself,
    // so it must get this control, and it runs before the box is hidden.
    case 71698:
      OnRefineStart(event.control);
      HideOwnerAfterHandler(event, false);
      return true;
    case 72011:
      OnRequest965Confirm();
      HideOwnerAfterHandler(event, false);
      return true;
    case kInventoryExpandYes:
      OnInvenExpandReply();
      HideOwnerAfterHandler(event, false);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
