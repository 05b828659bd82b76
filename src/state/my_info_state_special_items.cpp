/*
 * Answers questions about the character's items, mostly by scanning pocket 4 for unlocked items in
 * fixed id bands. The free functions are plain id mappings, and the member functions feed pocket,
 * equipment or cash shop ids into some of them. While the shop previews, the step and kind queries
 * answer for the previewed goods in place of the carried ones. AutoLoadAmmunition and
 * ReplaceWornItem only send a request and leave the pocket records as they are. CountItemPerMinute
 * keeps a timer and a count in the pocket state, so it has to be called repeatedly.
 */
#include <algorithm>

#include "core/id_bands.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gui/cash_shop_port.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/clock.h"
#include "state/appearance_flags_port.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kSpecialPocket = 4;
constexpr uint32_t kMinuteMs = 60000;

bool Unlocked(const ItemData& item) {
  return ItemLockByte(item) == 0;
}

// Pocket 4's usable slots (at most its 72 records), or all 72.
int32_t WalkCount(bool usableOnly) {
  // The minimum lets callers index the record array without a check of their own; a count of 0
  // ends their loops at once.
  return usableOnly ? std::min(GetPocketSlotCount(kSpecialPocket), kPocketSlots) : kPocketSlots;
}

// Both ends belong to a band, as the rows with a single id need.
struct AmmunitionBand {
  int32_t weaponLo, weaponHi, ammoLo, ammoHi;
};

// The weapon bands do not overlap, so a weapon matches at most one row and the row order is free.
// Two weapon bands may share the same ammunition.
constexpr AmmunitionBand kAmmunitionBands[] = {
    {8040000, 8049999, 8880011, 8880181},   {7930011, 7939999, 8880311, 8880441},
    {7940011, 7949999, 8880511, 8880551},   {17940000, 17949999, 8880511, 8880551},
    {18040000, 18049999, 8880011, 8880181}, {8090011, 8090020, 8881011, 8881081},
    {9300011, 9300011, 8880211, 8880211},   {9300031, 9300031, 8880221, 8880221}};

}  // namespace

// Maps an id to a step from 1 to 40, or 0 outside the series. The first two bands give the same
// steps: 8950501 and 8950541 are both step 1.
int32_t GetSeriesStep(int32_t itemId) {
  if (InBand(itemId, 8950501, 8950532)) return itemId - 8950500;
  if (InBand(itemId, 8950541, 8950572)) return itemId - 8950540;
  // Continues after the 32 steps of the bands above: 8950533 gives 33 and 8950537 gives 37.
  if (InBand(itemId, 8950533, 8950537)) return itemId - 8950533 + 33;
  switch (itemId) {
    case 8950573:
      return 38;
    // The last three steps do not follow the id order, so a subtraction cannot replace these
    // cases.
    case 8950574:
      return 40;
    case 8950575:
      return 39;
    default:
      return 0;
  }
}

// No kind is -1 here, not 0; callers test the sign. Kind 5 has two ids, 8950105 and 8950117.
int32_t GetPreviewKindOfItem(int32_t itemId) {
  if (InBand(itemId, 8950101, 8950115)) return itemId - 8950100;
  if (itemId == 8950117) return 5;
  if (itemId == 9411001) return 16;
  return -1;
}

// The output is cleared first, so an unlisted id leaves three zeros. A listed one sets the first
// two places: 8970006 lies in 8970005-8970008 and gives 10, 10, 0.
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
    if (InBand(itemId, grade.lo, grade.hi)) {
      out[0] = 10;
      out[1] = grade.value;
      return;
    }
  }
}

// The codes are consecutive but the ids are not (8871512 is followed by 8871521), hence a case for
// each id. 0 means no code.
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
    // In preview the step is the plain offset from 8950500, without GetSeriesStep's bands: 8950541
    // gives 41 here but 1 when carried.
    return InBand(id, 8950500, 8950599) ? id - 8950500 : 0;
  }
  for (const ItemData& item : Pockets().pockets[kSpecialPocket - 1]) {
    if (!Unlocked(item)) continue;
    // The first unlocked series item in slot order decides, even when a later slot holds a higher
    // step.
    if (const int32_t step = GetSeriesStep(item.itemId)) return step;
  }
  return 0;
}

bool MyInfoState::HasItemRange8950201() const {
  const int32_t count = WalkCount(true);
  for (int32_t i = 0; i < count; ++i) {
    const ItemData& item = Pockets().pockets[kSpecialPocket - 1][static_cast<size_t>(i)];
    if (Unlocked(item) && InBand(item.itemId, 8950201, 8950303)) return true;
  }
  return false;
}

