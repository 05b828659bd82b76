/*
 * Handles two message-box replies: one picks a ticket from pocket 3 and asks to use it, the other
 * moves the player to the warp target kept in the stage state.
 */
#include "ui/events/box_item_replies.h"

#include <cstdint>
#include <initializer_list>

#include "gamedata/item_data.h"
#include "stage/item_use_sends.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/events/map_move_request.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// The first unlocked pocket-3 slot holding one of the ids; -1 when none does.
int32_t FirstUsableTicket(std::initializer_list<int32_t> ids) {
  if (g_pMyInfoState == nullptr) return -1;
  // Slot order decides, not the order of the ids: with 8890200 in slot 2 and 8890192 in slot 5,
  // the result is 2.
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    ItemData record{};
    g_pMyInfoState->GetItemRecord(record, 3, slot);
    if (record.Locked != 0) continue;
    for (int32_t id : ids)
      if (record.itemId == id) return slot;
  }
  return -1;
}

}  // namespace

void OnTicketItemUseConfirm() {
  // Each group is searched over the whole pocket before the next one is tried, so 8890192 in slot
  // 9 wins over 8860111 in slot 0.
  int32_t slot = FirstUsableTicket({8890192, 8890200});
  if (slot < 0) slot = FirstUsableTicket({8860111});
  if (slot < 0) slot = FirstUsableTicket({8890182, 8860112});
  if (slot < 0) return;
  GetUiState().TicketUseFlag = 1;
  SendItemUseRequest(3, slot);
}

void OnPendingWarpButton() {
  const StageState& s = GetStageState();
  MapMove m = NewMapMove();
  TargetThroughPending(m, static_cast<int16_t>(s.WarpTheme), static_cast<int16_t>(s.WarpStage),
                       static_cast<int16_t>(s.WarpX), static_cast<int16_t>(s.WarpY));
  SendMapMove(m);
}

}  // namespace vaelmoor
