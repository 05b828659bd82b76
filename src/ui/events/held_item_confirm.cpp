/*
 * Releases the held item's other uses, then sends the registration message prepared earlier in the
 * inventory state. That message also names the item, by pocket and cell; a negative cell skips the
 * release but not the send.
 */
#include "ui/events/held_item_confirm.h"

#include <cstdint>

#include "field/field_server.h"
#include "field/quick_slots_port.h"
#include "stage/item_use_sends.h"
#include "state/my_info_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/quick_slot_banks.h"

namespace vaelmoor {
namespace {

constexpr int32_t kRidePet = 7830011;
constexpr int32_t kQuickRows = 4;
constexpr int32_t kQuickColumns = 6;

}  // namespace

void OnHeldItemActionConfirm() {
  FieldMsg244& request = Inventory().RegisterRequest;
  const int16_t pocket = request.Container();
  const int16_t cell = request.Cell();
  if (g_pMyInfoState != nullptr && cell >= 0) {
    ItemData record{};
    if (pocket == 5) {
      g_pMyInfoState->GetItemRecord(record, 5, cell);
      // Only the riding pet whose ByteB is 0 is toggled; other pocket-5 items need no step here.
      if (record.itemId == kRidePet && record.ByteB == 0) g_pMyInfoState->ToggleRidePet(1);
    } else if (pocket == 3) {
      g_pMyInfoState->GetItemRecord(record, 3, cell);
      QuickSlotBanks& banks = GetQuickSlotBanks();
      for (int32_t row = 0; row < kQuickRows; ++row)
        for (int32_t column = 0; column < kQuickColumns; ++column) {
          // Bank 0 is searched as 4 rows of 6: row 2, column 3 is entry 15. The search does not
          // stop at a hit, since one item may sit in several slots.
          const int32_t index = row * kQuickColumns + column;
          if (banks.Entry(0, index).itemId != record.itemId) continue;
          SendQuickSlotAssignment(row, column, -1, 0xFFFF, 0xFFFF, 0);
          banks.SetEntry(0, index, QuickSlotEntry{});
        }
    }
  }
  GetFieldServer().SendPacket(request.data(), static_cast<int32_t>(FieldMsg244::kBytes));
}

}  // namespace vaelmoor
