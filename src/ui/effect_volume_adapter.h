#pragma once

#include "device/effect_volume_port.h"

namespace vaelmoor {

// The options dialog's effect slider 17018 as the sound front ends read it. Main thread.
class EffectVolumeAdapter final : public EffectVolumePort {
 public:
  std::optional<int32_t> EffectSliderValue() const override;
};

}  // namespace vaelmoor
