#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop as the own character's arrival opens and closes it (theme 77 is the shop's
// map). Implemented by the cash shop and browser; main thread, inside a receive step.
// Implemented by: features/
class FieldCashShopPort {
 public:
  virtual ~FieldCashShopPort() = default;
  // Whether the arrival marked the shop open.
  virtual bool CashShopMarkedOpen() = 0;
  // Marks it open, opens it (OpenCashShop) and sets its pages up.
  virtual void OpenCashShop() = 0;
  // Closes it and marks it closed.
  virtual void CloseCashShop() = 0;
  // CashShopWindowOpen: the shop's window is shown (its result boxes stand at (565, 120)).
  virtual bool CashShopWindowOpen() = 0;
  // CashShop::OnSessionData (230, 5056 bytes), OnBalanceA (242, 16) and OnBalanceB (243, 20),
  // each given the dispatcher's copy.
  virtual void OnSessionData(const uint8_t* record) = 0;
  virtual void OnBalanceA(const uint8_t* record) = 0;
  virtual void OnBalanceB(const uint8_t* record) = 0;
  // CashShop::OnEntryList (460, 1092 bytes), then the same copy into the stage's cash-shop item
  // list box with its list-received value 1, when that box exists.
  virtual void OnEntryList(const uint8_t* record) = 0;
  virtual void StoreEntryListCopy(const uint8_t* record) = 0;
};

// Installed until the owner installs its own: the shop stays closed, nothing opens or is kept.
class NullFieldCashShopPort final : public FieldCashShopPort {
 public:
  bool CashShopMarkedOpen() override { return false; }
  void OpenCashShop() override {}
  void CloseCashShop() override {}
  bool CashShopWindowOpen() override { return false; }
  void OnSessionData(const uint8_t*) override {}
  void OnBalanceA(const uint8_t*) override {}
  void OnBalanceB(const uint8_t*) override {}
  void OnEntryList(const uint8_t*) override {}
  void StoreEntryListCopy(const uint8_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldCashShopPort(FieldCashShopPort* port);
FieldCashShopPort& GetFieldCashShopPort();

}  // namespace vaelmoor
