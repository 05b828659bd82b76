#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/messenger_server.h"

namespace vaelmoor {

// One of the five cells of the guild information record (3113) that the guild messenger
// window shows: who sent which item and when.
#pragma pack(push, 1)
struct GuildMessengerCell {
  char senderName[20];  // the client's code page, zero-padded
  uint32_t itemId;
  uint32_t time;  // seconds since 1970 (UTC)
  char text2[20];
};
#pragma pack(pop)
static_assert(sizeof(GuildMessengerCell) == 48);

inline constexpr int32_t kGuildMessengerCellCount = 5;
inline constexpr int32_t kGuildMessengerCellsOffset = 92;
static_assert(kGuildMessengerCellsOffset + kGuildMessengerCellCount * sizeof(GuildMessengerCell) ==
              kGuildInfoRecordSize);
inline constexpr int32_t kGuildInfoNameOffset = 28;
inline constexpr int32_t kGuildInfoNameBytes = 20;

// Cell `index` (0..4) of a stored 332-byte guild information record.
GuildMessengerCell ReadGuildMessengerCell(const std::array<uint8_t, kGuildInfoRecordSize>& record,
                                          int32_t index);
// The record's guild name (code page bytes up to the first zero, at most 20).
std::string ReadGuildInfoName(const std::array<uint8_t, kGuildInfoRecordSize>& record);
// The sender's name of a cell as UTF-16 (code page bytes up to the first zero, at most 20).
std::u16string GuildMessengerSender(const GuildMessengerCell& cell);

// The cell under a point given relative to the window's origin, or -1.
int32_t GuildMessengerCellAt(int32_t x, int32_t y);
// Whether a point relative to the window's origin lies in the guild name region.
bool InGuildNameRegion(int32_t x, int32_t y);

}  // namespace vaelmoor
