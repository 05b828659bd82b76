#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The auction windows' statics: the money figure they share with the inventory (11017, 70693),
// the second amount (70723), the paid option labels (70742-70746), the page labels of the three
// lists (70710, 70738, 70782) and the ticket icon (70878). Main thread.
class AuctionWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
