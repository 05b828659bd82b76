#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gamedata/item_data.h"
#include "state/own_limits.h"

namespace vaelmoor {

// Two i16 halves; free while both are negative.
struct TradeMark {
  int16_t a = -1;
  int16_t b = -1;
};

// The trade window's items, marks and money, and the personal shop's values.
struct OwnTrade {
  // Trade areas.
  std::array<uint32_t, 2> tradeWords{};
  // The trade dialog's own side: 0 while no trade runs, 1 from its start, 2 once ready.
  uint8_t tradeMode = 0;
  uint8_t tradeByte = 0;
  std::array<ItemData, kTradeItems> tradeItemsA{};
  std::array<ItemData, kTradeItems> tradeItemsB{};
  int16_t tradeIndex = -1;
  std::array<TradeMark, 12> tradeMarksA{};
  // The entry of tradeMarksA the trade window filled last; 255 while none was.
  uint8_t tradeMarkIndex = 255;
  // An offered item's place goes into the first free entry of tradeMarksA, which becomes the
  // last filled; none changes when all are used.
  void TakeFreeTradeMark(int16_t a, int16_t b) {
    for (size_t i = 0; i < tradeMarksA.size(); ++i) {
      if (tradeMarksA[i].a >= 0 || tradeMarksA[i].b >= 0) continue;
      tradeMarksA[i] = TradeMark{a, b};
      tradeMarkIndex = static_cast<uint8_t>(i);
      return;
    }
  }
  std::array<TradeMark, 12> tradeMarksB{};
  uint8_t shopMode = 0;
  uint32_t tradeMoneyA = 0;
  uint32_t tradeMoneyB = 0;
  // Personal-shop values.
  std::array<uint32_t, 2> pshopWords{};
  // The own stall, the second kind of personal shop: 0 none, 1 and 3 from its state message,
  // 2 while its keeper stands in the world, back to 0 when it closes.
  uint32_t StallState = 0;
  int32_t pshopViewedId = -1;
  int64_t pshopMoney = 0;
  std::array<std::array<uint8_t, 128>, 15> msg421Table{};
  // The records of the items put into the own personal shop (free while the item id is 0 or
  // below).
  std::array<ItemData, 12> shopItemRecords{};
  // The auction registration's entry, put back after each registration is sent.
  int64_t auctionValue = 100;
  std::array<int32_t, 4> auctionEntryWords{};
  int32_t auctionEntryValue = 100;
};

}  // namespace vaelmoor
