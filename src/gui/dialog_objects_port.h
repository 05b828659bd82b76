#pragma once

#include <cstdint>

namespace vaelmoor {

// The player's pet as the pet buttons read it from the scene.
struct ScenePetView {
  bool present = false;  // the pet flag is set and the pet object exists
  int32_t ownerId = 0;
  uint8_t barLevel = 0;     // the level the pet state bar reads
  uint8_t windowLevel = 0;  // the level the pet window reads
  uint16_t mode = 0;        // 0..3
};

// The game objects that dialogs draw or test inside themselves (the resource loader's UI effect
// object, the inventory's selection box, the two preview characters) and the scene's pet.
// Implemented by the scene; objects are drawn with the camera at (0, 0). Main thread.
// Implemented by: world/
class DialogObjectsPort {
 public:
  virtual ~DialogObjectsPort() = default;
  // False when the UI effect object does not exist.
  virtual bool UiEffectObjectExists() = 0;
  // The object's boxes placed at (x, y) meet the whole screen.
  virtual bool UiEffectObjectOnScreen(int32_t x, int32_t y) = 0;
  // The selection box object: exists, its show flag, position, drawing.
  virtual bool SelectBoxObjectExists() = 0;
  virtual bool SelectBoxObjectShown() = 0;
  virtual void SetSelectBoxObjectShown(uint8_t show) = 0;
  virtual void SetSelectBoxObjectPos(double x, double y) = 0;
  virtual void DrawSelectBoxObject() = 0;
  // Places the preview character at (x, y) and draws its avatar; nothing when it does not exist.
  virtual void DrawBeautyPreview(int32_t x, int32_t y) = 0;
  virtual bool SummonPreviewExists() = 0;
  virtual void DrawSummonPreview(int32_t x, int32_t y) = 0;
  virtual ScenePetView OwnPet() = 0;
  // The kind id of the pet in the world's first pet slot (0 when the slot is empty); false
  // when there is no world.
  virtual bool SummonedPetKind(int32_t* kind) = 0;
  // The slot state of the last slot-state message: the lock flag (1 shows the slot lock) and
  // the selection box mode (2 shows the box, 1 hides it).
  virtual int32_t SlotBlockFlag() = 0;
  virtual int32_t SelectBoxMode() = 0;
};

// Installed until the owner installs its own: no objects, no pet, no world, no slot state.
class NullDialogObjectsPort final : public DialogObjectsPort {
 public:
  bool UiEffectObjectExists() override { return false; }
  bool UiEffectObjectOnScreen(int32_t, int32_t) override { return false; }
  bool SelectBoxObjectExists() override { return false; }
  bool SelectBoxObjectShown() override { return false; }
  void SetSelectBoxObjectShown(uint8_t) override {}
  void SetSelectBoxObjectPos(double, double) override {}
  void DrawSelectBoxObject() override {}
  void DrawBeautyPreview(int32_t, int32_t) override {}
  bool SummonPreviewExists() override { return false; }
  void DrawSummonPreview(int32_t, int32_t) override {}
  ScenePetView OwnPet() override { return {}; }
  bool SummonedPetKind(int32_t*) override { return false; }
  int32_t SlotBlockFlag() override { return 0; }
  int32_t SelectBoxMode() override { return 0; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetDialogObjectsPort(DialogObjectsPort* port);
DialogObjectsPort& GetDialogObjectsPort();

}  // namespace vaelmoor
