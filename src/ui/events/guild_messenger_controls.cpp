/*
 * Handles the clicks of the guild messenger window: switching between guild and alliance pages,
 * and the leave, invitation, alliance and castle war commands. A page switch stores the page
 * value, hides the lists, drops the previous page's controls and adds its own; several pages also
 * ask the messenger server for data. A command tests rank, guild, alliance or war state and
 * answers a refusal with a text box. Expelling, leaving an alliance and creating one are split in
 * two: the button asks, and the confirm handler reads the state again before it sends. The
 * handlers share the server's kept records, the guild dialog state and the window's own controls,
 * whose texts and checks serve as input.
 */
#include "ui/events/guild_messenger_controls.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/alliance_battle_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/system_message.h"
#include "net/guild_benefit_values.h"
#include "net/messenger_server.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "stage/guild_messenger_cells.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/messenger_recruit_board.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_windows_port.h"

namespace vaelmoor {
namespace {

// Callers pass this plus one, because the edit limit counts the terminator: 20 characters are
// accepted and 21 read as empty.
constexpr int32_t kAllianceNameUnits = 20;
// Rows in each of the two name tables of the kept entrant list, so one table takes 30 * 20 = 600
// bytes.
constexpr int32_t kCastleWarEntrants = 30;
constexpr size_t kCastleWarNameBytes = 20;
constexpr int32_t kGuildMemberEntries = 60;
// Stride of the kept member slots; GuildFilledMemberNames tests the byte at offset 8 of each
// entry.
constexpr size_t kGuildMemberEntryBytes = 32;

// For requests that need no field from the caller: the message goes out just as
// NewMessengerRequest builds it.
template <uint16_t Id>
void SendGuildIdOnly() {
  SendMessengerRequest<Id>(NewMessengerRequest<Id>());
}

// A missing list counts as hidden, so a page handler goes on instead of taking its page as already
// open.
bool GuildListVisible(const CGUIDialog& window, uint32_t id) {
  const CGUIListControl* list = window.GetListControl(id);
  return list != nullptr && list->visible != 0;
}

// Shows only the list `shown` of the window's five.
void ShowOnlyGuildList(CGUIDialog& window, uint32_t shown) {
  // Hiding comes first because `shown` is one of the five; in the other order it would be hidden
  // again.
  HideGuildMessengerLists(window);
  if (CGUIListControl* list = window.GetListControl(shown)) list->visible = 1;
}

// Must run before a page adds its buttons: those are not fixed either, so a later call would
// remove them as well. The five tabs survive.
void KeepGuildPageButtons(CGUIDialog& window) {
  window.RemoveNonFixedControlsExcept(kGuildMessengerNoticeTab, kGuildMessengerDataTab,
                                      kGuildMessengerMembersTab, kGuildMessengerRelationsTab,
                                      kGuildMessengerRequestsTab);
}

// The alliance side has three tabs to keep; the last id is repeated to fill the same five
// arguments as the guild side's call.
void KeepAlliancePageButtons(CGUIDialog& window) {
  window.RemoveNonFixedControlsExcept(
      kGuildMessengerAllianceNoticeTab, kGuildMessengerAllianceGuildsTab,
      kGuildMessengerAllianceListTab, kGuildMessengerAllianceListTab,
      kGuildMessengerAllianceListTab);
}

// A missing static reads as empty, which the alliance handlers treat as a slot without a guild.
std::u16string GuildStaticText(const CGUIDialog& dialog, uint32_t id) {
  const CGUIStatic* s = dialog.GetStatic(id);
  return s != nullptr ? std::u16string(s->text) : std::u16string();
}

bool GuildBoxChecked(const CGUIDialog& dialog, uint32_t id) {
  const CGUICheckBox* box = dialog.GetCheckBox(id);
  return box != nullptr && box->checked != 0;
}

void SetGuildBox(CGUIDialog& dialog, uint32_t id, uint8_t state) {
  if (CGUICheckBox* box = dialog.GetCheckBox(id)) box->SetCheck(state);
}

// The alliance commands of a guild master in an alliance: leading it (flag 1) or not (0).
bool AllianceMasterWithFlag(int32_t flag) {
  // Ids below 0 mean no guild or no alliance, and both are ruled out before the leader value is
  // compared. Flag 1 thus picks the master of the leading guild, flag 0 the master of a member
  // guild.
  return OwnGuildRank() == 10 && OwnGuildId() >= 0 && OwnAllianceId() >= 0 &&
         OwnAllianceLeader() == flag;
}

// A name may fill its whole field without a terminator, so the length is capped at `bytes`: a
// 20-byte name in a 20-byte field is read whole and no further.
std::u16string GuildKeptNarrowName(const uint8_t* field, size_t bytes) {
  const char* text = reinterpret_cast<const char*>(field);
  return MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, bytes)));
}

