#pragma once

#include <cstdint>

#include "platform/rect.h"

namespace vaelmoor {

class jObject_Effect;

// The colour an effect is drawn with from its alpha: the alpha on every channel for an additive
// frame image, else the alpha over white.
uint32_t EffectDrawColour(int32_t alpha, bool additive);
// Draws an effect whose current frame has an image, with the colour of `alpha` (clamped to 255),
// and keeps that colour as the effect's colour value; nothing without an image.
void DrawEffectWithAlpha(jObject_Effect& effect, const Rect& view, float alpha);
// The effect drawn with its own alpha.
void DrawStageEffect(jObject_Effect& effect, const Rect& view);
// The attached effect of `parent` (when there is one): with the parent's alpha, or its own when
// its kind is 999990000.
void DrawAttachedEffect(jObject_Effect& parent, const Rect& view);

// The own character's states in which every effect (and the particles) is hidden.
bool IsEffectHidingState(int32_t state_code);
// The own character's state code, kept by the own character's state; 0 without one.
int32_t OwnCharacterStateCode();

// Effects of kind 2271, painted above the dialogs unless the own state hides effects.
void DrawTopEffects(int32_t own_state_code);

}  // namespace vaelmoor
