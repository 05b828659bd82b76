#pragma once

#include <cstdint>

#include "gui/event_league_ids.h"
#include "gui/exchange_shop_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The one close of the item and event shops: the sale item is dropped and three closes put
// back the shop flag their NPC button set; an open count entry 33000 is closed alone first, the
// shop on the next click. Main thread.
class ShopCloseCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kJungsuExchangeExitButton,
                                      kProtectExchangeExitButton,
                                      kEventExchangeShopExitButton,
                                      kPvpPointExchangeExitButton,
                                      70799,
                                      kPvpPointThirdExitButton,
                                      kExchangeShopExitButton,
                                      kSeventhEventShopSecondExitButton,
                                      kSeventhEventShopExitButton,
                                      kTradeShopSecondExitButton,
                                      kTradeShopExitButton,
                                      71621,
                                      kTradeShopThirdExitButton,
                                      kPvpPointExchangeSecondExitButton,
                                      kTradeShopFourthExitButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
