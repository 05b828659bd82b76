#pragma once

#include <cstdint>

#include "gui/gui_minor_controls.h"

namespace vaelmoor {

// The inventory code behind every inventory grid: its drawing and its mouse handling.
class InvenListBoxAdapter final : public InvenListBoxPort {
 public:
  void Render(CGUIInvenListBox& list) override;
  bool HandleMouse(CGUIInvenListBox& list, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                   int64_t lParam) override;
};

}  // namespace vaelmoor
