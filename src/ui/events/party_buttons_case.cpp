/*
 * Carries out the party window's buttons and the replies to its questions. Handlers check party
 * membership and leadership where the action needs them, then send a field message or show a
 * notice. Entrusting the leadership takes two events: the first stores the chosen member's index
 * in the UI state and asks, the reply turns that index back into a name and sends it. Leaving
 * clears the local party data at once, without waiting for an answer.
 */
#include "ui/events/party_buttons_case.h"

#include <array>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "core/text_helpers.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/shared_records.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_mouse_cases.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kPartyLeaderQuestion = 50413;

bool PartyButtonsInParty() {
  return GetPartyState().PartyActive() != 0;
}

// The gt event blocks the member menu while it runs on its map or in its first state.
bool GtEventHoldsParty() {
  EventMapPort& events = GetEventMapPort();
  // While the event is disabled neither its map nor its state is looked at, so this returns false
  // even on the event's map.
  if (!events.GtEventEnabled()) return false;
  return events.IsGtEventMap() || events.GtEventState() == 1;
}

void ShowPartyOptionButton(uint32_t id, bool shown) {
  if (CGUIControl* c = GetPartyDialogs().PartyOptionDialog.GetControl(id, kGuiButton))
    c->visible = shown ? 1 : 0;
}

// A column's current-setting button: the leader opens its two choices, or closes them again
// (the window keeps its height then).
void TogglePartyOptionColumn(uint32_t first, uint32_t second, int32_t refusal) {
  // Outside a party the click is ignored silently, while a member who does not lead gets the red
  // notice.
  if (!PartyButtonsInParty()) return;
  if (!OwnCharacterLeadsParty()) {
    AddTextNotice(refusal, 255, 50, 50, 2000);
    return;
  }
  CGUIDialog& options = GetPartyDialogs().PartyOptionDialog;
  // The first button stands for the whole column, because both buttons are shown and hidden
  // together.
  const CGUIControl* shown = options.GetControl(first, kGuiButton);
  if (shown != nullptr && shown->visible != 0) {
    ShowPartyOptionButton(first, false);
    ShowPartyOptionButton(second, false);
    return;
  }
  ShowPartyOptionButton(first, true);
  ShowPartyOptionButton(second, true);
  options.height = kPartyOptionOpenHeight;
}

void ClosePartyOptionColumn(uint32_t first, uint32_t second) {
  ShowPartyOptionButton(first, false);
  ShowPartyOptionButton(second, false);
  // Unlike closing through the toggle, this also brings the window back to its short height.
  GetPartyDialogs().PartyOptionDialog.height = kPartyOptionShortHeight;
}

void SendExperienceRule(uint32_t rule) {
  FieldMsg418 m;
  m.Init().SetShareExperience(rule);
  GetFieldServer().SendPacket(m.data(), FieldMsg418::kSize);
  // The choices close as soon as the rule is sent. The new setting is not written here.
  ClosePartyOptionColumn(kPartyExpShareButton, kPartyExpMoreButton);
}

void SendLootRule(uint8_t rule) {
  FieldMsg924 m;
  m.Init().SetLootMode(rule);
  GetFieldServer().SendPacket(m.data(), FieldMsg924::kSize);
  ClosePartyOptionColumn(kPartyLootFreeButton, kPartyLootBasicButton);
}

// The member whose menu is open: its record, or null when none is chosen or its name is empty.
const PartyMemberRecord* ChosenPartyMember() {
  const StaticContentState& ui = GetStaticContentState();
  // PartyMenuRow counts from 1 and anything below means no open menu, while PartyRecordOfRow
  // counts from 0: menu row 3 is looked up as row 2.
  if (ui.PartyMenuRow < 1) return nullptr;
  const int32_t record = PartyRecordOfRow(ui.PartyMenuRow - 1);
  if (record < 0) return nullptr;
  const PartyMemberRecord& member = GetPartyState().PartyMemberList[static_cast<size_t>(record)];
  // The pointer leads into PartyMemberList itself, which lets OnPartyLeaderEntrust work out the
  // member's index from it. It must not be kept, since leaving the party overwrites those records.
  return member.name[0] != u'\0' ? &member : nullptr;
}

}  // namespace

bool OwnCharacterLeadsParty() {
  // The leader is the member in record 0. This does not test whether a party is active, so callers
  // check that separately.
  return GetPartyState().PartyMemberList[0].characterId == MyCharacterId;
}

