#pragma once

#include "gui/gui_block_port.h"

namespace vaelmoor {

// While the divination runs the GUI takes every mouse message and routes none. The help web
// window's block has no owner yet.
class DivinationGuiBlock final : public GuiBlockPort {
 public:
  bool GuiBlocked() const override;
};

}  // namespace vaelmoor
