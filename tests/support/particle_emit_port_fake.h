/*
 * Captures particle requests as data instead of creating particles, appending one entry per call
 * in call order, so a test can check both the number of emissions and their arguments.
 */
#pragma once

#include <vector>

#include "objects/particle_emit_port.h"

namespace vaelmoor::test {

// Records every emission. Installs itself for its lifetime.
class ParticleEmitPortFake final : public ParticleEmitPort {
 public:
  // Filled by position in Emit, so the fields must stay in the order of its parameters. Swapping
  // two fields of the same type, such as vx and vy, would still compile but mix up the values. The
  // sprite and motion set are borrowed pointers, not owned here.
  struct Emission {
    int32_t kind;
    jSprite* sprite;
    jMotionSet* motionSet;
    int32_t motion;
    float x, y;
    int32_t count;
    float gravity;
    uint32_t layer;
    uint8_t collide;
    int32_t tag;
    float vx, vy, angle, scale;
    int8_t facing;
    uint8_t noCull;
  };

  ParticleEmitPortFake() { SetParticleEmitPort(this); }
  ~ParticleEmitPortFake() override { SetParticleEmitPort(nullptr); }
  ParticleEmitPortFake(const ParticleEmitPortFake&) = delete;
  ParticleEmitPortFake& operator=(const ParticleEmitPortFake&) = delete;

  void Emit(int32_t kind, jSprite* sprite, jMotionSet* motionSet, int32_t motion, float x, float y,
            int32_t count, float gravity, uint32_t layer, uint8_t collide, int32_t tag, float vx,
            float vy, float angle, float scale, int8_t facing, uint8_t noCull) override {
    emissions.push_back({kind, sprite, motionSet, motion, x, y, count, gravity, layer, collide, tag,
                         vx, vy, angle, scale, facing, noCull});
  }

  std::vector<Emission> emissions;
};

}  // namespace vaelmoor::test
