#pragma once

#include <string>
#include <vector>

#include "field/field_cash_shop_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; keeps the open mark and records the opens and closes.
class FieldCashShopPortFake final : public FieldCashShopPort {
 public:
  FieldCashShopPortFake() { SetFieldCashShopPort(this); }
  ~FieldCashShopPortFake() override { SetFieldCashShopPort(nullptr); }
  FieldCashShopPortFake(const FieldCashShopPortFake&) = delete;
  FieldCashShopPortFake& operator=(const FieldCashShopPortFake&) = delete;

  bool CashShopMarkedOpen() override { return open; }
  void OpenCashShop() override {
    open = true;
    calls.push_back("OpenCashShop");
  }
  void CloseCashShop() override {
    open = false;
    calls.push_back("CloseCashShop");
  }

  bool open = false;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
