#pragma once

#include <cstdint>

#include "gui/slot_control_port.h"

namespace vaelmoor {

// The inventory code behind every slot cell: its drawing and its mouse rules by id.
class SlotControlAdapter final : public SlotControlPort {
 public:
  void Render(CGUISlot& slot) override;
  bool HandleMouse(CGUISlot& slot, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                   int64_t lParam) override;
};

}  // namespace vaelmoor
