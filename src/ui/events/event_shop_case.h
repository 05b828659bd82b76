#pragma once

#include <cstdint>

#include "gui/beauty_shop_ids.h"
#include "gui/event_league_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/inventory_expand_ids.h"
#include "gui/ranking_event_ids.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The event shops' windows: the currency shops' buy buttons (kTradeShopThirdTradeButton,
// kTradeShopFourthTradeButton, 71666), the beauty shop's NPC button, tabs and preview buttons
// (71616, 71609-71611, 71613, 71614), the ranking event's pages and tabs (71625-71630), the
// inventory expansion's OK (75036) and the item upgrade window's start and reset buttons
// (75050-75053). Main thread.
class EventShopCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kTradeShopThirdTradeButton,
                                      kPvpPointExchangeSecondTradeButton,
                                      kTradeShopFourthTradeButton,
                                      kBeautyShopNpcButton,
                                      kBeautyShopEyesTab,
                                      kBeautyShopHairTab,
                                      kBeautyShopSkinTab,
                                      kBeautyShopWholePreviewButton,
                                      kBeautyShopPartPreviewButton,
                                      kRankingEventRewardPageButton,
                                      kRankingEventRankingPageButton,
                                      kRankingEventPointRewardTab,
                                      kRankingEventRankRewardTab,
                                      kRankingEventFirstRankTab,
                                      kRankingEventCutLineTab,
                                      kInventoryExpandOkButton,
                                      kUpgradeItemStartButton,
                                      kUpgradeItemCancelButton,
                                      kUpgradeItemCloseButton,
                                      75053};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
