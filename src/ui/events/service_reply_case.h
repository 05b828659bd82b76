#pragma once

#include <cstdint>

#include "gui/beauty_shop_ids.h"
#include "gui/inventory_expand_ids.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The message box's replies that hand over to a service's handler (tier items, counts, event
// answers, the lottery, the KB quiz, guild benefits, the beauty
// shop, the refine, the 965 purchase, the inventory expansion, the special-item start), the
// two-item class check, and the look change dialog's apply
// and close buttons. Main thread.
class ServiceReplyCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {70877,
                                      70890,
                                      70898,
                                      70903,
                                      kLookChangeApplyButton,
                                      kLookChangeCloseButton,
                                      71075,
                                      71097,
                                      71147,
                                      kGuildBenefitsRankBuyYesButton,
                                      kGuildBenefitsMemberBuyYesButton,
                                      kGuildBenefitsGreaterBuyYesButton,
                                      kGuildBenefitsBuffBuyYesButton,
                                      kBeautyShopBuyYes,
                                      71698,
                                      72011,
                                      kInventoryExpandYes};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
