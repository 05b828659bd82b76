#pragma once

#include <cstdint>

namespace vaelmoor {

class ParticleManager;

// One rising firework of the mini-games' result screens: effect `effectId`, a random sideways
// and upward speed, start column, gravity, drag (random / dragDivisor + 0.1) and spin. The random
// draws come in the order the games' results are built with.
void EmitMinigameFirework(ParticleManager& particles, int32_t effectId, float dragDivisor);
// The fireworks' layer 0 on the screen (their positions are screen positions).
void DrawMinigameFireworks(ParticleManager& particles);

}  // namespace vaelmoor
