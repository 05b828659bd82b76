// The walking pet's behaviour: following the owner, getting unstuck, fighting for it and picking
// up items.

#include "objects/pet_walking.h"

#include <cmath>

#include "field/field_state.h"
#include "objects/item_object.h"
#include "objects/monster_object.h"
#include "objects/pet_context.h"
#include "objects/pet_flying.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/pet_walking_motions.h"
#include "objects/pet_walking_movement.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

// Moves the walking pet by one frame and then decides what it does next. PetB_Update loads the
// shared pet context, runs the motion, walk, fall and gravity routines, and hands the own pet to
// Decide, which follows the owner, chases a target or picks up items according to the mode. The
// follow, chase and pick-up routines take the pet from that context rather than as an argument, so
// PetB_LoadContext must have run for the same pet first.
constexpr int32_t kStuckFrames = 20;

PetContext& Ctx() {
  return GetPetContext();
}

void FaceOwner(jObject_PET& pet) {
  pet.SetDirection(Ctx().ownerX > Ctx().petX ? 1 : -1);
}

void FaceAsOwner(jObject_PET& pet) {
  if (pet.owner != nullptr) pet.SetDirection(pet.owner->GetDirection() == 1 ? 1 : -1);
}

void StopWalk(jObject_PET& pet) {
  pet.moveMode = 0;
  pet.targetSpeed = 0.0f;
}

void DropTarget(jObject_PET& pet) {
  StopWalk(pet);
  pet.targetKind = 0;
  // The checks for a target here read the first slot, so clearing that one is enough to end the
  // chase.
  pet.targetIds[0] = -1;
}

bool OnGround(const jObject_PET& pet) {
  return pet.workFlagD == 0;
}

void CountStillFrames(jObject_PET& pet) {
  const PetContext& c = Ctx();
  if (c.ownerReachable || c.ownerBusy || pet.warpCountdown != 0) {
    pet.stuckFrames = 0;
    return;
  }
  if (c.distance <= 100.0f) return;
  double x = 0.0, y = 0.0;
  pet.GetPos(&x, &y);
  // lastX and lastY hold the position at the end of the previous step, so exact equality means the
  // pet has not moved since.
  if (x != pet.lastX || y != pet.lastY) {
    pet.stuckFrames = 0;
    return;
  }
  // The count stays one short, so every further still frame asks again.
  if (pet.stuckFrames + 1 >= kStuckFrames)
    pet.RequestWarp();
  else
    ++pet.stuckFrames;
}

void Decide(jObject_PET& pet) {
  // Loaded again because the movement in PetB_Update may have shifted the pet since the first
  // load.
  PetB_LoadContext(&pet);
  const PetContext& c = Ctx();
  const bool has_target = pet.targetIds[0] != -1;
  bool follow = false;
  switch (pet.mode) {
    case 1:
    case 2:
      follow = true;
      break;
    case 3:
      // A target allows more distance: at 250 the pet fights on with one but follows without one.
      follow = has_target ? c.distance > 300.0f : c.distance > 200.0f;
      break;
    case 0:
      follow = pet.pickupBusy == 0 && c.distance > 200.0f;
      break;
    default:
      break;
  }
  // Keeps a follow walk going below its starting distance; without this a walk begun at 210 would
  // end at 199 in modes 0 and 3.
  if (pet.actionPhase == 1 && pet.moveMode != 0) follow = true;
  if (!c.ownerReachable) follow = true;
  const int32_t motion = pet.GetMotion();
  // Placed last so that these three motions override even an unreachable owner.
  if (motion == 5 || motion == 6 || motion == 7) follow = false;
  // Read above and cleared here, so PetB_PickUp has to set it again in each step in which it is
  // still after an item.
  pet.pickupBusy = 0;
  if (follow) {
    if ((pet.goalX != -1.0f || !c.ownerReachable) && OnGround(pet)) FaceOwner(pet);
    PetB_Follow();
    if (pet.moveMode == 0 && OnGround(pet)) {
      FaceAsOwner(pet);
      pet.goalX = -1.0f;
    }
    pet.actionPhase = 1;
    CountStillFrames(pet);
  } else if (pet.mode == 3) {
    if (!has_target && OnGround(pet)) {
      FaceOwner(pet);
      if (pet.moveSpeed == 0.0f) FaceAsOwner(pet);
    }
    PetB_TakeOwnerTarget();
    pet.actionPhase = 3;
  }
  if (pet.mode == 0) {
    if (!follow) {
      StopWalk(pet);
      pet.actionPhase = 0;
    }
    if (PetB_PickUp(follow)) PetB_PickUp(follow);
    if (pet.moveMode == 0 && OnGround(pet)) {
      FaceAsOwner(pet);
      pet.goalX = -1.0f;
    }
  }
}

}  // namespace

bool PetB_Update(jObject_PET* pet) {
  if (pet == nullptr || pet->owner == nullptr) return false;
  PetB_LoadContext(pet);
  const bool own = pet->owner->serverId == MyCharacterId;
  // While a warp counts down the pet neither moves nor decides, but the own pet's report and the
  // last position are still handled.
  bool decide = pet->warpCountdown == 0;
  if (decide) {
    PetB_StepMotion();
    if (pet->dead == 0) PetB_Walk();
    PetB_Fall();
    PetB_StopAtGoal();
    PetB_Gravity();
    decide = pet->dead == 0;
  }
  if (decide) {
    if (pet->mode == 2) EmitPetSparkle(*pet);
    if (own && pet->holdStill != 0) {
      if (Ctx().ownerReachable)
        PetB_Follow();
      else if (!Ctx().ownerBusy)
        pet->RequestWarp();
      decide = false;
    }
  }
  if (decide && own && pet->ridden == 0) Decide(*pet);
  if (own) PetB_Report(pet);
  pet->GetPos(&pet->lastX, &pet->lastY);
  EndPetStep();
  return true;
}

