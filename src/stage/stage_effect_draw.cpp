/*
 * Turns an effect's alpha into a packed colour and draws the effect with it. DrawStageEffect and
 * DrawAttachedEffect only choose the alpha, and DrawEffectWithAlpha does the work for both.
 * DrawTopEffects walks the scene's effects and uses both for one kind, the attached effect first,
 * so that its parent is painted over it.
 */
#include "stage/stage_effect_draw.h"

#include <algorithm>

#include "objects/effect_object.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTopEffectKind = 2271;
constexpr int32_t kOwnAlphaKind = 999990000;

}  // namespace

bool IsEffectHidingState(int32_t state_code) {
  return state_code == 3 || state_code == 12 || state_code == 67;
}

int32_t OwnCharacterStateCode() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().mapState : 0;
}

// The clamp keeps a value outside 0 to 255 from spilling into the neighbouring channels. Alpha 128
// gives 0x80808080 for an additive image and 0x80FFFFFF otherwise.
uint32_t EffectDrawColour(int32_t alpha, bool additive) {
  const auto a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
  return additive ? (a << 24 | a << 16 | a << 8 | a) : (a << 24 | 0xFFFFFFu);
}

void DrawEffectWithAlpha(jObject_Effect& effect, const Rect& view, float alpha) {
  jSpriteFrame* frame = effect.GetCurrentSpriteFrame();
  if (frame == nullptr || !frame->image) return;
  // The upper limit is applied while the value is still a float, so a huge alpha never reaches the
  // integer cast; EffectDrawColour raises negative ones to 0.
  const uint32_t colour =
      EffectDrawColour(static_cast<int32_t>(std::min(alpha, 255.0f)), frame->image->additive == 1);
  effect.color = static_cast<int32_t>(colour);
  effect.Draw(view, static_cast<int32_t>(colour));
}

void DrawStageEffect(jObject_Effect& effect, const Rect& view) {
  DrawEffectWithAlpha(effect, view, effect.GetColorA());
}

void DrawAttachedEffect(jObject_Effect& parent, const Rect& view) {
  jObject_Effect* attached = parent.followEffect.get();
  if (attached == nullptr) return;
  const float alpha =
      attached->typeId == kOwnAlphaKind ? attached->GetColorA() : parent.GetColorA();
  DrawEffectWithAlpha(*attached, view, alpha);
}

void DrawTopEffects(int32_t own_state_code) {
  if (IsEffectHidingState(own_state_code) || g_pProject == nullptr) return;
  jMapView* map_view = g_pProject->GetMapView();
  if (map_view == nullptr) return;
  const Rect& view = *map_view->GetViewRect();
  for (jObject_Effect& effect : g_pProject->effects) {
    if (effect.inUse == 0 || effect.typeId != kTopEffectKind) continue;
    const jObject_Effect* attached = effect.followEffect.get();
    // One of the pair inside the view is enough for both to be drawn.
    if (!effect.IsInView(view) && (attached == nullptr || !attached->IsInView(view))) continue;
    DrawAttachedEffect(effect, view);
    DrawStageEffect(effect, view);
  }
}

}  // namespace vaelmoor