// Message 513: the name in the client's code page in a 20-byte field, cut on a whole character.
// Its header counts 32 bytes while the packet carries 36 (4 zero bytes after the name).
void SendPartyRequestByName(const std::u16string& name) {
  FieldMsg513 m;
  m.Init();
  char narrow[FieldMsg513::kNameCount] = {};
  WideToAnsi(narrow, name.c_str(), ClientCodePage, sizeof(narrow));
  // The whole 20-byte buffer is copied, so the zeros behind a short name go out with it.
  std::memcpy(m.NameBytes().data(), narrow, sizeof(narrow));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg513::kBytes));
}

// The name in the messenger's party list row that is selected; empty when none is.
std::u16string SelectedMessengerPartyName() {
  const CGUIListControl* rows =
      GetMessengerDialogs().MessengerDialog.GetListControl(kMessengerPartyList);
  if (rows == nullptr) return {};
  // Starting from -1 gives the first selected row. The name is its second cell, so a row with
  // fewer than two cells counts as no selection.
  const int32_t row = rows->GetNextSelectedIndex(-1);
  const ListControlRow* selected = row >= 0 ? rows->GetRow(row) : nullptr;
  return selected != nullptr && selected->cells.size() > 1 ? selected->cells[1] : std::u16string();
}

void OnPartyExpMenu() {
  TogglePartyOptionColumn(kPartyExpShareButton, kPartyExpMoreButton, 1050025);
}

void OnPartyExpShare() {
  SendExperienceRule(1);
}

void OnPartyExpMore() {
  SendExperienceRule(0);
}

void OnPartyLootMenu() {
  TogglePartyOptionColumn(kPartyLootFreeButton, kPartyLootBasicButton, 1050061);
}

void OnPartyLootBasic() {
  SendLootRule(0);
}

void OnPartyLootFree() {
  SendLootRule(1);
}

void OnPartyLeaderEntrust() {
  if (GtEventHoldsParty()) return AddTextNotice(1065232, 255, 0, 0, 1600);
  if (!OwnCharacterLeadsParty()) return AddTextNotice(1050047, 255, 0, 0, 1600);
  if (!PartyButtonsInParty()) return;
  // Nothing is sent yet. The index is the distance of the member's record from the start of the
  // list, so the fourth record gives 3, and OnPartyMemberByNameReplyB uses it when the question is
  // answered.
  if (const PartyMemberRecord* member = ChosenPartyMember()) {
    // The answer entrusts the member chosen here, not a row of the messenger's party list.
    GetUiState().PendingPartyMemberIndex =
        static_cast<int32_t>(member - GetPartyState().PartyMemberList.data());
    return ShowReadyTextBox(FormatW(StringText(1050002), std::u16string(member->Name())),
                            kPartyLeaderQuestion);
  }
  AddTextNotice(1050026, 255, 0, 0, 1600);
}

void OnPartyKickOut() {
  // The map is tested a second time on its own because GtEventHoldsParty ignores it while the
  // event is disabled. These refusals are silent, unlike those for entrusting the leadership.
  if (GtEventHoldsParty() || GetEventMapPort().IsGtEventMap() || !PartyButtonsInParty()) return;
  if (!OwnCharacterLeadsParty()) return AddTextNotice(1050029, 255, 0, 0, 1600);
  if (const PartyMemberRecord* member = ChosenPartyMember()) {
    // The member is named by character id and the request goes out at once, with no question
    // before it.
    const FieldMsg160 m = BuildFieldMsg160(member->characterId);
    GetFieldServer().SendPacket(m.data(), FieldMsg160::kSize);
    return;
  }
  AddTextNotice(1050026, 255, 0, 0, 1600);
}

void OnPartyPaidRequestReply(uint32_t id) {
  if (!PartyButtonsInParty()) return ShowTextBox(1050003);
  if (!OwnCharacterLeadsParty()) return ShowTextBox(1050031);
  // Without a player state the money counts as 0, so both requests are refused.
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  uint32_t kind = 0;
  if (id == 50002) {
    if (money < 2000) return ShowTextBox(1071016);
    kind = 1;
  } else if (id == 50102) {
    if (money < 1000) return ShowTextBox(1071016);
    // An id of 0 or more means the third record is taken, so this request is refused once it is
    // filled. The 2000 request has no such limit.
    if (GetPartyState().PartyMemberList[2].characterId >= 0) return ShowTextBox(1030070);
    kind = 2;
  } else {
    return;
  }
  FieldMsg319 m;
  m.Init().SetRequestKind(kind);
  GetFieldServer().SendPacket(m.data(), FieldMsg319::kSize);
}