// Counts from the front and stops at the first empty entry, so a name behind a gap is not counted.
// For entry 3 the byte tested is 3 * 32 + 8 = 104.
int32_t GuildFilledMemberNames() {
  const auto& slots = GetMessengerServer().Records().memberSlots;
  int32_t filled = 0;
  for (int32_t i = 0; i < kGuildMemberEntries; ++i) {
    if (slots[static_cast<size_t>(i) * kGuildMemberEntryBytes + 8] == 0) break;
    ++filled;
  }
  return filled;
}

}  // namespace

void OnGuildMembersPage(const CGUIControl* control) {
  CGUIDialog& window = GuildMessengerDialog();
  // The visible list marks the page as open, so a repeated click neither sends the request again
  // nor rebuilds the buttons.
  if (GuildListVisible(window, kGuildMessengerMemberList)) return;
  // Sent ahead of the control check, so a call without a control still asks for the data but
  // leaves the page as it is.
  if (GuildOwnPlayerPresent() && OwnGuildId() != -1) SendGuildIdOnly<3102>();
  if (control == nullptr || control->dialog == nullptr) return;
  GuildMessengerPage() = 2;
  ShowOnlyGuildList(window, kGuildMessengerMemberList);
  KeepGuildPageButtons(window);
  AddGuildPageButton(window, kGuildMessengerWhisperButton, 90, 346, u"btn_GuildWhisper.spr");
  AddGuildPageButton(window, kGuildMessengerRankButton, 163, 346, u"btn_ClassEdit.spr");
  AddGuildPageButton(window, kGuildMessengerRemoveButton, 236, 346, u"btn_GuildPersonPurge.spr");
  AddGuildPageButton(window, kGuildMessengerMasterChangeButton, 309, 346,
                     u"btn_GuildBossChanage.spr");
}

void OnGuildInfoPage(const CGUIControl* control) {
  CGUIDialog& window = GuildMessengerDialog();
  if (GuildListVisible(window, kGuildMessengerRelationList) || control == nullptr ||
      control->dialog == nullptr)
    return;
  GuildMessengerPage() = 3;
  HideGuildMessengerLists(window);
  // This page shows two lists at once, so ShowOnlyGuildList cannot be used: its second call would
  // hide the first list.
  for (uint32_t id : {kGuildMessengerRelationList, kGuildMessengerSecondRelationList})
    if (CGUIListControl* list = window.GetListControl(id)) list->visible = 1;
  KeepGuildPageButtons(window);
  AddGuildPageButton(window, kGuildMessengerRelationAddButton, 73, 346, u"btn_GuildAdd.spr");
  AddGuildPageButton(window, kGuildMessengerRelationDeleteButton, 150, 346, u"btn_GuildDel.spr");
  AddGuildPageButton(window, kGuildMessengerWarDeclareButton, 235, 346, u"btn_GuildWarSay.spr");
  AddGuildPageButton(window, kGuildMessengerWarCancelButton, 312, 346, u"btn_GuildWarCancel.spr");
  // The guild information is asked for only while the kept copy has no name; once it is there,
  // opening the page sends nothing.
  if (GuildOwnPlayerPresent() && OwnGuildId() != -1 &&
      ReadGuildInfoName(GetMessengerServer().guildInfo).empty())
    SendGuildIdOnly<3112>();
  // The messenger's own handler redraws lists 14100 and 14102 from the kept 3324.
  GetMessengerServer().OnRelatedGuildLists(nullptr, 0);
}

