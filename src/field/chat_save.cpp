/*
 * Carries chat message 23 from its raw bytes to the log files, speech bubbles and chat lists.
 * OnChatSave first rejects lines by sender, map, block list and length, then filters the text and
 * builds one "name : text" line that the later steps share. The message's kind then decides where
 * it is shown: 5 goes to the keeper's list, 4 to the trade window, 0 and 3 to a speech bubble, 0
 * and 2 to the chat. Logging comes before the display limits, so a line can be logged without
 * being shown.
 */
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "field/keeper_game_port.h"
#include "field/notice_chat_port.h"
#include "field/notice_messages.h"
#include "field/peer_slots.h"
#include "field/trade_port.h"
#include "gamedata/word_filter.h"
#include "gui/chat_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/messenger_window_ids.h"
#include "gui/qwkeeper_ids.h"
#include "gui/shop_window_ids.h"
#include "net/field_msg_header.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/text_wrap.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

constexpr size_t kChatBytes = 240;
constexpr size_t kTextMaxBytes = 100;
constexpr size_t kShownMaxChars = 100;
constexpr uint32_t kListColour = 0xFFFFFFFFu;  // -1

// The maps where only the own character's lines are shown.
bool QuietMap(int32_t theme, int32_t stage) {
  return (theme == 1 && stage >= 91 && stage <= 96) || (theme == 64 && stage == 91) ||
         (theme == 99 && (stage == 1 || stage == 2));
}

CGUIListBox* ListBox(uint32_t dialog_id, uint32_t list_id) {
  // The cast depends on the control being asked for as a list box; null means that the dialog or
  // the list is not there.
  CGUIDialog* dialog = FindDialog(dialog_id);
  return dialog != nullptr ? static_cast<CGUIListBox*>(dialog->GetControl(list_id, kGuiListBox))
                           : nullptr;
}

// The sender's name in the messenger's block lists (71416 and 71423 of dialog 71300).
bool SenderBlocked(const std::u16string& name) {
  // A nameless sender would otherwise match an empty cell in the lists.
  if (name.empty()) return false;
  CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  if (messenger == nullptr) return false;
  for (const uint32_t id : {kMessengerBlockList, kMessengerBlockSecondList}) {
    auto* list = static_cast<CGUIListControl*>(messenger->GetControl(id, kGuiListControl));
    if (list == nullptr) continue;
    for (int32_t i = 0; i < list->GetRowCount(); ++i) {
      const ListControlRow* row = list->GetRow(i);
      // The name stands in the first cell and is compared without regard to case.
      if (row != nullptr && !row->cells.empty() && WcsICmp(row->cells[0], name) == 0) return true;
    }
  }
  return false;
}

void AppendLogLine(std::string_view suffix, const std::u16string& line) {
  const std::string own = WideToMultiByte(ClientCodePage, GetNoticeChatPort().OwnPlayerName());
  // Each own character name has its own file. No path comes back for a name that cannot form one,
  // and nothing is logged then.
  const auto path = ChatLogPath(own, suffix);
  if (!path) return;
  TextFile file;
  // A log that cannot be opened is skipped; the line is still shown.
  if (!file.Open(*path, TextFile::Mode::Append, TextFile::LineEnds::CrLf)) return;
  file.Write(WideToMultiByte(ClientCodePage, line) + "\n");
}

void AddWrapped(CGUIListBox& list, const std::u16string& line, int32_t width) {
  for (const std::u16string& piece : WrapTextPieces(GetGuiServices().textRenderer, line, width))
    list.AddItem(piece.c_str(), kListColour, 0);
  list.UpdateRects();
  list.scrollBar.ScrollToEnd();
}

// The chat list's empty first row (left by its creation) goes once a line arrives.
void DropEmptyFirstRow(CGUIListBox& list) {
  // A single row is kept even when it is empty; it goes only when another one is there.
  if (list.GetItemCount() > 1 && list.GetItem(0) != nullptr && list.GetItem(0)->text[0] == 0)
    list.RemoveItem(0);
}

}  // namespace

std::optional<std::filesystem::path> ChatLogPath(std::string_view name, std::string_view suffix) {
  std::string safe(name);
  for (char& c : safe) {
    // Without the unsigned cast, bytes from 0x80 up could count as negative and be replaced like
    // control characters, spoiling non-ASCII names.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == '/' || c == '\\' || c == ':') c = '_';
  }
  // Refuses an empty name and one made only of dots. A name "a/b" has become "a_b" by now and
  // gives "a_b - tcs.gso" for that suffix.
  if (safe.find_first_not_of('.') == std::string::npos) return std::nullopt;
  return std::filesystem::path("UserData") / (safe + " - " + std::string(suffix));
}

