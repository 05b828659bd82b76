#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "state/cash_shop_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers from its fields.
class CashShopPortFake final : public CashShopPort {
 public:
  CashShopPortFake() { SetCashShopPort(this); }
  ~CashShopPortFake() override { SetCashShopPort(nullptr); }
  CashShopPortFake(const CashShopPortFake&) = delete;
  CashShopPortFake& operator=(const CashShopPortFake&) = delete;

  bool CashShopOpen() override { return open; }
  int32_t CashShopTryOnSlot20() override { return try_on; }
  bool PreviewMode() override { return preview_mode; }
  int32_t PreviewedItemId() override { return previewed; }
  void LastPreviewRequest(int32_t& c, int32_t& sub, int32_t& i) override {
    c = category;
    sub = sub_category;
    i = index;
  }
  int32_t ShopStateValue() override { return shop_state; }
  // Lists keyed by sub-category * 1000 + index; entry `which` of the five ids.
  int32_t ShopListItemId(int32_t sub, int32_t i, int32_t which) override {
    const auto it = lists.find(sub * 1000 + i);
    return it != lists.end() && which >= 0 && which < 5 ? it->second[static_cast<size_t>(which)]
                                                        : 0;
  }

  bool open = false;
  int32_t try_on = 0;
  bool preview_mode = false;
  int32_t previewed = 0;
  int32_t category = -1;
  int32_t sub_category = -1;
  int32_t index = -1;
  int32_t shop_state = 0;
  std::map<int32_t, std::array<int32_t, 5>> lists;
};

}  // namespace vaelmoor::test
