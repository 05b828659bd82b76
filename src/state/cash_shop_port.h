#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop as the own state reads it: whether it is open and its try-on copy of equipment
// slot 20. Implemented by the cash shop; main thread.
// Implemented by: features/
class CashShopPort {
 public:
  virtual ~CashShopPort() = default;
  virtual bool CashShopOpen() = 0;
  virtual int32_t CashShopTryOnSlot20() = 0;
  // Preview mode, and the item its current selection previews (0 when none).
  virtual bool PreviewMode() = 0;
  virtual int32_t PreviewedItemId() = 0;
  // The shop's last preview request (category, sub-category, index), the shop state value the
  // preview refuses with 1 to 3, and item `which` (0..4) of entry `index` of a sub-category's
  // list (0 when none).
  virtual void LastPreviewRequest(int32_t& category, int32_t& subCategory, int32_t& index) = 0;
  virtual int32_t ShopStateValue() = 0;
  virtual int32_t ShopListItemId(int32_t subCategory, int32_t index, int32_t which) = 0;
};

// Closed, nothing tried on.
class NullCashShopPort final : public CashShopPort {
 public:
  bool CashShopOpen() override { return false; }
  int32_t CashShopTryOnSlot20() override { return 0; }
  bool PreviewMode() override { return false; }
  int32_t PreviewedItemId() override { return 0; }
  void LastPreviewRequest(int32_t& category, int32_t& subCategory, int32_t& index) override {
    category = subCategory = index = -1;
  }
  int32_t ShopStateValue() override { return 0; }
  int32_t ShopListItemId(int32_t, int32_t, int32_t) override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetCashShopPort(CashShopPort* port);
CashShopPort& GetCashShopPort();

}  // namespace vaelmoor
