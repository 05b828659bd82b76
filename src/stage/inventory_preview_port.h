#pragma once

namespace vaelmoor {

class jObject_Player;

// The stand-alone figures of the own character that the windows draw: CharacterWindowAvatar
// (the own look) and CharacterWindowSoulAvatar (the second look drawn outside the inventory
// while the own look is in soul form). The own appearance and look change dress them, and the
// end of a seance loading puts the look the change kept on the first. Main thread.
// Implemented by: ui/
class InventoryPreviewPort {
 public:
  virtual ~InventoryPreviewPort() = default;
  // Null only without the windows; not owned.
  virtual jObject_Player* CharacterWindowAvatar() = 0;
  virtual jObject_Player* CharacterWindowSoulAvatar() = 0;
};

// Without the windows: no figures.
class NullInventoryPreviewPort final : public InventoryPreviewPort {
 public:
  jObject_Player* CharacterWindowAvatar() override { return nullptr; }
  jObject_Player* CharacterWindowSoulAvatar() override { return nullptr; }
};

// Not owned; null restores the null port.
void SetInventoryPreviewPort(InventoryPreviewPort* port);
InventoryPreviewPort& GetInventoryPreviewPort();

}  // namespace vaelmoor