void OnChatSave(const uint8_t* message, size_t available) {
  // Layout: sender at 12, kind at 16, name in the 20 bytes from 20, text from 40 to the end.
  const std::vector<uint8_t> record = LocalFieldRecord(23, kChatBytes, message, available);
  const uint32_t sender = GetLe32(record.data() + 12);
  // Has to come before PeerSlots() is indexed with the sender below.
  const auto kind = static_cast<int32_t>(GetLe32(record.data() + 16));
  // The sender indexes the peer slots: another value names nobody.
  if (!IsPeerIndex(sender)) return;
  const bool own = static_cast<int64_t>(sender) == MyCharacterId;
  if (!own && QuietMap(CurrentTheme(), CurrentStage())) return;
  // Checks the name in the peer slot, not the one the message carries.
  if (SenderBlocked(PeerSlots()[sender].name)) return;
  const auto* name_bytes = reinterpret_cast<const char*>(record.data() + 20);
  const auto* text_bytes = reinterpret_cast<const char*>(record.data() + 40);
  const size_t text_length = strnlen(text_bytes, kChatBytes - 40);
  // Counted in UTF-8 bytes, so a text of three-byte characters ends at 33 of them.
  if (text_length == 0 || text_length > kTextMaxBytes) return;

  const std::u16string name =
      MultiByteToWide(ClientCodePage, std::string_view(name_bytes, strnlen(name_bytes, 20)));
  std::u16string text = Utf8ToUtf16(std::string_view(text_bytes, text_length));
  if (ContainsFilteredWord(text.c_str()) != 0) {
    // The filter rewrites its buffer in place, so it gets a terminated copy; the text is then read
    // back up to the first NUL.
    std::u16string buffer = text;
    buffer.push_back(u'\0');
    FilterChatText(buffer.data(), 57);
    text = buffer.c_str();
  }
  // Runs before the line is built, so the log, the bubble and the lists all get the masked text.
  MaskLongDigitText(text);
  const std::u16string line = FormatW(u"%s : %s", name, text);

  NoticeChatPort& stage = GetNoticeChatPort();
  if (stage.ChatSaveOn()) AppendLogLine("ChatSvae.txt", line);
  // A 10-character name with 95 characters of text makes 10 + 3 + 95 = 108: logged above, but not
  // shown.
  if (line.size() > kShownMaxChars || text.size() > kShownMaxChars) return;

  if (kind == 5) {
    if (!GetKeeperGamePort().Exists()) return;
    CGUIListBox* board = nullptr;
    // Stops at the first dialog that has the keeper's list, whichever dialog that is.
    for (int32_t i = 0; board == nullptr && i < GUIManager.dialogList.GetSize(); ++i)
      if (CGUIDialog* dialog = GUIManager.dialogList.GetAt(i))
        board = static_cast<CGUIListBox*>(dialog->GetControl(kKeeperList2, kGuiListBox));
    if (board != nullptr) AddWrapped(*board, line, 188);
    return;
  }
  if (kind == 0 || kind == 3) stage.ShowSpeechBubble(own, static_cast<int32_t>(sender), text);
  CGUIListBox* chat = ListBox(kChatWindowDialogId, kChatList);
  if (chat != nullptr) {
    DropEmptyFirstRow(*chat);
    if (kind > 0) DropEmptyFirstRow(*chat);
  }
  if (kind == 4) {
    // Trade chat without a partner is dropped. With one, the trade log is written even if the
    // trade list is not there, and without asking ChatSaveOn.
    if (GetTradePort().TradePartnerIndex() == -1) return;
    if (CGUIListBox* trade = ListBox(kTradeDialogId, kTradeChatList)) AddWrapped(*trade, line, 235);
    AppendLogLine("tcs.gso", line);
    return;
  }
  // Kind 0 reaches the stage even without a chat list, kind 2 only with one. Each wrapped piece is
  // added as a line of its own.
  if (kind == 0 || (kind == 2 && chat != nullptr)) {
    for (const std::u16string& piece : WrapTextPieces(GetGuiServices().textRenderer, line, 371))
      stage.AddChatLine(kind, piece);
  }
  if (chat != nullptr) chat->scrollBar.ScrollToEnd();
}

}  // namespace vaelmoor
