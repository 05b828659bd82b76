#include "ui/events/messenger_room_controls.h"

#include <cstdint>
#include <string>

#include "charselect/my_char_select.h"
#include "core/code_page_fonts.h"
#include "core/id_bands.h"
#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "skills/combat/couple_window_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_messenger.h"
#include "state/own_trade.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_windows_port.h"
#include "ui/events/number_entry_case.h"
#include "ui/events/party_buttons_case.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kMostFollowers = 5;
constexpr int32_t kWorldPlayerSlots = 250;

CGUIDialog& Window() {
  return GetMessengerDialogs().MessengerDialog;
}
CGUIDialog& RoomForm() {
  return GetChatRoomDialogs().CreateChatRoomDialog;
}
CGUIDialog& Room() {
  return GetChatRoomDialogs().ChatRoomDialog;
}
CGUIDialog& NameBox() {
  return GetChatRoomDialogs().InviteNameDialog;
}

// The shown dialog takes the focus from the topmost one.
void ShowWithFocus(CGUIDialog& d) {
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &d) top->OnFocusOut();
  d.SetVisible(1);
  d.focus = 1;
  d.Refresh();
}

// A hidden dialog is shown with the focus, a shown one hidden; true when it ends shown.
bool ToggleWithFocus(CGUIDialog& d) {
  if (d.visible != 0) {
    d.SetVisible(0);
    return false;
  }
  ShowWithFocus(d);
  return true;
}

