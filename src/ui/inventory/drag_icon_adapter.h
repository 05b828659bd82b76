#pragma once

#include <cstdint>

#include "stage/drag_icon_port.h"

namespace vaelmoor {

// What the mouse holds, drawn at the pointer by the stage frame: a held bag item, a held skill
// or quick-slot entry, an item of the private-shop list, or an emoticon. Main thread.
class DragIconAdapter final : public DragIconPort {
 public:
  void DrawDraggedIcon(int32_t mouse_x, int32_t mouse_y) override;
  // Constant: no window of the inventory sets display mode 2, so the equipment dialogs are
  // drawn in their list order.
  int32_t InventoryDisplayMode() override { return 0; }
};

}  // namespace vaelmoor
