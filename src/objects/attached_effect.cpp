/*
 * Builds one heap effect from borrowed sprite and motion set pointers and returns it placed and
 * marked live, ready for the holder to store.
 */
#include "objects/attached_effect.h"

#include "objects/effect_object.h"

namespace vaelmoor {

std::unique_ptr<jObject_Effect> MakeAttachedEffect(const jObject& holder, jSprite* sprite,
                                                   jMotionSet* motions, int32_t kind,
                                                   int32_t motion, double rise) {
  if (sprite == nullptr || motions == nullptr) return nullptr;
  auto effect = std::make_unique<jObject_Effect>();
  effect->sprite = sprite;
  effect->motionSet = motions;
  effect->typeId = kind;
  effect->inUse = 1;
  effect->active = 1;
  effect->SetLoop(1);
  effect->SetDirection(1);
  effect->SetScale(1.0f);
  effect->SetAction(motion);
  // Y grows downward, so subtracting lifts the effect: a holder at y 300 with rise 45 gives 255.
  effect->SetPos(holder.GetX(), holder.GetY() - rise);
  effect->drawMode = holder.drawMode;
  effect->layer = 1;
  effect->ResetTimestamps();
  return effect;
}

}  // namespace vaelmoor
