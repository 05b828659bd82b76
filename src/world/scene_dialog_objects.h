#pragma once

#include <cstdint>

#include "gui/dialog_objects_port.h"

namespace vaelmoor {

// The scene's objects as the dialogs draw and test them: the selection box and the summoned
// pet's kind. Main thread.
class SceneDialogObjects final : public DialogObjectsPort {
 public:
  // Waits for: which sprite and motion the resource loading makes the UI effect object from
  // (only that the preload creates it is known).
  bool UiEffectObjectExists() override { return false; }
  // Waits for: the UI effect object (see UiEffectObjectExists).
  bool UiEffectObjectOnScreen(int32_t, int32_t) override { return false; }
  // The scene's selection box from the preload; nothing without a scene or the box. Its show
  // flag is the object's shown byte; it draws in screen pixels.
  bool SelectBoxObjectExists() override;
  bool SelectBoxObjectShown() override;
  void SetSelectBoxObjectShown(uint8_t show) override;
  void SetSelectBoxObjectPos(double x, double y) override;
  void DrawSelectBoxObject() override;
  // Constant: the scene has no beauty preview; features/shops installs its preview figures over
  // this adapter (BeautyPreviewObjects) and draws the shop's figure.
  void DrawBeautyPreview(int32_t, int32_t) override {}
  // Constant: outside the beauty shop no folder makes a summon preview character; while the shop
  // is open features/shops answers both over this adapter with the shop's preview avatar.
  bool SummonPreviewExists() override { return false; }
  // Constant: nothing to draw (see SummonPreviewExists).
  void DrawSummonPreview(int32_t, int32_t) override {}
  // Waits for: writers of the scene's pet-present flag, its two pet levels (the state bar's and
  // the window's) and the pet's mode; these fields are named but no message or step sets
  // them.
  ScenePetView OwnPet() override { return {}; }
  // The type of the pet in pool A's first slot, 0 while that slot is free; false without a
  // scene.
  bool SummonedPetKind(int32_t* kind) override;
  // Waits for: the slot-state message that sets the lock flag (nothing gives its id or layout).
  int32_t SlotBlockFlag() override { return 0; }
  // Waits for: the slot-state message that sets the selection box mode (see SlotBlockFlag).
  int32_t SelectBoxMode() override { return 0; }
};

}  // namespace vaelmoor
