/*
 * Decides which held piece a cell accepts on a left click and passes accepted ones to
 * TakeHeldItemInto. The handlers read the id from HeldItemRef and check its pocket; all but the
 * repair handler then test the id against number bands. The rule for pocket 1 has two halves, a
 * refusal by last digit and an acceptance by range. EquipmentCellTakes joins them, while the soul
 * reset handler calls them separately with a record check in between.
 */
#include "ui/inventory/equipment_cells.h"

#include <array>

#include "gamedata/item_database.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

// Both ends belong to the band, so equal ends name a single id, as 8090151 does below.
struct EquipBand {
  int32_t first = 0;
  int32_t last = 0;
};

// Accepts an array of any length. The first match ends the scan, so the order of the bands does
// not change the result.
bool InEquipBands(int32_t id, const auto& bands) {
  for (const EquipBand& b : bands)
    if (id >= b.first && id <= b.last) return true;
  return false;
}

constexpr std::array<EquipBand, 7> kWeapons = {{{8010000, 8099999},
                                                {7930000, 7939999},
                                                {7940000, 7949999},
                                                {18010000, 18089999},
                                                {17930000, 17949999},
                                                {7910000, 7929999},
                                                {17950000, 17959999}}};
constexpr std::array<EquipBand, 2> kStarterWeapons = {{{8000001, 8004999}, {8005000, 8009999}}};
constexpr std::array<EquipBand, 2> kArmour = {{{8110000, 8209999}, {18110000, 18209999}}};
// These ids lie inside the 8010000-8099999 weapon band and would be accepted if TakenAfterDigit
// did not exclude them.
constexpr std::array<EquipBand, 7> kNeverTaken = {{{8090011, 8090020},
                                                   {8090111, 8090141},
                                                   {8090151, 8090151},
                                                   {8090161, 8090161},
                                                   {8090171, 8090173},
                                                   {8090181, 8090183},
                                                   {8090191, 8090192}}};
constexpr std::array<EquipBand, 16> kPocket2Pieces = {{{8211011, 8211015},
                                                       {8211021, 8211025},
                                                       {8211031, 8211035},
                                                       {8211041, 8211045},
                                                       {8211051, 8211054},
                                                       {8211061, 8211064},
                                                       {8311011, 8311015},
                                                       {8211071, 8211074},
                                                       {8211081, 8211084},
                                                       {8311021, 8311021},
                                                       {8311031, 8311031},
                                                       {8311042, 8311043},
                                                       {8211101, 8211112},
                                                       {8311101, 8311112},
                                                       {7511011, 7519999},
                                                       {7520000, 7529999}}};

bool EquipWeapon(int32_t id, bool withStarterWeapons) {
  return InEquipBands(id, kWeapons) || (withStarterWeapons && InEquipBands(id, kStarterWeapons));
}

// Step 1 of the rule: the last digits that mark pieces no cell takes.
bool RefusedByDigit(int32_t id, bool withStarterWeapons) {
  const int32_t digit = id % 10;
  // Armour refuses the digits 6 to 9, weapons only 6 and 8: 8110007 is refused while 8010017
  // passes. An id in neither group is not refused here.
  if (InEquipBands(id, kArmour)) return digit >= 6;
  return EquipWeapon(id, withStarterWeapons) && (digit == 6 || digit == 8);
}

// 8090011 fails the first test because of kNeverTaken, and mainWeapon then keeps the last clause
// from letting it in as a weapon. 7930001 lies outside the main band and is taken by that last
// clause.
bool TakenAfterDigit(int32_t id, bool withStarterWeapons) {
  if (id >= 8010001 && id <= 8099998 && !InEquipBands(id, kNeverTaken)) return true;
  const bool mainWeapon = id >= 8010000 && id <= 8099999;
  return (id > 8110000 && id < 8209999) || (id >= 18110000 && id <= 18209999) ||
         (id > 9510000 && id < 9609999) || (EquipWeapon(id, withStarterWeapons) && !mainWeapon);
}

}  // namespace

bool EquipmentCellTakes(int32_t id, bool withStarterWeapons) {
  return !RefusedByDigit(id, withStarterWeapons) && TakenAfterDigit(id, withStarterWeapons);
}

void EquipmentCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  const int32_t pocket = GetItemPocket(id, HeldItemRef.container);
  // Pocket-2 pieces are matched by their bands alone; the digit rule does not apply, so 7511016 is
  // accepted.
  if ((pocket == 1 && EquipmentCellTakes(id, true)) ||
      (pocket == 2 && InEquipBands(id, kPocket2Pieces)))
    TakeHeldItemInto(slot);
}

void SoulEquipmentCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  if (GetItemPocket(id, HeldItemRef.container) == 1 && EquipmentCellTakes(id, true))
    TakeHeldItemInto(slot);
}

void SoulResetCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  // The pocket test comes first because the record below is read from pocket 1 by the held cell's
  // index. With false, 8000001-8009999 pass the digit check but are turned away by
  // TakenAfterDigit.
  if (GetItemPocket(id, HeldItemRef.container) != 1 || RefusedByDigit(id, false)) return;
  // Only a piece that carries a soul option can be reset.
  if (BagRecord(1, HeldItemRef.cell).OptionBytes[15] == 0) return;
  if (TakenAfterDigit(id, false)) TakeHeldItemInto(slot);
}

void RepairEnchantCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  const int32_t pocket = GetItemPocket(id, HeldItemRef.container);
  // No band is consulted here; the id test keeps an empty hand from being placed.
  if (id > 0 && (pocket == 1 || pocket == 2)) TakeHeldItemInto(slot);
}

}  // namespace vaelmoor
