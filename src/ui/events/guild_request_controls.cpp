/*
 * Carries out the guild messenger's own controls by checking the input, building a numbered
 * message and handing it to the messenger server, while the donation alone goes to the field
 * server. The information page is drawn from the server's cached guild data; when that is empty, a
 * press asks for it and leaves the page undrawn. The notice tab records which notice is shown, and
 * the delete handler acts on that record. Names are looked up in the cached guild directory before
 * a relation request is sent, so most refusals need no round trip. Rank is checked here before
 * notices and mail are sent.
 */
#include "ui/events/guild_request_controls.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/name_validation.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "net/guild_marks.h"
#include "net/messenger_letters.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "stage/guild_messenger_cells.h"
#include "stage/stage_state.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_windows_port.h"

namespace vaelmoor {
namespace {

constexpr int32_t kGuildEditorUnits = 256;
constexpr int32_t kGuildNameUnits = 20;

// The editor's text: empty refuses with 1010045; else the rank decides between sending and
// 1051033, and either way the editor is emptied and closed.
template <uint16_t Id>
void SendGuildEditorText(CGUIDialog& editor, uint32_t edit_id, bool allowed) {
  // The quotes are taken out before the empty test, so the test sees the text as it would be sent.
  // An empty text leaves the editor open.
  const std::u16string text =
      GuildTextWithoutQuotes(GuildEditText(editor, edit_id, kGuildEditorUnits));
  if (text.empty()) return ShowTextBox(1010045);
  if (allowed) {
    // Mail is a letter, not a plain request: it is built as letter kind 3 with the sender's
    // character name and leaves through SendLetter. The choice is made at compile time, so each
    // instance holds one path.
    if constexpr (Id == 3902) {
      auto m = NewLetterRequest(3, GuildOwnCharacterName(), text);
      GetMessengerServer().SendLetter(m.data());
    } else {
      auto m = NewMessengerRequest<Id>();
      // The text fills a field of 256 bytes from byte 2, in the client's code page.
      PutCodePageField(m.data() + 2, 256, ClientCodePage, text);
      SendMessengerRequest<Id>(m);
    }
  } else {
    ShowTextBox(1051033);
  }
  // Reached after a refusal for rank too, so the typed text is lost in both cases.
  ClearGuildEdit(editor, edit_id);
  editor.SetVisible(0);
  CGUIDialog::ClearFocus();
}

void SetRelationKind(uint32_t checked, uint32_t other) {
  CGUIDialog& relation = GetGuildDialogs().GuildAddRelationDialog;
  // The other box is cleared first, then the pressed one is set again, so pressing a checked box
  // cannot leave both empty.
  if (CGUICheckBox* box = relation.GetCheckBox(other)) box->SetCheck(0);
  if (CGUICheckBox* box = relation.GetCheckBox(checked)) box->SetCheck(1);
}

bool RelationKindChecked(uint32_t id) {
  const CGUICheckBox* box = GetGuildDialogs().GuildAddRelationDialog.GetCheckBox(id);
  return box != nullptr && box->checked != 0;
}

// The first directory record with the name (letters compared without regard to case); null
// when none.
const uint8_t* FindGuildRelationUser(const std::u16string& name) {
  // The result points into this vector, so it holds only until the directory changes; use it at
  // once and do not keep it.
  const std::vector<uint8_t>& directory = GetMessengerServer().Records().guildDirectory;
  const size_t size = MessengerRecords::kDirectoryEntrySize;
  for (size_t at = 0; at + size <= directory.size(); at += size) {
    const char* text = reinterpret_cast<const char*>(directory.data() + at + 4);
    // The held name may take all 20 bytes with no closing zero, so its length is bounded before it
    // is converted.
    const std::u16string held =
        MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, 20)));
    if (!held.empty() && SameNameIgnoringCase(held, name)) return directory.data() + at;
  }
  return nullptr;
}

// Whether a guild of either related list carries the name.
bool GuildAlreadyRelated(const std::u16string& name) {
  // Both lists are read as one run of 40 ids of 4 bytes behind a 4-byte head: i = 0 reads at byte
  // 4, i = 39 at byte 160.
  const auto& lists = GetMessengerServer().Records().relatedListsA;
  const auto entry = [](uint32_t id) { return FindGuildListEntry(static_cast<int32_t>(id)); };
  for (size_t i = 0; i < 40; ++i) {
    const uint32_t id = GetLe32(lists.data() + 4 + i * 4);
    // An id with all bits set marks an unused place. An id with no entry in the guild list is
    // passed over as well.
    if (id == 0xFFFFFFFFu) continue;
    if (const auto guild = entry(id))
      if (SameNameIgnoringCase(MultiByteToWide(ClientCodePage, guild->name), name)) return true;
  }
  return false;
}

}  // namespace

void OnGuildMessengerOpen() {
  CGUIDialog& window = GuildMessengerDialog();
  if (OwnGuildId() < 0) {
    // A player without a guild gets the radio released again, as no page opens for it.
    if (CGUIRadioButton* radio = window.GetRadioButton(kGuildMessengerGuildRadio))
      radio->SetChecked(0, 1, 0);
    return ShowTextBox(1051068);
  }
  GetMessengerWindowsPort().ToggleMessengerWindow(window, 0, 0);
}