void OnGuildPageList(const CGUIControl* control) {
  CGUIDialog& window = GuildMessengerDialog();
  // Same order as the members page: an open list ends the call, the request follows, and only then
  // does the control decide whether the page switches.
  if (GuildListVisible(window, kGuildMessengerRequestList)) return;
  if (GuildOwnPlayerPresent() && OwnGuildId() != -1) SendGuildIdOnly<3104>();
  if (control == nullptr || control->dialog == nullptr) return;
  GuildMessengerPage() = 4;
  ShowOnlyGuildList(window, kGuildMessengerRequestList);
  KeepGuildPageButtons(window);
  AddGuildPageButton(window, kGuildMessengerRequestWhisperButton, 127, 346,
                     u"btn_GuildWhisper.spr");
  AddGuildPageButton(window, kGuildMessengerJoinAcceptButton, 200, 346, u"btn_GuildJoinOK.spr");
  AddGuildPageButton(window, kGuildMessengerJoinRejectButton, 273, 346, u"btn_GuildJoinReject.spr");
}

void OnAllianceNoticesPage(const CGUIControl* control) {
  // This page has no list that could mark it as open, so each click with a valid control builds it
  // again.
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& window = GuildMessengerDialog();
  HideGuildMessengerLists(window);
  GuildMessengerPage() = 5;
  // Setting the radio raises no event, so this does not lead into OnAllianceRadio.
  CheckGuildRadio(window, kGuildMessengerAllianceRadio, true);
  KeepAlliancePageButtons(window);
  if (CGUIStatic* notice = GuildPageStatic(window, kGuildMessengerAllianceNoticeText, 40, 100)) {
    notice->width = 210;
    notice->SetTextNoResize(GuildNoticeOrPlaceholder(true, 0).c_str());
  }
  static constexpr const char16_t* kNumbers[] = {
      u"btn_Guild_Number_1.spr", u"btn_Guild_Number_2.spr", u"btn_Guild_Number_3.spr",
      u"btn_Guild_Number_4.spr", u"btn_Guild_Number_5.spr"};
  // The radio of notice k has the first id plus k, so the five ids must stay consecutive. Only k =
  // 0 gets the 1, matching notice 0 placed in the text above.
  for (uint32_t k = 0; k < 5; ++k)
    window.AddRadioButton(kGuildMessengerAllianceNoticeRadioFirst + k, 10, 97,
                          309 + 22 * static_cast<int32_t>(k), GuiSprite(kNumbers[k]), 0, 0,
                          k == 0 ? 1 : 0, nullptr);
  GuildPageStatic(window, 11006, 336, 160);
  GuildPageStatic(window, 11130, 340, 282);
  GuildPageStatic(window, kGuildMessengerAllianceNoticeCount, 361, 281);
  AddGuildPageButton(window, kGuildMessengerAllianceNoticeAddButton, 163, 346,
                     u"btn_NoticeAdd.spr");
  AddGuildPageButton(window, kGuildMessengerAllianceNoticeDeleteButton, 236, 346,
                     u"btn_NoticeDel.spr");
}

void OnAllianceMembersPage(const CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& window = GuildMessengerDialog();
  HideGuildMessengerLists(window);
  GuildMessengerPage() = 6;
  KeepAlliancePageButtons(window);
  // The name statics are more than display: OnAllianceGuildCheck rejects a box whose name is
  // empty, and OnAllianceExpelConfirm sends the static's text as the guild to expel.
  GuildPageStatic(window, kGuildMessengerAllianceGuild1Name, 226, 127);
  GuildPageStatic(window, kGuildMessengerAllianceGuild1Line, 226, 148);
  window.AddCheckBox(kGuildMessengerAllianceGuild1Box, 164, 94, GuiSprite(u"check_alliinfo.spr"), 0,
                     0, 0, nullptr);
  GuildPageStatic(window, kGuildMessengerAllianceGuild2Name, 121, 233);
  GuildPageStatic(window, kGuildMessengerAllianceGuild2Line, 121, 254);
  window.AddCheckBox(kGuildMessengerAllianceGuild2Box, 59, 200, GuiSprite(u"check_alliinfo.spr"), 0,
                     0, 0, nullptr);
  GuildPageStatic(window, kGuildMessengerAllianceGuild3Name, 334, 233);
  GuildPageStatic(window, kGuildMessengerAllianceGuild3Line, 334, 254);
  window.AddCheckBox(kGuildMessengerAllianceGuild3Box, 272, 200, GuiSprite(u"check_alliinfo.spr"),
                     0, 0, 0, nullptr);
  AddGuildPageButton(window, kGuildMessengerAllianceExpelButton, 163, 346,
                     u"btn_alliguildpurge.spr");
  AddGuildPageButton(window, kGuildMessengerAllianceLeaveButton, 236, 346, u"btn_alliout.spr");
  // Goes out at each opening, after the statics and boxes are in place.
  SendGuildIdOnly<3312>();
}

