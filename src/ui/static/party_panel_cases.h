#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The party panel (38000): per row of another member its background, name (row 0 with the
// leader mark when another member leads), hit and skill point gauges and the item cell with the
// assigned item, its count, cool-downs and the row number. Main thread.
class PartyPanelCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
