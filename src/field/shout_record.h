#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "gamedata/item_data.h"

namespace vaelmoor {

// The shout panel the stage draws from the last shout (message 251): where and how long, the
// sender's looks, and for kinds 2 and 3 the attached item. One global (g_ShoutRecord) in the
// field state; main thread.
struct ShoutRecord {
  static constexpr size_t kMessageBytes = 440;
  static constexpr int32_t kPanelWidth = 560;

  int32_t showTime = 0;
  int32_t x = -1;
  int32_t y = -1;
  int32_t panelWidth = kPanelWidth;
  int32_t kind = 1;
  // The attached item.
  int32_t itemId = 0;
  std::array<uint8_t, 11> itemBytes11{};
  uint8_t itemPad1 = 0;
  std::array<uint8_t, 20> itemBytes20{};
  uint8_t itemPad2 = 0;
  int32_t itemValue328 = 0;
  uint16_t itemValue332 = 0;
  int32_t itemValue336 = -1;
  int32_t itemValue340 = 0;
  uint8_t itemValue344 = 0;
  std::array<int32_t, 13> looks{};  // the 12 equipment looks and the avatar part id
  uint16_t itemValue346 = 0xFFFF;
  std::array<char, 20> itemText348{};
  uint8_t itemValue380 = 0;
  std::array<int32_t, 3> itemValues368{};
  uint8_t shown = 0;
  std::u16string text;
  std::u16string senderName;
  std::array<int32_t, 8> itemValues384{};
  std::array<char, 20> itemText416{};
  int32_t itemValue436 = 0;

  // The reset state: nothing shown, no item.
  void Reset();
  // The attached item as an item record; its fields as the item tooltip and the item cell read
  // them.
  ItemData ItemRecord() const;
  // The id the shout-item window's cell holds: the alternative id when above 0.
  int32_t ShownItemId() const { return itemValues384[5] > 0 ? itemValues384[5] : itemId; }
  // Every field of `source`.
  void CopyFrom(const ShoutRecord& source) { *this = source; }
  // Fills the record from a 440-byte shout for a screen `width` wide, shown for `time`; a text
  // longer than 199 bytes changes nothing.
  void Fill(int32_t width, int32_t time, const uint8_t* message);
};

}  // namespace vaelmoor
