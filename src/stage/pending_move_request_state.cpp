/*
 * Holds the one pending move request and hands it out by reference, so callers read and write the
 * same three words.
 */
#include "stage/pending_move_request_state.h"

#include "gui/item_drag_state.h"

namespace vaelmoor {
namespace {

PendingMoveRequestState g_pendingMove;

}  // namespace

PendingMoveRequestState& GetPendingMoveRequest() {
  return g_pendingMove;
}

void ResetPendingMoveRequest() {
  g_pendingMove = {};
}

void CancelPendingItemMove(int32_t count) {
  g_pendingMove.words = {count, -1, -1};
  HoverItemPos.Clear();
  HeldItemRef.Clear();
  HeldSlotContent.Clear();
}

}  // namespace vaelmoor
