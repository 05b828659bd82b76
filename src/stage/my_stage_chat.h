#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "stage/chat_history.h"
#include "stage/chat_line.h"

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;

// The chat box: its tab, filters, restriction, whisper target, flood guard and history.
struct MyStageChat {
  // 1 while the chat edit box takes typed text.
  int32_t ChatInputActive = 0;
  // The chat tab 0..6 (the chat kind of a typed line; 3 whispers to WhisperTarget), the chat
  // restriction (1 or 2: restricted) and its notice latch, the chat box's Enter latch and the
  // switch the pass text flips.
  int8_t ChatTab = 0;
  // Per chat tab, the chat channels its list shows: tab 0 all seven, tab k channel k alone.
  std::array<std::array<uint8_t, 7>, 7> ChatTabFilterPresets{{{1, 1, 1, 1, 1, 1, 1},
                                                              {0, 1, 0, 0, 0, 0, 0},
                                                              {0, 0, 1, 0, 0, 0, 0},
                                                              {0, 0, 0, 1, 0, 0, 0},
                                                              {0, 0, 0, 0, 1, 0, 0},
                                                              {0, 0, 0, 0, 0, 1, 0},
                                                              {0, 0, 0, 0, 0, 0, 1}}};
  std::u16string WhisperTarget;
  int8_t ChatBanState = -1;
  uint8_t ChatBanNotified = 0;
  uint8_t ChatEnterArmed = 0;
  uint8_t SeanceCardAutoUse = 0;
  ChatFloodGuard ChatFlood;
  // The chat window's history (g_pChatHistory while the stage holds it).
  std::unique_ptr<ChatHistory> ChatHistoryPtr;
  uint32_t ChatBanUntil = 0;
  // The text the map search window starts with.
  std::u16string MapSearchText;
  // The chat room's two flags: its window is hidden (minimised), and it has a new line since.
  std::array<uint8_t, 2> ChatRoomFlags{};
  // Set when a confirmed room's window opens, for the stage update.
  uint8_t ChatRoomFlag = 0;
};

// Enter confirms the message boxes or opens the chat box (behind its latch); the chat-tab key
// walks the chat tabs with their filter boxes. True when the key pass ends here.
bool ProcessChatKeys(MyStage& stage, jObject_MyPlayer& player);
// The chat-tab key's steps: the filter boxes set from the new tab's preset over the shown
// chat list, and the focus moved between the two edit boxes of the dialogs that have them.
void ShowChatTabFilters(MyStage& stage);
void SwapEditBoxFocus(MyStage& stage);
// The Enter step of the chat box: the typed line is refused, run as a command or sent as chat
// of the current tab. True when the box stays open (its text is cleared either way).
bool ProcessChatLine(MyStage& stage, std::u16string_view line);
// A line typed as a double quote, the partner's name, a blank and the message: the message is
// whispered to the name through the messenger (3632), or a red chat-list notice says that the
// name (1044055) or the message (1044056) is missing. False, doing nothing, for any other line.
bool SendQuotedWhisper(std::u16string_view line);
void OnChatBan(MyStage& stage, const uint8_t* message, size_t size);
// The map search window (24337): shown with the search text (text 160100 when there is none) in
// its edit box and its result list emptied, or hidden when shown.
void ToggleMapSearchWindow(MyStage& stage);
// The messenger window (71300) on its chat-room list page; nothing when that page is shown.
void OpenChatRoomListPage(MyStage& stage);
// A game master's "//" line: the commands the client knows itself, every other one forwarded
// to the field server as a text command (message 16).
void RunGameMasterCommand(MyStage& stage, std::u16string_view line);
// The developer lines tested at the end of every handled line of an account of level 1 or more,
// given the narrow line: "//keybattlequestion" opens the key-battle quiz's question window.
// Whether the chat box may close.
bool RunDeveloperLines(MyStage& stage, std::string_view narrow);

}  // namespace vaelmoor
