/*
 * Routes NPC dialog buttons to the functions that do their work, adding little beyond when the NPC
 * dialog closes. Some cases close it before the call, some after, and others leave it to the
 * function called. Where the clicked control may no longer be used, the event's pointer is set to
 * null. An id without its own case falls to the ranking button, so a newly registered id needs a
 * case here.
 */
#include "ui/events/npc_forward_case.h"

#include <string>

#include "charselect/channel_table.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_buy_opening.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/auction_tab_handlers.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/exchange_shop_open.h"
#include "ui/events/hell_dungeon_handlers.h"
#include "ui/events/npc_dialog_buttons.h"
#include "ui/events/npc_exchange_button.h"
#include "ui/events/npc_learn_skill_buttons.h"
#include "ui/events/npc_leave_shop_buttons.h"
#include "ui/events/npc_offer_buttons.h"
#include "ui/events/npc_option_buttons.h"
#include "ui/events/npc_service_state.h"
#include "ui/events/number_entry_case.h"
#include "ui/events/ranking_event_handlers.h"

namespace vaelmoor {
namespace {

// 49250: the count box asks for the wedding money.
void OnNpcNumberEntryButton() {
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  // The answer function is set before the box appears, so a confirmed number goes to
  // SendWeddingMoney and not to whatever used this shared box before.
  AnswerNumberEntry(13, &SendWeddingMoney);
  if (CGUIStatic* prompt = entry.GetStatic(kCountBoxPrompt))
    prompt->SetTextNoResize(StringText(1041096));
  CGUIIMEEditBox* edit = entry.GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    // The edit box and its buffer each hold their own limits, so both are written together.
    edit->maxWidth = edit->buffer.maxWidth = 72;
    // Nine digits reach at most 999,999,999, which fits a signed 32-bit number; a tenth digit
    // could exceed 2,147,483,647.
    edit->maxBytes = edit->buffer.maxBytes = 9;
  }
  entry.SetVisible(1);
  // The box may already be the top dialog after being shown, hence the comparison; any other top
  // dialog loses focus before the edit box asks for it.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &entry) top->OnFocusOut();
  if (edit != nullptr) entry.RequestFocus(edit);
  entry.focus = 1;
  entry.Refresh();
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  if (npc.visible) npc.SetVisible(0);
}

// 49340: the event's value on this world.
void ShowWorldEventValue() {
  // The text is a format string that receives the server name first and the value second.
  ShowReadyTextBox(FormatW(StringText(1140382), std::u16string_view(CurrentServerName),
                           GetNpcServiceState().WorldEventValue));
}

// 49342: the infinity dungeon's ranking from its first page.
void OnInfDunRankFirstPage() {
  // The page number's own id serves to find the dialog. If no dialog holds it the text is skipped,
  // but the request below is still sent.
  if (CGUIDialog* ranking = GUIManager.DialogHoldingControl(71086))
    if (CGUIStatic* page = ranking->GetStatic(71086)) page->SetTextNoResize(u"1");
  // Must name the same page as the text set above.
  const FieldMsg820 m = BuildFieldMsg820(1);
  GetFieldServer().SendPacket(m.data(), FieldMsg820::kSize);
}

// The owner dialog closes with its page; the control is forgotten and nothing is refreshed.
void ClosePageDialog(CGUIControl*& control) {
  // Taken by reference so that the caller's pointer is cleared as well. The hover mark is reset
  // before the controls are removed, since the clicked button may be one of them and must not be
  // touched afterwards.
  if (control != nullptr && control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    control->mouseOver = 0;
    control->dialog->SetVisible(0);
    control->dialog->RemoveNonFixedControls();
  }
  control = nullptr;
}

}  // namespace

