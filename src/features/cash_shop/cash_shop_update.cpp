#include <cmath>

#include "core/screen_size.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/limited_edition.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {

namespace {

bool IsPlainLookButton(int32_t id) {
  return id == kCashShopExitButton || id == kCashShopChargeButton ||
         id == kCashShopReverseLookButton || id == kCashShopClearLookButton ||
         id == kCashShopBuyAllButton || id == kCashShopToInventoryButton ||
         (id >= kCashShopFirstBuyButton && id <= kCashShopLastGiftButton);
}

// Idle look 0, hovered look 1; a pressed button (2) keeps its look while hovered.
void FollowHover(jObject& b, bool hovered) {
  const int32_t motion = b.GetMotion();
  if (hovered) {
    if (motion != 1 && motion != 2) b.SetAction(1);
  } else if (motion != 0) {
    b.SetAction(0);
  }
}

}  // namespace

void CashShop::Update(int32_t mouseX, int32_t mouseY) {
  if (m_bOpened == 0) return;
  m_nHoverItemId = m_nHoverPrice = m_nHoverTime = m_nHoverMain = m_nHoverSub = 0;
  m_nHoverIndex = -1;
  for (const std::unique_ptr<jObject>& part : m_apPartPreview)
    if (part != nullptr && part->visible != 0) part->Process();

  m_fRollX -= 1.0f;
  if (static_cast<int32_t>(m_fRollX) + m_nRollWidth <= 200) {
    const char16_t* text = CreateAndLoad(g_pCashShopRollingMsgTbl).GetText();
    m_pszRollText = text != nullptr ? text : u"";
    m_fRollX = 700.0f;
    m_nRollWidth = static_cast<int32_t>(m_pszRollText.size()) * 6;
  }

  const CashBuyDialogs& dialogs = GetCashBuyDialogs();
  if (dialogs.CashBuyDialog.visible != 0 || dialogs.CashGiftDialog.visible != 0 ||
      IsDialogVisible(kCashShopMessageDialogId) || IsDialogVisible(kSystemMessageDialogId))
    return;
  if (dialogs.LimitedEditionDialog.visible != 0) {
    GetLimitedEdition().Update(mouseX, mouseY);
    return;
  }

  const int32_t sub = CurrentSubCategory();
  for (int32_t c = 0; c < 10; ++c) {
    const ShopPosition centre = ShopPositions()[static_cast<size_t>(c)];
    if (mouseX < centre.x - 35 || mouseX > centre.x + 35 || mouseY < centre.y - 35 ||
        mouseY > centre.y + 35)
      continue;
    const int32_t i = c + m_nPage * 10;
    if (i < 0 || i >= 300) continue;
    CashShopEntry entry;
    if (IsShopListSubCategory(m_nMainCategory, sub) && Browse().ReadEntry(sub, i, entry) &&
        entry.nItemId > 0) {
      m_nHoverItemId = entry.nItemId;
      m_nHoverPrice = entry.nPrice;
      m_nHoverTime = entry.nTime;
      m_nHoverMain = m_nMainCategory - kCashShopFirstMainCategory;
      m_nHoverSub = sub % 10 - 1;
      m_nHoverIndex = i;
    } else if (m_nMainCategory == kCashShopBestCategory && sub == 1185 &&
               i < static_cast<int32_t>(m_vecSearchHits.size())) {
      const CashShopSearchHit& hit = m_vecSearchHits[static_cast<size_t>(i)];
      m_nHoverItemId = hit.entry.nItemId;
      m_nHoverPrice = hit.entry.nPrice;
      m_nHoverTime = hit.entry.nTime;
      m_nHoverMain = hit.mainIndex;
      m_nHoverSub = hit.subIndex;
      m_nHoverIndex = hit.entryIndex;
    } else {
      m_nHoverIndex = i;
    }
  }

  const int32_t width = GetScreenWidth();
  const int32_t height = GetScreenHeight();
  for (int32_t n = 0; n < m_nButtonObjs; ++n) {
    jObject& b = m_pButtonObjs[n];
    if (b.inUse == 0 || b.IsVisible() == 0) continue;
    const int32_t id = b.GetTypeId();
    const bool over = b.HitTestRect(0, 0, width, height, mouseX, mouseY);
    if (IsPlainLookButton(id) ||
        ((id == kCashShopStorageUpButton || id == kCashShopStorageDownButton) &&
         m_nStorageTab == 0)) {
      FollowHover(b, over);
    } else if (id == kCashShopPageBackButton || id == kCashShopPageOnButton) {
      const double x = b.GetX();
      const double y = b.GetY();
      FollowHover(b, x - 12 <= mouseX && mouseX <= x + 12 && y - 13 <= mouseY && mouseY <= y + 13);
      const bool idle = m_nPageCount <= 5 || (id == kCashShopPageBackButton && m_nPage / 5 == 0) ||
                        (id == kCashShopPageOnButton && m_nPage / 5 == m_nPageCount / 5);
      if (idle) b.SetAction(0);
    }
    b.Process();
  }
}

}  // namespace vaelmoor
