/*
 * Adds up an item over a pocket's cells and sends one exchange request when the total suffices;
 * the event handler only picks the count by button id.
 */
#include "ui/events/npc_count_exchange_case.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "net/wire_bytes.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

void OnNpcItemCountExchangeButton(int32_t pocket, int32_t itemId, int32_t count, uint16_t kind) {
  int32_t first = -1;
  int64_t total = 0;
  if (g_pMyInfoState != nullptr) {
    for (int32_t slot = 0; slot < GetPocketSlotCount(pocket) && slot < 72; ++slot) {
      ItemData record{};
      g_pMyInfoState->GetItemRecord(record, pocket, slot);
      if (record.itemId != itemId) continue;
      if (first < 0) first = slot;
      // Separate stacks add up: cells of 6 and 4 satisfy a count of 10, though only the first
      // cell's index is sent.
      total += record.Count;
    }
  }
  // Without player state `first` stays -1, so the box appears even for a count of 0.
  if (first < 0 || total < count) {
    ShowTextBox(1080101);
    return;
  }
  auto m = BuildFieldMsg216(kind);
  m.SetPocket(0, static_cast<uint8_t>(pocket)).SetIndex(0, static_cast<uint8_t>(first));
  m.SetCount(0, static_cast<uint32_t>(count));
  GetFieldServer().SendPacket(m.data(), FieldMsg216::kSize);
}

bool NpcCountExchangeCase::OnGuiEvent(GuiEvent& event) {
  OnNpcItemCountExchangeButton(4, 8990136, event.id == 30121 ? 10 : 15, 32);
  return true;
}

}  // namespace vaelmoor
