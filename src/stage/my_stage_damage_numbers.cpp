// Floating damage, heal and miss numbers: one digit-sprite particle per mark and digit.

#include <array>

#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_spawning.h"
#include "stage/stage_state.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNumberBehaviour = 1002;
// Six digits at most: a larger value shows 999,999, so every index stays in group 80.
constexpr int32_t kLargestShown = 999999;

void EmitMark(int32_t sprite_index, int32_t x, int32_t y, float vx, float vy) {
  if (SceneParticles == nullptr) return;
  SceneParticles->Emit(kNumberBehaviour, GetEffectSpriteOfGroup80(sprite_index),
                       GetEffectSpriteOfGroup80Fast(0), 0, static_cast<float>(x),
                       static_cast<float>(y), 1, 8.0f, 0, 0, 0, vx, vy, 0.0f, 1.0f, 1, 0);
}

// The sprite of digit d of kind k.
int32_t DigitSprite(uint32_t kind, int32_t digit) {
  const auto k = static_cast<int32_t>(kind);
  return kind <= 3 ? 10 * k + digit : 10 * k - 7 + digit;
}

}  // namespace

bool SpawnDamageNumber(MyStage& stage, int32_t kind, int32_t value, int32_t x, int32_t y, float vx,
                       float vy, int8_t style) {
  const auto k = static_cast<uint32_t>(kind);
  if (stage.Combat().EffectsHidden != 0 || k > 10) return false;
  if (k == 3 && value == -1) {
    EmitMark(31, x, y, vx, vy);
    return true;
  }
  const int32_t shown = value > kLargestShown ? kLargestShown : value;
  std::array<int32_t, 6> digits{};  // highest first
  int32_t rest = shown;
  for (int32_t i = 5; i >= 0; --i) {
    digits[static_cast<size_t>(i)] = rest % 10;
    rest /= 10;
  }
  int32_t n = 0;
  for (int32_t i = 0; i < 6; ++i) {
    if (digits[static_cast<size_t>(i)] > 0) {
      n = 6 - i;
      break;
    }
  }
  static constexpr int32_t kPrefixOffset[7] = {0, 20, 30, 40, 50, 60, 70};
  const int32_t prefix_x = x - kPrefixOffset[n];
  if (n > 0) {
    if (k == 2)
      EmitMark(30, prefix_x, y, vx, vy);
    else if (k >= 4)
      EmitMark(kind + 99, prefix_x, y, vx, vy);
    if (style >= 1 && style <= 4) EmitMark(style + 113, prefix_x - 10, y, vx, vy);
  }
  if (GetStageState().CurrentTheme != 0) {
    // The x offset of the highest of n digits; the others follow 20 pixels apart.
    static constexpr int32_t kFirstOffset[7] = {0, 0, -10, -20, -30, -40, -60};
    for (int32_t i = 0; i < n; ++i) {
      const int32_t digit = digits[static_cast<size_t>(6 - n + i)];
      EmitMark(DigitSprite(k, digit), x + kFirstOffset[n] + 20 * i, y, vx, vy);
    }
  }
  return true;
}

}  // namespace vaelmoor
