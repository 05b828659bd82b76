#include "ui/events/messenger_window_case.h"

#include <array>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/shared_records.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/system_message.h"
#include "objects/event_map_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_letter_controls.h"
#include "ui/events/messenger_letter_items.h"
#include "ui/events/messenger_recruit_board.h"
#include "ui/events/messenger_recruit_controls.h"
#include "ui/events/messenger_window_controls.h"
#include "ui/events/messenger_windows_port.h"
#include "ui/static/parcel_page_layout.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// The page each tab of the messenger window shows.
int32_t TabPage(uint32_t id) {
  switch (id) {
    case kMessengerFriendsTab:
      return 0;
    case kMessengerPartyTab:
      return 1;
    case kMessengerLettersTab:
      return 2;
    case kMessengerCoupleTab:
      return 12;
    case kMessengerBlockTab:
      return 15;
    case kMessengerFollowersTab:
      return 19;
    default:  // kMessengerRecruitTab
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
  GetMessengerWindowsPort().ToggleLetterWindow(*event.control->dialog, TabPage(event.id), 0,
                                               nullptr);
  if (event.id == kMessengerLettersTab) ClearLetterDraft();
  // The recruitment page opens on its registration form.
  if (event.id == kMessengerRecruitTab) OnRecruitRegisterFormButton();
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

// 71427: the name typed in the add-friend dialog is checked; the answer (632) adds the friend
// because this check is marked as the friend one.
void OnNameEntryOk(GuiEvent& event) {
  if (SystemMessageDialog.visible != 0) SystemMessageDialog.SetVisible(0);
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  const CGUIIMEEditBox* name = GetMessengerDialogs().BlockNameDialog.GetIMEEditBox(kBlockNameEdit);
  ParcelPageState& checks = GetParcelPageState();
  checks.ParcelNameCheckPending = 0;
  checks.FriendNameCheckPending = 1;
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
  const auto m = BuildFieldMsg159();
  GetFieldServer().SendPacket(m.data(), FieldMsg159::kSize);
  for (ChatEntry& member : MemberList.members) member.Init();
  // The party's members go with it: the table the party messages keep and the window's rows
  // copied from it, or the member list would go on showing a party the player has left.
  GetPartyState().PartyMemberTable.fill(PartyTableMember{});
  GetPartyState().PartyMemberList.fill(PartyMemberRecord{});
  GetPartyState().SetInParty(0);
  if (CGUIDialog* party = FindDialog(kPartyOptionDialogId)) {
    party->SetVisible(0);
    for (uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton})
      if (CGUIControl* button = party->GetControlById(id)) button->visible = 0;
    party->height = kPartyOptionShortHeight;
  }
  HidePartyRecruitControls();
  if (CGUIListControl* members =
          GetMessengerDialogs().MessengerDialog.GetListControl(kMessengerPartyList))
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
          GetChatRoomDialogs().ChatRoomDialog.GetControl(kChatRoomLines, kGuiListBox)))
    lines->RemoveAllItems();
}

}  // namespace

