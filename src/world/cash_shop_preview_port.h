#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;

// The cash shop's try-on preview as the scene draw pass shows it. Implemented by the cash shop;
// main thread.
// Implemented by: features/
class CashShopPreviewPort {
 public:
  virtual ~CashShopPreviewPort() = default;
  // The cash shop map is shown.
  virtual bool CashShopOpen() = 0;
  // Preview object 1..3 (not owned), null when there is none.
  virtual jObject* PreviewObject(int32_t number) = 0;
};

// No cash shop: closed, no preview objects.
class NullCashShopPreviewPort final : public CashShopPreviewPort {
 public:
  bool CashShopOpen() override { return false; }
  jObject* PreviewObject(int32_t) override { return nullptr; }
};

// The installed port (not owned); null restores the null one. Main thread.
void SetCashShopPreviewPort(CashShopPreviewPort* port);
CashShopPreviewPort& GetCashShopPreviewPort();

}  // namespace vaelmoor
