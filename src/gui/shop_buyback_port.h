#pragma once

#include <cstdint>

namespace vaelmoor {

// The buy-back request 755 of the NPC shop's buy-back list: the list's purchase asks for the
// entry at `buybackIndex` holding `itemId`. The request's one builder is the NPC store's case;
// main thread.
// Implemented by: ui/
class ShopBuybackPort {
 public:
  virtual ~ShopBuybackPort() = default;
  virtual void SendShopBuyback(int32_t buybackIndex, int32_t itemId) = 0;
};

// Installed until the dialog layer installs its own: nothing is sent.
class NullShopBuybackPort final : public ShopBuybackPort {
 public:
  void SendShopBuyback(int32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetShopBuybackPort(ShopBuybackPort* port);
ShopBuybackPort& GetShopBuybackPort();

}  // namespace vaelmoor
