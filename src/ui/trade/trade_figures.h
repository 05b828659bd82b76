#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The trade's statics: each side's name (25001, 25002) and the money each side offers (25003,
// 25004) in its amount colour, ending 3 px inside the control's right edge. Main thread.
class TradeFigures final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
