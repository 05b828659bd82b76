/*
 * Ages, fades, flies and drops one pooled item together with the effect it owns. Process moves the
 * item after stepping the effect, and Draw then puts the effect where the item was drawn. The
 * effect may end first; both methods carry on without it.
 */
#include "objects/instant_item_object.h"

#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "objects/object_pool_port.h"
#include "platform/clock.h"

namespace vaelmoor {

jObject_Instantly_Item::jObject_Instantly_Item() {
  jObject_Instantly_Item::Reset();
}

jObject_Instantly_Item::~jObject_Instantly_Item() = default;

void jObject_Instantly_Item::Reset() {
  jObject::Reset();
  fading = 0;
  growing = 0;
  alphaStep = 0.0f;
  scaleStep = 0.0f;
  alpha = 255.0f;
  dropValue = 1;
  lifetime = 1400;
  itemFlagA = 0;
  attachedEffect.reset();
}

void jObject_Instantly_Item::ReleaseEffect() {
  attachedEffect.reset();
}

bool jObject_Instantly_Item::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  // Only marks the effect; it gets one more Process below before the inUse test destroys it.
  if (StepItemFrame(*this, Fade()) && attachedEffect) attachedEffect->inUse = 0;
  if (attachedEffect) {
    jObject_Effect& e = *attachedEffect;
    if (e.typeId == 167) {
      if (e.GetMotion() == 0 && e.IsLoop() == 0) e.SetLoop(1);
      // Motion 1 plays once: looping goes off, and the last frame's spent delay ends the effect.
      if (e.GetMotion() == 1) {
        if (e.IsLoop() != 0) e.SetLoop(0);
        if (e.IsLastFrame() && e.GetDelay() <= 0) e.inUse = 0;
      }
    }
    e.Process();
    if (e.inUse == 0) attachedEffect.reset();
  }
  if (!GetObjectPoolPort().SceneExists()) return true;
  if (typeId >= 8899000 && typeId <= 8899099) {
    RunPickupFlight(*this, ItemFlight::kC, -1, Fade());
    RunItemGroundPhysics(*this);
  }
  KeepItemInBounds(*this);
  return true;
}

void jObject_Instantly_Item::Draw(const Rect& view, int32_t colour) {
  int32_t ox = 0, oy = 0;
  // While the item is culled the effect keeps its last position.
  if (!DrawItemFrame(*this, view, colour, &ox, &oy)) return;
  if (attachedEffect) attachedEffect->SetPos(x + ox, y + oy + 9.0);
}

}  // namespace vaelmoor
