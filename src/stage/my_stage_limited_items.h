#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

class MyStage;

// Bytes of one offer's item block in the limited-edition catalogue.
inline constexpr size_t kLimitedItemBlockBytes = 32;
using LimitedItemBlock = std::array<uint8_t, kLimitedItemBlockBytes>;

// One limited-edition package as the catalogue (message 588) fills it: its three narrow texts
// (the sale end "month-day hour:minute", the shown name, the package name), its values and the
// item blocks of the offers that belong to it. The item id is the block's fourth word.
struct ItemSlotRecord {
  std::array<char, 20> endText{};
  std::array<char, 20> displayName{};
  std::array<char, 20> packageName{};
  int32_t slotsNeeded = 0;
  int32_t stock = 0;
  int32_t channel = 0;
  int32_t price = 0;
  LimitedItemBlock itemBlock{};
  std::vector<int32_t> contentChannels;
  std::vector<int32_t> contentValues;
  std::vector<LimitedItemBlock> contents;

  int32_t ItemId() const;
};

// One of a package's 20-byte narrow texts (client code page) as wide text, up to its first NUL
// and never past the field, at most `maxUnits` characters.
std::u16string LimitedItemText(const std::array<char, 20>& text, size_t maxUnits);

// The catalogue kept whole and the ten packages rebuilt from it. Main thread.
struct LimitedItemData {
  static constexpr size_t kMessageBytes = 8132;
  static constexpr int32_t kOffers = 70;
  static constexpr int32_t kSlots = 10;

  std::array<uint8_t, kMessageBytes> LimitedItemMessage{};
  std::array<ItemSlotRecord, kSlots> LimitedItemSlots{};
  int32_t LimitedItemSlotCount = 0;
  // The cash shop's notice of the limited sale: 0 idle; the first catalogue with a package
  // arms it (state 2) with its timer in updates.
  int32_t LimitedItemNoticeState = 0;
  int32_t LimitedItemNoticeTimer = 0;
};

LimitedItemData& GetLimitedItemData();
void ResetLimitedItemData();

// The limited packages have item ids in this band.
inline constexpr int32_t kLimitedItemFirstId = 9650071;
inline constexpr int32_t kLimitedItemLastId = 9650161;

// Message 588: the catalogue is kept, the packages of this channel (at most ten, in catalogue
// order) are rebuilt with their contents, and the package box 70142 of dialog 70138 is refilled
// with the selection it had, which raises its selection change. The first catalogue with a
// package arms the sale notice.
void OnLimitedItemList(MyStage& stage, const uint8_t* record, size_t size);

}  // namespace vaelmoor
