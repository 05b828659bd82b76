// Where a right-clicked bag item goes in the registration, counting and enchanting modes of the
// item registration dialog.
#include "ui/inventory/item_registration_multi_slot.h"

#include <algorithm>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_register.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/inventory/item_registration_placement.h"

namespace vaelmoor {
namespace {

struct RegisterGradeInfo {
  int32_t need = 0;
  int32_t unit = 0;
};

RegisterGradeInfo RegisterGrade(int32_t id) {
  int32_t info[3] = {0, 0, 0};
  GetItemGradeInfo(info, id);
  return {info[0], info[1]};
}

bool PendingB() {
  const OwnRegister* r = OwnRegisterFields();
  return r == nullptr || r->registerPendingB != 0;
}

void Place500002(const RegisterItem& item) {
  if (PendingB()) return;
  OwnRegister& r = *OwnRegisterFields();
  if (!InRegistrationList(item.id)) {
    if (item.id > 0) {
      r.registerResult = 3;
      ClearRegisterSlot(800001);
    }
    return;
  }
  if (item.pocket != 3 && item.pocket != 4) return;
  const int32_t count = std::min<int32_t>(item.record.Count, 100);
  const RegisterGradeInfo g = RegisterGrade(item.id);
  if (count >= g.need && g.need > 0) {
    FillRegisterSlot(800001, item);
    r.registerCount = count;
    r.registerValue = (count / 10) * g.unit;
    r.registerResult = 2;
    return;
  }
  r.registerResult = 1;
  ClearRegisterSlot(800001);
}

void Place500069(const RegisterItem& item) {
  if (PendingB()) return;
  OwnRegister& r = *OwnRegisterFields();
  const MyInfoState* state = RegisterOwnState();
  if (state->Character().level == 194) return ClearRegisterSlot(800001);
  if (item.id != 8970013) {
    if (item.id > 0) {
      r.registerResult = 3;
      ClearRegisterSlot(800001);
    }
    return;
  }
  if (item.pocket != 4) return;
  const RegisterGradeInfo g = RegisterGrade(item.id);
  const int32_t count = item.record.Count;
  if (count >= g.need && RegisterCounter < 500) {
    FillRegisterSlot(800001, item);
    r.registerCount = std::min(count, 500 - RegisterCounter);
    r.registerValue = (count / 10) * g.unit;
    r.registerResult = 2;
    return;
  }
  r.registerResult = count < g.need || RegisterCounter == 500 ? 1 : 0;
  if (count < g.need)
    RegisterNotice(1140380, kRegisterWhite);
  else if (RegisterCounter == 500)
    RegisterNotice(1140379, kRegisterWhite);
  ClearRegisterSlot(800001);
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
  return -1;
}

// The cost of the last enchantment record of the accessory's group and the stone; false when
// none matches.
bool AccessoryCost(int32_t accessory, int32_t stone, int64_t& cost) {
  int32_t group = 0;
  if (!g_pEnchantAccTbl || !SectionInt(25, accessory, 68, group)) return false;
  bool found = false;
  for (const auto& entry : g_pEnchantAccTbl->Records()) {
    const TB_ENCHANTACC* r = entry.second;
    if (r == nullptr || EnchantField(*r, 8) != group || EnchantField(*r, 12) != stone) continue;
    cost = EnchantField(*r, 16);
    found = true;
  }
  return found;
}

void Place500011(const RegisterItem& item) {
  ClearRegisterSlot(800003);
  if (item.pocket == 4 && InBand(item.id, 8921011, 8921921)) {
    const int32_t held = RegisterSlotItem(800002);
    if (held > 0 && InBand(held, 7530001, 7530999)) {
      int64_t cost = 0;
      if (!AccessoryCost(held, item.id, cost)) return;
      ShowRegisterCost(1071009, cost);
      return FillRegisterSlot(800001, item);
    }
    if (TensDigit(item.id) != 2) return;
    if (held > 0) return FillRegisterSlot(800001, item);
    const int64_t cost = StoneCost(item.id);
    if (cost >= 0) ShowRegisterCost(1071009, cost);
    return FillRegisterSlot(800001, item);
  }
  if (!RegisterModeAccepts(500011, item)) return RegisterNotice(1080053, kRegisterRed);
  if (InBand(item.id, 7530001, 7530999)) {
    int64_t cost = 0;
    if (AccessoryCost(item.id, RegisterSlotItem(800001), cost)) ShowRegisterCost(1071009, cost);
  }
  FillRegisterSlot(800002, item);
}

constexpr ModePlaceRow kMultiSlotRows[] = {
    {500002, &Place500002},
    {500011, &Place500011},
    {500069, &Place500069},
};

}  // namespace

std::span<const ModePlaceRow> MultiSlotPlaceRows() {
  return kMultiSlotRows;
}

}  // namespace vaelmoor
