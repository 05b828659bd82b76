/*
 * Remembers chat lines and shows them in the chat window's list. A line's kind selects its colour
 * and filter tab; the line is stored first and then listed if that tab's box is checked, so an
 * unchecked tab hides a line without losing it. The direct list helpers bypass the history.
 * Dialogs and controls are looked up on each call, so no pointer to them is held between calls.
 */
#include "stage/chat_history.h"

#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

ChatHistory* g_pChatHistory = nullptr;

namespace {

CGUIListBox* ChatList() {
  CGUIDialog* dialog = FindDialog(kChatWindowDialogId);
  return dialog != nullptr ? static_cast<CGUIListBox*>(dialog->GetControl(kChatList, kGuiListBox))
                           : nullptr;
}

// Box ids follow the tab numbers, so tab 3 is kChatFilterFirstBox + 3. A missing bar or box counts
// as unchecked.
bool TabShown(int32_t tab) {
  CGUIDialog* dialog = FindDialog(kChatFilterBarDialogId);
  if (dialog == nullptr) return false;
  const auto* box = static_cast<CGUICheckBox*>(
      dialog->GetControl(kChatFilterFirstBox + static_cast<uint32_t>(tab), kGuiCheckBox));
  return box != nullptr && box->checked != 0;
}

}  // namespace

ChatHistory::~ChatHistory() {
  if (CGUIListBox* list = ChatList()) list->RemoveAllItems();
}

ChatKindStyle ChatKindStyleOf(int32_t kind) {
  auto rgb = [](uint32_t r, uint32_t g, uint32_t b, int32_t tab) {
    // Packs opaque ARGB: 255, 109, 39 gives 0xFFFF6D27.
    return ChatKindStyle{0xFF000000u | (r << 16) | (g << 8) | b, tab};
  };
  switch (kind) {
    case 1:
      return rgb(255, 0, 255, 3);
    case 2:
      return rgb(255, 109, 39, 2);
    case 3:
      return rgb(0, 255, 255, 1);
    case 4:
      return rgb(255, 174, 201, 4);
    case 5:
      return rgb(221, 128, 255, 5);
    case 6:
      return rgb(255, 255, 0, 6);
    case 7:
    case 12:
      return rgb(0, 255, 0, 0);
    case 16:
      return rgb(255, 255, 204, 0);
    case 17:
      return rgb(197, 234, 181, 0);
    default:
      return rgb(255, 255, 255, 0);
  }
}

void AddChatLine(ChatHistory* history, int32_t kind, std::u16string_view text) {
  if (history == nullptr || text.data() == nullptr) return;
  // Only the text up to its terminator counts.
  const size_t end = text.find(u'\0');
  if (end != std::u16string_view::npos) text = text.substr(0, end);
  // Measured after the cut at the terminator. A longer text is refused whole, not shortened.
  if (text.size() > ChatHistory::kMaxText) return;
  CGUIListBox* list = ChatList();
  // Returns before the line is stored, so without the list nothing is remembered either.
  if (list == nullptr) return;
  const ChatKindStyle style = ChatKindStyleOf(kind);
  ChatHistoryEntry entry;
  entry.Tab = style.Tab;
  entry.Text.assign(text);
  // Unpacks the style's colour again; kind 2 stores 255, 109 and 39.
  entry.Red = static_cast<int32_t>((style.Colour >> 16) & 0xFF);
  entry.Green = static_cast<int32_t>((style.Colour >> 8) & 0xFF);
  entry.Blue = static_cast<int32_t>(style.Colour & 0xFF);
  history->Lines.push_back(std::move(entry));
  history->Count += 1;
  if (history->Lines.size() > ChatHistory::kMaxLines) {
    history->Lines.pop_front();
    history->Count -= 1;
  }
  if (!TabShown(style.Tab)) return;
  list->AddMultiLineItem(history->Lines.back().Text.c_str(), style.Colour, 0);
  list->UpdateRects();
  // Scrolls after the rects are updated, so the end includes the new line.
  list->scrollBar.ScrollToEnd();
}

void AddChatListLine(const char16_t* text, uint32_t colour) {
  AddDialogListLine(kChatWindowDialogId, kChatList, text, colour);
}

void AddDialogListLine(uint32_t dialogId, uint32_t listId, const char16_t* text, uint32_t colour) {
  CGUIDialog* dialog = FindDialog(dialogId);
  CGUIListBox* list = dialog != nullptr
                          ? static_cast<CGUIListBox*>(dialog->GetControl(listId, kGuiListBox))
                          : nullptr;
  if (list == nullptr || text == nullptr) return;
  list->AddItem(text, colour, 0);
  list->UpdateRects();
  list->scrollBar.ScrollToEnd();
}

void AddSlashCommandHint() {
  AddChatLine(g_pChatHistory, 7, StringText(100300));
}

void AddChatCommandHint() {
  AddChatLine(g_pChatHistory, 7, StringText(100310));
}

}  // namespace vaelmoor
