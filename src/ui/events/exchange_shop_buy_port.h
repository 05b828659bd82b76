#pragma once

#include <cstdint>

namespace vaelmoor {

// The purchase of each exchange shop: it reads the selected entry, checks the currency and the
// room in the target pocket, refuses with its own notice or box, and sends the exchange message.
// Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class ExchangeShopBuyPort {
 public:
  virtual ~ExchangeShopBuyPort() = default;
  virtual void OnJungsuExchangeBuy() = 0;
  virtual void OnProtectShopBuy() = 0;
  virtual void OnEventShopBuy() = 0;
  virtual void OnPvpPointShopBuy() = 0;
  virtual void OnExchangeListBuy() = 0;
  virtual void OnPvpPointShopBuy2() = 0;
  virtual void OnFeatureShopBuy() = 0;
  virtual void OnEventShopBuy2() = 0;
  virtual void OnBloodSeedExchangeBuy() = 0;
  virtual void OnHellExchangeBuy() = 0;
  // The entry the trade dialog chose for its confirmation (-1 none).
  virtual void OnTradeDialogBuy(int32_t entry) = 0;
};

// No purchase handlers yet: nothing is bought and nothing is sent.
class NullExchangeShopBuyPort final : public ExchangeShopBuyPort {
 public:
  void OnJungsuExchangeBuy() override {}
  void OnProtectShopBuy() override {}
  void OnEventShopBuy() override {}
  void OnPvpPointShopBuy() override {}
  void OnExchangeListBuy() override {}
  void OnPvpPointShopBuy2() override {}
  void OnFeatureShopBuy() override {}
  void OnEventShopBuy2() override {}
  void OnBloodSeedExchangeBuy() override {}
  void OnHellExchangeBuy() override {}
  void OnTradeDialogBuy(int32_t) override {}
};

// Not owned; null restores the null port.
void SetExchangeShopBuyPort(ExchangeShopBuyPort* port);
ExchangeShopBuyPort& GetExchangeShopBuyPort();

}  // namespace vaelmoor
