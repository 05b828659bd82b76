#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/messenger_window_ids.h"

namespace vaelmoor {

// Rows of the friend list 71312 that the per-row values below cover (the friend table's size).
inline constexpr size_t kFriendListRows = 50;

constexpr std::array<int32_t, kFriendListRows> NoRowValues() {
  std::array<int32_t, kFriendListRows> values{};
  values.fill(-1);
  return values;
}

// The messenger window's values between its clicks: the friend list's view and sort tab, the
// letter being written, the chat-room form, list and slot choices and the pending name of the
// messenger's question. Main thread.
struct MessengerWindowState {
  int32_t FriendListView = 1;  // 1 or 2: the view button kMessengerFriendViewButton shows next
  int32_t FriendListSortIndex = 0;
  uint8_t FriendListSortRepeat = 0;
  // The friends of the last 3601 and, per row in its order, their channel and guild.
  int32_t FriendCount = 0;
  std::array<int32_t, 50> FriendRowChannel{};
  std::array<uint32_t, 50> FriendRowGuildId{};
  // Two 40-byte buffers (recipient, title) and the 1024-byte body of a letter being written.
  std::array<uint8_t, 40> LetterRecipient{};
  std::array<uint8_t, 40> LetterTitle{};
  std::array<uint8_t, 1024> LetterBody{};
  uint32_t LetterTextColour = 0;
  // The chat-room form: clear asks for a new room (3216), set for the room given (3204).
  uint8_t ChatRoomRequestFlag = 0;
  // The room form's purpose (1 a new room, 0 the open room's options) and whether the friends
  // chosen when it opened are invited once the room is made.
  uint8_t ChatRoomFormMode = 0;
  uint8_t ChatRoomInviteFlag = 0;
  std::array<char16_t, 20> KeptChatRoomName{};
  uint8_t ChatRoomSlotIndex = 0;
  // The member of the room's list after which its kick button looks for the selected one.
  int8_t ChatRoomMemberIndex = -1;
  uint8_t ChatRoomInfoShown = 0;
  // The other guild or player of the guild request being asked about, and the player the
  // messenger's target question (37637) named; empty when none is kept.
  std::u16string PendingGuildRequestName;
  std::u16string KeptMessengerTarget;
  // The letter window's step: its pages 1, 2 and 15 set it to 1; the window's handlers move it on.
  int32_t LetterWindowStep = 0;
  // The follower the window's handlers keep: its 16-bit value and its name (code page).
  uint16_t FollowerSelectionValue = 0;
  std::string FollowerSelectionName;
  // The advertiser the player answered on the recruitment board.
  std::array<char16_t, 20> RecruitTargetName{};
  // The letter entry the letter item dialog shows, per table (received, sent), and the slot
  // hover flag of each.
  int16_t ShownReceivedLetter = -1;
  int16_t ShownSentLetter = -1;
  uint8_t ReceivedSlotHover = 0;
  uint8_t SentSlotHover = 0;
  // Per row of the friend list, as the messenger's answers give them: the row player's channel
  // (negative when none was given) and a second value (-1 when none was given).
  std::array<int32_t, kFriendListRows> MessengerRowChannel = NoRowValues();
  std::array<int32_t, kFriendListRows> MessengerRowValueB = NoRowValues();
  // The letter row the single delete asked about (its attachment question, kind 71361).
  int8_t SelectedLetterIndex = -1;
  // The number of the row the friend menu's first button asked about, for the server's answer.
  int32_t MessengerPendingNumber = 0;
};

MessengerWindowState& GetMessengerWindowState();

}  // namespace vaelmoor
