#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/cash_shop_category_port.h"

namespace vaelmoor::test {

// Records the pages turned to, in order: (0, category) and (1, sub-category). Installs itself
// while it lives.
class CashShopCategoryPortFake final : public CashShopCategoryPort {
 public:
  CashShopCategoryPortFake() { SetCashShopCategoryPort(this); }
  ~CashShopCategoryPortFake() override { SetCashShopCategoryPort(nullptr); }
  CashShopCategoryPortFake(const CashShopCategoryPortFake&) = delete;
  CashShopCategoryPortFake& operator=(const CashShopCategoryPortFake&) = delete;

  void SelectCategory(int32_t category) override { pages.emplace_back(0, category); }
  void SelectSubCategory(int32_t subCategory) override { pages.emplace_back(1, subCategory); }

  std::vector<std::pair<int32_t, int32_t>> pages;
};

}  // namespace vaelmoor::test
