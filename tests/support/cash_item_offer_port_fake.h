#pragma once

#include "ui/events/cash_item_offer_port.h"

namespace vaelmoor::test {

// Counts the offer purchases asked for. Installs itself while it lives.
class CashItemOfferPortFake final : public CashItemOfferPort {
 public:
  CashItemOfferPortFake() { SetCashItemOfferPort(this); }
  ~CashItemOfferPortFake() override { SetCashItemOfferPort(nullptr); }
  CashItemOfferPortFake(const CashItemOfferPortFake&) = delete;
  CashItemOfferPortFake& operator=(const CashItemOfferPortFake&) = delete;

  void SendCashItemOfferPurchase() override { ++purchases; }

  int purchases = 0;
};

}  // namespace vaelmoor::test
