#include "ui/events/guild_messenger_common.h"

#include <cstring>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "stage/stage_state.h"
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
  return GetStageState().GuildWarPhase;
}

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
  for (uint32_t id : {14099u, 14100u, 14102u, 14101u, 14951u})
    if (CGUIListControl* list = window.GetListControl(id)) list->visible = 0;
}

void ShowGuildDialogInFront(CGUIDialog& dialog) {
  dialog.SetVisible(1);
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &dialog) top->OnFocusOut();
  dialog.focus = 1;
  dialog.Refresh();
}

void CheckGuildRadio(CGUIDialog& dialog, uint32_t id, bool checked) {
  if (CGUIRadioButton* radio = dialog.GetRadioButton(id)) radio->SetChecked(checked ? 1 : 0, 1, 0);
}

std::u16string GuildBoardNotice(bool alliance, int32_t index) {
  if (index < 0 || index >= kGuildNoticeCount) return {};
  const MessengerRecords& records = GetMessengerServer().Records();
  const auto& board = alliance ? records.board2 : records.board;
  const char* text = reinterpret_cast<const char*>(board.data() + 2 + index * kGuildNoticeBytes);
  return MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, kGuildNoticeBytes)));
}

std::u16string GuildNoticeOrPlaceholder(bool alliance, int32_t index) {
  std::u16string text = GuildBoardNotice(alliance, index);
  return text.empty() ? std::u16string(StringText(1010046)) : text;
}

std::u16string GuildEditText(const CGUIDialog& dialog, uint32_t id, int32_t max_units) {
  const CGUIIMEEditBox* edit = dialog.GetIMEEditBox(id);
  if (edit == nullptr || edit->buffer.GetLength() >= max_units) return {};
  return edit->buffer.text;
}

void ClearGuildEdit(CGUIDialog& dialog, uint32_t id) {
  if (CGUIIMEEditBox* edit = dialog.GetIMEEditBox(id)) edit->buffer.Clear();
}

std::u16string GuildTextWithoutQuotes(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    if (c == u'\'' || c == u'"' || c == u'\\') c = u'-';
  return out;
}

const ListControlRow* GuildSelectedRow(const CGUIDialog& dialog, uint32_t list_id) {
  const CGUIListControl* list = dialog.GetListControl(list_id);
  if (list == nullptr) return nullptr;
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
  const char16_t* name = g_pMyInfoState->Character().characterName;
  size_t n = 0;
  while (n < 20 && name[n] != 0) ++n;
  return std::u16string(name, n);
}

int32_t GuildNameRefusalText(int result) {
  switch (result) {
    case 0:
      return 1022052;
    case -1:
      return 1022042;
    case -2:
      return 1022021;
    case -3:
      return 1022022;
    case -4:
      return 100020;
    default:
      return 1022058;
  }
}

}  // namespace vaelmoor

namespace vaelmoor {

CGUIStatic* GuildPageStatic(CGUIDialog& dialog, uint32_t id, int32_t px, int32_t py) {
  if (CGUIStatic* existing = dialog.GetStatic(id)) return existing;
  CGUIStatic* added = nullptr;
  dialog.AddStatic(id, px, py, nullptr, 0, 0, &added);
  return added;
}

void AddGuildPageButton(CGUIDialog& dialog, uint32_t id, int32_t px, int32_t py,
                        std::u16string_view sprite) {
  if (dialog.GetControlById(id) != nullptr) return;
  dialog.AddButton(id, px, py, sprite.empty() ? nullptr : GuiSprite(sprite), 0, 0, nullptr);
}

void FillGuildInfoLists() {
  CGUIDialog& window = GuildMessengerDialog();
  CGUIListControl* lists[2] = {window.GetListControl(14100), window.GetListControl(14102)};
  if (lists[0] == nullptr || lists[1] == nullptr) return;
  const MessengerRecords& records = GetMessengerServer().Records();
  const std::vector<uint8_t>& directory = records.guildDirectory;
  const size_t entries = directory.size() / MessengerRecords::kDirectoryEntrySize;
  const auto name_at = [&](size_t entry, size_t offset) {
    const char* text = reinterpret_cast<const char*>(
        directory.data() + entry * MessengerRecords::kDirectoryEntrySize + offset);
    return MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, 20)));
  };
  for (int side = 0; side < 2; ++side) {
    CGUIListControl& list = *lists[side];
    list.RemoveAllRows();
    for (int32_t i = 0; i < 20; ++i) {
      const uint32_t id = GetLe32(records.relatedListsA.data() + 4 + side * 80 + i * 4);
      if (id == 0xFFFFFFFFu) continue;
      for (size_t e = 0; e < entries; ++e) {
        if (GetLe32(directory.data() + e * MessengerRecords::kDirectoryEntrySize) != id) continue;
        const std::u16string name = name_at(e, 4);
        const std::u16string second = name_at(e, 24);
        if (!name.empty() && !second.empty()) {
          list.AddRow(name, 0xFFFFFFFFu, 0, 1);
          list.SetCellText(list.GetRowCount() - 1, 1, second);
        }
        break;
      }
    }
    list.OnFocusIn();
    list.UpdateRects();
  }
}

}  // namespace vaelmoor
