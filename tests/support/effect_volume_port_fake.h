#pragma once

// Installed while it lives; answers `slider` (nothing: no slider control).

#include <cstdint>
#include <optional>

#include "device/effect_volume_port.h"

namespace vaelmoor::test {

class EffectVolumePortFake final : public EffectVolumePort {
 public:
  EffectVolumePortFake() { SetEffectVolumePort(this); }
  ~EffectVolumePortFake() override { SetEffectVolumePort(nullptr); }
  EffectVolumePortFake(const EffectVolumePortFake&) = delete;
  EffectVolumePortFake& operator=(const EffectVolumePortFake&) = delete;

  std::optional<int32_t> EffectSliderValue() const override { return slider; }

  std::optional<int32_t> slider;
};

}  // namespace vaelmoor::test
