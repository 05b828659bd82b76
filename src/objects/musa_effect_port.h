#pragma once

#include <cstdint>

namespace vaelmoor {

// The particle systems of the soul icon's level-change effects, one per queued change, of which
// only the head is ever made. Main thread.
// Implemented by: world/
class MusaEffectPort {
 public:
  virtual ~MusaEffectPort() = default;
  // Makes, enables and fills the head's system: level up (true) or down.
  virtual void StartEffect(bool up) = 0;
  // Clears and frees the head's system.
  virtual void PopEffect() = 0;
  // Clears and frees every system.
  virtual void ClearEffects() = 0;
  // Layer 0 of the head's system in a 0xRRGGBB tint, shifted to the screen point.
  virtual void DrawHeadLayer(uint32_t rgb, int32_t x, int32_t y) = 0;
};

// Without the world's particles the effects keep their timing and draw nothing.
class NullMusaEffectPort final : public MusaEffectPort {
 public:
  void StartEffect(bool) override {}
  void PopEffect() override {}
  void ClearEffects() override {}
  void DrawHeadLayer(uint32_t, int32_t, int32_t) override {}
};

// Null restores the null port; the port is not owned.
void SetMusaEffectPort(MusaEffectPort* port);
MusaEffectPort& GetMusaEffectPort();

}  // namespace vaelmoor
