/*
 * Carries out the guild messenger's buttons that work on a selected list row. A handler typically
 * checks the player's rank and war state, fetches the row through GuildSelectedRow, reads a name
 * from one of its cells, and then sends a request or asks a question. The checks run in a fixed
 * order, and the first that fails decides which notice the player sees. Question texts are kept in
 * GuildDialogState, as is the rank picked in the rank dialog, so they last beyond the click.
 */
#include "ui/events/guild_member_actions.h"

#include <string>

#include "charselect/my_char_select.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "stage/guild_messenger_cells.h"
#include "stage/my_stage.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/chat_whisper_start.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

// Clears the pressed state if the control really is a button; null or another kind of control is
// ignored.
void ReleaseGuildButton(CGUIControl* control) {
  if (control == nullptr) return;
  if (auto* button = dynamic_cast<CGUIButton*>(control)) button->pressed = 0;
}

void NoSelectedMemberNotice(int32_t text = 1010201) {
  AddTextNotice(text, 255, 0, 0, 1600);
}

// The rank a member's rank name names; 0 for any other name.
int32_t RankOfRankName(const std::u16string& name) {
  // The list row holds a rank's display name, not its number, so the name is compared with the
  // same string table entries.
  if (name == StringText(1051032)) return 10;
  if (name == StringText(1051077)) return 9;
  if (name == StringText(1112026)) return 8;
  return 0;
}

// A selection in the first relation list wins; the second list is looked at only when the first
// has none.
const ListControlRow* GuildSelectedRelationRow() {
  const CGUIDialog& window = GuildMessengerDialog();
  if (const ListControlRow* row = GuildSelectedRow(window, kGuildMessengerRelationList)) return row;
  return GuildSelectedRow(window, kGuildMessengerSecondRelationList);
}

void AskGuildQuestion(int32_t text, const std::u16string& name, int32_t kind) {
  // The text is stored in the shared state, not in a local, so it outlives this call; the next
  // question overwrites it.
  std::u16string& question = GetGuildDialogState().GuildQuestionText;
  question = FormatW(StringText(text), name);
  ShowReadyTextBox(question, kind);
}

}  // namespace

void OnGuildWhisperButton(CGUIControl* control) {
  // Without a control the id is 0, which falls through to the member list.
  const uint32_t id = control != nullptr ? control->id : 0;
  const uint32_t list = id == kGuildMessengerRequestWhisperButton    ? kGuildMessengerRequestList
                        : id == kGuildMessengerAllianceWhisperButton ? kGuildMessengerAllianceList
                                                                     : kGuildMessengerMemberList;
  const ListControlRow* row = GuildSelectedRow(GuildMessengerDialog(), list);
  if (row == nullptr) {
    if (id == kGuildMessengerAllianceWhisperButton) ShowTextBox(1043031);
    return;
  }
  // Cell 2 holds the name and is read without a further check, so a row needs at least three
  // cells.
  if (row->cells.size() < 3) return;
  if (g_pMyStage != nullptr) StartWhisperToName(*g_pMyStage, row->cells[2]);
  ReleaseGuildButton(control);
}

