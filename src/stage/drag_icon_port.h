#pragma once

#include <cstdint>

namespace vaelmoor {

// The icon of what the inventory's drag holds (item, skill, quick-slot item or emoticon), drawn
// by the stage frame under the mouse. Main thread, inside the stage draw.
// Implemented by: none yet (subsystem 25, ui/)
class DragIconPort {
 public:
  virtual ~DragIconPort() = default;
  virtual void DrawDraggedIcon(int32_t mouse_x, int32_t mouse_y) = 0;
};

// No inventory drag yet: nothing is drawn.
class NullDragIconPort final : public DragIconPort {
 public:
  void DrawDraggedIcon(int32_t, int32_t) override {}
};

// Not owned; null restores the null port.
void SetDragIconPort(DragIconPort* port);
DragIconPort& GetDragIconPort();

}  // namespace vaelmoor
