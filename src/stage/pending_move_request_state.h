#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The pending move request: its first word (the count) and the two destination words A and B;
// all -1 when none. The question of kind 70905 fills the destination, the action and portal keys
// cancel it. Main thread.
struct PendingMoveRequestState {
  std::array<int32_t, 3> words{-1, -1, -1};
};
PendingMoveRequestState& GetPendingMoveRequest();
void ResetPendingMoveRequest();

// A pending item move is cancelled: the request gets `count` and both destination words -1, and
// the pending item position and the item and content held on the mouse are dropped.
void CancelPendingItemMove(int32_t count);

}  // namespace vaelmoor
