#pragma once

#include "objects/particle_emit_port.h"

namespace vaelmoor {

// The game objects' particle emission into the scene-wide manager (SceneParticles); nothing
// while there is none. Main thread.
class SceneParticleEmitter final : public ParticleEmitPort {
 public:
  void Emit(int32_t kind, jSprite* sprite, jMotionSet* motionSet, int32_t motion, float x, float y,
            int32_t count, float gravity, uint32_t layer, uint8_t collide, int32_t tag, float vx,
            float vy, float angle, float scale, int8_t facing, uint8_t noCull) override;
};

}  // namespace vaelmoor
