/*
 * Queues one particle manager per started effect and draws the front one alone, so later effects
 * stay unseen until PopEffect removes those before them. The queue has no timer of its own: the
 * caller decides when to pop.
 */
#include "world/scene_musa_effects.h"

#include "core/screen_size.h"
#include "platform/rect.h"
#include "resources/resource_id_maps.h"
#include "world/particle_manager.h"

namespace vaelmoor {

namespace {

constexpr int32_t kEffectItem = 9900005;

}  // namespace

// Defined here, where ParticleManager is a complete type, because destroying the unique_ptr
// elements needs its destructor.
SceneMusaEffects::SceneMusaEffects() = default;
SceneMusaEffects::~SceneMusaEffects() = default;

void SceneMusaEffects::StartEffect(bool up) {
  auto effect = std::make_unique<ParticleManager>();
  effect->Enable();
  if (up)
    effect->Emit(1066, GetItemIconSprite(kEffectItem), GetEffectSpriteOfItem(kEffectItem), 0, 1.0f,
                 1.0f, 1, 0.5f, 0, 0, 0, 1.0f, 1.0f, 0.0f, 0.2f, 1, 1);
  else
    effect->Emit(1067, GetItemIconSprite(kEffectItem), GetEffectSpriteOfItem(kEffectItem), 0, -5.0f,
                 -5.0f, 1, 0.5f, 0, 0, 0, 0.0f, 0.0f, 0.0f, 2.0f, 1, 1);
  effects_.push_back(std::move(effect));
}

void SceneMusaEffects::PopEffect() {
  if (effects_.empty()) return;
  effects_.front()->Clear();
  effects_.pop_front();
}

void SceneMusaEffects::ClearEffects() {
  for (auto& effect : effects_) effect->Clear();
  effects_.clear();
}

void SceneMusaEffects::DrawHeadLayer(uint32_t rgb, int32_t x, int32_t y) {
  if (effects_.empty()) return;
  const Rect view{0, 0, GetScreenWidth(), GetScreenHeight()};
  // The colour is split as 0xRRGGBB: 0x102030 gives 0x10, 0x20 and 0x30, and the top byte is
  // ignored.
  effects_.front()->DrawLayer(&view, 0, static_cast<uint8_t>(rgb >> 16),
                              static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), x, y);
}

}  // namespace vaelmoor
