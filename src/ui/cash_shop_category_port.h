#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's category pages, which the special map's shop answers turn to. Main thread.
// Implemented by: none yet (subsystem 30, features/)
class CashShopCategoryPort {
 public:
  virtual ~CashShopCategoryPort() = default;
  // CashShop::SelectCategory and CashShop::SelectSubCategory (of the current category).
  virtual void SelectCategory(int32_t category) = 0;
  virtual void SelectSubCategory(int32_t subCategory) = 0;
};

// No cash shop yet: no page changes.
class NullCashShopCategoryPort final : public CashShopCategoryPort {
 public:
  void SelectCategory(int32_t) override {}
  void SelectSubCategory(int32_t) override {}
};

// Not owned; null restores the null port.
void SetCashShopCategoryPort(CashShopCategoryPort* port);
CashShopCategoryPort& GetCashShopCategoryPort();

}  // namespace vaelmoor
