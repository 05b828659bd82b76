#pragma once

#include "gui/gui_block_port.h"

namespace vaelmoor {

// While the stage's help web window is open or the divination runs, the GUI takes every mouse
// message and routes none.
class DivinationGuiBlock final : public GuiBlockPort {
 public:
  bool GuiBlocked() const override;
  int32_t DivinationState() const override;
};

}  // namespace vaelmoor
