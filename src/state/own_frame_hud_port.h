#pragma once

#include <cstdint>

namespace vaelmoor {

// What the own state's per-frame update reads of the stage's HUD: the frame widths of the HUD
// gauge sprite (frame 2 the third-gauge bar, frame 5 the experience bar) and of the charge-icon
// sprite, the stage value whose being above 100 enables the experience sparks, and the stage
// flag that ends with a masking special state. Main thread.
// Implemented by: stage/
class OwnFrameHudPort {
 public:
  virtual ~OwnFrameHudPort() = default;
  virtual int32_t HudGaugeFrameWidth(int32_t frame) = 0;
  virtual int32_t ChargeIconFrameWidth() = 0;
  virtual int32_t ExperienceSparkValue() = 0;
  virtual void ClearMaskStageFlag() = 0;
};

// No HUD: widths of 0, no experience sparks, no flag to clear.
class NullOwnFrameHudPort final : public OwnFrameHudPort {
 public:
  int32_t HudGaugeFrameWidth(int32_t) override { return 0; }
  int32_t ChargeIconFrameWidth() override { return 0; }
  int32_t ExperienceSparkValue() override { return 0; }
  void ClearMaskStageFlag() override {}
};

// Null restores the null implementation; the port is not owned.
void SetOwnFrameHudPort(OwnFrameHudPort* port);
OwnFrameHudPort& GetOwnFrameHudPort();

}  // namespace vaelmoor
