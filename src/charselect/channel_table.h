#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/channel_server.h"

namespace vaelmoor {

// One channel of the login server's list. Also the wire layout of the raw table message
// (type 6), so the offsets are binding.
#pragma pack(push, 1)
struct ChannelRecord {
  uint32_t userCount;  // only the low 16 bits take part in the crowding test
  uint16_t port;
  uint16_t word1;     // carried to the connection, never interpreted
  uint8_t state;      // 0 closed, 1 open, 2 game masters only, others not selectable
  uint8_t groupId;    // sent back in the select request
  uint8_t channelId;  // sent back in the select request
  uint8_t flags;
  uint16_t kind;
  int16_t capacity;
  char address[20];  // NUL-terminated narrow text
};
#pragma pack(pop)
static_assert(sizeof(ChannelRecord) == 36);
static_assert(offsetof(ChannelRecord, port) == 4);
static_assert(offsetof(ChannelRecord, state) == 8);
static_assert(offsetof(ChannelRecord, capacity) == 14);
static_assert(offsetof(ChannelRecord, address) == 16);

inline constexpr int32_t kChannelServerCount = 12;
inline constexpr int32_t kChannelsPerServer = 18;
inline constexpr int32_t kChannelRecordCount = kChannelServerCount * kChannelsPerServer;
inline constexpr size_t kChannelTableBytes = kChannelRecordCount * sizeof(ChannelRecord);
static_assert(kChannelTableBytes == 7776);
// Message type 6: a 12-byte header and the whole table.
inline constexpr uint16_t kChannelTableMessageType = 6;
inline constexpr size_t kChannelTableMessageBytes = 12 + kChannelTableBytes;

// The groupId of the selected record; refreshed when records are filled and when the select
// request is sent. Main thread; other subsystems read it.
extern uint8_t SelectedServerId;
// The chosen server's name from the string table (set by the server confirmation).
extern std::u16string CurrentServerName;

// The 12 servers x 18 channels of the login server's list, record 18 x s + c. Main thread; the
// connection thread reads the selected record's address and port after the answer that wrote
// them.
class ChannelTable {
 public:
  ChannelTable() { Clear(); }

  static bool InRange(int32_t server, int32_t channel) {
    return server >= 0 && server < kChannelServerCount && channel >= 0 &&
           channel < kChannelsPerServer;
  }
  // The record, or null outside 12 x 18.
  ChannelRecord* Find(int32_t server, int32_t channel);
  const ChannelRecord* Find(int32_t server, int32_t channel) const;

  void Clear();
  // Rebuilds the table from a server-list answer, placing groups and channels by their ordinal
  // in key order (not by id); entries beyond 12 x 18 are dropped. After each record the
  // SelectedServerId follows the record at (selectedServer, selectedChannel) when that is in
  // range. Stores the number of groups.
  void Fill(const ServerGroups& groups, int32_t selectedServer, int32_t selectedChannel);
  // Replaces the whole table from a raw type-6 message; false (table unchanged) for null or a
  // message shorter than its 7,788 bytes.
  bool CopyFromMessage(const uint8_t* message, size_t length);

  int32_t group_count() const { return group_count_; }
  void set_group_count(int32_t count) { group_count_ = count; }
  const std::array<ChannelRecord, kChannelRecordCount>& records() const { return records_; }

 private:
  std::array<ChannelRecord, kChannelRecordCount> records_;
  int32_t group_count_ = 0;
};

// The load of a record (users / capacity) as the panels compare it; 0 capacity gives an
// infinite or NaN ratio, which compares like the original's float division.
float ChannelLoad(const ChannelRecord& record);

}  // namespace vaelmoor
