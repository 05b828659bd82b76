/*
 * Derives a weapon class number from the equipped weapon, the ammunition and the equip motion, and
 * reports ammunition use with message 111. Where a class is found, a positive code from
 * GetEquipMotionCode replaces it, except for the two special ammunition ids. GetWeaponClassFor
 * also counts the chosen stack down, while GetWeaponClass changes no stack. Both hand mode 1 to
 * SpecialAmmunitionClass, which may send a use message too.
 */
#include <algorithm>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gui/cash_shop_port.h"
#include "gui/notice_lines.h"
#include "state/equip_look_port.h"
#include "state/equip_motion_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kAmmoPocket = 3;
constexpr int32_t kLookSlot = 20;
constexpr int32_t kPreviewLookEntry = 6;
constexpr int32_t kSpecialAmmoClass = 50;
constexpr int32_t kDefaultSpecialClass = 1101;

// The bands do not overlap; 0 means the weapon has no class, which SlotWeaponClass passes on.
int32_t WeaponBandClass(int32_t id) {
  if (id >= 7930011 && id <= 7939999) return 1121;
  if (id >= 8040000 && id <= 8049999) return 1101;
  if (id >= 7940011 && id <= 7949999) return 1151;
  if (id >= 17940000 && id <= 17949999) return 1151;
  if (id >= 18040000 && id <= 18049999) return 1101;
  return 0;
}

// The class of an ammunition id in pocket 3; 0 for ids the table does not list.
int32_t AmmunitionClass(int32_t id) {
  struct Run {
    int32_t first;
    int32_t last;
    int32_t firstClass;
  };
  // Within a run each step of 10 in the id raises the class by 1: 8880131 is two steps after
  // 8880111 and gives 1115. An id between steps, such as 8880135, gives 0.
  static constexpr Run kRuns[] = {{8880011, 8880101, 1101}, {8880111, 8880181, 1113},
                                  {8880211, 8880211, 1111}, {8880221, 8880221, 1112},
                                  {8880311, 8880311, 1121}, {8880321, 8880441, 1122},
                                  {8880511, 8880551, 1151}};
  for (const Run& run : kRuns)
    if (id >= run.first && id <= run.last && (id - run.first) % 10 == 0)
      return run.firstClass + (id - run.first) / 10;
  return 0;
}

void SendItemUse(uint8_t pocket, uint8_t slot) {
  const FieldMsg111 msg = BuildFieldMsg111(pocket, slot);
  SendStateMessage(msg.data(), FieldMsg111::kSize);
}

}  // namespace

// Option value 1 switches motions off. With the shop open only the tried-on item counts, even when
// there is none; otherwise a preview item goes before the one in equipment slot 20.
int32_t MyInfoState::GetEquipMotionCode() const {
  EquipLookPort& look = GetEquipLookPort();
  if (look.EquipMotionOption() == 1) return 0;
  CashShopPort& shop = GetCashShopPort();
  if (shop.CashShopOpen()) {
    const int32_t id = shop.CashShopTryOnSlot20();
    return id > 0 ? EquipMotionCodeOf(id, Character().job1, true) : 0;
  }
  const int32_t preview = look.PreviewItemId(kPreviewLookEntry);
  const int32_t id = preview > 0 ? preview : Pockets().equipment[kLookSlot].itemId;
  return id > 0 ? EquipMotionCodeOf(id, Character().job1, false) : 0;
}

int32_t MyInfoState::SpecialAmmunitionClass() {
  const int32_t motion = GetEquipMotionCode();
  const int32_t slots = std::min(GetPocketSlotCount(kAmmoPocket), kPocketSlots);
  for (int32_t k = 0; k < slots; ++k) {
    const int32_t id = Pockets().pockets[kAmmoPocket - 1][static_cast<size_t>(k)].itemId;
    // The first of these stacks wins over any motion code, and finding it sends a use message, so
    // calling this is more than a query.
    if (id == 8880201 || id == 8880231) {
      SendItemUse(kAmmoPocket, static_cast<uint8_t>(k));
      return kSpecialAmmoClass;
    }
  }
  return motion > 0 ? motion : kDefaultSpecialClass;
}

