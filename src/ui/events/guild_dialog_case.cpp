/*
 * Routes clicks in the guild, alliance and guild-war dialogs to the functions that act on them.
 * OnGuiEvent first tries its own switch, mostly rows that do more than call a handler, such as
 * hiding a dialog, storing a rank or sending a bare request. It then turns the two groups of
 * notice radios into an index, and hands what is left to ForwardGuildHandler. The chosen rank
 * lives in the shared GuildDialogState: the rank radios write it and the rank OK handler reads it
 * later. The event is reported as handled on every path.
 */
#include "ui/events/guild_dialog_case.h"

#include "gui/alliance_battle_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_state.h"
#include "gui/guild_messenger_ids.h"
#include "gui/system_message_ids.h"
#include "net/messenger_server.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_records.h"
#include "ui/events/guild_mark_register.h"
#include "ui/events/guild_member_actions.h"
#include "ui/events/guild_messenger_controls.h"
#include "ui/events/guild_messenger_handlers.h"
#include "ui/events/guild_npc_buttons.h"
#include "ui/events/guild_request_controls.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

// The clicked button's mouse-over flag, which some rows clear around their handler.
void Unhover(const GuiEvent& event) {
  if (event.control != nullptr) event.control->mouseOver = 0;
}

// Whatever the click did to it, this box ends up unchecked.
void UncheckGuildSetting(const GuiEvent& event) {
  // The dialog comes from the clicked control when it has one; otherwise the guild messenger
  // window is used, so the row also works for an event without a control.
  CGUIDialog& dialog = event.control != nullptr && event.control->dialog != nullptr
                           ? *event.control->dialog
                           : GetGuildDialogs().GuildMessengerDialog;
  if (CGUICheckBox* box = dialog.GetCheckBox(kGuildMessengerAllianceGuild1Box)) box->SetCheck(0);
}

void HideAllianceCreateDialog() {
  CGUIDialog::ClearFocus();
  GetAllianceBattleDialogs().AllianceCreateDialog.SetVisible(0);
}

// The message number is fixed at compile time and the request goes out just as NewMessengerRequest
// made it, so this suits messages with no field to fill in.
template <uint16_t Id>
void SendIdOnly() {
  SendMessengerRequest<Id>(NewMessengerRequest<Id>());
}

// Message 3514 is a struct prepared by its own Init, so it does not go through SendIdOnly. SendMsg
// gets the address of a local, which is valid only until this function returns.
void SendGuildWarExit() {
  MessengerMsg3514 m;
  MessengerMsg3514::Init(m);
  GetMessengerServer().SendMsg<3514>(reinterpret_cast<const uint8_t*>(&m));
}

