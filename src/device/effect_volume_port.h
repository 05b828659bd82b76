#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

// The options dialog's effect-volume slider (control 17018, type 6) for the sound front ends.
// Main thread.
// Implemented by: ui/
class EffectVolumePort {
 public:
  virtual ~EffectVolumePort() = default;
  // 0..100, or nothing while that control does not exist.
  virtual std::optional<int32_t> EffectSliderValue() const = 0;
};

// Installed until the owner installs its own: no slider, so full volume.
class NullEffectVolumePort final : public EffectVolumePort {
 public:
  std::optional<int32_t> EffectSliderValue() const override { return std::nullopt; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetEffectVolumePort(EffectVolumePort* port);
EffectVolumePort& GetEffectVolumePort();

}  // namespace vaelmoor
