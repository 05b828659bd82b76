#pragma once

#include <cstdint>
#include <optional>

#include "field/field_cash_shop_port.h"
#include "gui/relayout_cash_shop_port.h"
#include "stage/stage_frame_cash_shop_port.h"
#include "state/cash_shop_port.h"
#include "ui/cash_item_buy_port.h"
#include "ui/cash_shop_balances_port.h"
#include "ui/cash_shop_category_port.h"
#include "world/cash_shop_preview_port.h"

namespace vaelmoor {

// The cash shop as the field dispatcher reaches it: the shop map opens and closes it, and the
// server's lists and balances go into it. Main thread.
class CashShopAdapter final : public FieldCashShopPort {
 public:
  bool CashShopMarkedOpen() override;
  void OpenCashShop() override;
  void CloseCashShop() override;
  bool CashShopWindowOpen() override;
  void OnSessionData(const uint8_t* record) override;
  void OnBalanceA(const uint8_t* record) override;
  void OnBalanceB(const uint8_t* record) override;
  void OnEntryList(const uint8_t* record) override;
  void StoreEntryListCopy(const uint8_t* record) override;
};

// The balances and dialog modes the buy and gift dialogs' figures draw.
class CashShopBalancesAdapter final : public CashShopBalancesPort {
 public:
  int32_t DialogMode(uint32_t dialogId) override;
  std::optional<CashShopBalances> Balances() override;
};

// The shop's prices for the item lock service.
class CashItemBuyAdapter final : public CashItemBuyPort {
 public:
  int32_t CashShopPrice(int32_t itemId) override;
};

// The shop's categories as the GUI handlers turn them.
class CashShopCategoryAdapter final : public CashShopCategoryPort {
 public:
  void SelectCategory(int32_t category) override;
  void SelectSubCategory(int32_t subCategory) override;
  void CloseWebPage() override;
  int32_t CurrentCategory() override;
  int32_t PendingItemId() override;
  void ClearPendingItemId() override;
};

// Whether the shop is open, for the own state.
class CashShopStateAdapter final : public CashShopPort {
 public:
  bool CashShopOpen() override;
  int32_t CashShopTryOnSlot20() override;
  bool PreviewMode() override;
  int32_t PreviewedItemId() override;
  void LastPreviewRequest(int32_t& category, int32_t& subCategory, int32_t& index) override;
  int32_t ShopStateValue() override;
  int32_t ShopListItemId(int32_t subCategory, int32_t index, int32_t which) override;
};

// Whether the shop is open, for the scene pass.
class CashShopPreviewAdapter final : public CashShopPreviewPort {
 public:
  bool CashShopOpen() override;
  jObject* PreviewObject(int32_t number) override;
};

// The shop's per-frame step, for the cursor where the application last saw it.
class StageFrameCashShopAdapter final : public StageFrameCashShopPort {
 public:
  void UpdateCashShop() override;
  void DrawCashShop() override;
  void CashShopRButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t x, int32_t y) override;
  void CashShopRButtonUp(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                         int32_t x, int32_t y) override;
  void CashShopMouseMove(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                         int32_t x, int32_t y) override;
  void CashShopLButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t x, int32_t y) override;
  void CashShopLButtonDblClk(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                             int32_t x, int32_t y) override;
  void LeaveDialogBoxMode() override;
};

// The shop's origin for the dialog re-layout.
class RelayoutCashShopAdapter final : public RelayoutCashShopPort {
 public:
  std::optional<CashShopLayout> CashShop() override;
  bool IsCode1012() override;
};

}  // namespace vaelmoor
