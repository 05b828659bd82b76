/*
 * Takes over what the server reports to the shop: each handler overwrites its whole record in the
 * shared shop state. A new list also drops the selection, because an index into the old list could
 * name another item in the new one. Balances are copied a second time into the plain balance
 * fields beside the records.
 */
#include <algorithm>

#include "core/launch_forms.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "stage/stage_state.h"

namespace vaelmoor {

void CashShop::OnCashStorageList(const CashStorageList& list) {
  GetCashShopState().shop.m_CashStorage = list;
  GetCashShopState().shop.m_nStorageSel = -1;
  // The dialog cases check free storage slots on their own copy.
  std::copy(std::begin(list.anItemId), std::end(list.anItemId),
            GetCashShopState().CashStorage.begin());
  StageState& state = GetStageState();
  // Just the low byte is tested, so 0x0201 switches the reminder on as 1 does.
  if ((list.wReminder & 0xFF) != 1) {
    state.ShopButtonReminder = -1;
    state.ShopButtonReminderKind = 0;
    return;
  }
  // Any other LaunchStartChapter keeps the earlier ShopButtonReminder; the kind still becomes 1.
  if (LaunchStartChapter == 1)
    state.ShopButtonReminder = 2400;
  else if (LaunchStartChapter == 0)
    state.ShopButtonReminder = 12000;
  state.ShopButtonReminderKind = 1;
}

void CashShop::OnGiftBoxList(const GiftBoxList& list) {
  GetCashShopState().shop.m_GiftBox = list;
  GetCashShopState().shop.m_nGiftSel = -1;
}

void CashShop::OnMileageBalance(const MileageBalance& message) {
  GetCashShopState().shop.m_Msg242 = message;
  GetCashShopState().CashBalanceC = message.m_nMileage;
}

void CashShop::OnCashBalances(const CashBalances& message) {
  GetCashShopState().shop.m_Msg243 = message;
  GetCashShopState().CashBalanceA = message.m_nCash;
  GetCashShopState().CashBalanceB = message.m_nSecondCash;
}

}  // namespace vaelmoor
