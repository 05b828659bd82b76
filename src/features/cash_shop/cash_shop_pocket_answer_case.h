#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The yes of the coupon question (kind 29316) the buy dialog asked keeps
// the coupon kind of pocket 4 that fits the pending item (-1 none) for the buy's OK, then
// closes the box. Main thread.
class CashShopPocketAnswerCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 29317;
  bool OnGuiEvent(GuiEvent& event) override;
};

// The coupon kind of pocket 4 that fits the pending item, -1 none.
void OnVoucherConfirm();

}  // namespace vaelmoor
