#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop as the own state reads it: whether it is open and its try-on copy of equipment
// slot 20. Implemented by the cash shop; main thread.
class CashShopPort {
 public:
  virtual ~CashShopPort() = default;
  virtual bool CashShopOpen() = 0;
  virtual int32_t CashShopTryOnSlot20() = 0;
  // Preview mode, and the item its current selection previews (0 when none).
  virtual bool PreviewMode() = 0;
  virtual int32_t PreviewedItemId() = 0;
};

// Closed, nothing tried on.
class NullCashShopPort final : public CashShopPort {
 public:
  bool CashShopOpen() override { return false; }
  int32_t CashShopTryOnSlot20() override { return 0; }
  bool PreviewMode() override { return false; }
  int32_t PreviewedItemId() override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetCashShopPort(CashShopPort* port);
CashShopPort& GetCashShopPort();

}  // namespace vaelmoor
