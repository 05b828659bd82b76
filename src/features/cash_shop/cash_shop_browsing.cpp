/*
 * Takes the cash shop from a chosen category to a filled grid of ten cells. SelectCashShopCategory
 * copies the search results when they are asked for and calls SelectCategory, which switches the
 * tabs and hands on to SelectSubCategory, which resets the page and ends in FillGridPage. The
 * selection, page and cell figures are shared through GetCashShopState().shop, so each step must
 * store its part before the next one reads it. Tabs, buy buttons and gift buttons lie in one flat
 * array and are told apart by type id.
 */
#include <cmath>
#include <cstring>

#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gamedata/item_database.h"
#include "objects/game_object.h"

namespace vaelmoor {

namespace {

bool IsSubTabOf(int32_t main, int32_t id) {
  return main >= kCashShopFirstMainCategory && main <= kCashShopLastMainCategory &&
         IsShopListSubCategory(main, id);
}

// Tries the main categories in turn, so an id counts as a sub-tab as soon as one of them owns it.
bool IsSubTab(int32_t id) {
  for (int32_t main = kCashShopFirstMainCategory; main <= kCashShopLastMainCategory; ++main)
    if (IsSubTabOf(main, id)) return true;
  return false;
}

// Adds half a tenth and floors to one decimal place, which leaves a whole number unchanged: 110
// becomes 110.05, then 1100.5, is floored to 1100 and ends as 110.0.
double OneDecimal(int32_t v) {
  return std::floor((v + 0.05) * 10.0) / 10.0;
}

}  // namespace

// Returns the first in-use button with this id, or null when there is none. The pointer leads into
// the button array itself, so changes made through it show on the real button.
jObject* CashShop::FindButton(int32_t id) const {
  for (int32_t i = 0; i < m_nButtonObjs; ++i)
    if (m_pButtonObjs[i].inUse != 0 && m_pButtonObjs[i].GetTypeId() == id) return &m_pButtonObjs[i];
  return nullptr;
}

void CashShop::AddShopButton(jSprite* sprite, jMotionSet* motions, int32_t id, int32_t motion,
                             int32_t x, int32_t y, uint8_t shown) {
  // The array holds 100; a further button is refused.
  if (!m_pButtonObjs || m_nButtonObjs >= kButtonCapacity) return;
  jObject& b = m_pButtonObjs[m_nButtonObjs];
  b.sprite = sprite;
  b.motionSet = motions;
  b.typeId = id;
  b.SetMotion(motion);
  b.SetFrame(0);
  b.inUse = 1;
  b.SetVisible(shown);
  b.SetPos(OneDecimal(x), OneDecimal(y));
  ++m_nButtonObjs;
}

void CashShop::SelectCategory(int32_t category) {
  // 9999 is a request, not a category: it opens the best category on sub-category 1185, whose
  // entries are the search hits. Slot 7 is that category's remembered sub-category, since
  // SelectSubCategory indexes the array by main category minus the first one.
  if (category == 9999) {
    GetCashShopState().shop.m_nMainCategory = kCashShopBestCategory;
    GetCashShopState().shop.m_anSubCategory[7] = 1185;
  } else {
    GetCashShopState().shop.m_nMainCategory = category;
  }
  for (int32_t i = 0; i < m_nButtonObjs; ++i) {
    jObject& b = m_pButtonObjs[i];
    if (b.inUse == 0) continue;
    const int32_t id = b.GetTypeId();
    // The chosen main tab is lit and its sub-tabs shown; the other main tabs are put out and
    // theirs hidden. Buttons that are not main tabs are left alone here.
    if (id == GetCashShopState().shop.m_nMainCategory) {
      b.SetAction(1);
      for (int32_t k = 0; k < m_nButtonObjs; ++k)
        if (m_pButtonObjs[k].inUse != 0 && IsSubTabOf(id, m_pButtonObjs[k].GetTypeId()))
          m_pButtonObjs[k].SetVisible(1);
    } else if (id >= kCashShopFirstMainCategory && id <= kCashShopLastMainCategory) {
      b.SetAction(0);
      for (int32_t k = 0; k < m_nButtonObjs; ++k)
        if (m_pButtonObjs[k].inUse != 0 && IsSubTabOf(id, m_pButtonObjs[k].GetTypeId()))
          m_pButtonObjs[k].SetVisible(0);
    }
  }
  // For a category outside the main range no sub-category is chosen, so the page and the grid keep
  // what they had.
  if (GetCashShopState().shop.m_nMainCategory >= kCashShopFirstMainCategory &&
      GetCashShopState().shop.m_nMainCategory <= kCashShopLastMainCategory)
    SelectSubCategory(CurrentSubCategory());
}

void CashShop::SelectSubCategory(int32_t sub) {
  // Remembered per main category, so coming back to a category reopens the sub-category last used
  // there. It has to be stored before FillGridPage, which asks CurrentSubCategory instead of
  // taking the id.
  if (GetCashShopState().shop.m_nMainCategory >= kCashShopFirstMainCategory &&
      GetCashShopState().shop.m_nMainCategory <= kCashShopLastMainCategory)
    GetCashShopState().shop.m_anSubCategory[static_cast<size_t>(
        GetCashShopState().shop.m_nMainCategory - kCashShopFirstMainCategory)] = sub;
  for (int32_t i = 0; i < m_nButtonObjs; ++i) {
    jObject& b = m_pButtonObjs[i];
    if (b.inUse != 0 && IsSubTab(b.GetTypeId())) b.SetAction(b.GetTypeId() == sub ? 1 : 0);
  }
  GetCashShopState().shop.m_nPageCount = CountPages();
  // Page -1 stands for an empty list; FillGridPage then reads no entries and the cells stay
  // cleared.
  GetCashShopState().shop.m_nPage = GetCashShopState().shop.m_nPageCount > 0 ? 0 : -1;
  FillGridPage();
}

void CashShop::FillGridPage() {
  // Cleared first because cells without an entry are skipped below and would otherwise keep
  // figures from the page shown before.
  GetCashShopState().shop.ClearCellFigures();
  GetCashShopState().shop.m_anCellBundle.fill(0);
  GetCashShopState().shop.m_abCellEvent.fill(0);
  const int32_t main = GetCashShopState().shop.m_nMainCategory;
  const int32_t sub = CurrentSubCategory();
  // A page past the list's end stays empty rather than reading past it.
  if (GetCashShopState().shop.m_nPage >= 0 && GetCashShopState().shop.m_nPage < 30) {
    for (int32_t j = 0; j < 10; ++j) {
      // Ten cells a page over thirty pages covers a list of 300: page 2, cell 3 is entry 23, and
      // page 29, cell 9 is entry 299.
      const int32_t k = 10 * GetCashShopState().shop.m_nPage + j;
      CashShopEntry entry;
      bool have = false;
      if (IsShopListSubCategory(main, sub)) {
        have = Browse().ReadEntry(sub, k, entry) && entry.nItemId > 0;
      } else if (main == kCashShopBestCategory && sub == 1185 &&
                 k < static_cast<int32_t>(GetCashShopState().shop.m_vecSearchHits.size())) {
        entry = GetCashShopState().shop.m_vecSearchHits[static_cast<size_t>(k)].entry;
        have = true;
      }
      if (!have) continue;
      GetCashShopState().shop.m_anCellItemId[j] = entry.nItemId;
      GetCashShopState().shop.m_anCellPrice[j] = entry.nPrice;
      GetCashShopState().shop.m_anCellListPrice[j] = entry.nListPrice;
      GetCashShopState().shop.m_anCellCount[j] = entry.nCount;
      GetCashShopState().shop.m_anCellDays[j] = entry.nDays;
      GetCashShopState().shop.m_anCellTime[j] = entry.nTime;
      GetCashShopState().shop.m_awCellMark[j] = entry.wMark;
      GetCashShopState().shop.m_anCellBundle[j] = entry.nBundle;
      GetCashShopState().shop.m_abCellEvent[j] = entry.bEvent;
    }
  }
  // Every buy and gift button is hidden first, so the pass below only has to show those that an
  // occupied cell allows.
  for (int32_t i = 0; i < m_nButtonObjs; ++i) {
    jObject& b = m_pButtonObjs[i];
    const int32_t id = b.GetTypeId();
    if (b.inUse != 0 && id >= kCashShopFirstBuyButton && id <= kCashShopLastGiftButton)
      b.SetVisible(0);
  }
  const int8_t sex = ShopPlayerSex();
  for (int32_t j = 0; j < 10; ++j) {
    const int32_t item = GetCashShopState().shop.m_anCellItemId[j];
    if (item <= 0) continue;
    const int32_t made_for = GetItemDatabase().GetItemValueD(item);
    const int32_t kind = ItemTypeOfId(item);
    bool buy = true;
    bool gift = true;
    if (main == kCashShopMileageCategory) {
      gift = false;
    } else if (main == kCashShopBestCategory && sub >= 1181 && sub <= 1183) {
      // In these lists an item made for one sex can be bought only by that sex, unless its value
      // is 0 or its kind is one of those named. The gift button stays, as the receiver may be
      // someone else.
      buy = made_for == 0 || kind == 3 || kind == 4 || kind == 5 || kind == 6 || kind == 9 ||
            made_for == sex;
    } else if (main == kCashShopTicketCategory && sub >= 1152 && sub <= 1156) {
      buy = false;
      CashShopEntry entry;
      // The cell keeps only the item id, so the list is searched again for its index, which the
      // package record shares. Sub-category 1152 needs no package check; in the others the package
      // must fit the player.
      for (int32_t n = 0; n < 300; ++n) {
        if (!Browse().ReadEntry(sub, n, entry) || entry.nItemId != item) continue;
        CashShopPackage record;
        buy =
            sub == 1152 || (Browse().ReadPackage(sub, n, record) && PackageFitsPlayer(record) == 1);
        break;
      }
    }
    for (int32_t i = 0; i < m_nButtonObjs; ++i) {
      jObject& b = m_pButtonObjs[i];
      if (b.inUse == 0) continue;
      if ((buy && b.GetTypeId() == kCashShopFirstBuyButton + j) ||
          (gift && b.GetTypeId() == kCashShopFirstGiftButton + j))
        b.SetVisible(1);
    }
  }
}

void SelectCashShopCategory(int32_t category) {
  CashShop* shop = GetCashShop();
  if (shop == nullptr) return;
  // The item search's finds become the results sub-category's entries.
  if (category == 9999) {
    // The hits must be rebuilt before SelectCategory runs, because that call fills the grid from
    // them. Entries are copied by value, and a result without an entry keeps the default one.
    GetCashShopState().shop.m_vecSearchHits.clear();
    for (const ShopSearchResult& found : GetCashShopState().SearchResults) {
      CashShopSearchHit hit;
      if (found.entry != nullptr) std::memcpy(&hit.entry, found.entry, sizeof(hit.entry));
      hit.mainIndex = static_cast<int16_t>(found.category);
      hit.subIndex = static_cast<int16_t>(found.tab);
      hit.entryIndex = static_cast<int16_t>(found.index);
      GetCashShopState().shop.m_vecSearchHits.push_back(hit);
    }
  }
  shop->SelectCategory(category);
}

CashPriceListEntry FindCashPriceListEntry(int32_t itemId) {
  const CashShop* shop = GetCashShop();
  return shop != nullptr ? shop->FindPriceListEntry(itemId) : CashPriceListEntry{};
}

int32_t FindCashShopPrice(int32_t itemId) {
  const CashShop* shop = GetCashShop();
  return shop != nullptr ? shop->FindEntryPrice(itemId) : 0;
}

}  // namespace vaelmoor
