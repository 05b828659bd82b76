// Where a right-clicked bag item goes in the registration, counting and enchanting modes of the
// item registration dialog.
#include "ui/inventory/item_registration_multi_slot.h"

#include <algorithm>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/captions_window_ids.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_register.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_registration_placement.h"

namespace vaelmoor {
namespace {

// Sorts a right-clicked bag item into the dialog's slots for nine modes and shows the cost, count
// or refusal that goes with it. The table at the end pairs a mode id with its placement function,
// and MultiSlotPlaceRows hands that table out. A placement function tests the item's id, pocket or
// record, then fills a slot, raises a notice or box, or returns silently. The slots are shared
// state: in several modes the item already held decides whether the next one fits and what it
// costs. The two counting modes also write their outcome to the own register and do nothing while
// PendingB holds.
struct RegisterGradeInfo {
  int32_t need = 0;
  int32_t unit = 0;
};

// The array starts at zero, so an id for which nothing is written yields need 0, which Place500002
// refuses. The third value is not passed on.
RegisterGradeInfo RegisterGrade(int32_t id) {
  int32_t info[3] = {0, 0, 0};
  GetItemGradeInfo(info, id);
  return {info[0], info[1]};
}

// A null register counts as pending. Callers rely on that: they dereference OwnRegisterFields()
// right after this check.
bool PendingB() {
  return OwnRegisterFields() == nullptr || RegisterPendingB();
}

// registerResult tells the outcome: 3 for an id outside the list, 2 for a filled slot, 1 for too
// few items or a need that is not positive. An item from a pocket other than 3 or 4 changes
// nothing.
void Place500002(const RegisterItem& item) {
  if (PendingB()) return;
  OwnRegister& r = *OwnRegisterFields();
  if (!InRegistrationList(item.id)) {
    if (item.id > 0) {
      r.registerResult = 3;
      ClearRegisterSlot(kCaptionsCell1);
    }
    return;
  }
  if (item.pocket != 3 && item.pocket != 4) return;
  const int32_t count = std::min<int32_t>(item.record.Count, 100);
  const RegisterGradeInfo g = RegisterGrade(item.id);
  if (count >= g.need && g.need > 0) {
    FillRegisterSlot(kCaptionsCell1, item);
    r.registerCount = count;
    // Integer division pays whole tens only: 57 items at unit 3 give 5 * 3 = 15, and the last 7
    // add nothing.
    r.registerValue = (count / 10) * g.unit;
    r.registerResult = 2;
    return;
  }
  r.registerResult = 1;
  ClearRegisterSlot(kCaptionsCell1);
}

void Place500069(const RegisterItem& item) {
  if (PendingB()) return;
  OwnRegister& r = *OwnRegisterFields();
  const MyInfoState* state = RegisterOwnState();
  // This exit clears the slot but leaves registerResult as it was.
  if (state->Character().level == 194) return ClearRegisterSlot(kCaptionsCell1);
  if (item.id != 8970013) {
    if (item.id > 0) {
      r.registerResult = 3;
      ClearRegisterSlot(kCaptionsCell1);
    }
    return;
  }
  if (item.pocket != 4) return;
  const RegisterGradeInfo g = RegisterGrade(item.id);
  const int32_t count = item.record.Count;
  if (count >= g.need && RegisterCounter < 500) {
    FillRegisterSlot(kCaptionsCell1, item);
    // Caps the count at what is left up to 500: with the counter at 480 and 60 items held, 20 are
    // registered.
    r.registerCount = std::min(count, 500 - RegisterCounter);
    r.registerValue = (count / 10) * g.unit;
    r.registerResult = 2;
    return;
  }
  // Reached with too few items or a counter of at least 500. Exactly 500 gives result 1 and a
  // notice; a counter above 500 gives 0 and no notice. When both reasons hold, the notice about
  // too few items wins.
  r.registerResult = count < g.need || RegisterCounter == 500 ? 1 : 0;
  if (count < g.need)
    RegisterNotice(1140380, kRegisterWhite);
  else if (RegisterCounter == 500)
    RegisterNotice(1140379, kRegisterWhite);
  ClearRegisterSlot(kCaptionsCell1);
}

// The enchantment costs of the stones without an accessory in slot 800002.
int64_t StoneCost(int32_t id) {
  static constexpr struct {
    int32_t id;
    int64_t cost;
  } kCosts[] = {{8921921, 3000},   {8921821, 9000},   {8921721, 22500},  {8921621, 48000},
                {8921521, 90000},  {8921421, 126000}, {8921321, 252000}, {8921221, 480000},
                {8921121, 952000}, {8921021, 1600000}};
  for (const auto& c : kCosts)
    if (c.id == id) return c.cost;
  // -1 marks an id without a row; the caller then fills the slot but leaves the help line alone.
  return -1;
}

// The cost of the last enchantment record of the accessory's group and the stone; false when
// none matches.
bool AccessoryCost(int32_t accessory, int32_t stone, int64_t& cost) {
  int32_t group = 0;
  // Without the table or the accessory's group there is nothing to match, and cost keeps the
  // caller's value.
  if (!g_pEnchantAccTbl || !SectionInt(25, accessory, 68, group)) return false;
  bool found = false;
  for (const auto& entry : g_pEnchantAccTbl->Records()) {
    const TB_ENCHANTACC* r = entry.second;
    if (r == nullptr || EnchantField(*r, 8) != group || EnchantField(*r, 12) != stone) continue;
    // There is no early exit, so with several matching records the last one in Records() order
    // sets the cost.
    cost = EnchantField(*r, 16);
    found = true;
  }
  return found;
}

// Stones go to slot 1 and accepted items to slot 2, in either order. The result slot is cleared
// first, so even a refused item empties it.
void Place500011(const RegisterItem& item) {
  ClearRegisterSlot(kCaptionsCell3);
  if (item.pocket == 4 && InBand(item.id, 8921011, 8921921)) {
    const int32_t held = RegisterSlotItem(kCaptionsCell2);
    if (held > 0 && InBand(held, 7530001, 7530999)) {
      int64_t cost = 0;
      // With an accessory held, a stone that has no record for its group is dropped silently.
      if (!AccessoryCost(held, item.id, cost)) return;
      ShowRegisterCost(1071009, cost);
      return FillRegisterSlot(kCaptionsCell1, item);
    }
    if (TensDigit(item.id) != 2) return;
    // While a stone is being applied, the slot is filled without touching the cost line.
    if (ApplyingStoneId() > 0) return FillRegisterSlot(kCaptionsCell1, item);
    const int64_t cost = StoneCost(item.id);
    if (cost >= 0) ShowRegisterCost(1071009, cost);
    return FillRegisterSlot(kCaptionsCell1, item);
  }
  if (!RegisterModeAccepts(500011, item)) return RegisterNotice(1080053, kRegisterRed);
  if (InBand(item.id, 7530001, 7530999)) {
    int64_t cost = 0;
    // The accessory is placed even when no record matches the stone held; only the cost line
    // depends on the match.
    if (AccessoryCost(item.id, RegisterSlotItem(kCaptionsCell1), cost))
      ShowRegisterCost(1071009, cost);
  }
  FillRegisterSlot(kCaptionsCell2, item);
}

// The value at 68 serves as the ceiling for Progress. found separates a missing entry from a
// stored 0, which callers refuse with a notice.
int32_t Section7Maximum(int32_t id, bool& found) {
  int32_t maximum = 0;
  found = SectionInt(7, id, 68, maximum);
  return maximum;
}

// The result slot goes with every fill; a refusal leaves it.
void FillClearingResult(int32_t slotId, const RegisterItem& item) {
  FillRegisterSlot(slotId, item);
  ClearRegisterSlot(kCaptionsCell3);
}

// Slot 1 must be filled before slot 2 is considered. The boxed ids are tested first because they
// would otherwise run into the general rules below.
void Place500007(const RegisterItem& item) {
  if (item.id == 8590001) return RegisterBox(1073015);
  if (InBand(item.id, 8590002, 8590007) || item.id == 8590009) return RegisterBox(1073072);
  bool found = false;
  const int32_t maximum = Section7Maximum(item.id, found);
  if (RegisterSlotEmpty(kCaptionsCell1)) {
    if (found && maximum == 0) return RegisterNotice(1081016, kRegisterRedPink);
    if (item.record.Progress <= 0) return RegisterNotice(1010019, {255, 255, 50, 1600});
    if (item.pocket != 2 || !InBand(item.id, 8510001, 8609998)) return;
    // Keeps one item from standing in both slots.
    if (RegisterSlotHolds(kCaptionsCell2, item)) return;
    return FillClearingResult(kCaptionsCell1, item);
  }
  // An item without a section 7 entry has no ceiling to compare with and goes straight to slot 2.
  if (!found) return FillClearingResult(kCaptionsCell2, item);
  if (maximum == 0) return RegisterNotice(1081016, kRegisterRedPink);
  // Only an item below its ceiling fits: with a maximum of 50, Progress 30 is placed and 50 gets
  // the notice.
  if (item.record.Progress < maximum) return FillClearingResult(kCaptionsCell2, item);
  RegisterNotice(1081016, {255, 255, 50, 1600});
}

// The upgrade mode's equipment step, shared by 500009 and 500027.
void PlaceUpgradeEquipment(const RegisterItem& item) {
  if (InBand(item.id, 8090011, 8090020) || InBand(item.id, 8090111, 8090141)) return;
  // Both callers are judged by the rule of mode 500027, so a change to that rule also changes
  // 500009.
  if (RegisterModeAccepts(500027, item)) return FillRegisterSlot(kCaptionsCell2, item);
  // Other items that fail the rule are turned away without a message.
  if (InProcessRefusedIds(item.id) || item.record.Locked != 0)
    RegisterNotice(1080133, kRegisterRedPink);
}

int64_t UpgradeStoneCost(int32_t id) {
  static constexpr struct {
    int32_t id;
    int64_t cost;
  } kCosts[] = {{8510011, 800},   {8510021, 1000},  {8510031, 2000},  {8510041, 3000},
                {8510051, 5000},  {8510061, 8000},  {8510071, 13000}, {8510081, 21000},
                {8510091, 34000}, {8510101, 54000}, {8590003, 13000}, {8590004, 21000},
                {8590005, 34000}, {8590006, 54000}, {8510012, 0}};
  for (const auto& c : kCosts)
    if (c.id == id) return c.cost;
  // -1 means no row, while 0 is a real price, as for 8510012. Callers must therefore test for a
  // negative value, not for zero.
  return -1;
}

void Place500009(const RegisterItem& item) {
  ClearRegisterSlot(kCaptionsCell3);
  if (item.id < 0) return;
  if (item.id == 8590001) return RegisterBox(1073015);
  if (item.id == 8590002 || item.id == 8590009) return RegisterBox(1140022);
  if (item.id == 8590007) return RegisterBox(1074459);
  bool found = false;
  const int32_t maximum = Section7Maximum(item.id, found);
  if (found) {
    // A pocket 2 item must have its full Progress here: with a maximum of 100, 99 brings up the
    // box.
    if (item.pocket == 2 && item.record.Progress < maximum) return RegisterBox(1083014);
    // The excluded bands lie inside the wide one, so they have to be carved out; such items fall
    // through to the equipment step.
    const bool stone = item.pocket == 2 && InBand(item.id, 8510001, 8609998) &&
                       !InBand(item.id, 8520000, 8529999) && !InBand(item.id, 8530011, 8530101) &&
                       item.id != 8590008;
    if (stone) {
      // The price list is not consulted while a stone is being applied, so an id without a row can
      // also be placed then.
      if (ApplyingStoneId() > 0) return FillRegisterSlot(kCaptionsCell1, item);
      const int64_t cost = UpgradeStoneCost(item.id);
      if (cost < 0) return;
      ShowRegisterCost(1071009, cost);
      return FillRegisterSlot(kCaptionsCell1, item);
    }
  }
  PlaceUpgradeEquipment(item);
}

void Place500027(const RegisterItem& item) {
  ClearRegisterSlot(kCaptionsCell3);
  // The two excepted bands skip this notice and are then dropped silently by
  // PlaceUpgradeEquipment.
  if (GetItemDatabase().CheckItemUse2(item.id) && !InBand(item.id, 8090011, 8090020) &&
      !InBand(item.id, 8090111, 8090141))
    return RegisterNotice(1080133, kRegisterRedPink);
  PlaceUpgradeEquipment(item);
}

// Equipment has to be in slot 2 first; a stone is accepted only if a table record joins it to that
// equipment, and that record sets the cost.
void Place500010(const RegisterItem& item) {
  ClearRegisterSlot(kCaptionsCell3);
  if (!g_pUpgradeEquipTbl) return;
  if (item.pocket == 4 && InBand(item.id, 8921011, 8921921)) {
    const int32_t equipment = RegisterSlotItem(kCaptionsCell2);
    if (equipment <= 0) return;
    for (const auto& entry : g_pUpgradeEquipTbl->Records()) {
      const TB_UPGRADEEQUIP* r = entry.second;
      if (r == nullptr || UpgradeMaterial(*r) != item.id || UpgradeEquipment(*r) != equipment)
        continue;
      ShowRegisterCost(1071009, UpgradeCost(*r));
      return FillRegisterSlot(kCaptionsCell1, item);
    }
    return;
  }
  const ItemDatabase& db = GetItemDatabase();
  if (db.CheckItemUse2(item.id) || db.IsItemKind7(item.id)) return;
  // The first record for this equipment supplies both names, and the break keeps later records
  // from overwriting them.
  for (const auto& entry : g_pUpgradeEquipTbl->Records()) {
    const TB_UPGRADEEQUIP* r = entry.second;
    if (r == nullptr || UpgradeEquipment(*r) != item.id) continue;
    const char16_t* material = db.GetItemName(UpgradeMaterial(*r));
    const char16_t* equipment = db.GetItemName(UpgradeEquipment(*r));
    SetRegisterText(kCaptionsText1, material != nullptr ? material : u"");
    SetRegisterText(kCaptionsText2, equipment != nullptr ? equipment : u"");
    FillRegisterSlot(kCaptionsCell2, item);
    break;
  }
  // Read after the loop above because that loop may just have changed slot 2. This pass admits
  // materials outside the stone band or pocket 4.
  const int32_t held = RegisterSlotItem(kCaptionsCell2);
  for (const auto& entry : g_pUpgradeEquipTbl->Records()) {
    const TB_UPGRADEEQUIP* r = entry.second;
    if (r == nullptr || UpgradeMaterial(*r) != item.id || UpgradeEquipment(*r) != held) continue;
    ShowRegisterCost(1071009, UpgradeCost(*r));
    return FillRegisterSlot(kCaptionsCell1, item);
  }
}

// Stone and equipment may come in either order. The stone's tens digit must equal the equipment's
// OptionBytes[15]: 8929031 needs a 3 there.
void Place500012(const RegisterItem& item) {
  ClearRegisterSlot(kCaptionsCell3);
  if (item.pocket == 4 && InBand(item.id, 8929011, 8929051)) {
    if (!RegisterSlotEmpty(kCaptionsCell2) &&
        RegisterSlotRecord(kCaptionsCell2).OptionBytes[15] != TensDigit(item.id))
      return RegisterNotice(1080076, kRegisterRedPink);
    if (ApplyingStoneId() <= 0 && item.id != 8929022)
      SetRegisterText(kCaptionsHelpLine, StringText(1015174));
    return FillRegisterSlot(kCaptionsCell1, item);
  }
  const bool equipment = item.pocket == 1 && InSocketBands(item.id);
  if (!equipment) return;
  // A zero in either byte rules the equipment out before it is compared with the stone.
  if (item.record.OptionBytes[15] == 0) return RegisterNotice(1080092, kRegisterRedPink);
  if (item.record.OptionBytes[17] == 0) return RegisterNotice(1074401, kRegisterRedPink);
  if (RegisterSlotEmpty(kCaptionsCell1) ||
      TensDigit(RegisterSlotItem(kCaptionsCell1)) == item.record.OptionBytes[15])
    return FillRegisterSlot(kCaptionsCell2, item);
  RegisterNotice(1080076, kRegisterRedPink);
}

int64_t SocketScrollCost(int32_t id) {
  static constexpr struct {
    int32_t id;
    int64_t cost;
  } kCosts[] = {{8530011, 2200},   {8530021, 4500},    {8530031, 10000},  {8530041, 20000},
                {8530051, 38000},  {8530061, 70000},   {8530071, 150000}, {8530081, 300000},
                {8530091, 550000}, {8530101, 1000000}, {8530013, 0}};
  for (const auto& c : kCosts)
    if (c.id == id) return c.cost;
  return -1;
}

// Equipment goes to slot 3, the scroll to slot 1 and the 8929011 band to slot 2. Slot 4 is cleared
// only after a fill; refusals return earlier and leave it.
void Place500013(const RegisterItem& item) {
  if (IsMarkedId(item.id) || InBand(item.id, 8090011, 8090020) || InBand(item.id, 8090111, 8090141))
    return RegisterNotice(1074254, kRegisterRedPink);
  if (InProcessRefusedIds(item.id)) return RegisterNotice(1080133, kRegisterRedPink);
  if (item.pocket == 1 && InEquipmentRanges(item.id)) {
    if (!HasInventoryRoomForItem(6)) return RegisterNotice(110021, kRegisterRedPink);
    if (item.record.OptionBytes[15] != 0) return RegisterNotice(1080091, kRegisterRedPink);
    FillRegisterSlot(kCaptionsCell3, item);
  } else if (item.pocket == 2 && InBand(item.id, 8530011, 8530101)) {
    int32_t word = 0;
    if (!SectionInt(7, item.id, 68, word)) return;
    // Progress must equal the section 7 value exactly; a partly used scroll is refused.
    if (item.record.Progress != word) return RegisterNotice(1074348, kRegisterRedPink);
    const int64_t cost = SocketScrollCost(item.id);
    // A missing price only skips the cost line, and the scroll is still placed.
    if (cost >= 0) ShowRegisterCost(1071009, cost);
    FillRegisterSlot(kCaptionsCell1, item);
  } else if (item.pocket == 4 && InBand(item.id, 8929011, 8929051)) {
    FillRegisterSlot(kCaptionsCell2, item);
  } else {
    return;
  }
  ClearRegisterSlot(kCaptionsCell4);
}

constexpr ModePlaceRow kMultiSlotRows[] = {
    {500002, &Place500002}, {500007, &Place500007}, {500009, &Place500009},
    {500010, &Place500010}, {500011, &Place500011}, {500012, &Place500012},
    {500013, &Place500013}, {500027, &Place500027}, {500069, &Place500069},
};

}  // namespace

// The span points at a constant table with static storage, so it stays valid for the whole run and
// needs no release.
std::span<const ModePlaceRow> MultiSlotPlaceRows() {
  return kMultiSlotRows;
}

}  // namespace vaelmoor
