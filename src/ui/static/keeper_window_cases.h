#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The game keeper windows' live picture: the boards with their units and cursor, the gauges and
// the digit counters of the 1P and 2P windows. Each waits for the game's picture. Main thread.
class KeeperWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The cursor's animation frame: 0, 1, 2 for the frame counter mod 12 in 0..3, 4..7, 8..11.
int32_t KeeperCursorFrame();

}  // namespace vaelmoor
