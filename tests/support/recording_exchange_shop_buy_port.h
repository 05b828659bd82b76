/*
 * Catches purchase requests from the exchange and shop windows in one ordered list, so a test can
 * check that a buy reached the intended handler. Nothing is bought; an entry in the list is the
 * only effect.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/exchange_shop_buy_port.h"

namespace vaelmoor::test {

// Records each purchase by handler name (the trade dialog's with its entry); installs itself.
class RecordingExchangeShopBuyPort final : public ExchangeShopBuyPort {
 public:
  RecordingExchangeShopBuyPort() { SetExchangeShopBuyPort(this); }
  ~RecordingExchangeShopBuyPort() override { SetExchangeShopBuyPort(nullptr); }
  void OnJungsuExchangeBuy() override { calls.push_back("OnJungsuExchangeBuy"); }
  void OnProtectShopBuy() override { calls.push_back("OnProtectShopBuy"); }
  void OnEventShopBuy() override { calls.push_back("OnEventShopBuy"); }
  void OnPvpPointShopBuy() override { calls.push_back("OnPvpPointShopBuy"); }
  void OnExchangeListBuy() override { calls.push_back("OnExchangeListBuy"); }
  // Handlers ending in 2 keep the digit in their entry, which sets them apart from their
  // namesakes.
  void OnPvpPointShopBuy2() override { calls.push_back("OnPvpPointShopBuy2"); }
  void OnFeatureShopBuy() override { calls.push_back("OnFeatureShopBuy"); }
  void OnEventShopBuy2() override { calls.push_back("OnEventShopBuy2"); }
  void OnBloodSeedExchangeBuy() override { calls.push_back("OnBloodSeedExchangeBuy"); }
  void OnHellExchangeBuy() override { calls.push_back("OnHellExchangeBuy"); }
  // The only handler with an argument: entry 3 gives "OnTradeDialogBuy 3", and negative values
  // keep their sign.
  void OnTradeDialogBuy(int32_t entry) override {
    calls.push_back("OnTradeDialogBuy " + std::to_string(entry));
  }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
