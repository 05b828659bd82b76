#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/cash_shop_category_port.h"

namespace vaelmoor::test {

// Records the pages turned to, in order: (0, category), (1, sub-category) and (2, 0) for a closed
// web page; answers `current` as the shown category and `pendingItem` as the pending item. Installs
// itself while it lives.
class CashShopCategoryPortFake final : public CashShopCategoryPort {
 public:
  CashShopCategoryPortFake() { SetCashShopCategoryPort(this); }
  ~CashShopCategoryPortFake() override { SetCashShopCategoryPort(nullptr); }
  CashShopCategoryPortFake(const CashShopCategoryPortFake&) = delete;
  CashShopCategoryPortFake& operator=(const CashShopCategoryPortFake&) = delete;

  void SelectCategory(int32_t category) override { pages.emplace_back(0, category); }
  void SelectSubCategory(int32_t subCategory) override { pages.emplace_back(1, subCategory); }
  void CloseWebPage() override { pages.emplace_back(2, 0); }
  int32_t CurrentCategory() override { return current; }
  int32_t PendingItemId() override { return pendingItem; }
  void ClearPendingItemId() override { pendingItem = 0; }

  std::vector<std::pair<int32_t, int32_t>> pages;
  int32_t current = 0;
  int32_t pendingItem = 0;
};

}  // namespace vaelmoor::test