void OnGuildDataTab() {
  const bool no_data = ReadGuildInfoName(GetMessengerServer().guildInfo).empty();
  // Only a player who is present and in a guild asks for the data.
  if (GuildOwnPlayerPresent() && OwnGuildId() != -1 && no_data) {
    SendMessengerRequest<3112>(NewMessengerRequest<3112>());
    SendMessengerRequest<3102>(NewMessengerRequest<3102>());
  }
  // After asking, the page stays as it was; it is built by a later call, once the guild's name has
  // arrived.
  if (no_data) return;
  CGUIDialog& window = GuildMessengerDialog();
  GuildMessengerPage() = 0;
  HideGuildMessengerLists(window);
  // Clears what another page left but keeps the five tabs, so the controls added below do not pile
  // up over old ones.
  window.RemoveNonFixedControlsExcept(kGuildMessengerNoticeTab, kGuildMessengerDataTab,
                                      kGuildMessengerMembersTab, kGuildMessengerRelationsTab,
                                      kGuildMessengerRequestsTab);
  window.AddStatic(kGuildMessengerDataText, 0, 0, nullptr, 0, 0, nullptr);
  window.AddStatic(kGuildMessengerMark, 251, 114, nullptr, 0, 0, nullptr);
  window.AddButton(kGuildMessengerLeaveButton, 200, 346, GuiSprite(u"btn_msg_guild_out.spr"), 0, 0,
                   nullptr);
}

void OnGuildNoticeTab(int32_t index) {
  CGUIDialog& window = GuildMessengerDialog();
  if (CGUIStatic* notice = GuildPageStatic(window, kGuildMessengerNoticeText, 100, 100)) {
    notice->width = 210;
    notice->SetTextNoResize(GuildNoticeOrPlaceholder(false, index).c_str());
  }
  // Kept even when the text control is absent, because the delete button works on this index.
  GetGuildDialogState().SelectedGuildNotice = index;
}

void OnGuildNoticeDelete() {
  // Only ranks 9 and 10 may delete; others are ignored without a box.
  if (OwnGuildRank() != 9 && OwnGuildRank() != 10) return;
  int32_t& selected = GetGuildDialogState().SelectedGuildNotice;
  // An empty notice has nothing to delete, so no request is sent.
  if (GuildBoardNotice(false, selected).empty()) return;
  auto m = NewMessengerRequest<3120>();
  PutLe32(m.data() + 4, static_cast<uint32_t>(selected));
  SendMessengerRequest<3120>(m);
  // The reference writes through to the dialog state, so no notice stays selected once its
  // deletion is sent.
  selected = -1;
}

void OnGuildNoticeSend() {
  const int32_t rank = OwnGuildRank();
  SendGuildEditorText<3118>(GetGuildDialogs().GuildNoticeSendDialog, kGuildNoticeSendEdit,
                            rank == 9 || rank == 10);
}

void OnGuildMailSend() {
  const int32_t rank = OwnGuildRank();
  SendGuildEditorText<3902>(GetGuildDialogs().GuildMailDialog, kGuildMailEdit,
                            rank >= 8 && rank <= 10);
}

void OnGuildLeaveAsk() {
  ShowTextBox(1051075, kGuildMessengerLeaveQuestion);
}

void OnGuildRenameOk() {
  CGUIDialog& rename = GetGuildDialogs().MinpaChangeDialog;
  const std::u16string name = GuildEditText(rename, kMinpaChangeNameEdit, kGuildNameUnits);
  const int result = ValidateName2(name.c_str(), true);
  if (result != 1) return ShowTextBox(NameRefusalText(result));
  auto m = NewMessengerRequest<3140>();
  PutCodePageField(m.data() + 2, 20, ClientCodePage, name);
  // The name takes bytes 2 to 21, so this byte follows it directly. The value is the one stored in
  // the dialog, narrowed to 8 bits.
  m[22] = static_cast<uint8_t>(rename.gameValues[0]);
  SendMessengerRequest<3140>(m);
}

}  // namespace vaelmoor

namespace vaelmoor {

void OnGuildRelationKindA() {
  SetRelationKind(kGuildRelationFirstKindBox, kGuildRelationSecondKindBox);
}

void OnGuildRelationKindB() {
  SetRelationKind(kGuildRelationSecondKindBox, kGuildRelationFirstKindBox);
}

void OnGuildRelationOk() {
  const std::u16string name = GuildEditText(GetGuildDialogs().GuildAddRelationDialog,
                                            kGuildRelationNameEdit, kGuildNameUnits);
  if (name.empty()) return ShowTextBox(1051064);
  // Tested before the directory is searched, so a closed link gives its own box and not the one
  // for an unknown name.
  if (!GetMessengerServer().IsActive()) return ShowTextBox(1074144);
  const uint8_t* user = FindGuildRelationUser(name);
  // A record whose id has all bits set counts as no guild, even though its name matched.
  if (user == nullptr || GetLe32(user) == 0xFFFFFFFFu) return ShowTextBox(1051099);
  if (GuildAlreadyRelated(name)) return ShowTextBox(1051086);
  uint32_t kind = 0;
  // The first box gives kind 0 and the second kind 1; with neither checked the request is refused,
  // so 0 is never sent by default.
  if (RelationKindChecked(kGuildRelationSecondKindBox))
    kind = 1;
  else if (!RelationKindChecked(kGuildRelationFirstKindBox))
    return ShowTextBox(1010047);
  auto m = NewMessengerRequest<3158>();
  PutCodePageField(m.data() + 2, 20, ClientCodePage, name);
  // The name ends at byte 21; the kind sits at 24, with bytes 22 and 23 left as the new message
  // has them.
  PutLe32(m.data() + 24, kind);
  SendMessengerRequest<3158>(m);
}

void OnGuildFameDonate() {
  // Below one point there is nothing to donate. The message that follows is given no amount here.
  if (GetStageState().GuildBenefitValue < 1) return ShowTextBox(1051165);
  auto m = NewUnnumberedFieldMessage<12>(949);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace vaelmoor
