/*
 * Forwards the item-process drawing calls to g_pMyInfoState, checking the pointer on each call, so
 * nothing is drawn while it is null.
 */
#include "ui/inventory/own_item_process_effects.h"

#include "state/my_info_state.h"

namespace vaelmoor {

void OwnItemProcessEffects::DrawProcessEffect(int32_t glow, int32_t x, int32_t y) {
  MyInfoState* state = g_pMyInfoState;
  if (state == nullptr) return;
  // Glow 1 draws scene C and 2 draws scene A; every other value, 0 included, falls through to D.
  if (glow == 1)
    state->DrawServiceSceneC(x, y);
  else if (glow == 2)
    state->DrawServiceSceneA(x, y);
  else
    state->DrawServiceSceneD(x, y);
}

void OwnItemProcessEffects::DrawProcessParticles() {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->DrawParticleLayer4Tinted(0, 0);
}

void OwnItemProcessEffects::DrawItemCursor(int32_t x, int32_t y, int32_t show, int32_t which) {
  if (g_pMyInfoState != nullptr)
    g_pMyInfoState->DrawParticleLayer12(x, y, static_cast<int8_t>(show),
                                        static_cast<int8_t>(which));
}

void OwnItemProcessEffects::DrawWindowEffectLayer(int32_t x, int32_t y) {
  // The namespace qualifier is needed: inside the class the plain name finds this member, not the
  // free function.
  if (g_pMyInfoState != nullptr) vaelmoor::DrawWindowEffectLayer(*g_pMyInfoState, x, y);
}

void OwnItemProcessEffects::DrawEffectObject(int32_t) {}

}  // namespace vaelmoor
