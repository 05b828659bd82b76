#pragma once

#include <array>
#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The omok board's release: places the local player's stone on a free cell in its turn, sends
// the move to the opponent and announces a won or drawn game. Main thread.
class OmokBoardClicks final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
