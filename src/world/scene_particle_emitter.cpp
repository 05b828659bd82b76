/*
 * Passes each emission unchanged to the scene-wide particle manager and drops it when there is no
 * manager. A dropped emission is not queued, so it does not appear once a manager exists.
 */
#include "world/scene_particle_emitter.h"

#include "world/particle_manager.h"

namespace vaelmoor {

void SceneParticleEmitter::Emit(int32_t kind, jSprite* sprite, jMotionSet* motionSet,
                                int32_t motion, float x, float y, int32_t count, float gravity,
                                uint32_t layer, uint8_t collide, int32_t tag, float vx, float vy,
                                float angle, float scale, int8_t facing, uint8_t noCull) {
  if (SceneParticles == nullptr) return;
  SceneParticles->Emit(kind, sprite, motionSet, motion, x, y, count, gravity, layer, collide, tag,
                       vx, vy, angle, scale, facing, noCull);
}

}  // namespace vaelmoor
