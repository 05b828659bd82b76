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
#include "ui/inventory/item_process_id_sets.h"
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
  // The slot's record must still carry the held id, so a held place whose item has changed does
  // not count as worn.
  if (ProcessHeldPocket() != 0 || ProcessHeldIndex() != slot) return false;
  return BagRecord(0, slot).itemId == PetHeldId();
}

void PetTake(CGUISlot& cell) {
  ProcessTakeHeld(cell);
}

// The notice comes first and the held item is then dropped; ZeroAndNotice zeroes it instead.
void PetRefuse(int32_t text) {
  ProcessNotice(text, kProcessSoftRed);
  ProcessDropHeld();
}

bool PetCellEmpty(int32_t index) {
  // ProcessPetCellShown gives 0 for a negative or too large index and without an own state, so
  // those count as empty too.
  return ProcessPetCellShown(index) <= 0;
}

// Cell n holds an item from the held item's pocket and slot index.
bool CellHoldsHeldPlace(int32_t n) {
  const CGUISlot* other = ItemProcessCell(n);
  // The content test keeps an empty cell from matching, whatever its place fields hold.
  return other != nullptr && other->ContentId > 0 && other->SourceList == ProcessHeldPocket() &&
         other->SourceIndex == ProcessHeldIndex();
}

bool CellHoldsHeld(int32_t n) {
  const CGUISlot* other = ItemProcessCell(n);
  return other != nullptr && other->ContentId == PetHeldId() && CellHoldsHeldPlace(n);
}

bool HeldIsItsPetRecord() {
  // PetRecord reads pocket 5 by index alone. Comparing the ids shows that the record really is the
  // held pet's: an item held from slot 3 of another pocket would otherwise be judged by whatever
  // lies in slot 3 of pocket 5.
  return PetHeldId() > 0 && PetRecord().itemId == PetHeldId();
}

void ZeroAndNotice(int32_t text) {
  ProcessZeroHeld();
  ProcessNotice(text, kProcessSoftRed);
}

// The three tests a pet makes of its database record and its own record; true when one
// refused it (the held item zeroed).
bool PetRecordRefuses() {
  const ProcessPetValues pet = ProcessPetDatabaseValues(PetHeldId());
  // A pet without a database record is refused without a notice, before its kind is looked at.
  if (!pet.found) {
    ProcessZeroHeld();
    return true;
  }
  if (pet.kind == 2) {
    ZeroAndNotice(1113009);
    return true;
  }
  if (PetRecord().ValuesA[2] <= 0) {
    ZeroAndNotice(1073044);
    return true;
  }
  return false;
}

// The last steps of the pet-joining modes: pocket 5 and the band, the other cell, then take.
void TakePetUnlessInOther(CGUISlot& cell, int32_t low, int32_t high, int32_t otherCell) {
  // A miss here is silent and the item stays held. The callers pass limits one inside their own
  // bands: 9210000 gets through the first test of mode 500005 but not the 9210001 to 9299998 given
  // here.
  if (ProcessHeldPocket() != 5 || !InBand(PetHeldId(), low, high)) return;
  // One pet may not fill both cells, so the place is compared and not the id; two pets with the
  // same id can still be joined.
  if (CellHoldsHeldPlace(otherCell)) return;
  PetTake(cell);
}

void DropThenMessage(int32_t text) {
  ProcessDropHeld();
  ProcessMessage(text);
}

void Mode500005First(CGUISlot& cell) {
  const int32_t id = PetHeldId();
  // The token 7830031 lies outside the pet band and has to be let through by name.
  if (id != 7830031 && !InBand(id, 9210000, 9299999)) return;
  // These narrower bands lie inside the one above, so they must be tested before the general take:
  // 9231500 is dropped with 1113017 and never reaches it.
  if (InBand(id, 9231011, 9239999)) return DropThenMessage(1113017);
  if (InFixedPetIds(id)) return DropThenMessage(1113004);
  // An id of this band counts only with a pet registered in the pocket-5 cell at the held index.
  if (InBand(id, 9211000, 9211999) && PetCellEmpty(ProcessHeldIndex())) {
    ProcessMessage(1074332);
    return ProcessDropHeld();
  }
  if (id == 7830031) {
    if (ProcessHeldPocket() != 5) return;
    // The token is put in by its id, so the held item is dropped separately afterwards.
    ProcessPutInto(1, 7830031);
    return ProcessDropHeld();
  }
  // A held item that is not its own pocket-5 record skips these tests and goes on to the pocket
  // test, which turns away every pocket but 5.
  if (HeldIsItsPetRecord() && PetRecordRefuses()) return;
  TakePetUnlessInOther(cell, 9210001, 9299998, 2);
}

