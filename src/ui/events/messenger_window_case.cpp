#include "ui/events/messenger_window_case.h"

#include <array>

#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/shared_records.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "objects/event_map_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "state/own_party.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/letter_window_port.h"
#include "ui/events/messenger_letter_controls.h"
#include "ui/events/messenger_letter_items.h"
#include "ui/events/messenger_recruit_board.h"
#include "ui/events/messenger_recruit_controls.h"
#include "ui/events/messenger_window_controls.h"
#include "ui/events/messenger_window_state.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// The page each tab of the messenger window shows.
int32_t TabPage(uint32_t id) {
  switch (id) {
    case 71301:
      return 0;
    case 71302:
      return 1;
    case 71303:
      return 2;
    case 71307:
      return 12;
    case 71304:
      return 15;
    case 71306:
      return 19;
    default:  // 71305
      return 16;
  }
}

// OnRequest664: the couple page's move button asks with the header alone, except on theme 101.
void OnRequest664() {
  if (GetStageState().CurrentTheme == 101) return;
  auto m = NewUnnumberedFieldMessage<12>(664);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void OnPageTab(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  GetLetterWindowPort().ToggleLetterWindow(*event.control->dialog, TabPage(event.id), 0, nullptr);
  if (event.id == 71303) ClearLetterDraft();
  // The recruitment page opens on its registration form.
  if (event.id == 71305) OnRecruitRegisterFormButton();
}

void OnFriendListViewButton() {
  MessengerWindowState& s = GetMessengerWindowState();
  if (s.FriendListView == 1) {
    ShowFriendListView(1);
    s.FriendListView = 2;
  } else {
    ShowFriendListView(s.FriendListView);
    --s.FriendListView;
  }
}

// The block question: text 160201 centred, without a second button.
void AskBlock(int32_t kind, float a, float b) {
  ShowSystemMessage(StringText(160201), kind, 1, 0, 0, 0, 0, a, b, 0xFFFFFFFFu);
}

void OnBlockNameReply(GuiEvent& event) {
  if (SystemMessageDialog.visible != 0) SystemMessageDialog.SetVisible(0);
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  const CGUIIMEEditBox* name = GetMessengerDialogs().BlockNameDialog.GetIMEEditBox(71420);
  SendNameQuery631(name != nullptr ? name->buffer.text.c_str() : u"");
}

bool OnPartyLeave() {
  const int32_t theme = GetStageState().CurrentTheme;
  if ((theme >= 1011 && theme <= 1091) || (theme >= 1911 && theme <= 1999) || IsGtEventMap()) {
    AddTextNotice(1050042, 255, 255, 255, 1000);
    return false;
  }
  EventMapPort& events = GetEventMapPort();
  if (events.GtEventEnabled() || events.PvpLeagueMatchEnabled()) return false;
  auto m = NewFieldMessage<12>(159);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  for (ChatEntry& member : MemberList.members) member.Init();
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Party().inParty = 0;
  GetStageState().PartyActive = 0;
  if (CGUIDialog* party = FindDialog(kPartyOptionDialogId)) {
    party->SetVisible(0);
    for (uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton})
      if (CGUIControl* button = party->GetControlById(id)) button->visible = 0;
    party->height = kPartyOptionShortHeight;
  }
  if (CGUIListControl* members = GetMessengerDialogs().MessengerDialog.GetListControl(71338))
    members->RemoveAllRows();
  return true;
}

// Clears the dialog's mode value, the focus and the mouse-over flag, hides the dialog with its
// non-fixed controls and forgets the control: no refresh follows.
bool DismissOwner(GuiEvent& event) {
  DismissOwnerBox(event.control);
  return false;
}

void OnChatRoomLeave(GuiEvent& event) {
  HideOwnerDialogResetHover(event.control);
  if (g_pMyInfoState != nullptr) {
    OwnMessenger& m = g_pMyInfoState->Messenger();
    m.messengerValues.fill(0);
    m.listMarker = -1;
  }
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatRoomFlags = {};
  if (auto* lines = dynamic_cast<CGUIListBox*>(
          GetChatRoomDialogs().ChatRoomDialog.GetControl(71545, kGuiListBox)))
    lines->RemoveAllItems();
}

}  // namespace

