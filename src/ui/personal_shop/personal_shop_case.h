#pragma once

#include <cstdint>

#include "gui/personal_shop_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The personal shop's buttons: opening a shop or stall (15001, 15223) and closing it (15002),
// the sale entry's OK and cancel (15101, 15102), buying from another player's shop (15005),
// the purchase count's OK and cancel (15203, 15204), the yes of the purchase question (70925)
// and leaving the shop being browsed (15006). Main thread.
class PersonalShopCase final : public GuiEventHandler {
 public:
  // The yes of question 70924, which the purchase count's OK asks.
  static constexpr uint32_t kBuyQuestionYes = 70925;
  static constexpr uint32_t kIds[] = {kPersonalShopSellStartButton,
                                      kPersonalShopSellCancelButton,
                                      kPersonalShopBuyButton,
                                      kPersonalShopOutButton,
                                      kPersonalShopPriceOkButton,
                                      kPersonalShopPriceCancelButton,
                                      kPersonalShopBuyOkButton,
                                      kPersonalShopBuyCancelButton,
                                      15223,
                                      kBuyQuestionYes};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Frames the shop waits after an open before it may open or close again.
inline constexpr int32_t kPShopCooldownFrames = 120;
// A purchase from a shop takes at most this many items at once.
inline constexpr int32_t kPShopMaxPurchase = 1000;

// The yes of question 70924: the count typed into 15202 buys the row chosen in the browsed
// shop's list 15004; more than kPShopMaxPurchase buys nothing and keeps the text.
void OnPrivateShopBuyConfirm();

// The shop position of the own player (where the open shop stands); the stage closes the shop
// when the player walks away from it.
void SetShopPosition(float x, float y);

}  // namespace vaelmoor
