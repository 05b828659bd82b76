#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The chat room joined last, as the room information (3201) gave it; the GUI reads it and the
// join request (3204) sends its number and limit back.
#pragma pack(push, 1)
struct ChatRoomBlock {
  uint8_t roomNumber = 0;
  std::array<char, 64> title{};  // client code page
  std::array<char, 20> ownerName{};
  std::array<char, 5> password{};  // four characters and a terminator
  uint8_t roomLimit = 0;           // at most 10, 4 when not given
  uint8_t amOwner = 0;             // 1 when the own character owns the room
};
#pragma pack(pop)
static_assert(sizeof(ChatRoomBlock) == 92);

// The most rooms one room list (3215) carries.
inline constexpr int32_t kChatRoomListEntries = 500;

// The room state and the lock table of the room list; the room's two flags are the stage's.
// Main thread; reset with the network state.
struct ChatRoomState {
  ChatRoomBlock room;
  // One locked flag per row of the last room list.
  std::array<uint8_t, kChatRoomListEntries> lockTable{};
};
extern ChatRoomState& g_ChatRoomState;

}  // namespace vaelmoor