// These three ids lie inside the band of HasItemRange8950201, so whenever this is true that one is
// true as well.
bool MyInfoState::HasItemRange8950231() const {
  const int32_t count = WalkCount(true);
  for (int32_t i = 0; i < count; ++i) {
    const ItemData& item = Pockets().pockets[kSpecialPocket - 1][static_cast<size_t>(i)];
    if (Unlocked(item) && InBand(item.itemId, 8950231, 8950233)) return true;
  }
  return false;
}

// Returns the id itself, not its slot; with several matches the lowest slot wins, and -1 means
// none.
int32_t MyInfoState::FindItemInRange8996() const {
  const int32_t count = WalkCount(true);
  for (int32_t i = 0; i < count; ++i) {
    const ItemData& item = Pockets().pockets[kSpecialPocket - 1][static_cast<size_t>(i)];
    if (Unlocked(item) && InBand(item.itemId, 8996001, 8996999)) return item.itemId;
  }
  return -1;
}

// Either of two ids will do. ReplaceWornItem does nothing unless this holds.
bool MyInfoState::HasUnlockedItem8950601() const {
  return std::any_of(Pockets().pockets[kSpecialPocket - 1].begin(),
                     Pockets().pockets[kSpecialPocket - 1].end(), [](const ItemData& item) {
                       return Unlocked(item) && (item.itemId == 8950601 || item.itemId == 8950608);
                     });
}

// The order of the tests is the ranking: with both 8990079 and 8990081 found the answer is 2. The
// last id is looked up with pocket argument 0 in place of 4.
int32_t MyInfoState::GetBonusItemKind() const {
  if (FindItemIndex(8990078, kSpecialPocket) >= 0) return 1;
  if (FindItemIndex(8990079, kSpecialPocket) >= 0) return 2;
  if (FindItemIndex(8990081, kSpecialPocket) >= 0) return 3;
  if (FindItemIndex(8210011, 0) >= 0) return 4;
  return 0;
}

// Finds the band of the weapon in equipment slot 0 and asks for the first matching stack of pocket
// 3. The message takes the pocket number counted from 1 but the slot counted from 0.
void MyInfoState::AutoLoadAmmunition() {
  const int32_t weapon = Pockets().equipment[0].itemId;
  for (const AmmunitionBand& band : kAmmunitionBands) {
    if (!InBand(weapon, band.weaponLo, band.weaponHi)) continue;
    for (int32_t k = 0; k < kPocketSlots; ++k) {
      if (!InBand(Pockets().pockets[2][static_cast<size_t>(k)].itemId, band.ammoLo, band.ammoHi))
        continue;
      const FieldMsg109 msg = BuildFieldMsg109(3, static_cast<uint8_t>(k));
      SendStateMessage(msg.data(), FieldMsg109::kSize);
      return;
    }
    // No other row can match this weapon, so without fitting ammunition the search ends and
    // nothing is sent.
    return;
  }
}

namespace {

constexpr int32_t kWornSlot = 5;

// Use count x 100 / the section-7 maximum; false when the item has no section-7 record or the
// record's maximum is 0 (no ratio to compute).
bool WornRatio(const ItemData& item, uint32_t& ratio) {
  const ItemRecord<7>* record = GetItemDatabase().FindSection<7>(item.itemId);
  if (record == nullptr) return false;
  const uint32_t maximum = ProgressMaximumOf(record->bytes);
  if (maximum == 0) return false;
  // Multiplying before dividing keeps the fraction, and the result rounds down: 45 of 60 gives 75,
  // 199 of 200 gives 99. So 100 is reached only at the full maximum.
  ratio = static_cast<uint32_t>(ItemUseCount(item)) * 100u / maximum;
  return true;
}

// The preview kind series as the shop's preview maps it (9411001 is not mapped there).
int32_t ShopPreviewKind(int32_t id) {
  return id == 9411001 ? -1 : GetPreviewKindOfItem(id);
}

}  // namespace

