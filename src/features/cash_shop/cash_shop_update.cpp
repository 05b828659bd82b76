/*
 * Advances the open shop by one step: part previews and rolling text first, then the hovered item,
 * then the button looks and the try-on avatar. Update clears the hover fields near its start and
 * fills them from the cell under the mouse, so nothing is left over from the step before. The
 * dialogs it tests for end the step early, which leaves the hover empty and the shop's buttons
 * unprocessed.
 */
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
    // A look already in place isn't set again, so SetAction isn't repeated on each step while the
    // mouse rests there.
    if (motion != 1 && motion != 2) b.SetAction(1);
  } else if (motion != 0) {
    b.SetAction(0);
  }
}

}  // namespace

void CashShop::Update(int32_t mouseX, int32_t mouseY) {
  if (GetCashShopState().shop.m_bOpened == 0) return;
  GetCashShopState().shop.m_nHoverItemId = GetCashShopState().shop.m_nHoverPrice =
      GetCashShopState().shop.m_nHoverTime = GetCashShopState().shop.m_nHoverMain =
          GetCashShopState().shop.m_nHoverSub = 0;
  // -1 marks no cell, since 0 is a valid entry index.
  GetCashShopState().shop.m_nHoverIndex = -1;
  for (const std::unique_ptr<jObject>& part : m_apPartPreview)
    if (part != nullptr && part->visible != 0) part->Process();

  GetCashShopState().shop.m_fRollX -= 1.0f;
  // The text moves 1 left per call and is renewed once its estimated end reaches 200. At 6 per
  // character, 50 characters make 300, so from 700 it takes 800 calls to get to -100.
  if (static_cast<int32_t>(GetCashShopState().shop.m_fRollX) +
          GetCashShopState().shop.m_nRollWidth <=
      200) {
    const char16_t* text = CreateAndLoad(g_pCashShopRollingMsgTbl).GetText();
    GetCashShopState().shop.m_pszRollText = text != nullptr ? text : u"";
    GetCashShopState().shop.m_fRollX = 700.0f;
    GetCashShopState().shop.m_nRollWidth =
        static_cast<int32_t>(GetCashShopState().shop.m_pszRollText.size()) * 6;
  }

  // Placed after the hover reset and the rolling text, so those go on behind a dialog.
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
    // The same index as in PickGridCell: cell 4 on page 3 is entry 34.
    const int32_t i = c + GetCashShopState().shop.m_nPage * 10;
    if (i < 0 || i >= 300) continue;
    CashShopEntry entry;
    if (IsShopListSubCategory(GetCashShopState().shop.m_nMainCategory, sub) &&
        Browse().ReadEntry(sub, i, entry) && entry.nItemId > 0) {
      GetCashShopState().shop.m_nHoverItemId = entry.nItemId;
      GetCashShopState().shop.m_nHoverPrice = entry.nPrice;
      GetCashShopState().shop.m_nHoverTime = entry.nTime;
      GetCashShopState().shop.m_nHoverMain =
          GetCashShopState().shop.m_nMainCategory - kCashShopFirstMainCategory;
      // Zero-based position within the group: 1124 gives 3.
      GetCashShopState().shop.m_nHoverSub = sub % 10 - 1;
      GetCashShopState().shop.m_nHoverIndex = i;
    } else if (GetCashShopState().shop.m_nMainCategory == kCashShopBestCategory && sub == 1185 &&
               i < static_cast<int32_t>(GetCashShopState().shop.m_vecSearchHits.size())) {
      // A hit carries its own main, sub and entry index, so the hover fields take those and not
      // the row in the search results.
      const CashShopSearchHit& hit =
          GetCashShopState().shop.m_vecSearchHits[static_cast<size_t>(i)];
      GetCashShopState().shop.m_nHoverItemId = hit.entry.nItemId;
      GetCashShopState().shop.m_nHoverPrice = hit.entry.nPrice;
      GetCashShopState().shop.m_nHoverTime = hit.entry.nTime;
      GetCashShopState().shop.m_nHoverMain = hit.mainIndex;
      GetCashShopState().shop.m_nHoverSub = hit.subIndex;
      GetCashShopState().shop.m_nHoverIndex = hit.entryIndex;
    } else {
      // A cell without a readable item still reports its index, with the item id left at 0.
      GetCashShopState().shop.m_nHoverIndex = i;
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
         GetCashShopState().shop.m_nStorageTab == 0)) {
      FollowHover(b, over);
    } else if (id == kCashShopPageBackButton || id == kCashShopPageOnButton) {
      const double x = b.GetX();
      const double y = b.GetY();
      // The page arrows use a fixed box, 12 to each side and 13 up and down, instead of
      // HitTestRect.
      FollowHover(b, x - 12 <= mouseX && mouseX <= x + 12 && y - 13 <= mouseY && mouseY <= y + 13);
      // Pages are counted in blocks of five. With 12 pages, page 11 is in block 11 / 5 = 2, equal
      // to 12 / 5, so the forward arrow rests. The test follows FollowHover so that it can
      // override the hovered look.
      const bool idle =
          GetCashShopState().shop.m_nPageCount <= 5 ||
          (id == kCashShopPageBackButton && GetCashShopState().shop.m_nPage / 5 == 0) ||
          (id == kCashShopPageOnButton &&
           GetCashShopState().shop.m_nPage / 5 == GetCashShopState().shop.m_nPageCount / 5);
      if (idle) b.SetAction(0);
    }
    b.Process();
  }
  if (m_TryOnAvatar.active != 0) m_TryOnAvatar.Process();
}

}  // namespace vaelmoor
