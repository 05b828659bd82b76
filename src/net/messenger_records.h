#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vaelmoor {

// The records the messenger link keeps between messages, for the feature handlers that read
// and write them. Each record that holds a message starts with that message's u16 id. Main
// thread.
struct MessengerRecords {
  static constexpr int32_t kDirectoryEntries = 2000;
  static constexpr int32_t kDirectoryEntrySize = 52;
  static constexpr int32_t kAllianceEntries = 1000;
  static constexpr int32_t kAllianceEntrySize = 48;
  static constexpr int32_t kMemberSlots = 60;
  static constexpr int32_t kMemberSlotSize = 32;

  MessengerRecords();

  std::array<uint8_t, 490> guildBenefits{};  // 3915
  std::array<uint8_t, 108> otherGuild{};     // 3115
  // The other guild's faction in its card: an i32, -1 while no guild is shown.
  static constexpr size_t kOtherGuildFactionAt = 4;
  int32_t OtherGuildFaction() const;
  std::vector<uint8_t> guildDirectory;  // 2000 entries of 52 bytes
  uint32_t guildDirectoryCount = 0;
  // The friend list (3601) as the list parser made it: id, count at 4, 50 entries of 36 bytes
  // from 8; empty until the first list came.
  std::vector<uint8_t> friendList;
  // The letters' attached items: received and sent entries of 188 bytes, the attached item id
  // first; empty until their list came.
  static constexpr int32_t kLetterEntrySize = 188;
  std::vector<uint8_t> receivedLetterEntries;
  std::vector<uint8_t> sentLetterEntries;
  std::vector<uint8_t> allianceTable;  // 1000 entries of 48 bytes
  uint32_t allianceCount = 0;
  std::array<uint8_t, kMemberSlots * kMemberSlotSize> memberSlots{};
  std::array<uint8_t, 1282> board{};              // 3117
  std::array<uint8_t, 28> relationRequest{};      // 3158
  std::array<uint8_t, 164> relatedListsA{};       // 3324
  std::array<uint8_t, 164> relatedListsB{};       // 3324
  std::array<uint8_t, 1282> board2{};             // 3311
  std::array<uint8_t, 1202> castleWarJoinList{};  // 3507
  std::array<uint8_t, 12> castleState{};          // 3502
  std::array<uint8_t, 12> guildValues{};          // 3320
  std::array<uint8_t, 240> masterInfo{};          // 3924
  std::array<uint8_t, 156> masterDetail{};        // 3934
  std::array<uint8_t, 10> masterCounters{};       // 3922
  // The small state words, in their order.
  std::array<uint32_t, 2> wordsA{};
  uint32_t word256 = 256;  // its low byte is cleared by the guild-removed answer
  std::array<uint32_t, 3> wordsB{};
  uint8_t requestFlag = 0;  // set after the guild information 3322
  std::array<char16_t, 20> nameA{};
  std::array<char16_t, 20> nameB{};
  std::array<uint32_t, 4> wordsC{};  // [3]: the guild whose mark was asked for, -1 none
  uint32_t wordD = 0;
  std::array<uint32_t, 6> wordsE{};

  // The reset of every connect and disconnect: member slots and the master records to zero,
  // the small words to their defaults; the directory, the alliance table and the other answers
  // stay.
  void Reset();
  // The return to character selection: the two-lists record B and the whole directory.
  void ClearData();
  void ResetSmallWords();
};

// The default 32-byte member record (u8 0xFF at 29).
void DefaultMemberRecord(uint8_t* record32);
// The default of the two lists records: forty ids of -1.
void DefaultRelatedLists(std::array<uint8_t, 164>& record);

// The list answers the dispatcher parses before their handler: entry size, the most entries
// its record holds and the record's size.
struct MessengerListShape {
  uint16_t id;
  int32_t entrySize;
  int32_t capacity;
};
inline constexpr MessengerListShape kMessengerLists[] = {
    {3103, 32, 60},   {3105, 28, 40},  {3107, 52, 2000}, {3215, 90, 500},
    {3305, 48, 1000}, {3319, 32, 180}, {3601, 36, 50},
};
const MessengerListShape* FindMessengerList(uint16_t id);

// Builds the default record of a list answer, then copies the id word, the count and the
// entries: never more than the record holds nor more than the message's bytes hold (an entry
// the message cuts short is zero-filled past its end). The count the record keeps is the
// number of entries copied. The record is 8 + capacity x entry size bytes.
std::vector<uint8_t> ParseMessengerList(const MessengerListShape& shape, const uint8_t* message,
                                        int32_t length);

}  // namespace vaelmoor
