#pragma once

#include <cstdint>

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
                                      70923,
                                      kExchangeShopExitButton,
                                      kSeventhEventShopSecondExitButton,
                                      kSeventhEventShopExitButton,
                                      kTradeShopSecondExitButton,
                                      kTradeShopExitButton,
                                      71621,
                                      71639,
                                      kPvpPointExchangeSecondExitButton,
                                      71672};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