void Mode500005Second(CGUISlot& cell) {
  const int32_t id = PetHeldId();
  // The token belongs in cell 1 only; here it is answered with a notice and dropped.
  if (id == 7830031) {
    ProcessNotice(1074240, kProcessRedShort);
    return ProcessDropHeld();
  }
  if (!InBand(id, 9210000, 9299999)) return;
  if (InBand(id, 9231011, 9239999)) return DropThenMessage(1113017);
  if (InBand(id, 9220011, 9229999)) return ProcessDropHeld();
  if (ProcessHeldRecord().LockCounter > 0) {
    ProcessMessage(1075011);
    return ProcessDropHeld();
  }
  if (InFixedPetIds(id)) return DropThenMessage(1113004);
  if (InBand(id, 9211000, 9211999) && PetCellEmpty(ProcessHeldIndex())) {
    ProcessMessage(1074332);
    return ProcessDropHeld();
  }
  const ProcessPetValues pet = ProcessPetDatabaseValues(id);
  // Only kind 2 refuses here. Unlike in the first cell, a pet missing from the database goes on,
  // and ValuesA[2] is not looked at.
  if (pet.found && pet.kind == 2) return ZeroAndNotice(1113009);
  TakePetUnlessInOther(cell, 9210001, 9299998, 1);
}

// The tests both cells of the skin mode open with; true when one answered.
bool SkinItemRefused(int32_t kind6Text) {
  const ItemDatabase& items = GetItemDatabase();
  if (items.CheckItemUse2(PetHeldId())) {
    ProcessNotice(1113103, kProcessSoftRed);
    return true;
  }
  if (items.IsItemKind6(PetHeldId())) {
    ProcessNotice(kind6Text, kProcessSoftRed);
    return true;
  }
  return false;
}

void Mode500006First(CGUISlot& cell) {
  const int32_t id = PetHeldId();
  // A filled cell ignores the click before any notice can show. The second cell makes this test
  // later, so there a filled cell still gives its refusals.
  if (cell.SourceIndex != -1) return;
  if (SkinItemRefused(1073059)) return;
  if (id == 7849011) {
    if (ProcessHeldPocket() != 5) return;
    ProcessPutInto(1, 7849011);
    return ProcessDropHeld();
  }
  if (InBand(id, 9231011, 9239999)) {
    if (HeldIsItsPetRecord() && PetRecordRefuses()) return;
    return TakePetUnlessInOther(cell, 9231011, 9239998, 2);
  }
  // Nothing held ends quietly; any other id that got this far is dropped with the message.
  if (id == -1) return;
  DropThenMessage(1113019);
}

void Mode500006Second(CGUISlot& cell) {
  const int32_t id = PetHeldId();
  if (id == 7849011) {
    ProcessNotice(1074240, kProcessRedShort);
    return ProcessDropHeld();
  }
  if (SkinItemRefused(1113096)) return;
  // Only a notice: the item stays held, while the lock test below drops it.
  if (GetItemDatabase().IsItemKind7(id)) return ProcessNotice(1015176, kProcessSoftRed);
  if (ProcessHeldRecord().LockCounter > 0) {
    ProcessMessage(1075012);
    return ProcessDropHeld();
  }
  if (cell.SourceIndex != -1) return;
  if (InBand(id, 9231011, 9239999)) {
    const ProcessPetValues pet = ProcessPetDatabaseValues(id);
    if (!pet.found) return ProcessZeroHeld();
    if (pet.kind == 2) return ZeroAndNotice(1113009);
    return TakePetUnlessInOther(cell, 9231011, 9239998, 1);
  }
  if (id == -1) return;
  DropThenMessage(1113019);
}

void MessageAndDrop(int32_t text) {
  ProcessMessage(text);
  ProcessDropHeld();
}

// The pet-fusion mode's tests of the pet's own record, then the move into cell n (1 or 2)
// that empties the other cell when it held this very pet, and cell 3 always.
void FusePetInto(int32_t n) {
  const ItemData own = PetRecord();
  if (own.Locked != 0) return MessageAndDrop(1074184);
  if (ProcessHeldPocket() == 0 && ProcessHeldIndex() == 10) return MessageAndDrop(1113049);
  // This is a message only; the pet still moves into the cell.
  if (own.TextA[0] != 0) ProcessMessage(1113059);
  const int32_t other = n == 1 ? 2 : 1;
  // Asked before the take, because CellHoldsHeld compares the other cell with the item still held.
  const bool moves = CellHoldsHeld(other);
  ProcessTakeInto(n);
  if (moves) ProcessEmptyCell(other);
  ProcessEmptyCell(3);
}

void Mode500044First() {
  const int32_t id = PetHeldId();
  if (id <= 0) return;
  // The two bands are judged differently: 9210500 needs a positive value1 in its database record,
  // while 9211500 goes straight to the tests of FusePetInto.
  if (InBand(id, 9210000, 9210999)) {
    const ProcessPetValues pet = ProcessPetDatabaseValues(id);
    if (!pet.found) return;
    if (pet.value1 <= 0) return MessageAndDrop(1074332);
  } else if (!InBand(id, 9211000, 9211999)) {
    return MessageAndDrop(1074332);
  }
  FusePetInto(1);
}

