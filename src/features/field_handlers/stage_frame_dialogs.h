#pragma once

#include "stage/stage_frame_dialog_port.h"

namespace vaelmoor {

// The stage frame's steps that the feature folder answers so far: the guild war board, the
// beginner windows after a level-up and the riding pick-up. The guild-war window, couple and
// chain steps wait for their features and do nothing yet.
class StageFrameDialogs final : public StageFrameDialogPort {
 public:
  void UpdateGuildWarUi() override;
  void ShowLevelUpGuide() override;
  void OnItemPickup(const uint8_t* message) override;
  // Waits for: the couple window.
  void UpdateCoupleSystem() override {}
  // Waits for: the guild-war window.
  void UpdateGuildWarWindow() override {}
  // Waits for: the chain display.
  void UpdateChainEffects(bool) override {}
  void DrawGuildWarUi(uint8_t force) override;
};

}  // namespace vaelmoor