// The rows that only call their handler.
void ForwardGuildHandler(uint32_t id, CGUIControl* control) {
  // The handlers return void, so each return simply ends the dispatch. An id without a row reaches
  // the default and does nothing, yet OnGuiEvent still reports it as handled.
  switch (id) {
    case kGuildMessengerGuildRadio:
      return OnGuildMessengerOpen();
    case kGuildMessengerAllianceRadio:
      return OnAllianceRadio(control);
    case kGuildMessengerNoticeTab:
      return OnGuildInfoTab();
    case kGuildNoticeSendButton:
      return OnGuildNoticeSend();
    case kGuildMailSendButton:
      return OnGuildMailSend();
    case kGuildMessengerDataTab:
      return OnGuildDataTab();
    case kGuildMessengerLeaveButton:
      return OnGuildLeaveAsk();
    case kGuildMessengerMembersTab:
      return OnGuildMembersPage(control);
    // Three buttons share one handler, which reads the control's id to decide whose list holds the
    // selected row.
    case kGuildMessengerWhisperButton:
    case kGuildMessengerRequestWhisperButton:
    case kGuildMessengerAllianceWhisperButton:
      return OnGuildWhisperButton(control);
    case kGuildMessengerRankButton:
      return OnGuildRankDialogButton();
    case kGuildMessengerRemoveButton:
      return OnGuildMemberRemoveButton(control);
    case kGuildMessengerRelationsTab:
      return OnGuildInfoPage(control);
    case kGuildMessengerRelationAddButton:
      return OnGuildRelationButton();
    case kGuildMessengerRelationDeleteButton:
      return OnGuildListQuestionButton(control);
    case kGuildMessengerWarDeclareButton:
      return OnGuildWarQuestionButton();
    case kGuildMessengerWarCancelButton:
      return OnGuildInviteConfirmButton(control);
    case kGuildMessengerRequestsTab:
      return OnGuildPageList(control);
    case kGuildMessengerJoinAcceptButton:
      // The argument is the answer byte that goes into the request: 1 accepts, 0 rejects.
      return OnGuildAnswerButton(1);
    case kGuildMessengerJoinRejectButton:
      return OnGuildAnswerButton(0);
    case kGuildMessengerMarkRegisterButton:
      return OnGuildMarkRegisterButton();
    case kGuildListViewButton:
      return OnGuildListViewButton();
    case kOtherGuildJoinButton:
      return OnGuildJoinRequestButton();
    case kMinpaChangeOkButton:
      return OnGuildRenameOk();
    case kGuildMessengerAllianceNoticeTab:
      return OnAllianceNoticesPage(control);
    case kGuildMessengerAllianceNoticeAddButton:
      return OnAllianceNoticeButton(control);
    case kGuildMessengerAllianceNoticeDeleteButton:
      return OnAllianceNoticeDelete(control);
    case 14919:
      return OnNoticeEditSubmit();
    case kGuildMessengerAllianceGuildsTab:
      return OnAllianceMembersPage(control);
    // Boxes 2 and 3 need their id passed on because the handler serves both; box 1 never gets
    // here, as OnGuiEvent handles it first.
    case kGuildMessengerAllianceGuild2Box:
    case kGuildMessengerAllianceGuild3Box:
      return OnAllianceGuildCheck(id);
    case kGuildMessengerAllianceExpelButton:
      return OnAllianceExpelButton();
    case kGuildMessengerAllianceLeaveButton:
      return OnAllianceLeaveButton();
    case kGuildMessengerAllianceListTab:
      return OnAllianceListPage(control);
    case kAllianceCreateOkButton:
      return OnAllianceCreateButton();
    case kAllianceListViewButton:
      return OnAllianceJoinRequest();
    case kCwProcOkButton:
      return OnCastleWarApplyButton();
    case kCwJoinButton:
      return OnCastleWarJoinButton();
    case kCwJoinCancelButton:
      return OnCastleWarListButton();
    case 14901:
      return OnCastleWarProcButton(control);
    case 14903:
      return OnNpcWarEntryButton();
    case 14904:
      return OnNpcAllianceCreateButton();
    case 14925:
      return OnCastleOwnerInfo();
    case kGuildMessengerMasterChangeButton:
      return OnGuildMasterQuestionButton();
    case kGuildRelationOkButton:
      return OnGuildRelationOk();
    case kGuildRelationFirstKindBox:
      return OnGuildRelationKindA();
    case kGuildRelationSecondKindBox:
      return OnGuildRelationKindB();
    case kGuildBenefitsFameDonateButton:
      return OnGuildFameDonate();
    default:
      return;
  }
}

}  // namespace