void Mode500044Second() {
  const int32_t id = PetHeldId();
  if (id <= 0) return;
  if (InBand(id, 9210000, 9210999)) {
    const ProcessPetValues pet = ProcessPetDatabaseValues(id);
    if (!pet.found) return;
    // The second cell reads value2 where the first reads value1, so a pet may fit one cell and not
    // the other.
    if (pet.value2 <= 0) return MessageAndDrop(1074332);
  } else if (InBand(id, 7850000, 7859999)) {
    if (GetItemDatabase().FindSection14(id) == nullptr) return MessageAndDrop(1074332);
  } else if (InBand(id, 9211000, 9211999)) {
    // FusePetInto makes this test too, but here it must precede the pet cell test, so that the
    // item in equipment slot 10 is answered with 1113049 and not 1074332.
    if (ProcessHeldPocket() == 0 && ProcessHeldIndex() == 10) return MessageAndDrop(1113049);
    if (PetCellEmpty(ProcessHeldIndex())) return MessageAndDrop(1074332);
  } else {
    // An id outside the three bands stays held without a message; the first cell drops it with
    // one.
    return;
  }
  FusePetInto(2);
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
  // The item worn in slot 10 is dropped without a notice.
  if (HeldIsEquipment(10)) return ProcessDropHeld();
  if (InBand(id, 9220011, 9229999) || InBand(id, 7810000, 7909999)) return PetRefuse(1074331);
  if (PetRecord().ValuesA[2] > 0) return PetTake(cell);
  // A negative index has no pocket-5 record to complain about, so the item is dropped without the
  // 1113008 notice.
  if (ProcessHeldIndex() < 0) return ProcessDropHeld();
  PetRefuse(1113008);
}

void Mode500033(CGUISlot& cell) {
  const int32_t id = PetHeldId();
  const ItemDatabase& items = GetItemDatabase();
  if (!InBand(id, 9230001, 9239998)) return ProcessDropHeld();
  // These two refusals leave the item held, while the other refusals of this mode drop it.
  if (items.CheckItemUse2(id)) return ProcessNotice(1113103, kProcessSoftRed);
  if (items.IsItemKind6(id)) return ProcessNotice(1073059, kProcessSoftRed);
  if (HeldIsEquipment(15)) return ProcessDropHeld();
  if (PetRecord().ValuesA[2] <= 0) return PetRefuse(1113022);
  PetTake(cell);
}

// One pet of either id is enough, in any cell of pocket 5 or worn in equipment slot 15.
bool BlockingPetPresent() {
  auto blocking = [](int32_t id) { return id == 9232111 || id == 9232112; };
  const int32_t cells = GetPocketSlotCount(5);
  for (int32_t c = 0; c < cells; ++c)
    if (blocking(BagRecord(5, c).itemId)) return true;
  return blocking(BagRecord(0, 15).itemId);
}

void Mode500037(CGUISlot& cell) {
  const bool blocked = BlockingPetPresent();
  // While a blocking pet is present its notice wins over the wrong-item one, whatever is held.
  if (PetHeldId() != 8980113) return ProcessNotice(blocked ? 1074260 : 1140090, kProcessPaleRed);
  if (blocked) return ProcessNotice(1074260, kProcessPaleRed);
  // The pocket count decides, not the held stack: 50 is enough and 49 gets 1140091.
  if (ProcessPocket4Count(8980113) >= 50) return PetTake(cell);
  ProcessNotice(1140091, kProcessPaleRed);
}

void Mode500038(CGUISlot& cell) {
  if (PetHeldId() < 0 || ProcessHeldPocket() == 0) return;
  if (PetHeldId() != 9232111) return ProcessNotice(1140094, kProcessPaleRed);
  // The value must be exactly 10; 9 and 11 are both refused.
  if (PetRecord().ByteB == 10) return PetTake(cell);
  ProcessNotice(1140093, kProcessPaleRed);
}

}  // namespace

// True means that the mode and cell have a rule here, even when that rule refused the item or did
// nothing. The modes with one cell answer for cell 1 only, so their cell 2 gives false.
bool ItemProcessPetRule(CGUISlot& cell, int32_t mode, int32_t n) {
  if (n == 1 || n == 2) {
    switch (mode) {
      case 500005:
        n == 1 ? Mode500005First(cell) : Mode500005Second(cell);
        return true;
      case 500006:
        n == 1 ? Mode500006First(cell) : Mode500006Second(cell);
        return true;
      case 500044:
        n == 1 ? Mode500044First() : Mode500044Second();
        return true;
      default:
        break;
    }
  }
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