void OnAllianceListPage(const CGUIControl* control) {
  CGUIDialog& window = GuildMessengerDialog();
  if (GuildListVisible(window, kGuildMessengerAllianceList)) return;
  // Needs an alliance rather than a guild, unlike the lists of the guild pages.
  if (GuildOwnPlayerPresent() && OwnAllianceId() >= 0) SendGuildIdOnly<3318>();
  if (control == nullptr || control->dialog == nullptr) return;
  GuildMessengerPage() = 7;
  ShowOnlyGuildList(window, kGuildMessengerAllianceList);
  KeepAlliancePageButtons(window);
  AddGuildPageButton(window, kGuildMessengerAllianceWhisperButton, 200, 346,
                     u"btn_GuildWhisper.spr");
}

void OnAllianceRadio(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& window = *control->dialog;
  // Without an alliance the click is undone: the alliance radio is cleared and the radio of the
  // page still shown is checked. On page 2 that is the guild radio, on page 6 the alliance radio.
  if (OwnAllianceId() < 0) {
    CheckGuildRadio(window, kGuildMessengerAllianceRadio, false);
    CheckGuildRadio(
        window,
        GuildMessengerPage() <= 4 ? kGuildMessengerGuildRadio : kGuildMessengerAllianceRadio, true);
    return ShowTextBox(1051017);
  }
  GetMessengerWindowsPort().ToggleMessengerWindow(window, 1, 0);
}

void OnGuildLeaveButton() {
  // The refusals run in a fixed order, and the first that applies is the only one shown: player
  // mode, then a running guild war, then having no guild.
  if (GetStageState().PlayerMode != 0) return ShowTextBox(1051011);
  if (OwnGuildWarState() >= 2) return ShowTextBox(1060041);
  const int32_t members = GuildFilledMemberNames();
  if (OwnGuildId() == -1) return ShowTextBox(1051055);
  // A master who is the only named member gets box 37550, placed 100 right of and below the
  // messenger's corner, and no leave request is sent here. With two or more names the request goes
  // out.
  if (OwnGuildRank() == 10 && members == 1) {
    const CGUIDialog& messenger = GetMessengerDialogs().MessengerDialog;
    ShowSystemMessage(StringText(1051054), 37550, 0, messenger.x + 100, messenger.y + 100, 0, 0,
                      8.0f, 53.0f, 0xFFFFFFFFu);
    return;
  }
  SendGuildIdOnly<3138>();
}

void OnGuildInviteConfirmButton(CGUIControl* control) {
  MessengerWindowState& messenger = GetMessengerWindowState();
  if (GetMessengerServer().warQuestionPending != 0) return ShowTextBox(1061062);
  // Inviting needs mode 1 or 2, whereas OnGuildLeaveButton needs mode 0. Ranks 9 and 10 may
  // invite.
  const int32_t mode = GetStageState().PlayerMode;
  if (mode != 1 && mode != 2) return ShowTextBox(1061039);
  if (OwnGuildRank() != 10 && OwnGuildRank() != 9) return ShowTextBox(1051044);
  const auto& kept = GetMessengerServer().Records().nameA;
  // The copy ends at the first zero or at the end of the array, so a name that fills the array
  // needs no terminator.
  size_t n = 0;
  while (n < kept.size() && kept[n] != 0) ++n;
  // Kept in the window state because box 37589 is answered later, when this call has long
  // returned.
  messenger.PendingGuildRequestName.assign(kept.data(), n);
  ShowReadyTextBox(FormatW(StringText(1061001), messenger.PendingGuildRequestName), 37589);
  if (control != nullptr) control->mouseOver = 0;
}

