#pragma once

#include "field/shop_parcel_port.h"

namespace vaelmoor {

// The consignment-shop messages of the second private shop: 426 and 429 (a shop opened or
// closed), 430 (the sale report) and 432 (the goods browsed) rebuild window 15000, 434 reaches
// MyStage::OnPrivateShopIgnored, which does nothing. The sale's start (428) and the cash shop's
// avatar belong to handlers not built yet: their calls change nothing.
class ShopParcelMessages final : public ShopParcelPort {
 public:
  void OnFieldMsg426(const uint8_t* record) override;
  void OnFieldMsg428(const uint8_t* r) override { rest_.OnFieldMsg428(r); }
  void OnFieldMsg429(const uint8_t* record) override;
  void OnFieldMsg430(const uint8_t* record) override;
  void OnFieldMsg432(const uint8_t* record) override;
  // Waits for: the parcel service's message 434 window.
  void OnFieldMsg434(const uint8_t*) override {}
  void CreateCashShopAvatar(const uint8_t* r) override { rest_.CreateCashShopAvatar(r); }

 private:
  NullShopParcelPort rest_;
};

}  // namespace vaelmoor
