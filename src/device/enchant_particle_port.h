#pragma once

#include <cstdint>

namespace vaelmoor {

class CSpriteInstance;

// The particle manager behind a sprite instance's enchant effects: each update tick the
// instance asks for the particles of its current frame's collision boxes. Main thread.
// Implemented by: world/
class EnchantParticlePort {
 public:
  virtual ~EnchantParticlePort() = default;
  virtual void EmitEnchantParticles(CSpriteInstance& instance, int32_t count) = 0;
};

// Without a particle system: no particles.
class NullEnchantParticlePort final : public EnchantParticlePort {
 public:
  void EmitEnchantParticles(CSpriteInstance&, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetEnchantParticlePort(EnchantParticlePort* port);
EnchantParticlePort& GetEnchantParticlePort();

}  // namespace vaelmoor