void OnAllianceNoticeDelete(CGUIControl* control) {
  if (LeadsOwnAlliance()) {
    // A reference into the shared dialog state: OnAllianceNoticeRadio sets it, and the -1 written
    // below lands there too.
    int32_t& index = GetGuildDialogState().GuildNoticeIndex;
    // With no notice chosen, or an empty one, nothing is sent and no box appears.
    if (index >= 0 && !GuildBoardNotice(true, index).empty()) {
      auto m = NewMessengerRequest<3309>();
      PutLe32(m.data() + 4, static_cast<uint32_t>(index));
      SendMessengerRequest<3309>(m);
      // The choice is dropped after sending, so a second click does nothing until a notice is
      // picked again.
      index = -1;
    }
  } else {
    ShowTextBox(1051091);
  }
  if (control != nullptr) control->mouseOver = 0;
}

void OnAllianceNoticeRadio(int32_t index) {
  if (CGUIStatic* notice =
          GuildPageStatic(GuildMessengerDialog(), kGuildMessengerAllianceNoticeText, 40, 100)) {
    notice->width = 210;
    notice->SetTextNoResize(GuildNoticeOrPlaceholder(true, index).c_str());
  }
  // OnAllianceNoticeDelete takes the notice to delete from here, so this must name the notice
  // whose text was just shown.
  GetGuildDialogState().GuildNoticeIndex = index;
}

