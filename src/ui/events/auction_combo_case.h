#pragma once

#include <cstdint>

#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The selection changes of the auction's and the recycle window's combo boxes: the buy window's
// group combo refills its sub-groups, the sell window's five option combos recompute the sale
// fee, and the recycle window's category combo rebuilds its filtered list. Main thread.
class AuctionComboCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kAuctionBuyGroupCombo,   kAuctionPeriodCombo,    kAuctionColourCombo,  kAuctionMaxCountCombo,
      kAuctionFirstPlaceCombo, kAuctionHighlightCombo, kRecycleCategoryCombo};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
