#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/field_cash_shop_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; keeps the open mark, answers the window flag set by the
// test and records the opens, closes and the data it was handed.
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

  bool CashShopWindowOpen() override { return window_open; }
  void OnSessionData(const uint8_t* r) override { Keep("OnSessionData", r, 5056); }
  void OnBalanceA(const uint8_t* r) override { Keep("OnBalanceA", r, 16); }
  void OnBalanceB(const uint8_t* r) override { Keep("OnBalanceB", r, 20); }
  void OnEntryList(const uint8_t* r) override { Keep("OnEntryList", r, 1092); }
  void StoreEntryListCopy(const uint8_t* r) override { Keep("StoreEntryListCopy", r, 1092); }

  bool open = false;
  bool window_open = false;
  std::vector<std::string> calls;
  std::vector<std::vector<uint8_t>> records;  // the copies the data calls were given

 private:
  void Keep(const char* name, const uint8_t* r, size_t size) {
    calls.push_back(name);
    records.emplace_back(r, r + size);
  }
};

}  // namespace vaelmoor::test
