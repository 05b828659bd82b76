#pragma once

#include "gui/musa_window_port.h"

namespace vaelmoor {

// The soul window's skill list as the toolkit asks it, answered from g_MusaWindow.
class MusaWindowAdapter final : public MusaWindowPort {
 public:
  // The selected slot: the list draws its rows only with one.
  int32_t MusaFirstIndex() override;
  // Steps 0..7 at the skill page's points.
  bool MusaCellPosition(int32_t cell, int32_t* x, int32_t* y) override;
  bool MusaCellLevelReached(int32_t cell) override;
  void BeforeMusaListDraw() override;
  void MusaListPressed(int32_t x, int32_t y) override;
};

}  // namespace vaelmoor
