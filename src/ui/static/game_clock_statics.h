#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The game clock's date and time in the join lists and the faction list (49052), and the timed
// quest's run timer in digit frames (49083). Main thread.
class GameClockStatics final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
