// The flying pet's motion step: the dispatcher, the frame effect event and the short routines.

#include "objects/pet_flying_motions.h"

#include "objects/effect_object.h"
#include "objects/object_stage_port.h"
#include "objects/pet_context.h"
#include "objects/pet_effect_port.h"
#include "objects/pet_families.h"
#include "objects/pet_motion_support.h"
#include "objects/pet_object.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"

namespace vaelmoor {

namespace {

// Can be null. PetA_StepMotion makes the test, and the motion routines it calls rely on that.
jObject_PET* Pet() {
  return GetPetContext().pet;
}

// Without a first target the kind becomes 0 while the id is still copied as -1, so the effect
// holds no stale kind.
void CopyPetTarget(const jObject_PET& pet, jObject_Effect& effect, float alphaStep) {
  effect.targetKind = pet.targetIds[0] != -1 ? pet.targetKind : 0;
  effect.targetId = pet.targetIds[0];
  effect.fading = 1;
  effect.alphaStep = alphaStep;
}

// Positions an attack effect and gives it the pet's target. Horizontal offsets marked with f
// follow the facing: for effect 4003, a level 6 pet at x 100 gets 115 with direction 1 and 85
// otherwise.
void PlacePetAttackEffect(const jObject_PET& pet, int32_t id, jObject_Effect& e) {
  double x = 0.0, y = 0.0;
  pet.GetPos(&x, &y);
  const int32_t f = pet.GetDirection() == 1 ? 1 : -1;
  const bool big = pet.level >= 6;
  switch (id) {
    case 4003:
      e.SetPos(big ? x + 15 * f : x, y);
      CopyPetTarget(pet, e, -10.0f);
      break;
    case 4004:
      e.SetPos(big ? x + 5 * f : x, y - 35);
      CopyPetTarget(pet, e, -10.0f);
      break;
    case 4014:
    case 4015:
      // From level 6 the effect keeps the position it was spawned with; only small pets move it to
      // their own. Effects 4016 and 4017 do the reverse.
      if (!big) e.SetPos(x, y);
      CopyPetTarget(pet, e, -10.0f);
      break;
    case 4016:
    case 4017:
      if (big) e.SetPos(x + 5 * f, y);
      CopyPetTarget(pet, e, -10.0f);
      break;
    case 4022:
    case 4023:
    case 4024:
    case 4025:
      e.SetPos(x, y);
      e.SetScale(2.0f);
      CopyPetTarget(pet, e, -10.0f);
      break;
    case 4030:
    case 4031:
      e.SetPos(x, y);
      CopyPetTarget(pet, e, -1.0f);
      break;
    case 4032:
    case 4033:
      e.SetPos(x, y);
      CopyPetTarget(pet, e, -2.0f);
      break;
    case 4034:
    case 4035:
    case 4047:
    case 4048:
      e.SetPos(x, y);
      CopyPetTarget(pet, e, -10.0f);
      break;
    case 4036:
    case 4037:
    case 4043:
    case 4044:
      e.SetPos(x, y);
      CopyPetTarget(pet, e, -5.0f);
      break;
    case 4045:
    case 4046:
      e.SetPos(x - 20, y - 20);
      CopyPetTarget(pet, e, -5.0f);
      break;
    case 4049:
    case 4050:
      e.SetPos(x - 20, y - 20);
      CopyPetTarget(pet, e, -10.0f);
      break;
    // Ids without a case get no target and no fade: the effect stands still 35 above the pet's y
    // value.
    default:
      e.SetPos(x, y - 35);
      e.moveSpeed = 0.0f;
      e.targetKind = 0;
      e.targetId = -1;
      e.workA = 2000;
      e.workB = 2000;
      break;
  }
}

// The alpha step of a plain frame effect whose level condition holds; 0 when it does not.
float PlainEffectStep(int32_t id, int32_t level) {
  // Small here means level 5 or less, the complement of the level 6 test used for the attack
  // effects.
  const bool small = level <= 5;
  switch (id) {
    case 5001:
    case 5002:
      return small ? -10.0f : 0.0f;
    case 5003:
    case 5004:
      return small ? 0.0f : -10.0f;
    case 5008:
      return small ? -1.0f : 0.0f;
    case 5009:
      return small ? -3.0f : 0.0f;
    case 5010:
      return small ? -2.0f : 0.0f;
    case 5011:
    case 5013:
      return small ? 0.0f : -2.0f;
    case 5012:
      return small ? 0.0f : -3.0f;
    default:
      return 0.0f;
  }
}

// Spawns the effect named by the current frame's event. It runs after the motion routine, so if
// that routine changed the motion, the frame read here belongs to the new one.
void FrameEffect(jObject_PET& pet) {
  // Limits the event to the tick on which the frame's delay reads 1; without it the effect would
  // spawn on every tick of the frame.
  if (pet.GetDelay() != 1) return;
  const MotionFrame* rec = pet.GetCurrentFrameRec();
  if (rec == nullptr || rec->event == 0 || GetObjectStagePort().CurrentTheme() == 101) return;
  const int32_t id = rec->event;
  if (id >= 4001 && id <= 4499) {
    // A pet without owner spawns its attack effect under owner id 0.
    const int32_t owner = pet.owner != nullptr ? pet.owner->serverId : 0;
    jObject_Effect* e = GetPetEffectPort().SpawnPetEffect(owner, id, pet.attackDamage);
    if (e == nullptr) return;
    PlacePetAttackEffect(pet, id, *e);
    e->casterLevel = pet.level;
    e->ailmentKind = 0;
  } else if (id >= 5001 && id <= 5199) {
    jObject_Effect* e = GetPetEffectPort().SpawnEffectById(id);
    if (e == nullptr) return;
    e->layer = pet.layer;
    e->SetDirection(pet.GetDirection());
    const float step = PlainEffectStep(id, pet.level);
    // A step of 0 means the level does not match or the id is not listed. The effect already
    // exists then and keeps its spawned position, with only layer and direction set: 5001 at level
    // 6 ends here.
    if (step == 0.0f) return;
    double x = 0.0, y = 0.0;
    pet.GetPos(&x, &y);
    e->SetPos(x, y);
    e->alphaStep = step;
    e->targetId = pet.targetIds[0];
    e->fading = 1;
    // Unlike CopyPetTarget, this does not copy the pet's target kind; it only clears the effect's
    // own kind when there is no target.
    if (pet.targetIds[0] == -1) e->targetKind = 0;
  }
}

// Shared by motions 6 and 7. At the end the skill ids are cleared and motion 3 follows, which in
// turn leads back to idle motion 0.
void AttackMotion() {
  jObject_PET* pet = Pet();
  PetLoop(*pet, false);
  if (pet->IsLastFrame() && pet->GetDelay() <= 0) {
    pet->skillId = 0;
    pet->sentSkillId = 0;
    pet->SetAction(3);
  } else if (pet->GetFrame() == 1 && pet->GetDelay() == PetFrameDelay(*pet)) {
    pet->moveSpeed = 0.0f;
    pet->workF = 0.0f;
  }
}

}  // namespace

// Runs one tick of the current motion. Motions not listed, such as 9, have no routine but still
// reach FrameEffect.
void PetA_StepMotion() {
  jObject_PET* pet = Pet();
  if (pet == nullptr || PetMotionsHeld()) return;
  switch (pet->GetMotion()) {
    case 0:
      PetA_IdleMotion();
      break;
    case 1:
      PetA_IdleVariant1();
      break;
    case 2:
      PetA_IdleVariant2();
      break;
    case 3:
      PetA_RecoverMotion();
      break;
    case 4:
    case 10:
      PetA_MoveMotion();
      break;
    case 5:
      PetA_PrepareMotion();
      break;
    case 6:
      PetA_AttackMotion1();
      break;
    case 7:
      PetA_AttackMotion2();
      break;
    case 8:
      PetA_DieMotion();
      break;
    case 11:
      PetA_IdleVariant3();
      break;
    case 12:
      PetA_WaitOwnerMotion();
      break;
    case 13:
      PetA_DeadDriftMotion();
      break;
    default:
      break;
  }
  FrameEffect(*pet);
}

void PetA_RecoverMotion() {
  jObject_PET* pet = Pet();
  PetLoop(*pet, true);
  // Leaves as soon as the last frame is reached, without waiting for its delay as the attack and
  // prepare motions do.
  if (pet->IsLastFrame()) pet->SetAction(0);
}

void PetA_PrepareMotion() {
  jObject_PET* pet = Pet();
  PetLoop(*pet, false);
  // The skill id doubles as the motion number: skillId 6 starts PetA_AttackMotion1 and 7
  // PetA_AttackMotion2. It must therefore be set before motion 5 ends.
  if (pet->IsLastFrame() && pet->GetDelay() <= 0) pet->SetAction(pet->skillId);
}

void PetA_AttackMotion1() {
  AttackMotion();
}

void PetA_AttackMotion2() {
  AttackMotion();
}

void PetA_IdleVariant3() {
  jObject_PET* pet = Pet();
  PetLoop(*pet, true);
  if (!pet->IsLastFrame() || pet->GetDelay() > 1) return;
  pet->SetPlayCount(pet->GetPlayCount() + 1);
  // Tests the raised count, so a stored 2 becomes 3 and ends the motion on this pass, with an even
  // chance for motion 2 or 0.
  if (pet->GetPlayCount() >= 3) pet->SetAction(CrtRand() % 2 == 0 ? 2 : 0);
}

// Holds the pet until its owner is usable again. SetAction clears waitCount, so at least three
// full passes run after each entry, and without a living owner in use the motion simply repeats.
void PetA_WaitOwnerMotion() {
  jObject_PET* pet = Pet();
  PetLoop(*pet, true);
  // Read before the possible change to motion 0, which has a counter of its own.
  const int32_t cooldown = pet->GetMotionCounter();
  if (pet->IsLastFrame() && pet->GetDelay() <= 1) {
    ++pet->waitCount;
    if (pet->waitCount >= 3 && pet->owner != nullptr && pet->owner->inUse != 0 &&
        !PetOwnerDead(*pet->owner))
      pet->SetAction(0);
  }
  if (PetHeard(*pet) && FlyingPetFamily(pet->GetTypeId()) == PetFamily::kM &&
      pet->GetFrame() == 0 && cooldown == 0) {
    pet->SetMotionCounter(200);
    PlayPetSound(*pet, 45, "sound/PET_Effect/LM0103.wav");
  }
}

// Slides the dead pet while workFlagE is 1. It picks no next motion; PetA_DieMotion is what sends
// small J pets here.
void PetA_DeadDriftMotion() {
  jObject_PET* pet = Pet();
  PetLoop(*pet, false);
  if (pet->dead != 0 && pet->workFlagE == 1) PetSlideDecay(*pet);
}

}  // namespace vaelmoor
