#include <algorithm>

#include "field/field_msg_layouts.h"
#include "platform/clock.h"
#include "state/cash_shop_port.h"
#include "state/my_info_state.h"
#include "state/state_sends.h"

namespace vaelmoor {
namespace {

constexpr int32_t kSpecialPocket = 4;
constexpr uint32_t kMinuteMs = 60000;

bool In(int32_t id, int32_t lo, int32_t hi) {
  return id >= lo && id <= hi;
}

bool Unlocked(const ItemData& item) {
  return ItemLockByte(item) == 0;
}

// Pocket 4's usable slots (at most its 72 records), or all 72.
int32_t WalkCount(bool usableOnly) {
  return usableOnly ? std::min(GetPocketSlotCount(kSpecialPocket), kPocketSlots) : kPocketSlots;
}

struct AmmunitionBand {
  int32_t weaponLo, weaponHi, ammoLo, ammoHi;
};

constexpr AmmunitionBand kAmmunitionBands[] = {
    {8040000, 8049999, 8880011, 8880181},   {7930011, 7939999, 8880311, 8880441},
    {7940011, 7949999, 8880511, 8880551},   {17940000, 17949999, 8880511, 8880551},
    {18040000, 18049999, 8880011, 8880181}, {8090011, 8090020, 8881011, 8881081},
    {9300011, 9300011, 8880211, 8880211},   {9300031, 9300031, 8880221, 8880221}};

}  // namespace

int32_t GetSeriesStep(int32_t itemId) {
  if (In(itemId, 8950501, 8950532)) return itemId - 8950500;
  if (In(itemId, 8950541, 8950572)) return itemId - 8950540;
  if (In(itemId, 8950533, 8950537)) return itemId - 8950533 + 33;
  switch (itemId) {
    case 8950573:
      return 38;
    case 8950574:
      return 40;
    case 8950575:
      return 39;
    default:
      return 0;
  }
}

int32_t GetPreviewKindOfItem(int32_t itemId) {
  if (In(itemId, 8950101, 8950115)) return itemId - 8950100;
  if (itemId == 8950117) return 5;
  if (itemId == 9411001) return 16;
  return -1;
}

void GetItemGradeInfo(int32_t out[3], int32_t itemId) {
  struct Grade {
    int32_t lo, hi, value;
  };
  static constexpr Grade kGrades[] = {
      {8810012, 8810012, 100}, {8820012, 8820012, 100}, {8810022, 8810022, 20},
      {8820022, 8820022, 20},  {8810032, 8810032, 15},  {8820032, 8820032, 15},
      {8810042, 8810042, 10},  {8820042, 8820042, 10},  {8810052, 8810052, 5},
      {8810062, 8810062, 5},   {8820052, 8820052, 5},   {8820062, 8820062, 5},
      {8920011, 8920011, 40},  {8920021, 8920021, 40},  {8920111, 8920111, 10},
      {8920121, 8920121, 10},  {8920211, 8920211, 9},   {8920221, 8920221, 9},
      {8920311, 8920311, 7},   {8920321, 8920321, 7},   {8920411, 8920411, 6},
      {8920421, 8920421, 6},   {8920511, 8920511, 5},   {8920521, 8920521, 5},
      {8920611, 8920611, 4},   {8920621, 8920621, 4},   {8920711, 8920711, 3},
      {8920721, 8920721, 3},   {8920811, 8920811, 2},   {8920821, 8920821, 2},
      {8920911, 8920911, 1},   {8920921, 8920921, 1},   {8970001, 8970004, 15},
      {8970005, 8970008, 10},  {8970013, 8970013, 10},  {8970009, 8970012, 5}};
  out[0] = out[1] = out[2] = 0;
  for (const Grade& grade : kGrades) {
    if (In(itemId, grade.lo, grade.hi)) {
      out[0] = 10;
      out[1] = grade.value;
      return;
    }
  }
}

int32_t GetEventBuffCode(int32_t itemId) {
  switch (itemId) {
    case 8871511:
      return 49328;
    case 8871512:
      return 49329;
    case 8871521:
      return 49330;
    case 8871522:
      return 49331;
    case 8871531:
      return 49332;
    default:
      return 0;
  }
}

int32_t MyInfoState::GetSeriesItemStep() const {
  CashShopPort& shop = GetCashShopPort();
  if (shop.PreviewMode()) {
    const int32_t id = shop.PreviewedItemId();
    return In(id, 8950500, 8950599) ? id - 8950500 : 0;
  }
  for (const ItemData& item : pockets[kSpecialPocket - 1]) {
    if (!Unlocked(item)) continue;
    if (const int32_t step = GetSeriesStep(item.itemId)) return step;
  }
  return 0;
}

bool MyInfoState::HasItemRange8950201() const {
  const int32_t count = WalkCount(true);
  for (int32_t i = 0; i < count; ++i) {
    const ItemData& item = pockets[kSpecialPocket - 1][static_cast<size_t>(i)];
    if (Unlocked(item) && In(item.itemId, 8950201, 8950303)) return true;
  }
  return false;
}

bool MyInfoState::HasItemRange8950231() const {
  const int32_t count = WalkCount(true);
  for (int32_t i = 0; i < count; ++i) {
    const ItemData& item = pockets[kSpecialPocket - 1][static_cast<size_t>(i)];
    if (Unlocked(item) && In(item.itemId, 8950231, 8950233)) return true;
  }
  return false;
}

int32_t MyInfoState::FindItemInRange8996() const {
  const int32_t count = WalkCount(true);
  for (int32_t i = 0; i < count; ++i) {
    const ItemData& item = pockets[kSpecialPocket - 1][static_cast<size_t>(i)];
    if (Unlocked(item) && In(item.itemId, 8996001, 8996999)) return item.itemId;
  }
  return -1;
}

bool MyInfoState::HasUnlockedItem8950601() const {
  return std::any_of(pockets[kSpecialPocket - 1].begin(), pockets[kSpecialPocket - 1].end(),
                     [](const ItemData& item) {
                       return Unlocked(item) && (item.itemId == 8950601 || item.itemId == 8950608);
                     });
}

int32_t MyInfoState::GetBonusItemKind() const {
  if (FindItemIndex(8990078, kSpecialPocket) >= 0) return 1;
  if (FindItemIndex(8990079, kSpecialPocket) >= 0) return 2;
  if (FindItemIndex(8990081, kSpecialPocket) >= 0) return 3;
  if (FindItemIndex(8210011, 0) >= 0) return 4;
  return 0;
}

void MyInfoState::AutoLoadAmmunition() {
  const int32_t weapon = equipment[0].itemId;
  for (const AmmunitionBand& band : kAmmunitionBands) {
    if (!In(weapon, band.weaponLo, band.weaponHi)) continue;
    for (int32_t k = 0; k < kPocketSlots; ++k) {
      if (!In(pockets[2][static_cast<size_t>(k)].itemId, band.ammoLo, band.ammoHi)) continue;
      FieldMsg109 msg;
      msg.Init();
      msg.SetU8(12, 3);
      msg.SetU8(13, static_cast<uint8_t>(k));
      SendStateMessage(msg.data(), FieldMsg109::kSize);
      return;
    }
    return;
  }
}

void MyInfoState::CountItemPerMinute() {
  if (itemMinuteEnabled == 0) return;
  const uint32_t now = TickCount();
  if (itemMinuteStarted == 0) {
    itemMinuteStarted = 1;
    itemMinuteTime = now;
    return;
  }
  if (now - itemMinuteTime < kMinuteMs) return;
  for (const ItemData& item : pockets[kSpecialPocket - 1])
    if (Unlocked(item) && item.itemId == 8980097) ++itemMinuteCount;
  itemMinuteTime = now;
}

}  // namespace vaelmoor