void OnPartyLeaveReply() {
  MinigameHud& hud = GetUiState().Minigame;
  // Both match values must agree before leaving is refused: the first is not -1 and the second is
  // 1. The test has to come before anything is sent or cleared, as hud.Reset below wipes these
  // values.
  if (hud.PartyMatchValue(0) != -1 && hud.PartyMatchValue(1) == 1) return ShowTextBox(1010038);
  auto leave = BuildFieldMsg325();
  GetFieldServer().SendPacket(leave.data(), static_cast<int32_t>(leave.size()));
  // From here the local copies are emptied one by one: the member entries, both record lists, the
  // party flag, the option window and the messenger's rows. A view left out would go on showing
  // the old party.
  for (ChatEntry& member : MemberList.members) member.Init();
  GetPartyState().PartyMemberTable.fill(PartyTableMember{});
  GetPartyState().PartyMemberList.fill(PartyMemberRecord{});
  GetPartyState().SetInParty(0);
  GetPartyDialogs().PartyOptionDialog.SetVisible(0);
  HidePartyRecruitControls();
  ShowPartyOptionButton(kPartyExpShareButton, false);
  ShowPartyOptionButton(kPartyExpMoreButton, false);
  GetPartyDialogs().PartyOptionDialog.height = kPartyOptionShortHeight;
  if (CGUIListControl* rows =
          GetMessengerDialogs().MessengerDialog.GetListControl(kMessengerPartyList))
    rows->RemoveAllRows();
  hud.Reset();
  // Message 159 goes out last, after message 325 and after all the local data is cleared.
  const auto gone = BuildFieldMsg159();
  GetFieldServer().SendPacket(gone.data(), FieldMsg159::kSize);
}

void OnPartyMemberByNameReplyB() {
  if (!PartyButtonsInParty() || !OwnCharacterLeadsParty()) return;
  int32_t& pending = GetUiState().PendingPartyMemberIndex;
  // -1 means that no member was stored with the question, so the name comes from the row selected
  // in the messenger's party list.
  if (pending == -1) {
    const std::u16string name = SelectedMessengerPartyName();
    if (name.empty()) return AddTextNotice(1050026, 255, 0, 0, 1600);
    return SendPartyRequestByName(name);
  }
  const auto& records = GetPartyState().PartyMemberList;
  // The range is checked before the list is read. An index outside it gives an empty name, which
  // ends in the notice and not in a request.
  const std::u16string name = pending >= 0 && pending < static_cast<int32_t>(records.size())
                                  ? std::u16string(records[static_cast<size_t>(pending)].Name())
                                  : std::u16string();
  if (name.empty()) return AddTextNotice(1050026, 255, 0, 0, 1600);
  SendPartyRequestByName(name);
  // This writes through the reference into the UI state, so the next reply does not reuse this
  // member and takes the messenger's selection unless a new one is stored.
  pending = -1;
}

bool PartyButtonsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 50002:
    case 50102:
      // The question is hidden before the handler runs, because the handler may open a refusal box
      // of its own.
      HideOwnerDialogResetHover(event.control);
      OnPartyPaidRequestReply(event.id);
      break;
    case 50004:
      HideOwnerDialogResetHover(event.control);
      OnPartyLeaveReply();
      break;
    case kPartyExpMenuButton:
      OnPartyExpMenu();
      break;
    case kPartyExpShareButton:
      OnPartyExpShare();
      break;
    case kPartyExpMoreButton:
      OnPartyExpMore();
      break;
    case kPartyLootMenuButton:
      OnPartyLootMenu();
      break;
    case kPartyLootBasicButton:
      OnPartyLootBasic();
      break;
    case kPartyLootFreeButton:
      OnPartyLootFree();
      break;
    case 50414:
      OnPartyMemberByNameReplyB();
      HideOwnerDialogResetHover(event.control);
      break;
    case kPartyLeaderEntrustButton:
      OnPartyLeaderEntrust();
      // Runs after a refusal too, so the recruit controls are hidden whatever the handler decided.
      HidePartyRecruitControls();
      break;
    // Every id without a case of its own ends in the kick. A new button needs its case above, or a
    // click on it would remove the chosen member.
    default:
      OnPartyKickOut();
      HidePartyRecruitControls();
      break;
  }
  return true;
}

}  // namespace vaelmoor
