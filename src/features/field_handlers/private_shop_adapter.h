#pragma once

#include "field/party_shop_port.h"

namespace vaelmoor {

// The private shop's field messages (206, 208, 209, 210, 212) to the stage's shop handlers, and
// the party's end to the party table.
class PrivateShopAdapter final : public PartyShopPort {
 public:
  void OnPartyEnded(bool left) override;
  void OnPrivateShopOpen(const uint8_t* record) override;
  void OnPrivateShopState(const uint8_t* record) override;
  void OnPrivateShopClosed(const uint8_t* record) override;
  void OnPrivateShopItems(const uint8_t* record) override;
  void OnPrivateShopContents(const uint8_t* record) override;
};

}  // namespace vaelmoor
