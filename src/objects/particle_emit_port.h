#pragma once

#include <cstdint>

namespace vaelmoor {

class jMotionSet;
class jSprite;

// The current scene's particle system, as the game objects emit into it. The world scene
// implements it; without a scene the null twin emits nothing. Main thread.
// Implemented by: world/
class ParticleEmitPort {
 public:
  virtual ~ParticleEmitPort() = default;
  // The arguments of the particle manager's Emit, in its order.
  virtual void Emit(int32_t kind, jSprite* sprite, jMotionSet* motionSet, int32_t motion, float x,
                    float y, int32_t count, float gravity, uint32_t layer, uint8_t collide,
                    int32_t tag, float vx, float vy, float angle, float scale, int8_t facing,
                    uint8_t noCull) = 0;
};

class NullParticleEmitPort final : public ParticleEmitPort {
 public:
  void Emit(int32_t, jSprite*, jMotionSet*, int32_t, float, float, int32_t, float, uint32_t,
            uint8_t, int32_t, float, float, float, float, int8_t, uint8_t) override {}
};

// The installed port (main thread); null restores NullParticleEmitPort. Not owned.
void SetParticleEmitPort(ParticleEmitPort* port);
ParticleEmitPort& GetParticleEmitPort();

}  // namespace vaelmoor
