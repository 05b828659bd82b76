/*
 * Takes the shop window down: it turns the shared position table back to window-relative values,
 * lets go of sprites, buttons and previews, and returns selections to their idle values. The open
 * flag is tested near the start and cleared further down, so the position step has to stay ahead
 * of that reset.
 */
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/limited_edition.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {

void CashShop::CloseCashShop() {
  GetCashShopState().shop.m_rcThumb = {
      GetCashShopState().shop.m_nX + 758, GetCashShopState().shop.m_nY + 506,
      GetCashShopState().shop.m_nX + 772, GetCashShopState().shop.m_nY + 517};
  // Only an opened shop made its positions absolute: a second Close moves nothing.
  if (GetCashShopState().shop.m_bOpened != 0) {
    // With the window at m_nX 100, a stored x of 143 goes back to 43.
    for (ShopPosition& p : ShopPositions()) {
      p.x -= GetCashShopState().shop.m_nX;
      p.y -= GetCashShopState().shop.m_nY;
    }
  }
  m_pButtonObjs.reset();
  // Draw indexes the button array up to this count, so it must drop to 0 together with the array.
  m_nButtonObjs = 0;
  m_pSprBack = m_pSprFrame = m_pSprStand = m_pSprNumber = nullptr;
  m_pSprScrollBar = m_pSprBundle = m_pSprEvent = nullptr;
  // The comparison needs the sprite pointer, so it comes before m_pSprCoupleView is nulled; a
  // different backdrop stays in place.
  if (g_pProject != nullptr && g_pProject->cashShopBackdropSprite == m_pSprCoupleView)
    g_pProject->cashShopBackdropSprite = nullptr;
  m_pSprCoupleView = nullptr;
  m_vecSprites.clear();
  m_pMotion2.reset();
  m_pMotion3.reset();
  GetCashShopState().shop.ClearCellFigures();
  GetCashShopState().ShopPendingItemId = 0;
  ResetBrowsing();
  m_Dlg.RemoveAllControls();
  GetCashShopState().shop.m_nStorageRow = 0;
  // Their pictures were the shop's and are gone with it: a later show or hide of a dialog must
  // not reach them.
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  for (CGUIDialog* d :
       {&dialogs.CashBuyDialog, &dialogs.CashGiftDialog, &dialogs.CashLoadingDialog}) {
    d->RemoveAllControls();
    d->sprite = nullptr;
  }
  // Draw compares these with slots from 0 up, so -1 highlights no cell.
  GetCashShopState().shop.m_nStorageSel = -1;
  GetCashShopState().shop.m_nGiftSel = -1;
  GetCashShopState().shop.m_nReleasedPackage = -1;
  GetCashShopState().shop.m_GiftBox.Init();
  GetCashShopState().shop.m_bOpened = 0;
  GetCashShopState().shop.m_abPackageReleased.fill(0);
  ResetTryOnAvatar();
  for (std::unique_ptr<jObject>& part : m_apPartPreview) part.reset();
  m_pSprLimitedIcon.reset();
  m_pMotLimitedIcon.reset();
  GetLimitedEdition().ReleaseSprites();
  GetCashShopState().shop.m_vecTryOnPicks.clear();
  m_pMenuTbl.reset();
}

}  // namespace vaelmoor
