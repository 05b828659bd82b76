/*
 * Gives the guild handlers their shared helpers: reading the player's guild state, fetching
 * notices and list rows, and finding or adding controls. The lookups tolerate missing controls,
 * rows and cells by returning null or an empty string or by doing nothing, so callers test the
 * result instead of the window's layout. GuildMessengerPage returns a reference, so callers can
 * change the page through it.
 */
#include "ui/events/guild_messenger_common.h"

#include <cstring>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/static/static_content_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr size_t kGuildNoticeBytes = 256;
constexpr int32_t kGuildNoticeCount = 5;

}  // namespace

int32_t OwnGuildId() {
  return MyGuildInfo.guildId;
}

int32_t OwnGuildRank() {
  return MyGuildInfo.grade;
}

int32_t OwnAllianceId() {
  return MyGuildInfo.allianceId;
}

int32_t OwnAllianceLeader() {
  return MyGuildInfo.allianceFlag;
}

int32_t OwnGuildWarState() {
  return GuildWarState;
}

// All three must hold: guild master, a non-negative alliance id, and a leader flag of exactly 1.
bool LeadsOwnAlliance() {
  return OwnGuildRank() == 10 && OwnAllianceId() >= 0 && OwnAllianceLeader() == 1;
}

CGUIDialog& GuildMessengerDialog() {
  return GetGuildDialogs().GuildMessengerDialog;
}

int32_t& GuildMessengerPage() {
  return GetStaticContentState().GuildMessengerPageNumber;
}

void HideGuildMessengerLists(CGUIDialog& window) {
  for (uint32_t id :
       {kGuildMessengerMemberList, kGuildMessengerRelationList, kGuildMessengerSecondRelationList,
        kGuildMessengerRequestList, kGuildMessengerAllianceList})
    if (CGUIListControl* list = window.GetListControl(id)) list->visible = 0;
}

void ShowGuildDialogInFront(CGUIDialog& dialog) {
  dialog.SetVisible(1);
  // The dialog that was on top loses its focus before this one takes it; if this one is already on
  // top, that step is skipped.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &dialog) top->OnFocusOut();
  dialog.focus = 1;
  dialog.Refresh();
}

void CheckGuildRadio(CGUIDialog& dialog, uint32_t id, bool checked) {
  if (CGUIRadioButton* radio = dialog.GetRadioButton(id)) radio->SetChecked(checked ? 1 : 0, 1, 0);
}

std::u16string GuildBoardNotice(bool alliance, int32_t index) {
  // An index outside 0 to 4 gives an empty text, which GuildNoticeOrPlaceholder turns into the
  // placeholder.
  if (index < 0 || index >= kGuildNoticeCount) return {};
  const MessengerRecords& records = GetMessengerServer().Records();
  const auto& board = alliance ? records.board2 : records.board;
  // Notices are fixed 256-byte slots after two leading bytes: notice 3 starts at 2 + 3 * 256 =
  // 770. A full slot may have no terminator, so the length is capped at the slot size.
  const char* text = reinterpret_cast<const char*>(board.data() + 2 + index * kGuildNoticeBytes);
  return MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, kGuildNoticeBytes)));
}

std::u16string GuildNoticeOrPlaceholder(bool alliance, int32_t index) {
  std::u16string text = GuildBoardNotice(alliance, index);
  return text.empty() ? std::u16string(StringText(1010046)) : text;
}

std::u16string GuildEditText(const CGUIDialog& dialog, uint32_t id, int32_t max_units) {
  const CGUIIMEEditBox* edit = dialog.GetIMEEditBox(id);
  // The limit is exclusive: with 20, a text of 19 units is returned and one of 20 gives an empty
  // string, just like a missing box.
  if (edit == nullptr || edit->buffer.GetLength() >= max_units) return {};
  return edit->buffer.text;
}

void ClearGuildEdit(CGUIDialog& dialog, uint32_t id) {
  if (CGUIIMEEditBox* edit = dialog.GetIMEEditBox(id)) edit->buffer.Clear();
}

std::u16string GuildTextWithoutQuotes(std::u16string_view text) {
  std::u16string out(text);
  // Replacement is one for one, so the length stays the same.
  for (char16_t& c : out)
    if (c == u'\'' || c == u'"' || c == u'\\') c = u'-';
  return out;
}

const ListControlRow* GuildSelectedRow(const CGUIDialog& dialog, uint32_t list_id) {
  const CGUIListControl* list = dialog.GetListControl(list_id);
  if (list == nullptr) return nullptr;
  // -1 starts the search ahead of the first row. The returned row belongs to the list, so do not
  // keep the pointer across changes to it.
  return list->GetRow(list->GetNextSelectedIndex(-1));
}

std::u16string GuildRowCell(const ListControlRow& row, size_t cell) {
  return cell < row.cells.size() ? row.cells[cell] : std::u16string();
}

bool GuildOwnPlayerPresent() {
  return g_pProject != nullptr && g_pProject->GetMyPlayer() != nullptr;
}

std::u16string GuildOwnCharacterName() {
  if (g_pMyInfoState == nullptr) return {};
  return g_pMyInfoState->Character().Name();
}

}  // namespace vaelmoor

namespace vaelmoor {

CGUIStatic* GuildPageStatic(CGUIDialog& dialog, uint32_t id, int32_t px, int32_t py) {
  // An existing static is returned where it stands; px and py count only when one is added.
  if (CGUIStatic* existing = dialog.GetStatic(id)) return existing;
  CGUIStatic* added = nullptr;
  dialog.AddStatic(id, px, py, nullptr, 0, 0, &added);
  return added;
}

void AddGuildPageButton(CGUIDialog& dialog, uint32_t id, int32_t px, int32_t py,
                        std::u16string_view sprite) {
  // A control of any kind with this id blocks the add, so repeated page layouts do not create a
  // second button.
  if (dialog.GetControlById(id) != nullptr) return;
  dialog.AddButton(id, px, py, sprite.empty() ? nullptr : GuiSprite(sprite), 0, 0, nullptr);
}

}  // namespace vaelmoor
