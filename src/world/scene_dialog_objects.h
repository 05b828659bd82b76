#pragma once

#include <cstdint>

#include "gui/dialog_objects_port.h"

namespace vaelmoor {

// The scene's objects as the dialogs draw and test them. Only the summoned pet's kind is
// answered from the scene yet. Main thread.
class SceneDialogObjects final : public DialogObjectsPort {
 public:
  // Waits for: the resource loader's UI effect object (no folder creates it).
  bool UiEffectObjectExists() override { return false; }
  // Waits for: the UI effect object (see UiEffectObjectExists).
  bool UiEffectObjectOnScreen(int32_t, int32_t) override { return false; }
  // Waits for: the resource preload's selection box object; only the slot-state message's mode
  // would show it (see SelectBoxMode).
  bool SelectBoxObjectExists() override { return false; }
  // Waits for: the selection box object (see SelectBoxObjectExists).
  bool SelectBoxObjectShown() override { return false; }
  // Waits for: the selection box object (see SelectBoxObjectExists).
  void SetSelectBoxObjectShown(uint8_t) override {}
  // Waits for: the selection box object (see SelectBoxObjectExists).
  void SetSelectBoxObjectPos(double, double) override {}
  // Waits for: the selection box object (see SelectBoxObjectExists).
  void DrawSelectBoxObject() override {}
  // Waits for: a way to the beauty shop's preview figure (features/shops keeps it, after this
  // folder).
  void DrawBeautyPreview(int32_t, int32_t) override {}
  // Waits for: the summon window's preview character (no folder creates it).
  bool SummonPreviewExists() override { return false; }
  // Waits for: the summon window's preview character (see SummonPreviewExists).
  void DrawSummonPreview(int32_t, int32_t) override {}
  // Waits for: the own pet's flag and the levels the pet bar and window read.
  ScenePetView OwnPet() override { return {}; }
  // The type of the pet in pool A's first slot, 0 while that slot is free; false without a
  // scene.
  bool SummonedPetKind(int32_t* kind) override;
  // Waits for: the slot-state message that sets the lock flag (no Part gives its id or layout).
  int32_t SlotBlockFlag() override { return 0; }
  // Waits for: the slot-state message that sets the selection box mode (see SlotBlockFlag).
  int32_t SelectBoxMode() override { return 0; }
};

}  // namespace vaelmoor
