#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// 20 bytes 0, 7 bytes 255 and two i32 -1 when empty.
struct Record36 {
  std::array<uint8_t, 20> zero{};
  std::array<uint8_t, 7> marks{255, 255, 255, 255, 255, 255, 255};
  int32_t first = -1;
  int32_t second = -1;
};

// The search results' first parallel array when empty: -1 per entry.
constexpr std::array<int32_t, 100> NoMessengerIds() {
  std::array<int32_t, 100> ids{};
  ids.fill(-1);
  return ids;
}

// The messenger values, its list entries and the messenger message copies 3502 and 3503.
struct OwnMessenger {
  int8_t listMarker = -1;
  std::array<uint8_t, 64> messengerBytes{};
  std::array<uint32_t, 6> messengerWords{};
  std::array<uint32_t, 10> messengerValues{};
  std::array<Record36, 100> records36{};
  // The search results (records36 and the three arrays after it) start as their reset leaves
  // them.
  std::array<int32_t, 100> messengerIds = NoMessengerIds();
  std::array<uint32_t, 100> messengerValuesA{};
  std::array<uint32_t, 100> messengerValuesB{};
  uint32_t afterMessenger = 0;
  std::array<uint8_t, 12> msg3502{};
  std::array<uint8_t, 20> msg3503{};
  // The chat room the player is in: whether the player owns it, its title (client code page),
  // the three other members' names (empty: a free place) and the lines come while it was
  // hidden. The messenger's room answers fill them.
  uint8_t chatRoomOwner = 0;
  std::string chatRoomTitle;
  std::array<std::u16string, 3> chatRoomMembers{};
  uint16_t chatRoomUnread = 0;
  // A locked flag per row of the chat-room list 71483 (its rows hold at most 100 rooms).
  std::array<uint8_t, 100> chatRoomLocked{};
  // The own byte a found advertisement's requirement byte (its first mark) must equal for the
  // places 30031-30051.
  uint8_t recruitRequirement = 0;
  // The follower invitations the player may still send.
  int8_t mentorInviteAllowance = 0;
  // The relation pages: the named relation, the mark count of each row of
  // list kMessengerRecruitFoundList (a row past the end has none) and the page's own mark count.
  std::u16string relationName;
  std::vector<int32_t> relationRowCounts;
  int32_t relationMarkCount = 0;
};

}  // namespace vaelmoor
