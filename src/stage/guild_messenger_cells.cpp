/*
 * Cuts cells and names out of the raw guild record and maps window points to cells. The readers
 * return copies, so results outlive the record.
 */
#include "stage/guild_messenger_cells.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "resources/text_codec.h"

namespace vaelmoor {

namespace {

std::string_view FixedText(const char* bytes, size_t size) {
  // Without a zero byte the view covers the whole field; it borrows the bytes.
  return std::string_view(bytes, std::find(bytes, bytes + size, '\0') - bytes);
}

}  // namespace

GuildMessengerCell ReadGuildMessengerCell(const std::array<uint8_t, kGuildInfoRecordSize>& record,
                                          int32_t index) {
  GuildMessengerCell cell{};
  // A bad index yields an all-zero cell. Index 4 starts at 92 + 4 * 48 = 284 and ends at 332, the
  // record's end.
  if (index < 0 || index >= kGuildMessengerCellCount) return cell;
  std::memcpy(&cell, record.data() + kGuildMessengerCellsOffset + index * sizeof(cell),
              sizeof(cell));
  return cell;
}

std::string ReadGuildInfoName(const std::array<uint8_t, kGuildInfoRecordSize>& record) {
  const char* name = reinterpret_cast<const char*>(record.data() + kGuildInfoNameOffset);
  return std::string(FixedText(name, kGuildInfoNameBytes));
}

std::u16string GuildMessengerSender(const GuildMessengerCell& cell) {
  return DecodeNameField(cell.senderName, sizeof(cell.senderName), 0);
}

int32_t GuildMessengerCellAt(int32_t x, int32_t y) {
  if (y < 282 || y >= 316) return -1;
  for (int32_t i = 0; i < kGuildMessengerCellCount; ++i) {
    // Cells are 34 wide with a gap of 2: x 285 is cell 0, 286 and 287 hit nothing, 288 is cell 1.
    const int32_t left = 252 + 36 * i;
    if (x >= left && x < left + 34) return i;
  }
  return -1;
}

bool InGuildNameRegion(int32_t x, int32_t y) {
  return x >= 24 && x < 128 && y >= 88 && y < 238;
}

}  // namespace vaelmoor
