#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace vaelmoor {

// One remembered chat line: its filter tab 0..6, its text and its colour.
struct ChatHistoryEntry {
  int32_t Tab = 0;
  std::u16string Text;
  int32_t Red = 255;
  int32_t Green = 255;
  int32_t Blue = 255;
};

// The lines of the stage's chat window in the order they came, so the filter tabs can rebuild
// the list; the oldest go once kMaxLines are kept. Owned by the stage from its creation to its
// shutdown (g_pChatHistory); main thread.
class ChatHistory {
 public:
  static constexpr size_t kMaxText = 512;
  static constexpr size_t kMaxLines = 1000;

  ChatHistory() = default;
  // Empties the chat window's list first.
  ~ChatHistory();
  ChatHistory(const ChatHistory&) = delete;
  ChatHistory& operator=(const ChatHistory&) = delete;

  std::array<int32_t, 9> Layout{};
  std::list<ChatHistoryEntry> Lines;
  int32_t Count = 0;
};

// The colour (0xFFRRGGBB) and filter tab a chat kind selects.
struct ChatKindStyle {
  uint32_t Colour = 0xFFFFFFFFu;
  int32_t Tab = 0;
};
ChatKindStyle ChatKindStyleOf(int32_t kind);

// The one way a line reaches the chat window: remembered, and shown when its tab's filter box
// is checked. A missing history or chat list, or a text over 512 characters, adds nothing.
void AddChatLine(ChatHistory* history, int32_t kind, std::u16string_view text);
// A line shown in the chat list only (not remembered), newest visible: the chat box's own
// warnings.
void AddChatListLine(const char16_t* text, uint32_t colour);
// The same for list `listId` of dialog `dialogId` (a missing list adds nothing).
void AddDialogListLine(uint32_t dialogId, uint32_t listId, const char16_t* text, uint32_t colour);
// The slash-command hint (text 100300) and the chat-command hint (text 100310).
void AddSlashCommandHint();
void AddChatCommandHint();

extern ChatHistory* g_pChatHistory;

}  // namespace vaelmoor
