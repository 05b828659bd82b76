#pragma once

// The table of particle kinds: the values a kind sets at birth, what it does at the start of
// every update, its landing reaction, its colour rule and its group constants.

#include <cstdint>

namespace vaelmoor {

struct Particle;
struct tagPARTICLELIST;
class ParticleManager;

// What an emission call passes to the kind's set-up.
struct ParticleEmitArgs {
  float vx = 0.0f;
  float vy = 0.0f;
  float angle = 0.0f;
  float scale = 1.0f;
  int8_t facing = 1;
  int32_t count = 0;
};

enum class ParticleColourRule { kDefault, kA, kB, kC, kD };

ParticleColourRule ColourRuleOfKind(int32_t kind);
// The kinds still emitted while the render rate is low.
bool IsShedExemptKind(int32_t kind);
float TimeStepOfKind(int32_t kind);
float RestitutionOfKind(int32_t kind);

// The kind's birth values for particle `index` of its group (after the common set-up).
void SetUpParticleKind(Particle& p, tagPARTICLELIST& group, int32_t index,
                       const ParticleEmitArgs& args);
// The kind's per-update rule; may emit into `updating` or the scene manager.
void RunParticleBehaviour(Particle& p, ParticleManager& updating);
// After a floor bounce.
void RunLandingReaction(Particle& p);

}  // namespace vaelmoor
