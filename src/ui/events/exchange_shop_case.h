#pragma once

#include <cstdint>

#include "gui/event_league_ids.h"
#include "gui/exchange_shop_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The exchange shops' buttons: the shops that buy at once, the three that ask first (buy,
// the box's confirm and the shop's close) and the trade dialog's pending entry. Main thread.
class ExchangeShopCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kJungsuExchangeTradeButton,
                                      kProtectExchangeTradeButton,
                                      kEventExchangeShopTradeButton,
                                      kPvpPointExchangeTradeButton,
                                      70798,
                                      kPvpPointThirdTradeButton,
                                      kExchangeShopTradeButton,
                                      kSeventhEventShopSecondTradeButton,
                                      kSeventhEventShopTradeButton,
                                      kTradeShopSecondTradeButton,
                                      kTradeShopTradeButton,
                                      71620,
                                      kBloodSeedExchangeTradeButton,
                                      kHellExchangeTradeButton,
                                      kSuyohwaTradeTradeButton,
                                      kBloodSeedExchangeConfirmYes,
                                      kHellExchangeConfirmYes,
                                      kSuyohwaTradeConfirmYes,
                                      kBloodSeedExchangeExitButton,
                                      kHellExchangeExitButton,
                                      kSuyohwaTradeExitButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
