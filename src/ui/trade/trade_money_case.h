#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// A press on the own money of the trade (25003): the money entry opens for the offer (its
// purpose 4), or, once money is offered, the trade's chat list notes that it is. Main thread.
class TradeMoneyCase final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
