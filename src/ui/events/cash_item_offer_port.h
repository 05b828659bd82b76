#pragma once

namespace vaelmoor {

// The purchase of the item service window's cash offers (8849041 and 8849042) that the second
// cash-item buy dialog confirms; it waits for the item service's purchase state. Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class CashItemOfferPort {
 public:
  virtual ~CashItemOfferPort() = default;
  // SendCashItemOfferPurchase: message 907 for each row of the buy dialog's list.
  virtual void SendCashItemOfferPurchase() = 0;
};

// Nothing is sent.
class NullCashItemOfferPort final : public CashItemOfferPort {
 public:
  void SendCashItemOfferPurchase() override {}
};

// Not owned; null restores the null port.
void SetCashItemOfferPort(CashItemOfferPort* port);
CashItemOfferPort& GetCashItemOfferPort();

}  // namespace vaelmoor