int32_t MyInfoState::SlotWeaponClass(int32_t slot) const {
  const int32_t band = WeaponBandClass(Pockets().equipment[static_cast<size_t>(slot)].itemId);
  // Tested before the motion code, so a weapon outside the bands stays at 0 whatever the motion
  // is.
  if (band == 0) return 0;
  const int32_t motion = GetEquipMotionCode();
  return motion > 0 ? motion : band;
}

int32_t MyInfoState::GetWeaponClass(int32_t mode) {
  if (loaded == 0) return 0;
  if (mode == 1) return SpecialAmmunitionClass();
  return SlotWeaponClass(21);
}

int32_t MyInfoState::GetWeaponClassFor(int32_t amount, int32_t mode) {
  if (loaded == 0) return 0;
  if (mode == 1) return SpecialAmmunitionClass();
  // The one place the stack is read from and counted down at.
  int32_t pocket = -1;
  int32_t slot = -1;
  // A set ammoSlot names the stack. Without one, the first fitting stack of pocket 3 is taken, but
  // only when mapAmmunitionFlag is set; otherwise the weapon in slot 0 decides.
  if (Pockets().ammoSlot >= 0) {
    pocket = Pockets().ammoPocket;
    slot = Pockets().ammoSlot;
  } else if (Pockets().mapAmmunitionFlag == 0) {
    return SlotWeaponClass(0);
  } else {
    const int32_t slots = std::min(GetPocketSlotCount(kAmmoPocket), kPocketSlots);
    for (int32_t k = 0; k < slots && slot < 0; ++k) {
      const int32_t id = Pockets().pockets[kAmmoPocket - 1][static_cast<size_t>(k)].itemId;
      if (id >= 8880011 && id <= 8880181) {
        pocket = kAmmoPocket;
        slot = k;
      }
    }
    if (slot < 0) return SlotWeaponClass(0);
  }
  // Higher modes end here once a stack is chosen, before anything is counted down.
  if (mode >= 2) return 0;
  ItemData* stack = ItemAt(pocket, slot);
  if (stack == nullptr) return SlotWeaponClass(0);
  const int32_t count = ItemStackCount(*stack);
  // A stack too small for the amount is left untouched: 3 left with 5 wanted falls back to the
  // weapon in slot 0.
  if (stack->itemId <= 0 || count - amount < 0) return SlotWeaponClass(0);
  const int32_t motion = GetEquipMotionCode();
  int32_t weapon_class = motion;
  if (weapon_class <= 0) {
    // Ammunition outside the table ends with a notice and 0. This comes before the count is
    // lowered, so nothing is used up.
    weapon_class = AmmunitionClass(stack->itemId);
    if (weapon_class == 0) {
      ShowNoAmmunition();
      return 0;
    }
  }
  int32_t left = count - amount;
  uint8_t pocket_byte = static_cast<uint8_t>(pocket);
  if (left < 0) {
    left = 0;
    Pockets().ammoSlot = -1;
    pocket_byte = 0xFF;
  }
  SetItemStackCount(*stack, static_cast<int16_t>(left));
  if (GetCashShopPort().CashShopOpen()) {
    // Trying things on in the shop uses nothing up.
    SetItemStackCount(*stack, static_cast<int16_t>(left + amount));
    return weapon_class;
  }
  // The message names the pocket and slot but not the amount; the local count is already lowered
  // by then.
  SendItemUse(pocket_byte, static_cast<uint8_t>(slot));
  return weapon_class;
}

void MyInfoState::ShowNoAmmunition() {
  const int32_t weapon = Pockets().equipment[0].itemId;
  int32_t text = 1015192;
  // These bands begin at the round number, below those of WeaponBandClass: 7940005 gets its own
  // text here though it has no class there. Other weapons keep the general text.
  if (weapon >= 7940000 && weapon <= 7949999)
    text = 1016025;
  else if (weapon >= 7930000 && weapon <= 7939999)
    text = 1016026;
  else if (weapon >= 8040000 && weapon <= 8049999)
    text = 1016024;
  MainNoticeLines.AddLine(StringText(text), 255, 50, 50, 1000);
}

}  // namespace vaelmoor