bool MessengerWindowCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  if (id >= kRowChecksFirst && id <= kRowChecksLast) return OnMessengerRowCheck(id), true;
  if (id >= kRoomSlotsFirst && id <= kRoomSlotsLast) return OnChatRoomSlotButton(id), true;
  if (id >= kLetterItemRowsFirst && id <= kLetterItemRowsLast) {
    if (id <= 71388)
      OnReceivedLetterItemRow(event.control, id);
    else
      OnSentLetterItemRow(event.control, id);
    return true;
  }
  if (id >= 71316 && id <= 71321)
    return OnFriendListSortTab(static_cast<int32_t>(id - 71316)), true;
  switch (id) {
    case 71301:
    case 71302:
    case 71303:
    case 71304:
    case 71305:
    case 71306:
    case 71307:
      OnPageTab(event);
      return true;
    case 71308:
    case 71489:
      OnChatRoomPageButton();
      return true;
    case 71313:
      OnFriendListViewButton();
      return true;
    case 71341:
      OnLetterWriteTab();
      return true;
    case 71342:
      OnReceivedLettersTab();
      return true;
    case 71353:
      OnSentLettersTab();
      return true;
    case 71343:
      OnLetterSendButton();
      return true;
    case 71344:
      OnLetterCancelButton();
      return true;
    case 71347:
      OnLetterDeleteAllButton();
      return true;
    case 71348:
      OnLetterDeleteButton();
      return true;
    case 71354:
      OnLetterReplyButton();
      return true;
    case 71362:
      HideOwnerDialogResetHover(event.control);
      OnLetterDeleteReply();
      return true;
    case 71364:
      HideOwnerDialogResetHover(event.control);
      OnLetterDeleteAllReply();
      return true;
    case 71421:
      AskBlock(71426, 8.0f, 53.0f);
      return true;
    case 71417:
      AskBlock(71424, 12.0f, 94.0f);
      return true;
    case 71427:
      OnBlockNameReply(event);
      return true;
    case 71442:
      OnRequest664();
      return true;
    case 71446:
      OnRecruitRegisterFormButton();
      return true;
    case 71447:
      OnRecruitSearchFormButton();
      return true;
    case 71449:
      OnRecruitRegisterButton();
      return true;
    case 71450:
      OnRecruitCloseButton();
      return true;
    case 71453:
      OnRecruitAnswerButton();
      return true;
    case 71456:
      OnRecruitAreaChanged();
      return true;
    case 71457:
      OnRecruitPlaceChanged();
      return true;
    case 71460:
      OnRecruitSearchAreaChanged();
      return true;
    case 71448:
      OnRecruitThirdTab();
      return true;
    case 71451:
      OnRecruitSearchButton();
      return true;
    case 71452:
      OnRecruitSearchReset();
      return true;
    case 71461:
      OnRecruitSearchPlaceChanged();
      return true;
    case 71475:
      OnRecruitCancelButton();
      return true;
    case 71477:
      OnMessengerFieldRequest();
      return true;
    case 71485:
      OnChatRoomSearchButton();
      return true;
    case 71486:
      OnChatRoomRefreshButton();
      return true;
    case 71494:
      OnChatRoomCountPlus();
      return true;
    case 71495:
      OnChatRoomCountMinus();
      return true;
    case 71496:
      OnCreateChatRoomOk();
      return true;
    case 71497:
      GetUiState().ChatRoomInvitePending = 0;
      HideOwnerDialogResetHover(event.control);
      return true;
    case 71499:
      OnChatRoomInfoToggle();
      return true;
    case 71518:
      OnChatRoomMinimise();
      return true;
    case 71520:
      OnChatRoomMemberInfo();
      return true;
    case 71535:
      OnChatRoomCloseButton();
      return true;
    case 71540:
      HideOwnerDialogResetHover(event.control);
      OnJoinChatRoomConfirm();
      return true;
    case 71541:
      OnChatRoomLeave(event);
      return true;
    case 71566:
      OnGraduateTab();
      return true;
    case 71576:
      OnMentorLeaveButton();
      return true;
    case 71578:
      OnMentorLeaveConfirm();
      return DismissOwner(event);
    case 71583:
      OnChangeRatioConfirm();
      return true;
    case 71590:
      OnFollowerTab();
      return true;
    case kPartyLeaveButton:
    case 71337:
      return OnPartyLeave();
    case 71358:
      OnLetterItemReceive();
      GUIHoverControl = nullptr;
      return DismissOwner(event);
    default:
      return true;
  }
}

}  // namespace vaelmoor