bool MessengerWindowCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  if (id >= kRowChecksFirst && id <= kRowChecksLast) return OnMessengerRowCheck(id), true;
  if (id >= kRoomSlotsFirst && id <= kRoomSlotsLast) return OnChatRoomSlotButton(id), true;
  if (id >= kLetterItemRowsFirst && id <= kLetterItemRowsLast) {
    if (id <= kMessengerReceivedItemRowLast)
      OnReceivedLetterItemRow(event.control, id);
    else
      OnSentLetterItemRow(event.control, id);
    return true;
  }
  if (id >= kMessengerSortRadio0 && id <= kMessengerSortRadio5)
    return OnFriendListSortTab(static_cast<int32_t>(id - kMessengerSortRadio0)), true;
  switch (id) {
    case kMessengerFriendsTab:
    case kMessengerPartyTab:
    case kMessengerLettersTab:
    case kMessengerBlockTab:
    case kMessengerRecruitTab:
    case kMessengerFollowersTab:
    case kMessengerCoupleTab:
      OnPageTab(event);
      return true;
    case kMessengerChatRoomsTab:
    case kMessengerRoomPageButton:
      OnChatRoomPageButton();
      return true;
    case kMessengerFriendViewButton:
      OnFriendListViewButton();
      return true;
    case kMessengerLetterWriteTab:
      OnLetterWriteTab();
      return true;
    case kMessengerReceivedLettersTab:
      OnReceivedLettersTab();
      return true;
    case kMessengerSentLettersTab:
      OnSentLettersTab();
      return true;
    case kMessengerLetterSendButton:
      OnLetterSendButton();
      return true;
    case kMessengerLetterCancelButton:
      OnLetterCancelButton();
      return true;
    case kMessengerLetterDeleteAllButton:
      OnLetterDeleteAllButton();
      return true;
    case kMessengerLetterDeleteButton:
      OnLetterDeleteButton();
      return true;
    case kMessengerLetterReplyButton:
      OnLetterReplyButton();
      return true;
    case kMessengerLetterDeleteYes:
      HideOwnerDialogResetHover(event.control);
      OnLetterDeleteReply();
      return true;
    case kMessengerLetterDeleteAllYes:
      HideOwnerDialogResetHover(event.control);
      OnLetterDeleteAllReply();
      return true;
    case kBlockNameOkButton:
      AskBlock(kMessengerBlockNameQuestion, 8.0f, 53.0f);
      return true;
    case kMessengerBlockFriendButton:
      AskBlock(kMessengerBlockFriendQuestion, 12.0f, 94.0f);
      return true;
    case kMessengerBlockNameYes:
      OnNameEntryOk(event);
      return true;
    case kMessengerCoupleMoveButton:
      OnRequest664();
      return true;
    case kMessengerRecruitRegisterTab:
      OnRecruitRegisterFormButton();
      return true;
    case kMessengerRecruitSearchTab:
      OnRecruitSearchFormButton();
      return true;
    case kMessengerRecruitRegisterButton:
      OnRecruitRegisterButton();
      return true;
    case kMessengerRecruitCloseButton:
      OnRecruitCloseButton();
      return true;
    case kMessengerRecruitAnswerButton:
      OnRecruitAnswerButton();
      return true;
    case kMessengerRecruitAreaCombo:
      OnRecruitAreaChanged();
      return true;
    case kMessengerRecruitPlaceCombo:
      OnRecruitPlaceChanged();
      return true;
    case kMessengerRecruitSearchAreaCombo:
      OnRecruitSearchAreaChanged();
      return true;
    case kMessengerRecruitThirdTab:
      OnRecruitThirdTab();
      return true;
    case kMessengerRecruitSearchButton:
      OnRecruitSearchButton();
      return true;
    case kMessengerRecruitResetButton:
      OnRecruitSearchReset();
      return true;
    case kMessengerRecruitSearchPlaceCombo:
      OnRecruitSearchPlaceChanged();
      return true;
    case kMessengerRecruitCancelButton:
      OnRecruitCancelButton();
      return true;
    case kMessengerFieldRequestButton:
      OnMessengerFieldRequest();
      return true;
    case kMessengerRoomSearchButton:
      OnChatRoomSearchButton();
      return true;
    case kMessengerRoomRefreshButton:
      OnChatRoomRefreshButton();
      return true;
    case kCreateChatRoomCountPlusButton:
      OnChatRoomCountPlus();
      return true;
    case kCreateChatRoomCountMinusButton:
      OnChatRoomCountMinus();
      return true;
    case kCreateChatRoomOkButton:
      OnCreateChatRoomOk();
      return true;
    case kCreateChatRoomCancelButton:
      GetUiState().ChatRoomInvitePending = 0;
      HideOwnerDialogResetHover(event.control);
      return true;
    case kChatRoomInfoButton:
      OnChatRoomInfoToggle();
      return true;
    case kChatRoomMinimiseButton:
      OnChatRoomMinimise();
      return true;
    case kChatRoomMemberInfoButton:
      OnChatRoomMemberInfo();
      return true;
    case kChatRoomCloseButton:
      OnChatRoomCloseButton();
      return true;
    case 71540:
      HideOwnerDialogResetHover(event.control);
      OnJoinChatRoomConfirm();
      return true;
    case 71541:
      OnChatRoomLeave(event);
      return true;
    case kMessengerGraduateTab:
      OnGraduateTab();
      return true;
    case kMessengerFollowerLeaveButton:
      OnMentorLeaveButton();
      return true;
    case kMessengerFollowerLeaveYes:
      OnMentorLeaveConfirm();
      return DismissOwner(event);
    case kChangeFeeRatioConfirmButton:
      OnChangeRatioConfirm();
      return true;
    case kMasterInfoFollowerTab:
      OnFollowerTab();
      return true;
    case kPartyLeaveButton:
    case kMessengerPartyLeaveButton:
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
