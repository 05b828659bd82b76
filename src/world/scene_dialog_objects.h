#pragma once

#include <cstdint>

#include "gui/dialog_objects_port.h"

namespace vaelmoor {

// The scene's objects as the dialogs draw and test them. Only the summoned pet's kind is
// answered from the scene yet. Main thread.
class SceneDialogObjects final : public DialogObjectsPort {
 public:
  // Waits for: the UI effect object.
  bool UiEffectObjectExists() override { return false; }
  // Waits for: the UI effect object.
  bool UiEffectObjectOnScreen(int32_t, int32_t) override { return false; }
  // Waits for: the selection box object.
  bool SelectBoxObjectExists() override { return false; }
  // Waits for: the selection box object.
  bool SelectBoxObjectShown() override { return false; }
  // Waits for: the selection box object.
  void SetSelectBoxObjectShown(uint8_t) override {}
  // Waits for: the selection box object.
  void SetSelectBoxObjectPos(double, double) override {}
  // Waits for: the selection box object.
  void DrawSelectBoxObject() override {}
  // Waits for: the beauty shop's preview character.
  void DrawBeautyPreview(int32_t, int32_t) override {}
  // Waits for: the summon window's preview.
  bool SummonPreviewExists() override { return false; }
  // Waits for: the summon window's preview.
  void DrawSummonPreview(int32_t, int32_t) override {}
  // Waits for: the own pet's flag and the levels the pet bar and window read.
  ScenePetView OwnPet() override { return {}; }
  // The type of the pet in pool A's first slot, 0 while that slot is free; false without a
  // scene.
  bool SummonedPetKind(int32_t* kind) override;
  // Waits for: the slot-state message's lock flag.
  int32_t SlotBlockFlag() override { return 0; }
  // Waits for: the slot-state message's selection box mode.
  int32_t SelectBoxMode() override { return 0; }
};

}  // namespace vaelmoor
