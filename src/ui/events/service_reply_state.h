#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/item_data.h"

namespace vaelmoor {

// What the message box's service replies read of windows whose fillers belong to other
// features: the beauty shop's offers (the entries of list 71612: item id and, in the count
// field, the currency items the offer costs) and the look change dialog 70928's candidate looks
// (by the row of list 70931) with the index of the player whose look it previews. Part of the
// dialog layer's reset. Main thread.
struct ServiceReplyState {
  std::vector<ItemData> BeautyShopOffers;
  std::vector<int32_t> LookChangeCandidates;
  int32_t LookChangePlayer = -1;
};

ServiceReplyState& GetServiceReplyState();

}  // namespace vaelmoor
