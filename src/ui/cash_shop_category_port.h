#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's pages: the categories the special map's shop answers turn to, its web page
// that the web-page frame's close buttons close, and the special item its buy dialog waits on.
// Main thread.
// Implemented by: features/
class CashShopCategoryPort {
 public:
  virtual ~CashShopCategoryPort() = default;
  // CashShop::SelectCategory and CashShop::SelectSubCategory (of the current category).
  virtual void SelectCategory(int32_t category) = 0;
  virtual void SelectSubCategory(int32_t subCategory) = 0;
  // CashShop::CloseWebPage, and the category the shop shows.
  virtual void CloseWebPage() = 0;
  virtual int32_t CurrentCategory() = 0;
  // ShopPendingItemId: the special item the buy dialog was prepared for (0 none), and its clear.
  virtual int32_t PendingItemId() = 0;
  virtual void ClearPendingItemId() = 0;
};

// No cash shop yet: no page changes, no web page, category 0, no pending item.
class NullCashShopCategoryPort final : public CashShopCategoryPort {
 public:
  void SelectCategory(int32_t) override {}
  void SelectSubCategory(int32_t) override {}
  void CloseWebPage() override {}
  int32_t CurrentCategory() override { return 0; }
  int32_t PendingItemId() override { return 0; }
  void ClearPendingItemId() override {}
};

// Not owned; null restores the null port.
void SetCashShopCategoryPort(CashShopCategoryPort* port);
CashShopCategoryPort& GetCashShopCategoryPort();

}  // namespace vaelmoor
