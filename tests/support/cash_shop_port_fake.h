#pragma once

#include <cstdint>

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

  bool open = false;
  int32_t try_on = 0;
  bool preview_mode = false;
  int32_t previewed = 0;
};

}  // namespace vaelmoor::test