bool GuildDialogCase::OnGuiEvent(GuiEvent& event) {
  // A reference into the shared state, so a radio's assignment is still there when the OK button
  // arrives as a separate event.
  int32_t& rank = GetGuildDialogState().GuildRankChoice;
  // An alias of event.control, not a copy: a change made through either name is seen through the
  // other.
  CGUIControl*& control = event.control;
  const uint32_t id = event.id;
  switch (id) {
    case kGuildRank0Radio:
      rank = 0;
      return true;
    case kGuildRank8Radio:
      rank = 8;
      return true;
    case kGuildRank9Radio:
      rank = 9;
      return true;
    // The rank is applied before the dialog is hidden, and the dialog is hidden even when the
    // handler refuses, for example because no rank was chosen.
    case kGuildRankOkButton:
      OnGuildRankApplyButton();
      HideOwnerDialog(control);
      return true;
    case kGuildRankCancelButton:
      // -1 means no choice; OnGuildRankApplyButton refuses it with a notice.
      rank = -1;
      HideOwnerDialog(control);
      return true;
    case kGuildMessengerAllianceGuild1Box:
      UncheckGuildSetting(event);
      return true;
    case kAllianceCreateCancelButton:
      HideAllianceCreateDialog();
      return true;
    case 14902:
      SendIdOnly<3506>();
      return true;
    case 14906:
      SendIdOnly<3304>();
      return true;
    case 14908:
      SendGuildWarExit();
      return true;
    case 14905:
      ShowTextBox(1010002, kPlainNoticeKind);
      return true;
    case 14909:
      ShowTextBox(1060021, 37669);
      return true;
    case kGuildMessengerNoticeDeleteButton:
      OnGuildNoticeDelete();
      Unhover(event);
      return true;
    case kGuildMessengerNoticeAddButton:
      OnGuildNoticeButton();
      Unhover(event);
      return true;
    case kGuildMessengerMailButton:
      OnGuildMailButton();
      Unhover(event);
      return true;
    case kGuildMessengerMarkBrowseButton:
      OnGuildMarkButton();
      Unhover(event);
      return true;
    case kOtherGuildCancelButton:
      // Here the hover flag is cleared before the handler runs, unlike the rows above, which clear
      // it afterwards.
      Unhover(event);
      OnOtherGuildMessengerButton();
      return true;
    case 14924:
      // The page the handler lays out stays: hiding the NPC dialog after it would drop it.
      OnNpcGuildWarInfoButton();
      return true;
    case 14923:
      OnNpcAsk37684();
      // This NPC row does hide its dialog after the handler, in contrast to 14924.
      HideOwnerDialogResetHover(control);
      return true;
    case kGuildCreateButton:
      OnGuildNameConfirmButton(control);
      return true;
    // In the three confirmation rows the action runs first and the question box is dismissed last,
    // while its control is still at hand.
    case 37657:
      OnAllianceExpelConfirm();
      DismissOwnerBox(control);
      return true;
    case 37659:
      OnAllianceLeaveConfirm();
      DismissOwnerBox(control);
      return true;
    case 37651:
      // Without a control the event is consumed and nothing is confirmed, so the create dialog
      // stays as it was.
      if (control == nullptr) return true;
      OnAllianceCreateConfirm();
      GetAllianceBattleDialogs().AllianceCreateDialog.SetVisible(0);
      DismissOwnerBox(control);
      return true;
    case kGuildMessengerLeaveYes:
      // The question is hidden before the handler runs, so whatever the handler shows comes after
      // it. The mark registration answer below keeps the same order.
      HideOwnerDialogResetHover(control);
      OnGuildLeaveButton();
      return true;
    case 37059:
      HideOwnerDialogResetHover(control);
      OnGuildMarkRegisterReply();
      return true;
    default:
      break;
  }
  // The radios' ids are consecutive, so the distance from the first is the notice index: the first
  // gives 0 and the id two above it gives 2.
  if (id >= kGuildMessengerNoticeRadioFirst && id <= kGuildMessengerNoticeRadioLast) {
    OnGuildNoticeTab(static_cast<int32_t>(id - kGuildMessengerNoticeRadioFirst));
    return true;
  }
  // Same mapping for the alliance notices, with an index that again starts at 0.
  if (id >= kGuildMessengerAllianceNoticeRadioFirst &&
      id <= kGuildMessengerAllianceNoticeRadioLast) {
    OnAllianceNoticeRadio(static_cast<int32_t>(id - kGuildMessengerAllianceNoticeRadioFirst));
    return true;
  }
  ForwardGuildHandler(id, control);
  return true;
}

}  // namespace vaelmoor