void OnNoticeEditSubmit() {
  CGUIDialog& editor = GetGuildDialogs().GuildNoticeSendDialog;
  // The limit of 256 includes the terminator: 255 characters pass, while 256 come back empty and
  // get the same box as an empty editor.
  const std::u16string text =
      GuildTextWithoutQuotes(GuildEditText(editor, kGuildNoticeSendEdit, 256));
  if (text.empty()) {
    ShowTextBox(1010045);
  } else if (!LeadsOwnAlliance()) {
    ShowTextBox(1051092);
  } else {
    auto m = NewMessengerRequest<3308>();
    PutCodePageField(m.data() + 2, 256, ClientCodePage, text);
    SendMessengerRequest<3308>(m);
  }
  // All three outcomes reach this point, so a refused text is cleared and its editor closed just
  // as after sending.
  ClearGuildEdit(editor, kGuildNoticeSendEdit);
  editor.SetVisible(editor.visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
}

void OnAllianceGuildCheck(uint32_t controlId) {
  CGUIDialog& window = GuildMessengerDialog();
  // Any id other than the second guild's box is handled as the third's, so callers must pass one
  // of these two.
  const bool first = controlId == kGuildMessengerAllianceGuild2Box;
  const uint32_t name_static =
      first ? kGuildMessengerAllianceGuild2Name : kGuildMessengerAllianceGuild3Name;
  const uint32_t twin = first ? kGuildMessengerAllianceGuild3Box : kGuildMessengerAllianceGuild2Box;
  // A check holds only for the leading guild's master and a slot with a name. Clicking box 3 then
  // clears boxes 1 and 2 and sets 3, which leaves one guild chosen for the expulsion.
  if (AllianceMasterWithFlag(1) && !GuildStaticText(window, name_static).empty()) {
    SetGuildBox(window, kGuildMessengerAllianceGuild1Box, 0);
    SetGuildBox(window, twin, 0);
    SetGuildBox(window, controlId, 1);
    return;
  }
  // Takes back the check of a click that was not allowed.
  SetGuildBox(window, controlId, 0);
}

void OnAllianceExpelButton() {
  const CGUIDialog& window = GuildMessengerDialog();
  if (!AllianceMasterWithFlag(1)) return ShowTextBox(1051094);
  // Box 1 does not count as a choice here; one of the other two guilds must be checked.
  if (!GuildBoxChecked(window, kGuildMessengerAllianceGuild2Box) &&
      !GuildBoxChecked(window, kGuildMessengerAllianceGuild3Box))
    return ShowTextBox(1051081);
  // Below war state 2 the question 37656 opens; from 2 on the expulsion is refused.
  if (OwnGuildWarState() < 2) return ShowTextBox(1051082, 37656);
  ShowTextBox(1060040);
}

void OnAllianceExpelConfirm() {
  if (!AllianceMasterWithFlag(1)) return ShowTextBox(1051094);
  const CGUIDialog& window = GuildMessengerDialog();
  std::u16string name;
  // The boxes are read at the confirmation, so a choice changed while the question was open
  // decides which guild is named. The first checked box wins, and an empty name ends the call
  // without a message.
  if (GuildBoxChecked(window, kGuildMessengerAllianceGuild1Box))
    name = GuildStaticText(window, kGuildMessengerAllianceGuild1Name);
  else if (GuildBoxChecked(window, kGuildMessengerAllianceGuild2Box))
    name = GuildStaticText(window, kGuildMessengerAllianceGuild2Name);
  else if (GuildBoxChecked(window, kGuildMessengerAllianceGuild3Box))
    name = GuildStaticText(window, kGuildMessengerAllianceGuild3Name);
  if (name.empty()) return;
  SendNameRequest<3314>(name);
}

void OnAllianceLeaveButton() {
  if (OwnGuildWarState() >= 2) return ShowTextBox(1060041);
  // Only the master of a guild that does not lead the alliance gets the question; everyone else,
  // the leading master included, gets the refusal.
  if (AllianceMasterWithFlag(0)) return ShowTextBox(1051024, 37658);
  ShowTextBox(1051093);
}

void OnAllianceLeaveConfirm() {
  if (OwnGuildRank() == 10 && OwnGuildId() >= 0 && OwnAllianceId() >= 0 && OwnAllianceLeader() != 1)
    return SendGuildIdOnly<3316>();
  ShowTextBox(1051093);
}

void OnAllianceCreateButton() {
  const CGUIDialog& create = GetAllianceBattleDialogs().AllianceCreateDialog;
  // An overlong name comes back empty, so it is refused with the same box as a missing one.
  const std::u16string first =
      GuildEditText(create, kAllianceCreateFirstNameEdit, kAllianceNameUnits + 1);
  const std::u16string second =
      GuildEditText(create, kAllianceCreateSecondNameEdit, kAllianceNameUnits + 1);
  if (first.empty() || second.empty()) return ShowTextBox(1051061);
  ShowReadyTextBox(FormatW(StringText(1051005), first, second), 37650);
}

void OnAllianceCreateConfirm() {
  const CGUIDialog& create = GetAllianceBattleDialogs().AllianceCreateDialog;
  // The names are not carried over from the button: they are read again from the dialog, which
  // must still hold them when the question is answered.
  const std::u16string first =
      GuildEditText(create, kAllianceCreateFirstNameEdit, kAllianceNameUnits + 1);
  const std::u16string second =
      GuildEditText(create, kAllianceCreateSecondNameEdit, kAllianceNameUnits + 1);
  if (first.empty() || second.empty()) return;
  auto m = NewMessengerRequest<3300>();
  // The two 20-byte name fields lie back to back, at bytes 2-21 and 22-41.
  PutCodePageField(m.data() + 2, 20, ClientCodePage, first);
  PutCodePageField(m.data() + 22, 20, ClientCodePage, second);
  SendMessengerRequest<3300>(m);
}

void OnAllianceJoinRequest() {
  const CGUIDialog& list_dialog = GetAllianceBattleDialogs().AllianceListDialog;
  if (list_dialog.visible == 0) return;
  const CGUIListControl* list = list_dialog.GetListControl(kAllianceList);
  if (list == nullptr) return;
  const int32_t row = list->GetNextSelectedIndex(-1);
  if (row < 0) return;
  // The list skips the records without an alliance (id -1), so the row is the row-th listed
  // record, not the record at the row's index.
  const MessengerRecords& records = GetMessengerServer().Records();
  const size_t size = MessengerRecords::kAllianceEntrySize;
  // The count is capped by the records the table really holds, so a larger count cannot lead the
  // loop past its end.
  const size_t listed =
      std::min<size_t>(records.allianceCount, records.allianceTable.size() / size);
  int32_t shown = -1;
  for (size_t i = 0; i < listed; ++i) {
    const uint32_t alliance = GetLe32(records.allianceTable.data() + i * size);
    // The order of the two tests matters: `shown` grows only for records that have an alliance.
    // With ids -1, 7, 9 and row 1, record 0 is skipped, 7 becomes row 0 and 9 becomes row 1, so 9
    // is sent.
    if (alliance == 0xFFFFFFFFu || ++shown != row) continue;
    auto m = NewMessengerRequest<3306>();
    PutLe32(m.data() + 4, alliance);
    SendMessengerRequest<3306>(m);
    return;
  }
}

void OnCastleWarApplyButton() {
  if (RecruitmentBoardBusy()) return ShowTextBox(1050933);
  // The item must lie in pocket 3; the slot count is tested first, so an empty pocket is not
  // searched.
  if (GetPocketSlotCount(3) <= 0 || !HasItemInPocket(3, 8860121)) return ShowTextBox(1060020);
  if (GuildInfoFund() >= 0) return ShowTextBox(1065069, 37660);
  ShowTextBox(1051063);
}

void OnCastleWarJoinButton() {
  if (RecruitmentBoardBusy()) return ShowTextBox(1050933);
  // The two sides the castle war's last state message registered.
  const int32_t alliance = OwnAllianceId();
  // The -1 test keeps a player without an alliance from matching a side that holds -1.
  if (alliance != -1 &&
      (alliance == MessengerWarState.sideA || alliance == MessengerWarState.sideB))
    return ShowTextBox(1060044, 37663);
  ShowTextBox(1060045);
}

void OnCastleWarListButton() {
  const auto& entrants = GetMessengerServer().Records().castleWarJoinList;
  // Two bytes precede the tables: the first covers bytes 2-601, the second 602-1201.
  const uint8_t* first_table = entrants.data() + 2;
  const uint8_t* second_table = first_table + kCastleWarEntrants * kCastleWarNameBytes;
  const std::u16string own = GuildOwnCharacterName();
  bool found = false;
  // The break leaves only the inner loop; the test of `found` ends the outer one.
  for (int32_t k = 0; k < kCastleWarEntrants && !found; ++k)
    for (const uint8_t* table : {second_table, first_table})
      if (SameNameIgnoringCase(
              own, GuildKeptNarrowName(table + k * kCastleWarNameBytes, kCastleWarNameBytes))) {
        found = true;
        break;
      }
  if (!found) return ShowTextBox(1060042);
  // The own name in the second table's first entry selects text 1060047; any other place in either
  // table selects 1060048. Both open box 37666.
  const bool leading =
      SameNameIgnoringCase(own, GuildKeptNarrowName(second_table, kCastleWarNameBytes));
  ShowTextBox(leading ? 1060047 : 1060048, 37666);
}

void OnCastleOwnerInfo() {
  const int32_t theme = GetStageState().CurrentTheme;
  if (theme != 10 && theme != 15) return;
  // Theme 10 reads owner slot 0 and theme 15 slot 1; other themes have already returned.
  const int32_t id = GetGuildDialogState().CastleOwnerGuildIds[theme == 10 ? 0 : 1];
  if (id < 0 || id > 1999) return;
  const std::vector<uint8_t>& directory = GetMessengerServer().Records().guildDirectory;
  // The division drops an incomplete record at the end, so each record read is whole.
  const size_t entries = directory.size() / MessengerRecords::kDirectoryEntrySize;
  for (size_t e = 0; e < entries; ++e) {
    const uint8_t* record = directory.data() + e * MessengerRecords::kDirectoryEntrySize;
    // A record starts with the 32-bit guild id, followed by the name at byte 4. If no record
    // matches, nothing is shown.
    if (GetLe32(record) != static_cast<uint32_t>(id)) continue;
    const std::u16string name = GuildKeptNarrowName(record + 4, 20);
    ShowReadyTextBox(FormatW(StringText(theme == 10 ? 1060065 : 1015092), name));
    return;
  }
}

}  // namespace vaelmoor
