#pragma once

#include "stage/stage_frame_dialog_port.h"

namespace vaelmoor {

// The stage frame's steps that the feature folder answers so far: the guild war board, the
// beginner windows after a level-up, the riding pick-up, the couple system's frame and the
// chain counter and the storage courier.
class StageFrameDialogs final : public StageFrameDialogPort {
 public:
  void UpdateGuildWarUi() override;
  void ShowLevelUpGuide() override;
  void OnItemPickup(const FieldMsg77& message) override;
  void UpdateCoupleSystem() override;
  void UpdateStorageCourier() override;
  // The chain's window; its pictures are never drawn, so they have no animation to step.
  void UpdateChainEffects(bool numbers) override;
  void DrawGuildWarUi(uint8_t force) override;
};

}  // namespace vaelmoor
