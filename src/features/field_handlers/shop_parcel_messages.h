#pragma once

#include "field/shop_parcel_port.h"

namespace vaelmoor {

// The consignment-shop messages of the second private shop: 426 and 429 (a shop opened or
// closed), 430 (the sale report) and 432 (the goods browsed) rebuild window 15000, 434 reaches
// MyStage::OnPrivateShopIgnored, which does nothing; the sale's start (428) places the seller's
// stall keeper. The cash shop's avatar record (544's layout) holds up a notice board.
class ShopParcelMessages final : public ShopParcelPort {
 public:
  void OnFieldMsg426(const uint8_t* record) override;
  void OnFieldMsg428(const uint8_t* record) override;
  void OnFieldMsg429(const uint8_t* record) override;
  void OnFieldMsg430(const uint8_t* record) override;
  void OnFieldMsg432(const uint8_t* record) override;
  // Constant: the buy acknowledgement has no effect beyond the dispatcher's game-master line.
  void OnFieldMsg434(const uint8_t*) override {}
  void CreateCashShopAvatar(const uint8_t* record) override;
};

}  // namespace vaelmoor
