/*
 * Fills the four cells of the refine window from the item on the pointer. The first cell takes a
 * weapon or an armour and notes which in the refine state of the own display data. The second
 * reads that mode and accepts equipment of the same kind and level as the first, so the first has
 * to be filled before it. The third and fourth take an item that the refine table names as a
 * material or a catalyst.
 */
#include "ui/inventory/refine_cells.h"

#include <cstdint>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

bool RefineWeapon(int32_t id) {
  return InAnyBand(id, {{8010000, 8099999},
                        {18010000, 18089999},
                        {17930000, 17949999},
                        {7930000, 7939999},
                        {7940000, 7949999},
                        {7910000, 7929999},
                        {17950000, 17959999}});
}

bool RefineArmour(int32_t id) {
  return InAnyBand(id, {{8110001, 8209999}, {18110000, 18209999}});
}

// The level byte of the weapon's section-0 or the armour's section-1 record; -1 without one.
int32_t RefineLevel(int32_t id, bool weapon) {
  // Weapons and armour lie in different sections, yet both keep the level in field 5.
  const ItemDatabase& items = GetItemDatabase();
  if (weapon) {
    const auto* r = items.FindSection0(id);
    return r != nullptr ? static_cast<int32_t>(ReadItemField(0, r->bytes, 5)) : -1;
  }
  const auto* r = items.FindSection1(id);
  return r != nullptr ? static_cast<int32_t>(ReadItemField(1, r->bytes, 5)) : -1;
}

// While this is null the first cell still takes equipment but notes no mode, and the second cell
// then ignores clicks.
EquipRefineState* RefineModes() {
  return g_pMyInfoState != nullptr ? &g_pMyInfoState->Display().equipRefine : nullptr;
}

// Whether a held weapon may be refined; false lets it go without a word.
bool WeaponRefinable(int32_t id) {
  const ItemDatabase& items = GetItemDatabase();
  if (items.IsItemKind7(id) || items.CheckItemUse2(id) || items.CheckItemUse(id) > 0 ||
      !items.IsItemFlag2(id))
    return false;
  // A weapon without its record is not refined either.
  if (RefineLevel(id, true) < 30) return false;
  if (GetItemField18(id) == 0) return false;
  // The checks above go by the item id; these look at the very piece in the bag. An option word of
  // 100 still passes, 101 does not.
  const ItemData r = BagRecord(HeldItemRef.container, HeldItemRef.cell);
  return r.Restriction == 0 && r.OptionBytes[15] == 0 && r.HeadValue <= 0 &&
         r.OptionWords[2] <= 100 && r.OptionBytes[8] <= 0;
}

void RefineEquipmentCell(CGUISlot& cell) {
  const int32_t id = HeldItemRef.itemId;
  EquipRefineState* modes = RefineModes();
  // Only weapons go through WeaponRefinable; an armour is taken by its id band alone. An item of
  // neither kind stays on the pointer.
  if (RefineWeapon(id)) {
    if (!WeaponRefinable(id)) {
      HeldItemRef.Clear();
      return;
    }
    TakeHeldItemInto(cell);
    if (modes != nullptr) modes->weaponMode = 1;
  } else if (RefineArmour(id)) {
    TakeHeldItemInto(cell);
    if (modes != nullptr) modes->armourMode = 1;
  }
  CGUISlot* material =
      cell.dialog != nullptr ? cell.dialog->GetSlot(kEquipRefineSecondEquipmentCell) : nullptr;
  // The second piece was matched to the earlier first one, so it is taken out and has to be chosen
  // again. An already empty cell is left as it is.
  if (material != nullptr && material->ContentId != -1) material->SetContent(-1, -1, -1);
}

void RefineMaterialEquipmentCell(CGUISlot& cell) {
  const EquipRefineState* modes = RefineModes();
  // With no mode noted there is nothing to compare with, so the click does nothing and the item
  // stays held.
  if (modes == nullptr || (modes->weaponMode == 0 && modes->armourMode == 0)) return;
  const bool weapon = modes->weaponMode != 0;
  const int32_t id = HeldItemRef.itemId;
  if (weapon ? !RefineWeapon(id) : !RefineArmour(id)) {
    Box(1083045);
    HeldItemRef.Clear();
    return;
  }
  const CGUISlot* first =
      cell.dialog != nullptr ? cell.dialog->GetSlot(kEquipRefineEquipmentCell) : nullptr;
  const int32_t firstItem = first != nullptr ? first->ContentId : -1;
  // Both levels are read from the section the mode names: a level 45 weapon beside a level 40 one
  // is refused and let go.
  if (RefineLevel(id, weapon) != RefineLevel(firstItem, weapon)) {
    Box(1083042);
    HeldItemRef.Clear();
    return;
  }
  TakeHeldItemInto(cell);
}

// The third and fourth cells: the first refine record naming the held item as a material (the
// field at byte 2) or a catalyst (byte 6).
void RefineTableCell(CGUISlot& cell, bool catalyst) {
  if (!g_pEquipRefineTbl) return;
  // The table's fields are compared as unsigned numbers; the caller has already turned away ids
  // below 1, so the cast keeps the value.
  const auto held = static_cast<uint32_t>(HeldItemRef.itemId);
  for (const auto& entry : g_pEquipRefineTbl->Records()) {
    const TB_EQUIPREFINE* r = entry.second;
    // Leaving at the first match takes the item once, even when several records name it. Without a
    // match it stays held and no message appears.
    if (r != nullptr && (catalyst ? r->value6 : r->value2) == held) {
      TakeHeldItemInto(cell);
      return;
    }
  }
}

}  // namespace

void RefineCellLeftClick(CGUISlot& slot) {
  // The cells only take an item the pointer holds.
  if (HeldItemRef.itemId < 1) return;
  switch (slot.id) {
    case kEquipRefineEquipmentCell:
      RefineEquipmentCell(slot);
      break;
    case kEquipRefineSecondEquipmentCell:
      RefineMaterialEquipmentCell(slot);
      break;
    case kEquipRefineMaterialCell:
      RefineTableCell(slot, false);
      break;
    case kEquipRefineCatalystCell:
      RefineTableCell(slot, true);
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
