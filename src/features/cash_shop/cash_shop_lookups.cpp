/*
 * Answers questions about offers, prices, packages and stored items with linear scans over the
 * catalogue, the shop state and small id tables. Page counting reads the lists through Browse(),
 * the price lookups through Prices(). The shop state is read but not assigned here; only
 * SortMenuLines changes data, and that is the caller's vector.
 */
#include <algorithm>

#include "device/sound_front_ends.h"
#include "features/cash_shop/cash_shop.h"
#include "gamedata/item_database.h"
#include "state/my_info_state.h"
#include "state/own_character.h"

namespace vaelmoor {

namespace {

// The subs of main category 1101 + k start at 1111 + 10 * k; just the upper end varies. Sub 1185
// is therefore no list, and CountPages treats it apart as the search hits.
bool IsListSubCategory(int32_t main, int32_t sub) {
  switch (main) {
    case kCashShopCharacterCategory:
      return sub >= 1111 && sub <= 1118;
    case kCashShopEquipmentCategory:
      return sub >= 1121 && sub <= 1126;
    case kCashShopAbilityCategory:
      return sub >= 1131 && sub <= 1136;
    case kCashShopPetCategory:
      return sub >= 1141 && sub <= 1148;
    case kCashShopTicketCategory:
      return sub >= 1151 && sub <= 1156;
    case 1106:
      return sub >= 1161 && sub <= 1163;
    case 1107:
      return sub >= 1171 && sub <= 1176;
    case kCashShopBestCategory:
      return sub >= 1181 && sub <= 1183;
    default:
      return false;
  }
}

constexpr int32_t kPriceLists[] = {1111, 1112, 1113, 1114, 1115, 1116, 1121,
                                   1122, 1123, 1171, 1181, 1182, 1183};
constexpr int32_t kListPriceLists[] = {1111, 1112, 1113, 1114, 1115, 1116, 1117, 1121,
                                       1122, 1123, 1171, 1152, 1153, 1154, 1155, 1156};
constexpr int32_t kNoListPrice[] = {8950101, 8950102, 8950103, 8950104, 8950105, 8950106, 8950117,
                                    8950602, 8844018, 8844019, 8844103, 7820501, 7830011};
constexpr int32_t kCountInDays[] = {8090141, 8090151, 8090161, 8090171, 8090181, 8090182,
                                    8090183, 8090191, 8090192, 8860111, 8890192};
// One weight per level place; the first place counts most.
constexpr int32_t kBonusWeights[10] = {20, 15, 12, 9, 7, 5, 4, 3, 2, 1};

template <size_t N>
bool Holds(const int32_t (&ids)[N], int32_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

bool IsShopListSubCategory(int32_t main, int32_t sub) {
  return IsListSubCategory(main, sub);
}

int8_t ShopPlayerSex() {
  if (g_pMyInfoState == nullptr) return 0;
  return static_cast<int8_t>(g_pMyInfoState->Character().sex);
}

// Ten offers make a page, rounded up: 31 entries give (31 + 9) / 10 = 4. A main category outside
// the known range returns before the sound; an empty list still plays it and gives 0.
int32_t CashShop::CountPages() {
  if (GetCashShopState().shop.m_nMainCategory < kCashShopFirstMainCategory ||
      GetCashShopState().shop.m_nMainCategory > kCashShopLastMainCategory)
    return 0;
  const int32_t sub = CurrentSubCategory();
  int32_t n = 0;
  if (IsListSubCategory(GetCashShopState().shop.m_nMainCategory, sub)) {
    n = static_cast<int32_t>(CashShopCatalogueCopy::kListEntries);
    CashShopEntry entry;
    // The first entry that reads with item id 0 ends the list. An entry that cannot be read does
    // not end it, and a list without a 0 id counts in full.
    for (int32_t i = 0; i < n; ++i)
      if (Browse().ReadEntry(sub, i, entry) && entry.nItemId == 0) {
        n = i;
        break;
      }
  } else if (GetCashShopState().shop.m_nMainCategory == kCashShopBestCategory && sub == 1185) {
    n = static_cast<int32_t>(GetCashShopState().shop.m_vecSearchHits.size());
  }
  PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
  return n == 0 ? 0 : (n + 9) / 10;
}

// Goes by index first and list second, so a hit at index 2 of list 1183 beats one at index 5 of
// list 1111. A result of 0 can mean that the item was not found.
int32_t CashShop::FindEntryPrice(int32_t itemId) const {
  int32_t price = 0;
  bool found = false;
  CashShopEntry entry;
  for (int32_t i = 0; i < 300 && !found; ++i)
    for (int32_t sub : kPriceLists)
      if (Prices().ReadEntry(sub, i, entry) && entry.nItemId == itemId) {
        price = entry.nPrice;
        found = true;
        break;
      }
  // Looked at even after a hit: an extra entry overrides the catalogue's price.
  for (const CashShopEntry& extra : GetCashShopState().shop.m_vecExtraEntries)
    if (extra.nItemId == itemId) return extra.nPrice;
  return price;
}

// The first match wins and also hands back its index in the list; no match gives a default entry.
CashPriceListEntry CashShop::FindPriceListEntry(int32_t itemId) const {
  CashShopEntry entry;
  for (int32_t i = 0; i < static_cast<int32_t>(CashShopCatalogueCopy::kListEntries); ++i)
    if (Prices().ReadEntry(kCashPriceListSub, i, entry) && entry.nItemId == itemId)
      return {entry.nPrice, entry.nListPrice, i};
  return {};
}

// Copies of the item without bFlag 1 are passed over and the search goes on. As with the plain
// price, a matching extra entry overrides the lists, but ids in kNoListPrice give 0 before either
// is read.
int32_t CashShop::FindFlaggedListPrice(int32_t itemId) const {
  if (Holds(kNoListPrice, itemId)) return 0;
  int32_t price = 0;
  bool found = false;
  CashShopEntry entry;
  for (int32_t i = 0; i < 300 && !found; ++i)
    for (int32_t sub : kListPriceLists)
      if (Prices().ReadEntry(sub, i, entry) && entry.nItemId == itemId && entry.bFlag == 1) {
        price = entry.nListPrice;
        found = true;
        break;
      }
  for (const CashShopEntry& extra : GetCashShopState().shop.m_vecExtraEntries)
    if (extra.nItemId == itemId && extra.bFlag == 1) return extra.nListPrice;
  return price;
}

// One entry made for the other sex refuses the whole package, while a count of 0 fits. The answer
// is 1 or -1, so it must not be tested as a bool.
int32_t CashShop::PackageFitsPlayer(CashShopPackage record) const {
  // A package holds at most five entries whatever its count says.
  const int32_t used = std::min<int32_t>(record.wCount, 5);
  const int8_t sex = ShopPlayerSex();
  for (int32_t i = 0; i < used; ++i) {
    const int32_t made_for = GetItemDatabase().GetItemValueD(record.aEntries[i].nItemId);
    if (made_for != 0 && made_for != sex) return -1;
  }
  return 1;
}

bool CashShop::IsCountInDaysItem(int32_t itemId) {
  return Holds(kCountInDays, itemId);
}

// Adds level times weight over ten places: level 3 in the first and 2 in the fifth give 3 * 20 + 2
// * 7 = 74. Ids in the three ranges below count double, here 148. Negative levels add nothing.
int32_t CashShop::StorageItemBonus(int32_t slot) const {
  // The cast turns a negative slot into a huge number, so one test covers both ends.
  if (static_cast<uint32_t>(slot) > 79) return 0;
  int32_t sum = 0;
  for (size_t i = 0; i < 10; ++i) {
    const int8_t level = GetCashShopState().shop.m_CashStorage.achLevel[slot][i];
    if (level > 0) sum += level * kBonusWeights[i];
  }
  const int32_t id = GetCashShopState().shop.m_CashStorage.anItemId[slot];
  if ((id >= 8110000 && id <= 8209999) || (id >= 9510000 && id <= 9609999) ||
      (id >= 18110000 && id <= 18209999))
    sum *= 2;
  return sum;
}

bool CompareMenuLineOrder(const CashShopMenuLine& a, const CashShopMenuLine& b) {
  return a.nOrder <= b.nOrder;
}

// Lines of equal order end up in reverse table order: orders 2 (a), 1, 2 (b) become 1, 2 (b), 2
// (a).
void SortMenuLines(std::vector<CashShopMenuLine>& lines) {
  // A stable sort by nOrder over the reversed table order gives the predicate's order for every
  // size, without handing a non-strict predicate to the standard sort.
  std::reverse(lines.begin(), lines.end());
  std::stable_sort(
      lines.begin(), lines.end(),
      [](const CashShopMenuLine& a, const CashShopMenuLine& b) { return a.nOrder < b.nOrder; });
}

}  // namespace vaelmoor