bool NpcForwardCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 49243:
      OnEventExchangeConfirm(event.id);
      return true;
    case 49244:
      OnEventFourItemCheck();
      return true;
    case 49246:
      OnNpcGiveItemAsk();
      return true;
    case 49247:
      HideOwnerDialogResetHover(event.control);
      OnNpcGiveItemConfirm();
      return true;
    case 49250:
      // The count box is opened and given focus first; the clicked button's dialog is closed after
      // it.
      OnNpcNumberEntryButton();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 49251:
      OnNpcAsk70614();
      return true;
    case 49253:
      HideOwnerDialogResetHover(event.control);
      OnNpcAsk49258();
      return true;
    case 49257:
      HideOwnerDialogResetHover(event.control);
      OnNpcReplyClearService();
      return true;
    case 49259:
      HideOwnerDialogResetHover(event.control);
      OnNpcReply658a();
      return true;
    case 49261:
      HideOwnerDialogResetHover(event.control);
      OnNpcReply660b();
      return true;
    case 49263:
      HideOwnerDialogResetHover(event.control);
      OnNpcRequest661();
      return true;
    case 49265:
      OnNpcPetOption();
      return true;
    case 49056:
      OnNpcExchangeButton(event.control);
      return true;
    case 49022:
      OnNpcGuildFoundOption(event.control);
      // Whoever handles the event next finds no control, so the button is not used again after the
      // guild option has run.
      event.control = nullptr;
      return true;
    case 49323:
      OpenAuctionBuyDialog();
      return true;
    case 49325:
      OpenRecycleDialog();
      return true;
    case 49351:
      HideOwnerDialog(event.control);
      OpenRankingEventDialog();
      return true;
    case 49031:
      OnNpcGuildListOption(event.control);
      event.control = nullptr;
      return true;
    case 49266:
      OnNpcRequest689();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 49272:
      OnNpcGuideListAsk();
      return true;
    case 49274:
      OnNpcSubMenu49274(event.control);
      return true;
    case 49281:
      HideOwnerDialogResetHover(event.control);
      OnNpcGuideListConfirm();
      return true;
    // The one case that returns false, although the rule dialog has been shown and the page
    // closed; a caller that tests the result sees this id differently from the rest.
    case 49282:
      ShowYutRuleDialog();
      ClosePageDialog(event.control);
      return false;
    case 49291:
      HideOwnerDialogResetHover(event.control);
      OnNpcGuidePocketA();
      return true;
    case 49315:
      HideOwnerDialogResetHover(event.control);
      OnNpcGuidePocketB();
      return true;
    case 49294:
      OnNpcTradeOpen();
      OpenParcelBesideInventory();
      return true;
    case 49297:
      OnNpcRequest216();
      return true;
    case 49340:
      ShowWorldEventValue();
      return true;
    case 49348:
      OnNpcLeaveButtonA();
      return true;
    case 49349:
      OnNpcLeaveButtonB();
      return true;
    case 49353:
      OnNpcShopButton();
      return true;
    // The three ids share one function that gets the control but not the id, so here nothing but
    // the button itself can tell them apart.
    case 49341:
    case 49354:
    case 49366:
      OpenExchangeShopDialog(event.control);
      return true;
    case 49342:
      OnInfDunRankFirstPage();
      return true;
    // One function serves all five buttons and receives the id to distinguish them.
    case 49328:
    case 49329:
    case 49330:
    case 49331:
    case 49332:
      OnNpcItemExchangeButton(event.id, event.control);
      return true;
    case 49333:
    case 49334:
      // The control comes first and the id second, the reverse of the item exchange call above.
      OnNpcTicketButton(event.control, event.id);
      return true;
    case 49232:
    case 49314:
    case 49355:
      OpenSkillLearningList(event.id);
      return true;
    case 49313:
      OpenHellDungeonDialog();
      return true;
    default:  // 49359
      // Closes the page before the ranking work starts, and leaves the event without a control.
      ClosePageDialog(event.control);
      OnNpcRankingButton();
      return true;
  }
}

}  // namespace vaelmoor
