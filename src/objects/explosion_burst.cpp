/*
 * Plays a timed burst of particles: Start loads the resources and sets the countdown, and each
 * Update spends one tick of it, emitting on some of them. After Start the sprite and the motion
 * set are either both present or both null.
 */
#include "objects/explosion_burst.h"

#include "objects/particle_emit_port.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

ExplosionBurst::ExplosionBurst() = default;

ExplosionBurst::~ExplosionBurst() = default;

ExplosionBurst::ExplosionBurst(ExplosionBurst&&) noexcept = default;

ExplosionBurst& ExplosionBurst::operator=(ExplosionBurst&&) noexcept = default;

void ExplosionBurst::Start(int16_t centreX, int16_t centreY, uint8_t on, int16_t frames,
                           const std::string& spritePath, const std::string& motionPath) {
  // Dropped before loading, so a failed load cannot leave the previous files paired with the new
  // centre.
  sprite.reset();
  motionSet.reset();
  x = centreX;
  y = centreY;
  active = on;
  ticks = frames;
  sprite = std::make_unique<jSprite>();
  if (!sprite->Load(spritePath)) {
    sprite.reset();
    return;
  }
  motionSet = std::make_unique<jMotionSet>();
  if (!motionSet->Load(motionPath)) {
    motionSet.reset();
    sprite.reset();
  }
}

void ExplosionBurst::Update() {
  if (ticks <= 0 || !sprite || !motionSet) return;
  ParticleEmitPort& particles = GetParticleEmitPort();
  if (ticks == 40) {
    particles.Emit(1046, sprite.get(), motionSet.get(), 0, x, y, 1, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f,
                   1.0f, 1, 1);
  }
  // A 40-frame burst reaches this at 40, 30, 20 and 10, with one to five emits each, up to 300
  // pixels sideways and 200 up or down.
  if (ticks % 10 == 0) {
    const int32_t groups = CrtRand() % 5 + 1;
    for (int32_t i = 0; i < groups; ++i) {
      const int32_t dy = CrtRand() % 400 - 200;
      const int32_t dx = CrtRand() % 600 - 300;
      particles.Emit(1046, sprite.get(), motionSet.get(), 0, static_cast<float>(x + dx),
                     static_cast<float>(y + dy), 1, 0.0f, 0, 0, 0, 0.0f, 0.0f, 0.0f, 1.5f, 1, 1);
    }
  }
  if (--ticks == 0) active = 0;
}

}  // namespace vaelmoor
