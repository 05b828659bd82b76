/*
 * Launches single fireworks with random motion into a caller's ParticleManager and draws that
 * manager's layer 0 over the whole screen.
 */
#include "features/minigame/minigame_fireworks.h"

#include "core/screen_size.h"
#include "platform/crt_random.h"
#include "platform/rect.h"
#include "resources/resource_id_maps.h"
#include "world/particle_manager.h"

namespace vaelmoor {

void EmitMinigameFirework(ParticleManager& particles, int32_t effectId, float dragDivisor) {
  constexpr int32_t kRisingKind = 1003;
  // Each draw has its own statement because C++ leaves the evaluation order of call arguments
  // open. Sideways speed is 0.6 to 1.5, either sign.
  float s = static_cast<float>(CrtRand() % 10 + 6) / 10.0f;
  if (CrtRand() % 2 == 0) s = -s;
  const float v = static_cast<float>(CrtRand() % 10 + 15) / 10.0f;
  const int32_t width = GetScreenWidth();
  // A zero width would make the modulo divide by zero.
  const float x = static_cast<float>(width > 0 ? CrtRand() % width : 0);
  const float g = static_cast<float>(CrtRand() % 10 + 1) / 10.0f + 1.0f;
  // With divisor 50 this gives 0.12 to 0.3.
  const float a = static_cast<float>(CrtRand() % 10 + 1) / dragDivisor + 0.1f;
  const float r = static_cast<float>(CrtRand() % 10 + 1) / 3.0f + 2.0f;
  particles.Emit(kRisingKind, LoadEffectSprite(effectId), GetEffectSprite(effectId), 0, x, 0.0f, 1,
                 a, 0, 1, 0, s, v, r, g, 1, 1);
}

void DrawMinigameFireworks(ParticleManager& particles) {
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  particles.DrawLayer(&screen, 0, 255, 255, 255, 0, 0);
}

}  // namespace vaelmoor
