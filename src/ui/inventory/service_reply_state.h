#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

// What the message box's service replies read of windows whose fillers belong to other
// features: the look change dialog 70928's candidate looks (by the row of list 70931) with the
// index of the player whose look it previews, and the beauty shop's busy byte, while which its
// NPC button only refuses. Part of the dialog layer's reset. Main thread.
struct ServiceReplyState {
  uint8_t BeautyShopBusy = 0;
  std::vector<int32_t> LookChangeCandidates;
  int32_t LookChangePlayer = -1;
};

ServiceReplyState& GetServiceReplyState();

}  // namespace vaelmoor
