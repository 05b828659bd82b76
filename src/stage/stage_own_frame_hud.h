#pragma once

#include <cstdint>

#include "state/own_frame_hud_port.h"

namespace vaelmoor {

// What the own state's per-frame sparkles read of the HUD: the frame widths of the HUD gauge
// sprite ("HpSpExp_ReS3.spr") and of the charge-icon picture ("dialog_EnergyBlast.spr", whose
// frame 1 the charge marks draw), both from the shared sprite slots. Main thread.
class StageOwnFrameHud final : public OwnFrameHudPort {
 public:
  int32_t HudGaugeFrameWidth(int32_t frame) override;
  int32_t ChargeIconFrameWidth() override;
  // Waits for: the stage value that enables the experience sparks.
  int32_t ExperienceSparkValue() override { return 0; }
  // Waits for: the stage value a masking special state sets.
  void ClearMaskStageFlag() override {}
};

}  // namespace vaelmoor