// Returns the use ratio of the item in equipment slot 5, or 0 when there is nothing to judge. From
// 100 on it also asks for a replacement, yet still returns the old item's ratio.
int32_t MyInfoState::ReplaceWornItem() {
  if (loaded == 0 || !HasUnlockedItem8950601()) return 0;
  uint32_t ratio = 0;
  if (!WornRatio(Pockets().equipment[kWornSlot], ratio)) return 0;
  if (ratio < 100) return static_cast<int32_t>(ratio);
  const auto& pocket2 = Pockets().pockets[1];
  for (int32_t i = 0; i < kPocketSlots; ++i) {
    const ItemData& item = pocket2[static_cast<size_t>(i)];
    uint32_t own = 0;
    // WornRatio must run before own is compared, since it fills it. Items at 100 or more are
    // passed over, as they would be due for replacement themselves.
    if (!InBand(item.itemId, 8510000, 8510101) || !WornRatio(item, own) || own >= 100) continue;
    const FieldMsg108 msg = BuildFieldMsg108(2, static_cast<uint8_t>(i), 0, kWornSlot, 0);
    SendStateFixed20(msg.data());
    MainNoticeLines.AddLine(StringText(1074187), 50, 250, 50, 1000);
    return static_cast<int32_t>(ratio);
  }
  MainNoticeLines.AddLine(StringText(1074349), 50, 250, 50, 1000);
  return static_cast<int32_t>(ratio);
}

bool MyInfoState::HasAppearanceItem() const {
  if (loaded == 0) return false;
  AppearanceFlagsPort& flags = GetAppearanceFlagsPort();
  // Either event flag is enough without an item.
  if (flags.EventFlag() > 0 || flags.SecondEventFlag()) return true;
  return std::any_of(
      Pockets().pockets[kSpecialPocket - 1].begin(), Pockets().pockets[kSpecialPocket - 1].end(),
      [](const ItemData& item) { return Unlocked(item) && InBand(item.itemId, 8950100, 8950199); });
}

// Outside preview the order is equipment slot 12, then the first unlocked pocket 4 item with a
// kind, then the costume flag; 0 means none.
int32_t MyInfoState::GetPreviewItemKind() const {
  if (loaded == 0) return 0;
  CashShopPort& shop = GetCashShopPort();
  if (!shop.PreviewMode()) {
    if (Pockets().equipment[12].itemId == 9411001) return 16;
    for (const ItemData& item : Pockets().pockets[kSpecialPocket - 1]) {
      if (!Unlocked(item)) continue;
      const int32_t kind = GetPreviewKindOfItem(item.itemId);
      if (kind >= 0) return kind;
    }
    return GetAppearanceFlagsPort().CostumeFlag() == 1 ? 5 : 0;
  }
  int32_t category = -1;
  int32_t sub = -1;
  int32_t index = -1;
  shop.LastPreviewRequest(category, sub, index);
  // The index starts at -1, so a request that leaves it unset ends here.
  if (index < 0 || index > 299) return 0;
  const int32_t shop_state = shop.ShopStateValue();
  if (shop_state >= 1 && shop_state <= 3) {
    ShowSystemMessage(u"Failed Preview", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
    return 0;
  }
  // The sub category doubles as the number of the shop list to read.
  auto single = [&shop, index](int32_t list) {
    return ShopPreviewKind(shop.ShopListItemId(list, index, 0));
  };
  int32_t kind = -1;
  if (category == 1103 && sub == 1133) {
    kind = single(sub);
  } else if (category == 1105 && sub >= 1152 && sub <= 1156) {
    // An entry of these lists may hold several items; up to five are tried until one has a kind.
    for (int32_t which = 0; which < 5 && kind < 0; ++which)
      kind = ShopPreviewKind(shop.ShopListItemId(sub, index, which));
  } else if (category == 1106 && sub == 1163) {
    kind = single(sub);
  } else if (category == 1108 && sub >= 1181 && sub <= 1183) {
    kind = single(sub);
    // List 1181 falls back to the same index in list 1182; the other two lists have no fallback.
    if (kind < 0 && sub == 1181) kind = single(1182);
  }
  return kind > 0 ? kind : 0;
}

void MyInfoState::CountItemPerMinute() {
  if (Pockets().itemMinuteEnabled == 0) return;
  const uint32_t now = TickCount();
  // The first enabled call only starts the clock and counts nothing.
  if (Pockets().itemMinuteStarted == 0) {
    Pockets().itemMinuteStarted = 1;
    Pockets().itemMinuteTime = now;
    return;
  }
  // The unsigned difference stays right when the tick counter wraps: from 4294967000 to 5000 is
  // 5296 ms.
  if (now - Pockets().itemMinuteTime < kMinuteMs) return;
  for (const ItemData& item : Pockets().pockets[kSpecialPocket - 1])
    if (Unlocked(item) && item.itemId == 8980097) ++Pockets().itemMinuteCount;
  // A late call still counts one round: after 150000 ms each matching item adds 1, and the next
  // minute starts from now.
  Pockets().itemMinuteTime = now;
}

}  // namespace vaelmoor
