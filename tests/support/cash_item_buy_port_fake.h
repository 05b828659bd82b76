#pragma once

#include <cstdint>
#include <vector>

#include "ui/cash_item_buy_port.h"

namespace vaelmoor::test {

// Records the offers whose buy dialog was asked for. Installs itself while it lives.
class CashItemBuyPortFake final : public CashItemBuyPort {
 public:
  CashItemBuyPortFake() { SetCashItemBuyPort(this); }
  ~CashItemBuyPortFake() override { SetCashItemBuyPort(nullptr); }
  CashItemBuyPortFake(const CashItemBuyPortFake&) = delete;
  CashItemBuyPortFake& operator=(const CashItemBuyPortFake&) = delete;

  void OpenCashItemBuyDialog(int32_t offer) override { offers.push_back(offer); }

  std::vector<int32_t> offers;
};

}  // namespace vaelmoor::test
