#pragma once

#include <cstdint>

#include "gui/cash_buy_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The message box's replies whose question kinds lie between 70330 and 70976 (the exchange-shop,
// auction, event, panic and join replies have their own cases), the cash-balance button 70828
// and the cash shop's item search. Most forward to their handler, closing the box before or after
// it; the captions questions start the common work, leaving the tutorial warps back to town. Main
// thread.
class BandReplyCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      70332, 70333, 70334, 70338, 70339, 70341, 70365,
      70506, 70507, 70512, 70517, 70605, 70610, 70613,
      70615, 70617, 70618, 70620, 70621, 70623, 70626,
      70628, 70630, 70632, 70634, 70671, 70679, 70686,
      70687, 70808, 70810, 70828, 70908, 70927, kCashShopSearchButton,
      70977};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
