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
  // Waits for: which stage value enables the experience sparks above 100 (named only as "a
  // stage value"; nothing writes it).
  int32_t ExperienceSparkValue() override { return 0; }
  // Waits for: which stage value a masking special state's end clears (named only as "a stage
  // value"; nothing sets or reads it otherwise).
  void ClearMaskStageFlag() override {}
};

}  // namespace vaelmoor
