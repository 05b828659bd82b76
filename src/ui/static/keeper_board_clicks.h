#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The game keeper boards' and item panels' clicks: choosing a cell, swapping two units, removing
// a unit, using an item and cancelling a choice. The 1P game changes its records at once; the 2P
// game sends relay messages and leaves the change to the game. Main thread.
class KeeperBoardClicks final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
