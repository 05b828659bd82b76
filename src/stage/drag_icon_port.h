#pragma once

#include <cstdint>

namespace vaelmoor {

// What the stage frame draws of the inventory: the icon of what its drag holds (item, skill,
// quick-slot item or emoticon) under the mouse, and its display mode (2 draws the equipment
// dialogs 28013-28020 above the others). Main thread, inside the stage draw.
// Implemented by: ui/
class DragIconPort {
 public:
  virtual ~DragIconPort() = default;
  virtual void DrawDraggedIcon(int32_t mouse_x, int32_t mouse_y) = 0;
  virtual int32_t InventoryDisplayMode() = 0;
};

// No inventory drag yet: nothing is drawn; display mode 0.
class NullDragIconPort final : public DragIconPort {
 public:
  void DrawDraggedIcon(int32_t, int32_t) override {}
  int32_t InventoryDisplayMode() override { return 0; }
};

// Not owned; null restores the null port.
void SetDragIconPort(DragIconPort* port);
DragIconPort& GetDragIconPort();

}  // namespace vaelmoor