void OnGuildRankDialogButton() {
  if (OwnGuildRank() != 10) return ShowTextBox(1051045);
  const ListControlRow* row = GuildSelectedRow(GuildMessengerDialog(), kGuildMessengerMemberList);
  if (row == nullptr) return NoSelectedMemberNotice();
  const std::u16string text = FormatW(StringText(1010012), GuildRowCell(*row, 2));
  CGUIDialog& rank = GetGuildDialogs().GuildRankDialog;
  // A rank dialog that is still open is closed first, then rebuilt for the member selected now.
  if (rank.visible != 0) {
    CGUIDialog::ClearFocus();
    rank.SetVisible(0);
  }
  // Controls from the previous opening go before new ones are added, so that reopening does not
  // pile them up.
  rank.RemoveNonFixedControls();
  if (CGUIStatic* s = GuildPageStatic(rank, kGuildRankText, 0, 0)) s->SetTextNoResize(text.c_str());
  GuildPageStatic(rank, kGuildRankNotice, 0, 0);
  rank.AddRadioButton(kGuildRank0Radio, 1, 128, 49, nullptr, 0, 0, 0, nullptr);
  rank.AddRadioButton(kGuildRank9Radio, 1, 34, 49, nullptr, 0, 0, 0, nullptr);
  rank.AddRadioButton(kGuildRank8Radio, 1, 81, 49, nullptr, 0, 0, 0, nullptr);
  rank.AddButton(kGuildRankOkButton, 108, 77, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  rank.AddButton(kGuildRankCancelButton, 150, 77, GuiSprite(u"btn_Cancel.spr"), 0, 0, nullptr);
  ShowGuildDialogInFront(rank);
}

void OnGuildRankApplyButton() {
  const int32_t choice = GetGuildDialogState().GuildRankChoice;
  if (choice == -1) return ShowTextBox(1010183);
  // The selection is read again here, so the rank goes to the row selected when OK is clicked.
  const ListControlRow* row = GuildSelectedRow(GuildMessengerDialog(), kGuildMessengerMemberList);
  if (row == nullptr) return NoSelectedMemberNotice();
  const std::u16string name = GuildRowCell(*row, 2);
  if (name.empty()) return;
  auto m = NewMessengerRequest<3122>();
  // The name takes 20 bytes from offset 2, so it ends before 22; the rank follows at 24 as a
  // little-endian 32-bit value, and bytes 22 and 23 are not written here.
  PutCodePageField(m.data() + 2, 20, ClientCodePage, name);
  PutLe32(m.data() + 24, static_cast<uint32_t>(choice));
  SendMessengerRequest<3122>(m);
}

void OnGuildMemberRemoveButton(CGUIControl* control) {
  if (OwnGuildWarState() != 0) return AddTextNotice(1061024, 255, 255, 255, 1000);
  if (GetGuildDialogState().GuildMessengerState >= 2)
    return AddTextNotice(1060028, 255, 255, 255, 1000);
  const int32_t rank = OwnGuildRank();
  // Ranks 8 to 10 may remove members; for others the button is released without a notice.
  if (rank < 8 || rank > 10) return ReleaseGuildButton(control);
  const ListControlRow* row = GuildSelectedRow(GuildMessengerDialog(), kGuildMessengerMemberList);
  if (row == nullptr) return NoSelectedMemberNotice();
  // The member must rank strictly lower: a 9 can remove an 8, but 9 against 9 is refused. An
  // unknown rank name counts as 0 and passes.
  if (rank <= RankOfRankName(GuildRowCell(*row, 0))) {
    ShowTextBox(1051015);
  } else if (const std::u16string name = GuildRowCell(*row, 2); !name.empty()) {
    SendNameRequest<3124>(name);
  }
  ReleaseGuildButton(control);
}

void OnGuildMasterQuestionButton() {
  if (OwnGuildWarState() != 0) return AddTextNotice(1051034, 255, 255, 255, 1000);
  if (OwnGuildRank() != 10) return ShowTextBox(1051045);
  const ListControlRow* row = GuildSelectedRow(GuildMessengerDialog(), kGuildMessengerMemberList);
  if (row == nullptr) return NoSelectedMemberNotice();
  const std::u16string name = GuildRowCell(*row, 2);
  if (name.empty()) return ShowTextBox(1051041);
  // The player cannot name himself as the new master, whatever the letter case of the row's name.
  if (SameNameIgnoringCase(name, GuildOwnCharacterName())) return ShowTextBox(1051088);
  if (GetGuildDialogState().GuildLinkValue != -1) return ShowTextBox(1051023);
  std::u16string& question = GetGuildDialogState().GuildQuestionText;
  // Here the name is put in front of the text, whereas AskGuildQuestion formats it into the text.
  question = name + StringText(1051002);
  ShowReadyTextBox(question, 37553);
}

void OnGuildListQuestionButton(CGUIControl* control) {
  if (OwnGuildRank() != 10) return ShowTextBox(1051046);
  const ListControlRow* row = GuildSelectedRelationRow();
  if (row == nullptr) return NoSelectedMemberNotice(1051059);
  // In the relation lists the name is in cell 0, not in cell 2 as in the member list.
  if (const std::u16string name = GuildRowCell(*row, 0); !name.empty())
    AskGuildQuestion(1051004, name, 37585);
  ReleaseGuildButton(control);
}

void OnGuildWarQuestionButton() {
  const bool channel5 = GetMyCharSelect().GetChannelIndex() == 5;
  if (channel5 && GetLeaveStagePort().FateWarState() == 1) return NoSelectedMemberNotice(1051080);
  if (ReadGuildInfoName(GetMessengerServer().guildInfo).empty()) return ShowTextBox(1051080);
  const GuildDialogState& guild = GetGuildDialogState();
  if (guild.GuildWarFlag != 0) return ShowTextBox(1061061);
  if (OwnGuildRank() != 10 && OwnGuildRank() != 9) return ShowTextBox(1051044);
  const int32_t war = OwnGuildWarState();
  // This has to precede the general test below, which would catch state 3 too. State 3 with no
  // pending count falls through to that test.
  if (war == 3 && guild.GuildWarPendingCount > 0) return ShowTextBox(1061019);
  if (war != 0) return ShowTextBox(1061063);
  // Channel index 5 is exempt from the server flag.
  if (guild.GuildWarServerFlag == 0 && !channel5) return ShowTextBox(1061037);
  // A standing of -10 still passes; -11 is refused.
  if (guild.GuildStanding < -10) return ShowTextBox(1051062);
  const ListControlRow* row = GuildSelectedRelationRow();
  if (row == nullptr) return NoSelectedMemberNotice();
  if (const std::u16string name = GuildRowCell(*row, 0); !name.empty())
    AskGuildQuestion(1061002, name, 37587);
}

void OnGuildAnswerButton(uint8_t answer) {
  const int32_t rank = OwnGuildRank();
  if (rank < 8 || rank > 10) return ShowTextBox(answer == 1 ? 1051009 : 1051008);
  // These two checks concern accepting alone; a rejection goes straight on to the selected row.
  if (answer == 1) {
    if (GetMyCharSelect().GetChannelIndex() == 5) return ShowTextBox(1065129);
    if (OwnGuildWarState() == 2) return ShowTextBox(1061047);
  }
  const ListControlRow* row = GuildSelectedRow(GuildMessengerDialog(), kGuildMessengerRequestList);
  if (row == nullptr) return NoSelectedMemberNotice();
  auto m = NewMessengerRequest<3134>();
  // The name fills bytes 2 to 21, so the answer byte follows directly at 2 + 20 = 22.
  PutCodePageField(m.data() + 2, 20, ClientCodePage, GuildRowCell(*row, 0));
  m[22] = answer;
  SendMessengerRequest<3134>(m);
}

void OnGuildListViewButton() {
  if (OwnGuildId() < 0) return ShowTextBox(1051097);
  const ListControlRow* row = GuildSelectedRow(GetGuildDialogs().GuildListDialog, kGuildListList);
  if (row == nullptr) return NoSelectedMemberNotice(1051059);
  const std::u16string name = GuildRowCell(*row, 1);
  // The stored guild name is in the client code page and must be widened before it can be compared
  // with the row's UTF-16 text.
  const std::u16string own =
      MultiByteToWide(ClientCodePage, ReadGuildInfoName(GetMessengerServer().guildInfo));
  // The player's own guild opens the information dialog at once, without a request; for another
  // guild, request 3114 is sent by name.
  if (!name.empty() && name == own) {
    CGUIDialog& info = GetGuildDialogs().OtherGuildInfoDialog;
    CGUIDialog::ClearFocus();
    info.SetVisible(1);
    info.RemoveNonFixedControls();
    GuildPageStatic(info, kOtherGuildInfoPanel, 122, 46);
    GuildPageStatic(info, kOtherGuildMark, 79, 68);
    info.CenterOnScreen(0, 0);
    ShowGuildDialogInFront(info);
    return;
  }
  // Cleared before the request goes out, and also when the row has no name and nothing is sent.
  GetMessengerServer().characterInfoPending = 0;
  if (!name.empty()) SendNameRequest<3114>(name);
}

}  // namespace vaelmoor
