#pragma once

#include "stage/stage_frame_dialog_port.h"

namespace vaelmoor {

// The stage frame's steps that the feature folder answers so far: the guild war board, the
// beginner windows after a level-up, the riding pick-up and the couple system's frame. The
// guild-war window and chain steps wait for their features and do nothing yet.
class StageFrameDialogs final : public StageFrameDialogPort {
 public:
  void UpdateGuildWarUi() override;
  void ShowLevelUpGuide() override;
  void OnItemPickup(const uint8_t* message) override;
  void UpdateCoupleSystem() override;
  // Waits for: the guild-war window.
  void UpdateGuildWarWindow() override {}
  // Waits for: the chain display.
  void UpdateChainEffects(bool) override {}
  void DrawGuildWarUi(uint8_t force) override;
};

}  // namespace vaelmoor