void PetB_Follow() {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr || pet->owner == nullptr || !Ctx().mapView) return;
  if (PetB_CheckFar()) return;
  const PetContext& c = Ctx();
  if (pet->holdStill != 0 && PetOwnerRiding(*pet->owner)) {
    if (std::fabs(c.petX - c.ownerX) > 9.0 && c.stepToOwner == 1) {
      if (PetB_Approach(9.0f)) FaceOwner(*pet);
    } else if (!c.ownerBusy) {
      if (c.ownerReachable)
        pet->SetPos(pet->owner->GetX(), pet->owner->GetY());
      else
        pet->RequestWarp();
    }
    return;
  }
  bool started = PetB_Approach(pet->petClass == 3 ? 60.0f : 165.0f);
  // PetB_Approach also returns false when it has started a walk toward an owner out of reach, so a
  // jump can still be planned then.
  if (!started) started = PetB_PlanJump();
  if (started) FaceOwner(*pet);
}

bool PetB_Approach(float limit) {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr || !OnGround(*pet)) return false;
  const PetContext& c = Ctx();
  const double d = std::fabs(c.ownerX - c.petX);
  if (d < 1.0) {
    StopWalk(*pet);
    return false;
  }
  // Two limits keep the pet from stuttering: with a limit of 165 it starts at 170, keeps walking
  // at 120 and stops at 69, while a standing pet stays put at 120.
  const bool walk =
      d > limit ? c.stepToOwner == 1 : pet->moveMode != 0 && d >= 70.0 && c.stepToOwner == 1;
  if (!walk) {
    StopWalk(*pet);
    return false;
  }
  PetB_StartMove(false, true);
  return c.ownerReachable;
}

bool PetB_StartMove(bool immediate, bool exact) {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr) return false;
  const PetContext& c = Ctx();
  const double d = std::fabs(c.ownerX - c.petX);
  if (exact) {
    if (d == 0.0) return false;
    if (d < 1.0) {
      StopWalk(*pet);
      pet->SetPos(c.ownerX, c.petY);
      return false;
    }
  }
  float speed = 9.0f;
  if (pet->petClass == 3 && d < 60.0 && pet->owner != nullptr) speed = pet->owner->moveSpeed;
  // The gap caps the speed, so 5 units away gives a speed of 5 and the pet does not overshoot.
  if (exact && speed > d) speed = static_cast<float>(d);
  pet->moveMode = immediate ? 1 : 2;
  pet->targetSpeed = speed;
  return true;
}

void PetB_TakeOwnerTarget() {
  if (PetTakeOwnerTarget()) PetB_Chase();
}

void PetB_Chase() {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr || pet->targetIds[0] == -1) return;
  const jObject_Monster* monster = pet->FindTargetMonster();
  const jObject_Player* player = pet->FindTargetPlayer();
  const jObject* target = player != nullptr ? static_cast<const jObject*>(player) : monster;
  if (target == nullptr) {
    DropTarget(*pet);
    return;
  }
  const PetContext& c = Ctx();
  double tx = 0.0, ty = 0.0;
  target->GetPos(&tx, &ty);
  // A target facing the other way is attacked from farther off: at 100 apart the pet strikes it,
  // but keeps walking toward one that faces the same way.
  const float reach = target->GetDirection() == pet->GetDirection() ? 80.0f : 130.0f;
  const double dx = std::fabs(tx - c.petX);
  const double dy = std::fabs(ty - c.petY);
  if (dx < reach && dy < 100.0) {
    StopWalk(*pet);
    pet->SetAttackCooldown(PetRecordColumn(3));
    pet->skillId = CrtRand() % 2 == 0 ? 7 : 6;
    pet->SetDirection(c.petX < tx ? 1 : -1);
    return;
  }
  if (PetCanWalkTo(pet->layer, tx, 0.0) && dx < 300.0 && dy < 100.0) {
    // Not exact, because PetB_StartMove measures the gap to the owner and not to the target.
    PetB_StartMove(true, false);
    pet->SetDirection(c.petX < tx ? 1 : -1);
    return;
  }
  DropTarget(*pet);
}

bool PetB_PickUp(bool keepWalking) {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr || pet->pickupCooldown > 0 || GetPetModeRulesPort().FieldMode() == 1)
    return false;
  jObject_Item* item = PetB_FindItem();
  if (item == nullptr) return false;
  const PetContext& c = Ctx();
  const int32_t type = item->GetTypeId();
  // Types from 9900001 to 9909998 are picked up from five times the distance, so a column value of
  // 20 reaches 100.
  const double radius = PetRecordColumn(5) * (type >= 9900001 && type <= 9909998 ? 5.0 : 1.0);
  if (std::fabs(item->GetX() - c.petX) < radius && std::fabs(item->GetY() - c.petY) < radius) {
    RequestPetPickup(*item);
    pet->pickupBusy = 1;
    item->kindFlag = 1;
    return true;
  }
  if (keepWalking) return false;
  PetB_StartMove(true, false);
  pet->SetDirection(item->GetX() > c.petX ? 1 : -1);
  // Keeps Decide from turning back in mode 0 on the next step when the walk to the item leads more
  // than 200 from a reachable owner.
  pet->pickupBusy = 1;
  return false;
}

}  // namespace vaelmoor
