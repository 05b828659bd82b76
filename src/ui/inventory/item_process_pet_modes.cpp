// The pet modes' first cell: a pet of pocket 5 with its own record, or a token that goes with
// a pet.
#include <cstdint>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_window.h"

namespace vaelmoor {
namespace {

int32_t PetHeldId() {
  return HeldItemRef.itemId;
}

// The pocket-5 record at the held slot index, whatever pocket the held item is from; empty
// with nothing held.
ItemData PetRecord() {
  return BagRecord(5, ProcessHeldIndex());
}

bool HeldIsEquipment(int32_t slot) {
  if (ProcessHeldPocket() != 0 || ProcessHeldIndex() != slot) return false;
  return BagRecord(0, slot).itemId == PetHeldId();
}

void PetTake(CGUISlot& cell) {
  ProcessTakeHeld(cell);
}

void PetRefuse(int32_t text) {
  ProcessNotice(text, kProcessSoftRed);
  ProcessDropHeld();
}

void Mode500025(CGUISlot& cell) {
  const int32_t id = PetHeldId();
  const ItemDatabase& items = GetItemDatabase();
  if (InBand(id, 9211000, 9211999) && ProcessPetCellShown(ProcessHeldIndex()) <= 0)
    return PetRefuse(1073044);
  if (InBand(id, 9230001, 9239998)) {
    ProcessMessage(1113017);
    return ProcessDropHeld();
  }
  if (items.CheckItemUse2(id) || items.IsItemKind6(id) || items.IsItemKind7(id))
    return PetRefuse(1113006);
  if (HeldIsEquipment(10)) return ProcessDropHeld();
  if (InBand(id, 9220011, 9229999) || InBand(id, 7810000, 7909999)) return PetRefuse(1074331);
  if (PetRecord().ValuesA[2] > 0) return PetTake(cell);
  if (ProcessHeldIndex() < 0) return ProcessDropHeld();
  PetRefuse(1113008);
}

void Mode500033(CGUISlot& cell) {
  const int32_t id = PetHeldId();
  const ItemDatabase& items = GetItemDatabase();
  if (!InBand(id, 9230001, 9239998)) return ProcessDropHeld();
  if (items.CheckItemUse2(id)) return ProcessNotice(1113103, kProcessSoftRed);
  if (items.IsItemKind6(id)) return ProcessNotice(1073059, kProcessSoftRed);
  if (HeldIsEquipment(15)) return ProcessDropHeld();
  if (PetRecord().ValuesA[2] <= 0) return PetRefuse(1113022);
  PetTake(cell);
}

bool BlockingPetPresent() {
  auto blocking = [](int32_t id) { return id == 9232111 || id == 9232112; };
  const int32_t cells = GetPocketSlotCount(5);
  for (int32_t c = 0; c < cells; ++c)
    if (blocking(BagRecord(5, c).itemId)) return true;
  return blocking(BagRecord(0, 15).itemId);
}

void Mode500037(CGUISlot& cell) {
  const bool blocked = BlockingPetPresent();
  if (PetHeldId() != 8980113) return ProcessNotice(blocked ? 1074260 : 1140090, kProcessPaleRed);
  if (blocked) return ProcessNotice(1074260, kProcessPaleRed);
  if (ProcessPocket4Count(8980113) >= 50) return PetTake(cell);
  ProcessNotice(1140091, kProcessPaleRed);
}

void Mode500038(CGUISlot& cell) {
  if (PetHeldId() < 0 || ProcessHeldPocket() == 0) return;
  if (PetHeldId() != 9232111) return ProcessNotice(1140094, kProcessPaleRed);
  if (PetRecord().ByteB == 10) return PetTake(cell);
  ProcessNotice(1140093, kProcessPaleRed);
}

}  // namespace

bool ItemProcessPetRule(CGUISlot& cell, int32_t mode, int32_t n) {
  if (n != 1) return false;
  switch (mode) {
    case 500025:
      Mode500025(cell);
      return true;
    case 500033:
      Mode500033(cell);
      return true;
    case 500037:
      Mode500037(cell);
      return true;
    case 500038:
      Mode500038(cell);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
