#pragma once

namespace vaelmoor {

class jObject_Player;

// The inventory window's figure of the own character, which the end of a seance loading dresses
// in the look the change kept. Main thread, inside the stage's end of frame.
// Implemented by: ui/
class InventoryPreviewPort {
 public:
  virtual ~InventoryPreviewPort() = default;
  // Null while the window has not made it; not owned.
  virtual jObject_Player* InventoryPreview() = 0;
};

// Without the inventory window: no figure.
class NullInventoryPreviewPort final : public InventoryPreviewPort {
 public:
  jObject_Player* InventoryPreview() override { return nullptr; }
};

// Not owned; null restores the null port.
void SetInventoryPreviewPort(InventoryPreviewPort* port);
InventoryPreviewPort& GetInventoryPreviewPort();

}  // namespace vaelmoor
