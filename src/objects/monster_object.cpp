/*
 * Sets up, clears, draws and measures a monster. Construction and reuse of a pool slot share
 * Reset, which clears the base object first, then the monster's own state, and frees both attached
 * effects. Drawing looks up the current frame and moves the attached effects to the monster before
 * the base class draws it.
 */
#include "objects/monster_object.h"

#include "objects/effect_object.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"

namespace vaelmoor {

int8_t HeadMarkFromListValue(int32_t value) {
  return value >= 1 && value <= 5 ? static_cast<int8_t>(value - 1) : int8_t{-1};
}

jObject_Monster::jObject_Monster() {
  // The qualified name makes plain that this class's Reset runs: a virtual call in a constructor
  // does not reach a further derived class.
  jObject_Monster::Reset();
}

// Defined here, where jObject_Effect is a complete type; the header just declares it, and
// unique_ptr needs the full type to delete.
jObject_Monster::~jObject_Monster() {
  effectA.reset();
  effectB.reset();
}

void jObject_Monster::Reset() {
  jObject::Reset();
  updateCounter = 0;
  techNo = 0;
  hitDamage = 0;
  hitApplied = 0;
  gateMark = 0;
  secondPass = 0;
  lastDamage = 0;
  airborne = 0;
  dying = 0;
  alpha = 255.0f;
  fading = 0;
  fadeStep = 0.0f;
  serverJudgesContact = 0;
  imageHeight = -1;
  headMark = -1;
  chaseTargetId = -1;
  spawnNo = 0;
  level = 0;
  hp = 0;
  techPower = 0;
  attack = 0;
  listWord = 0;
  listValue = 0;
  moveKind = 0;
  attackKind = 0;
  actionArg = -1;
  attackTargetId = -1;
  attackAilment = 0;
  ailment = 0;
  ailmentTicks = 0;
  ailmentPower = 0;
  ailmentValue = 1;
  actionFlag = 0;
  // 255 means no mark, and StepAttachedEffects counts effectBTicks down only while a mark is set.
  effectBMark = 255;
  effectBTicks = 0;
  actionValueA = -1;
  actionValueB = -1;
  actionValueC = 0;
  patternCount = 0;
  patternStep = 0;
  patternFlag = 0;
  restAction = 0;
  secondMark = 255;
  effectA.reset();
  effectB.reset();
  untouchable = 0;
  side = 0;
  hitByMe = 0;
  pendingDamage = 0;
  attackerId = -1;
  lastHitSource = 0;
  hitLock = 0;
  elementShown = -1;
  monsterKey = 0;
  linkedId = 0;
}

void jObject_Monster::DeleteEffectB() {
  effectB.reset();
}

void jObject_Monster::ReleaseAttachedEffect() {
  effectA.reset();
}

void jObject_Monster::Draw(const Rect& view, int32_t /*colour*/) {
  DrawCurrentFrame(view, LookUpCurrentFrame());
}

void jObject_Monster::DrawCurrentFrame(const Rect& view, const CurrentFrame& current) {
  if (effectA) effectA->SetPos(x, y);
  if (effectB) effectB->SetPos(x, y);
  jObject::DrawCurrentFrame(view, current);
}

void jObject_Monster::MeasureImageHeight() {
  if (sprite == nullptr || !sprite->frames) return;
  for (int32_t i = 0; i < sprite->frameCount; ++i) {
    const jSpriteFrame& spriteFrame = sprite->frames[i];
    if (!spriteFrame.image) continue;
    const int32_t height = spriteFrame.image->height;
    // The height only grows: images of 80, 120 and 100 leave 120. Measuring a smaller sprite later
    // changes nothing until Reset puts back -1.
    if (height > imageHeight) imageHeight = static_cast<int16_t>(height);
  }
}

}  // namespace vaelmoor