void SetShown(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

void SetStaticText(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

void FocusEdit(CGUIDialog& d, uint32_t id) {
  if (CGUIIMEEditBox* edit = d.GetIMEEditBox(id)) {
    edit->visible = 1;
    d.RequestFocus(edit);
  }
}

// An edit box's text, up to `units` characters.
std::u16string EditText(CGUIDialog& d, uint32_t id, size_t units) {
  const CGUIIMEEditBox* edit = d.GetIMEEditBox(id);
  if (edit == nullptr) return {};
  return edit->buffer.text.substr(0, units);
}

void ClearEdit(CGUIDialog& d, uint32_t id) {
  if (CGUIIMEEditBox* edit = d.GetIMEEditBox(id)) edit->buffer.Clear();
}

std::u16string OwnName() {
  if (g_pMyInfoState == nullptr) return {};
  return g_pMyInfoState->Character().Name();
}

OwnMessenger* Messenger() {
  return g_pMyInfoState != nullptr ? &g_pMyInfoState->Messenger() : nullptr;
}

int32_t MarkedRows(const CGUIListControl* list) {
  if (list == nullptr) return 0;
  int32_t marked = 0;
  for (int32_t k = 0; k < list->GetRowCount(); ++k)
    if (list->GetRow(k)->selectedFlag != 0) ++marked;
  return marked;
}

// The room form opened for a new room; the friends chosen are invited once it is made when
// `invite` is set.
void OpenRoomForm(uint8_t invite) {
  CGUIDialog& form = RoomForm();
  if (form.visible != 0 || Room().visible != 0) return;
  ShowWithFocus(form);
  SetShown(form, kCreateChatRoomKindCombo, 0);
  SetShown(form, kCreateChatRoomTitleBox, 1);
  ClearEdit(form, kCreateChatRoomTitleBox);
  ClearEdit(form, kCreateChatRoomPasswordBox);
  SetStaticText(form, kCreateChatRoomMemberCount, u"10");
  MessengerWindowState& s = GetMessengerWindowState();
  s.ChatRoomFormMode = 1;
  s.ChatRoomInviteFlag = invite;
}

// The name box in one of its two purposes: its prompt and the OK of that purpose.
void OpenNameBox(int32_t prompt, uint32_t shown_ok, uint32_t hidden_ok) {
  CGUIDialog& box = NameBox();
  if (!ToggleWithFocus(box)) return;
  SetStaticText(box, kInviteNamePrompt, StringText(prompt));
  FocusEdit(box, kInviteNameEdit);
  SetShown(box, shown_ok, 1);
  SetShown(box, hidden_ok, 0);
}

}  // namespace

void OnChatRoomCreateButton() {
  OpenRoomForm(0);
}

void OnChatRoomCallFriendsButton() {
  if (MarkedRows(Window().GetListControl(kMessengerFriendList)) == 0) {
    ShowTextBox(1044030);
    return;
  }
  OpenRoomForm(1);
}

void OnChatRoomJoinButton() {
  if (Room().visible != 0) {
    ShowTextBox(1044020);
    return;
  }
  const CGUIListControl* rooms = Window().GetListControl(kMessengerRoomList);
  const int32_t row = rooms != nullptr ? rooms->selected : -1;
  if (row < 0 || rooms->GetRow(row) == nullptr) {
    ShowTextBox(1044023);
    return;
  }
  const OwnMessenger* m = Messenger();
  const bool locked = m != nullptr && static_cast<size_t>(row) < m->chatRoomLocked.size() &&
                      m->chatRoomLocked[static_cast<size_t>(row)] != 0;
  if (!locked) {
    ShowTextBox(1043018, 71537);
    return;
  }
  CGUIDialog& password = GetSystemDialogs().SecondSmallInputDialog;
  if (CGUIIMEEditBox* edit = password.GetIMEEditBox(kCountBoxEntry)) {
    edit->maxBytes = edit->buffer.maxBytes = 32;
    edit->maxWidth = edit->buffer.maxWidth = 4;
    edit->buffer.Clear();
  }
  AnswerNumberEntry(12, &SendMessengerRoomNumber);
  SetStaticText(password, kCountBoxPrompt, StringText(1044041));
  FocusEdit(password, kCountBoxEntry);
  password.SetVisible(1);
  password.focus = 1;
  password.Refresh();
}

void OnChatRoomOptionButton() {
  CGUIDialog& form = RoomForm();
  const OwnMessenger* m = Messenger();
  if (form.visible != 0 || Room().visible == 0 || m == nullptr || m->chatRoomOwner == 0) {
    ShowTextBox(1043022);
    return;
  }
  ShowWithFocus(form);
  SetShown(form, kCreateChatRoomKindCombo, 0);
  if (CGUIIMEEditBox* title = form.GetIMEEditBox(kCreateChatRoomTitleBox)) {
    const std::u16string text = MultiByteToWide(ClientCodePage, m->chatRoomTitle);
    title->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
    title->visible = 0;
  }
  GetMessengerWindowState().ChatRoomFormMode = 0;
}

void OnChatRoomRestoreButton() {
  CGUIDialog& room = Room();
  if (room.visible != 0) return;
  ShowWithFocus(room);
  FocusEdit(room, kChatRoomInputEdit);
  if (OwnMessenger* m = Messenger()) m->chatRoomUnread = 0;
  SetShown(GetMinimapDialogs().MinimapDialog, kMinimapChatRoomButton, 0);
}

void OnChatRoomInviteButton() {
  if (const OwnMessenger* m = Messenger()) {
    bool full = true;
    for (const std::u16string& member : m->chatRoomMembers) full = full && !member.empty();
    if (full) {
      ShowTextBox(1050039);
      return;
    }
  }
  OpenNameBox(1044029, kInviteNameRoomOkButton, kInviteNamePartyOkButton);
}

void OnChatRoomInviteConfirm() {
  CGUIDialog& box = NameBox();
  const std::u16string name = EditText(box, kInviteNameEdit, 40);
  // A player near by who already sits in a room is named first; the invitation goes anyway.
  if (g_pProject != nullptr) {
    for (int32_t k = 0; k < kWorldPlayerSlots; ++k) {
      const jObject_Player* p = g_pProject->GetPlayer(k);
      if (p == nullptr || !SameNameIgnoringCase(p->name.view(), name)) continue;
      if (p->m_chatRoomNumber == 0) break;
      ShowReadyTextBox(FormatW(StringText(1043005), name));
    }
  }
  SendNameRequest<3206>(name);
  ClearEdit(box, kInviteNameEdit);
  box.SetVisible(0);
}

void OnPartyAddButton() {
  EventMapPort& events = GetEventMapPort();
  if (events.GtEventState() == 1 || events.IsGtEventMap() || IsGtEventMapCopy()) return;
  if (GetPartyState().PartyActive() != 0 && !OwnCharacterLeadsParty()) {
    AddTextNotice(1050047, 255, 0, 0, 1600);
    return;
  }
  CGUIDialog& box = NameBox();
  const bool shown = box.visible == 0;
  box.SetLocation(GetScreenWidth() / 2, GetScreenWidth() / 2);
  if (!shown) {
    box.SetVisible(0);
    return;
  }
  OpenNameBox(1050048, kInviteNamePartyOkButton, kInviteNameRoomOkButton);
}

void OnPartyAddConfirm() {
  CGUIDialog& box = NameBox();
  const std::u16string name = FormatW(u"%s", EditText(box, kInviteNameEdit, 40));
  if (SameNameIgnoringCase(name, OwnName())) {
    ShowTextBox(1050044);
    return;
  }
  const FieldMsg155 m = BuildFieldMsg155(kInviteByName, name);
  GetFieldServer().SendPacket(m.data(), FieldMsg155::kSize);
  ClearEdit(box, kInviteNameEdit);
  box.SetVisible(0);
}

void OnBlockAddButton() {
  const CGUIListControl* first = Window().GetListControl(kMessengerBlockList);
  const CGUIListControl* second = Window().GetListControl(kMessengerBlockSecondList);
  if (first != nullptr && second != nullptr && first->GetRowCount() >= 10 &&
      second->GetRowCount() >= 10) {
    ShowTextBox(1090128);
    return;
  }
  CGUIDialog& box = GetMessengerDialogs().BlockNameDialog;
  if (box.visible != 0) {
    box.SetVisible(0);
    return;
  }
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  box.SetVisible(1);
  Window().focus = 1;
  SetStaticText(box, kBlockNamePrompt, StringText(1044057));
  FocusEdit(box, kBlockNameEdit);
  SetShown(box, kBlockNameOkButton, 1);
  box.Refresh();
}

void OnFollowerInviteButton() {
  const CGUIListControl* followers = Window().GetListControl(kMessengerFollowerList);
  if (followers != nullptr && followers->GetRowCount() >= kMostFollowers) {
    ShowTextBox(1050979);
    return;
  }
  const OwnMessenger* m = Messenger();
  if (m == nullptr || m->mentorInviteAllowance <= 0) {
    ShowTextBox(1050953);
    return;
  }
  CGUIDialog& box = GetMessengerDialogs().FollowerInviteDialog;
  if (box.GetControlById(kFollowerInvitePrompt) == nullptr) {
    CGUIStatic* prompt = nullptr;
    if (box.AddStatic(kFollowerInvitePrompt, 32, 18, nullptr, 0, 1, &prompt) && prompt != nullptr) {
      prompt->width = 150;
      prompt->SetTextNoResize(StringText(1044029));
    }
    box.AddIMEEditBox(kFollowerInviteNameEdit, nullptr, 14, 126, 18, 61, 110, 20, 1, nullptr);
    box.AddButton(kFollowerInviteOkButton, 108, 59, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
    SetShown(box, kFollowerInviteOkButton, 0);
    box.AddButton(1, 150, 59, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  }
  if (!ToggleWithFocus(box)) return;
  SetStaticText(box, kFollowerInvitePrompt, StringText(1050955));
  FocusEdit(box, kFollowerInviteNameEdit);
  SetShown(box, kFollowerInviteOkButton, 1);
  box.Refresh();
}

void OnFollowerInviteConfirm(CGUIControl* control) {
  const StageState& s = GetStageState();
  if (s.CurrentTheme == 101) return;
  if (IsChaosServerWarLobby(s.CurrentTheme, s.CurrentStage) ||
      IsChaosServerWarStage(s.CurrentTheme, s.CurrentStage)) {
    ShowTextBox(1065207);
    return;
  }
  CGUIDialog& box = GetMessengerDialogs().FollowerInviteDialog;
  if (GetUserInfoDialogs().UserInfoDialog.visible != 0 && control != nullptr) {
    if (control->dialog != nullptr) control->dialog->SetVisible(0);
    control->mouseOver = 0;
  }
  const std::u16string name = EditText(box, kFollowerInviteNameEdit, 128);
  if (SameNameIgnoringCase(name, OwnName())) {
    ShowTextBox(1010148);
  } else {
    GetMessengerServer().lastMasterRequestName = name;
    SendNameRequest<3919>(name);
    ClearEdit(box, kFollowerInviteNameEdit);
  }
  box.SetVisible(0);
}

void OnMentorChangeFeeButton() {
  CGUIDialog& ratio = GetMessengerDialogs().ChangeFeeRatioDialog;
  if (ratio.GetControlById(kChangeFeeRatioConfirmButton) == nullptr) {
    ratio.AddButton(kChangeFeeRatioConfirmButton, 50, 116, GuiSprite(u"btn_ChangeRatioConfirm.spr"),
                    0, 1, nullptr);
    ratio.AddButton(1, 106, 116, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
    CGUIComboBox* fee = nullptr;
    if (ratio.AddComboBox(kChangeFeeRatioCombo, 10, 79, 184, 21, nullptr, 0, 1, &fee) &&
        fee != nullptr) {
      for (uint32_t k = 0; k <= 5; ++k)
        fee->AddItemWithData(FormatW(u"%d%%", static_cast<int32_t>(k)).c_str(), k);
      fee->visible = 1;
    }
    CGUIStatic* text = nullptr;
    if (ratio.AddStatic(kChangeFeeRatioText, 32, 30, nullptr, 0, 1, &text) && text != nullptr) {
      text->width = 140;
      text->SetTextNoResize(StringText(1050965));
    }
  }
  const bool shown = ToggleWithFocus(ratio);
  SetShown(Window(), kMessengerFollowerList, 1);
  if (shown) ratio.Refresh();
}

void OnFriendSendLetterButton() {
  GetMessengerDialogs().FriendMenuDialog.SetVisible(0);
  const CGUIListControl* friends = Window().GetListControl(kMessengerFriendList);
  std::u16string name;
  // The stage takes the acted-on row's name as the letter's recipient.
  if (friends != nullptr && g_pMyStage != nullptr) {
    MyStageEvents& events = g_pMyStage->Events();
    events.LetterRowIndex = static_cast<int16_t>(friends->GetNextSelectedIndex(-1));
    events.LetterReplyName.clear();
    TakeLetterListName(*g_pMyStage);
    name = events.LetterReplyName;
  }
  GetMessengerWindowsPort().ToggleLetterWindow(Window(), 2, 0, name.c_str());
  ShowWithFocus(Window());
  MessengerWindowState& s = GetMessengerWindowState();
  s.LetterRecipient.fill(0);
  s.LetterTitle.fill(0);
  s.LetterBody.fill(0);
}

void OnCoupleButton() {
  const auto green = [](int32_t text) { AddTextNotice(text, 50, 255, 50, 1600); };
  const auto red = [](int32_t text) { AddTextNotice(text, 255, 0, 0, 1000); };
  // The cash shop open keeps the couple window shut.
  if (GetCashShopPort().ShopStateByte() == 2) return green(1040007);
  // The trade's state, or the second byte of the trade's pair of state bytes.
  if (g_pMyInfoState != nullptr && (static_cast<int8_t>(g_pMyInfoState->Trade().tradeMode) > 0 ||
                                    static_cast<int8_t>(g_pMyInfoState->Trade().tradeByte) > 0))
    return green(1042022);
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player != nullptr && player->ActionBlockFlag != 0) return green(1065053);
  const int32_t mode = player != nullptr ? player->GetModeCode() : 0;
  if (mode == 1) return red(1061015);
  if (mode == 2) return red(1061032);
  if (player != nullptr && player->ActionBlockCount > 0) return red(1022017);
  if (GuildWarState >= 2) return red(1060039);
  GetCoupleWindowPort().OpenDivorceDialog();
}

bool IsPartyBoardAllowedHere() {
  const auto white = [](int32_t text) {
    AddTextNotice(text, 255, 255, 255, 1000);
    return false;
  };
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr &&
      g_pMyStage->LocalPlayer->ActionBlockFlag != 0)
    return false;
  const StageState& s = GetStageState();
  const int32_t theme = s.CurrentTheme, stage = s.CurrentStage;
  if (GetPartyState().PartyActive() != 0) return white(1050906);
  if (InBand(theme, 1001, 1999)) return white(1074359);
  if (theme == 35 && (stage == 2 || stage == 3)) return white(1050907);
  if (theme == 23 && (stage == 16 || stage == 17)) return white(1050908);
  if (theme == 102) return white(1100166);
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  const int32_t mode = player != nullptr ? player->GetModeCode() : 0;
  if (mode == 1 || mode == 2) return white(1050909);
  if (IsFactionZoneEventMap(0) || ((theme == 10 || theme == 15) && InBand(stage, 21, 26)))
    return white(1050910);
  if (IsChaosWarMap(theme, stage)) return white(1065197);
  if (IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage))
    return white(1065207);
  if (IsInfinityDungeonMap()) return white(1074285);
  if (GuildWarState >= 2 || (theme == 10 && InBand(stage, 31, 38))) return white(1050911);
  if (theme == 103 && (InBand(stage, 1, 3) || InBand(stage, 11, 15))) return white(1050912);
  return true;
}

}  // namespace vaelmoor
