// The flying pet's behaviour: its flight, the fall of a dying pet, following the owner, fighting
// for it and picking up items.

#include "objects/pet_flying.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_id_rules.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "objects/follower_steps.h"
#include "objects/item_object.h"
#include "objects/monster_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_context.h"
#include "objects/pet_families.h"
#include "objects/pet_flying_motions.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/pet_own_state_port.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "resources/resource_id_maps.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr float kFlySpeed = 9.0f;
constexpr float kMotionSwitchSpeed = 5.0f;
// Lies above kFlySpeed, so the speeds PetA_StartMove sets stay within the band where FollowSpeed
// may pick motion 4.
constexpr float kRunLimit = 9.5f;

PetContext& Ctx() {
  return GetPetContext();
}

bool IsOwnPet(const jObject_PET& pet) {
  return pet.owner != nullptr && pet.owner->serverId == MyCharacterId;
}

void Face(jObject_PET& pet, bool right) {
  pet.SetDirection(right || AlwaysFacesRight(pet.GetTypeId()) ? 1 : -1);
}

void FaceOwner(jObject_PET& pet) {
  Face(pet, Ctx().ownerX > Ctx().petX);
}

void FaceAsOwner(jObject_PET& pet) {
  Face(pet, pet.owner != nullptr && pet.owner->GetDirection() == 1);
}

// moveSpeed is left as it is; the next FollowSpeed sees mode 0 and clears it.
void StopFlight(jObject_PET& pet) {
  pet.attachKind = 0;
  pet.attachId = 0;
  pet.moveMode = 0;
  pet.targetSpeed = 0.0f;
}

// A pet with holdStill set keeps its attachment even when it has arrived.
void Detach(jObject_PET& pet) {
  if (pet.holdStill == 0) StopFlight(pet);
}

// The kind must be cleared with the id, because PetTakeOwnerTarget accepts a new target only while
// the kind is 0.
void DropTarget(jObject_PET& pet) {
  StopFlight(pet);
  pet.targetKind = 0;
  pet.targetIds[0] = -1;
}

// Keeps a motion that is already playing from being set again on each step.
void SetActionUnlessPlaying(jObject_PET& pet, int32_t motion) {
  if (pet.GetMotion() != motion) pet.SetAction(motion);
}

// A probe point of the ridden flight: free unless a layer has a wall or, for attribute 2, a
// floor line in its cell.
bool ProbeBlocked(int32_t x, int32_t y) {
  ObjectMapPort& map = GetObjectMapPort();
  const int32_t a1 = map.GetTileAttribute(1, x, y);
  const int32_t a2 = map.GetTileAttribute(2, x, y);
  const auto stops = [](int32_t a) { return a == 2 || (a >= 4 && a <= 7); };
  if (!stops(a1) && !stops(a2)) return false;
  if (a1 != 2 && a2 != 2) return true;
  for (const int32_t layer : {1, 2}) {
    if ((layer == 1 ? a1 : a2) != 2) continue;
    const std::optional<FollowerCell> cell = GetFollowerCell(layer, x, y);
    if (!cell) continue;
    // One floor height blocks the whole cell, wherever in it the probed point lies.
    for (const int32_t h : cell->heights)
      if (h != -1) return true;
  }
  return false;
}

// Both directions are probed from the starting position before either move, so the vertical move
// cannot change the horizontal answer. A pet can thus slide along an obstacle that stops only one
// direction.
void RiddenFlight(jObject_PET& pet) {
  const float h = pet.moveSpeed;
  const float v = pet.riseSpeed;
  const int8_t dir = pet.GetDirection();
  // A positive riseSpeed moves down the map, so the probe then starts 32 pixels lower. From y 100
  // a speed of 4 probes 137, and -4 probes 95.
  const double y0 = v > 0.0f ? pet.GetY() + 32.0 : pet.GetY();
  const int32_t s = v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
  const PetFamily family = FlyingPetFamily(pet.GetTypeId());
  const bool vertical_free =
      !ProbeBlocked(FloatToInt(pet.GetX()), FloatToInt(y0 + v + static_cast<float>(s)));
  const bool horizontal_free =
      !ProbeBlocked(FloatToInt(pet.GetX() + dir * (h + 1.0f)), FloatToInt(y0));
  if (vertical_free) {
    pet.MoveBy(0.0, v);
    // For kHT moveMode records whether the vertical way was free, and the motion choice below
    // reads it.
    if (family == PetFamily::kHT) pet.moveMode = 1;
  } else if (family == PetFamily::kHT) {
    pet.moveMode = 0;
  }
  if (horizontal_free) pet.MoveBy(static_cast<double>(h) * dir, 0.0);
  if (family == PetFamily::kHT) {
    // Motion 10 plays while moving sideways or descending freely, motion 0 when blocked vertically
    // and not moving sideways. Hovering or climbing freely without sideways speed leaves the
    // motion unchanged.
    if (h > 0.0f || (v > 0.0f && pet.moveMode == 1))
      SetActionUnlessPlaying(pet, 10);
    else if (pet.moveMode == 0 && h <= 0.0f)
      SetActionUnlessPlaying(pet, 0);
  } else if (family == PetFamily::kJ || family == PetFamily::kB || family == PetFamily::kGRF ||
             family == PetFamily::kD || family == PetFamily::kFEL) {
    SetActionUnlessPlaying(pet, 10);
  }
}

// Turns the move mode into this step's speed and motion. Mode 1 takes the target speed at once;
// mode 2 gains 1 per step, so reaching 9 from rest takes nine steps, the first five in motion 10
// and the rest in motion 4.
void FollowSpeed(jObject_PET& pet) {
  if (pet.moveMode == 0) {
    if (pet.moveSpeed != 0.0f) pet.moveSpeed = 0.0f;
    if (pet.GetMotion() != 0) pet.SetAction(0);
    return;
  }
  if (pet.moveMode == 1) pet.moveSpeed = pet.targetSpeed;
  if (pet.moveMode == 2) pet.moveSpeed = std::min(pet.moveSpeed + 1.0f, pet.targetSpeed);
  if (pet.moveMode != 1 && pet.moveMode != 2) return;
  pet.SetLoop(1);
  if (pet.moveSpeed <= 0.0f) {
    SetActionUnlessPlaying(pet, 0);
  } else if (pet.moveSpeed <= kMotionSwitchSpeed) {
    SetActionUnlessPlaying(pet, 10);
  } else if (pet.moveSpeed <= kRunLimit && pet.GetMotion() != 4) {
    const bool walking = pet.GetMotion() == 10;
    const int32_t previous = pet.GetFrame();
    pet.SetAction(4);
    // Coming from motion 10 the frame count carries on, so frame 3 is followed by frame 4 of the
    // new motion.
    if (walking) pet.SetFrame(previous + 1);
  }
}

}  // namespace

void EmitPetSparkle(const jObject_PET& pet) {
  // Emits on about one call in eight, from 30 pixels left to 29 right of the pet and up to 49
  // above it.
  if (CrtRand() % 8 != 0) return;
  const double x = pet.GetX() + (CrtRand() % 60 - 30);
  const double y = pet.GetY() - CrtRand() % 50;
  GetParticleEmitPort().Emit(1010, LoadEffectSprite(2224), GetEffectSprite(2224), 0,
                             static_cast<float>(x), static_cast<float>(y), 1, -1.0f, pet.layer, 0,
                             0, 0.0f, 2.0f, 0.0f, 1.0f, 1, 0);
}

void RequestPetPickup(jObject_Item& item) {
  const FieldMsg76 request =
      BuildFieldMsg76(static_cast<uint32_t>(item.serverId), item.GetTypeId(), 1);
  // Without room the player gets a notice and nothing is sent. PetA_PickUp marks the item in
  // either case, so the notice does not repeat for it while the mark stays.
  if (!GetPetOwnStatePort().HasRoomForItem(item.GetTypeId(), item.dropValue)) {
    MainNoticeLines.AddLine(StringText(1016034), 255, 50, 50, 1600);
    return;
  }
  // On the listed maps an item is asked for only in motion 1; otherwise the call ends silently.
  if (IsListedMapPair() && item.GetMotion() != 1) return;
  GetFieldServer().SendMsg76(request.data());
}

// Runs one step in stages: motion or fall, movement, then decisions. A running warp countdown
// skips all three. Pets of other players stop after moving, since only the own pet follows, fights
// and picks up by itself here. The own pet's report runs even when the stages were skipped.
bool PetA_Update(jObject_PET* pet) {
  if (pet == nullptr || pet->owner == nullptr) return false;
  PetA_LoadContext(pet);
  pet->layer = pet->owner->layer;
  const bool own = IsOwnPet(*pet);
  bool decide = pet->warpCountdown == 0;
  if (decide) {
    PetA_StepMotion();
    if (pet->dead == 1) {
      // Such a pet hangs in place for frames 0 to 4 of motion 8. The speed of 0.1 is where its
      // fall starts afterwards.
      if (FlyingPetFamily(pet->GetTypeId()) == PetFamily::kJ && pet->level < 6 &&
          pet->GetMotion() == 8 && pet->GetFrame() <= 4)
        pet->SetSpeed(0.1f);
      else
        PetA_Fall();
    }
    decide = pet->dead == 0;
  }
  if (decide) {
    if (pet->mode == 2) EmitPetSparkle(*pet);
    PetA_Move();
    // Read again after the move, so a countdown that has begun by then stops the decisions.
    decide = pet->warpCountdown == 0;
  }
  if (decide && !own) {
    EndPetStep();
    return true;
  }
  if (decide) {
    // The pet has moved since the first load, so its position and its distance to the owner are
    // taken anew before anything is decided on them.
    PetA_LoadContext(pet);
    const PetContext& c = Ctx();
    const bool has_target = pet->targetIds[0] != -1;
    bool follow = false;
    switch (pet->mode) {
      case 1:
      case 2:
        follow = true;
        break;
      case 3:
        // A target gives the pet a longer leash: at 250 pixels it fights on, but without a target
        // it turns back.
        follow = has_target ? c.distance > 300.0f : c.distance > 200.0f;
        break;
      case 0:
        // pickupBusy still holds the last step's value here, so a pet on its way to an item is not
        // called back.
        follow = pet->pickupBusy == 0 && c.distance > 200.0f;
        if (pet->pickupBusy == 0 && !follow && pet->moveMode == 0) FaceAsOwner(*pet);
        break;
      default:
        break;
    }
    // A follow already under way goes on while the pet moves, even after the distance drops below
    // the limit that started it.
    if (pet->actionPhase == 1 && pet->moveSpeed != 0.0f) follow = true;
    const int32_t motion = pet->GetMotion();
    // The attack and hurt motions are not cut short by following.
    if (motion == 5 || motion == 6 || motion == 7) follow = false;
    // Cleared once read; PetA_PickUp sets it again below if the pet is still after an item.
    pet->pickupBusy = 0;
    if (follow) {
      PetA_Follow();
      if (pet->moveMode == 0) FaceAsOwner(*pet);
      pet->actionPhase = 1;
    } else if (pet->mode == 3) {
      PetA_TakeOwnerTarget();
      pet->actionPhase = 3;
    }
    if (pet->mode == 0) {
      if (!follow) pet->actionPhase = 0;
      // A first success marks its item, so the second call finds a different one. That allows up
      // to two pick-ups in a step.
      if (PetA_PickUp(follow)) PetA_PickUp(follow);
    }
  }
  // The report comes before EndPetStep, while the context still holds this step's values.
  if (own) PetA_Report(pet);
  EndPetStep();
  return true;
}

// A ridden pet moves by its own two speeds, unless holdStill is set; every other case flies toward
// followTarget. The last position is stored at the end so the next step can tell whether the pet
// got anywhere.
void PetA_Move() {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr) return;
  if (pet->ridden != 0 && pet->holdStill == 0) {
    if (!GetObjectMapPort().HasMapView()) return;
    RiddenFlight(*pet);
    pet->GetPos(&pet->lastX, &pet->lastY);
    return;
  }
  FollowSpeed(*pet);
  jObject* target = pet->followTarget;
  if (target == nullptr || pet->moveSpeed == 0.0f) return;
  const PetContext& c = Ctx();
  // A coordinate of exactly 0 counts as a target without a position.
  if (target->GetX() == 0.0 || target->GetY() == 0.0) {
    Detach(*pet);
  } else if (target == pet->owner) {
    // The goal lies behind the owner: an owner at x 300 facing right with an offset of 50 gives
    // 250.
    const double tx =
        target->GetX() + (target->GetDirection() == 1 ? -pet->attachOffsetX : pet->attachOffsetX);
    pet->MoveToward(tx, target->GetY() + pet->attachOffsetY, 32);
    double px = 0.0, py = 0.0;
    pet->GetPos(&px, &py);
    // No change since the last step means the pet has arrived or cannot get closer, so the
    // attachment ends.
    if (px == pet->lastX && py == pet->lastY) {
      Detach(*pet);
    } else if ((pet->GetDirection() == 1 && c.ownerX < c.petX) ||
               (pet->GetDirection() == -1 && c.ownerX > c.petX)) {
      // The pet now faces away from its owner, so it has passed him. It stops if it is within 30
      // pixels of the goal height; otherwise it turns the owner's way and keeps flying.
      if (std::fabs(target->GetY() + pet->attachOffsetY - c.petY) < 30.0)
        Detach(*pet);
      else
        FaceAsOwner(*pet);
    }
  } else {
    // For another target the goal is on the pet's side: a pet at 300 and a target at 500 with an
    // offset of 90 give 410.
    const double tx =
        target->GetX() + (target->GetX() > pet->GetX() ? -pet->attachOffsetX : pet->attachOffsetX);
    pet->MoveToward(tx, target->GetY() + pet->attachOffsetY, 32);
  }
  pet->GetPos(&pet->lastX, &pet->lastY);
}

// Moves a dying pet backward by moveSpeed and down by speed. It tries a landing on a floor line
// first, then a stop at a wall, then a change from layer 2 to layer 1, and last the full slide and
// drop.
void PetA_Fall() {
  jObject_PET* pet = Ctx().pet;
  ObjectMapPort& map = GetObjectMapPort();
  if (pet == nullptr || !map.HasMapView()) return;
  const float h = pet->moveSpeed;
  const float v = pet->speed;
  const int8_t dir = pet->GetDirection();
  const double x = pet->GetX();
  const double y = pet->GetY();
  double dx = 0.0;
  double dy = 0.0;
  bool found = false;
  // The longest slide is tried first and, within it, the highest floor, so the pet keeps as much
  // of its backward motion as the floor allows.
  for (int32_t i = FloatToInt(h); i >= 0 && !found; --i) {
    for (int32_t j = 0; j <= FloatToInt(v) && !found; ++j) {
      const double px = x - dir * i;
      // The floor is looked for one pixel below the landing point, so the pet comes to rest just
      // above the line. The speed test at the end relies on the same pixel.
      const double py = y + j + 1;
      const bool on1 = map.IsOnFloorLine(1, px, py);
      const bool on2 = map.IsOnFloorLine(2, px, py);
      if (!on1 && !on2) continue;
      found = true;
      dx = -dir * i;
      dy = j;
      if (pet->layer == 1 && on2)
        pet->layer = 2;
      else if (pet->layer != 1 && on1)
        pet->layer = 1;
    }
  }
  if (!found) {
    const int32_t c = FloatToInt(x + 0.05) % 32;
    // Walls matter only when the slide leaves the current cell: facing right in column 3 with
    // speed 6 gives 3 - 5 = -2, so the columns behind are checked.
    if (FloatToInt(c + dir * (1.0f - h)) < 0 || FloatToInt(c + dir * (1.0f - h)) > 31) {
      for (int32_t k = 1; k <= h + 1.0f; ++k) {
        const int32_t column = FloatToInt(x - k * dir);
        const int32_t a = map.GetTileAttribute(pet->layer, column, FloatToInt(y) + 1);
        const int32_t below = map.GetTileAttribute(pet->layer, column, FloatToInt(y) + 32);
        if (a == 4 || a == 6 || (a >= 0 && (below == 4 || below == 6))) {
          found = true;
          // Stops one column short of the wall: a wall met at k 3 allows a slide of 2.
          dx = -(k - 1) * dir;
          dy = FloatToInt(map.GetFallDistance(pet->layer, x + dx, y + 1, v));
          break;
        }
      }
    }
  }
  if (found) {
    pet->MoveBy(dx, dy);
  } else {
    bool changed = false;
    // A wall on layer 1 within the slide puts a pet from layer 2 onto layer 1. It drops straight
    // down, and the return below leaves its fall speed unchanged for this step.
    if (pet->layer == 2) {
      for (int32_t k = 1; k < h + 1.0f; ++k) {
        const int32_t column = FloatToInt(x - k * dir);
        const int32_t a = map.GetTileAttribute(1, column, FloatToInt(y + v));
        const int32_t below = map.GetTileAttribute(1, column, FloatToInt(y) + 32);
        if (a == 4 || a == 6 || (a >= 0 && (below == 4 || below == 6))) {
          pet->layer = 1;
          pet->MoveBy(0.0, map.GetFallDistance(1, x, y + 1, v));
          changed = true;
          break;
        }
      }
    }
    if (changed) return;
    pet->MoveBy(-dir * static_cast<double>(h),
                map.GetFallDistance(pet->layer, x - dir * static_cast<double>(h), y + 1, v));
  }
  // On the floor the fall ends; otherwise the speed grows by 1.4 a step, for example 0.1, 1.5,
  // 2.9.
  if (map.IsOnFloorLine(pet->layer, pet->GetX(), pet->GetY() + 1))
    pet->SetSpeed(0.0f);
  else
    pet->SetSpeed(v + 1.4f);
}

// The warp test comes first, so a pet that is too far away does not also start flying.
void PetA_Follow() {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr || pet->owner == nullptr || !GetObjectPoolPort().SceneExists() ||
      !GetObjectMapPort().HasMapView())
    return;
  if (PetA_CheckFar()) return;
  // With holdStill set and the owner riding, the pet keeps to a point 100 pixels straight above
  // the owner, whatever the distance.
  if (pet->holdStill != 0 && PetOwnerRiding(*pet->owner)) {
    pet->attachKind = 1;
    pet->attachId = pet->owner->serverId;
    pet->attachOffsetX = 0.0f;
    pet->attachOffsetY = -100.0f;
    PetA_StartMove(false, false);
    FaceOwner(*pet);
    return;
  }
  PetA_Approach();
}

bool PetA_Approach() {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr) return false;
  // Close enough already: the flight is left as it is, and false says that no approach was
  // started.
  if (Ctx().distance <= (pet->petClass == 3 ? 90.0f : 150.0f)) return false;
  pet->attachKind = 1;
  pet->attachId = pet->owner != nullptr ? pet->owner->serverId : 0;
  pet->attachOffsetX = 50.0f;
  pet->attachOffsetY = -70.0f;
  PetA_StartMove(false, true);
  FaceOwner(*pet);
  return true;
}

// Sets only the mode and target speed; FollowSpeed applies them on the next move. immediate jumps
// to full speed, otherwise the speed ramps up. The context distance is to the owner, so it counts
// only with towardOwner.
bool PetA_StartMove(bool immediate, bool towardOwner) {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr) return false;
  const float distance = Ctx().distance;
  if (towardOwner) {
    if (distance == 0.0f) return false;
    // Less than a pixel away the pet takes the owner's x, keeps its own height and stops.
    if (distance < 1.0f) {
      StopFlight(*pet);
      pet->SetPos(Ctx().ownerX, Ctx().petY);
      return false;
    }
  }
  // The last stretch is never overshot: 4.5 pixels away gives speed 4.5, beyond 9 the full 9.
  const float speed = towardOwner && distance < kFlySpeed ? distance : kFlySpeed;
  pet->moveMode = immediate ? 1 : 2;
  pet->targetSpeed = speed;
  return true;
}

bool PetA_PlaceNearOwner(jObject_PET* pet) {
  if (pet == nullptr || pet->owner == nullptr) return false;
  // Placing may run inside a pet's step (its warp report): that step's context comes back.
  const PetContext outer = Ctx();
  PetA_LoadContext(pet);
  const PetContext c = Ctx();
  // Put back before the first return that follows, so the interrupted step continues with its own
  // values on each path.
  Ctx() = outer;
  if (!GetObjectPoolPort().SceneExists() || !c.mapView) return false;
  const double behind = pet->petClass == 3 ? 30.0 : 60.0;
  // Behind an owner at x 400 facing right the pet lands at 340, or at 370 for class 3.
  pet->SetPos(c.ownerX + (pet->owner->GetDirection() == 1 ? -behind : behind), c.ownerY - 50.0);
  return true;
}

void PetA_TakeOwnerTarget() {
  if (PetTakeOwnerTarget()) PetA_Chase();
}

void PetA_Chase() {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr || pet->targetIds[0] == -1) return;
  const jObject_Monster* monster = pet->FindTargetMonster();
  const jObject_Player* player = pet->FindTargetPlayer();
  // A player found under the target id takes precedence over a monster.
  const jObject* target = player != nullptr ? static_cast<const jObject*>(player) : monster;
  if (target == nullptr) {
    DropTarget(*pet);
    return;
  }
  const PetContext& c = Ctx();
  double tx = 0.0, ty = 0.0;
  target->GetPos(&tx, &ty);
  const float to_owner = target->DistanceTo(c.ownerX, c.ownerY);
  float reach =
      FlyingPetFamily(pet->GetTypeId()) == PetFamily::kD && pet->level >= 6 ? 240.0f : 120.0f;
  // A target facing the same way as the pet shortens the reach, from 120 to 70 or from 240 to 190.
  if (target->GetDirection() == pet->GetDirection()) reach -= 50.0f;
  // The attach offset enters the height test: with the -70 set below, the target must be between
  // 60 and 80 pixels lower than the pet.
  if (std::fabs(tx - c.petX) < reach && std::fabs(ty - c.petY + pet->attachOffsetY) < 10.0) {
    StopFlight(*pet);
    // The cooldown makes PetTakeOwnerTarget return false until it has run out, which also holds
    // back the next chase.
    pet->SetAttackCooldown(PetRecordColumn(3));
    pet->skillId = CrtRand() % 2 == 0 ? 7 : 6;
    Face(*pet, c.petX < tx);
    return;
  }
  // Measured from the owner, not the pet, so a chase cannot lead it far away. A target beyond 300
  // pixels is dropped.
  if (to_owner < 300.0f) {
    pet->attachKind = player != nullptr ? 1 : 2;
    pet->attachId = target->serverId;
    // The goal lies 30 pixels inside the reach, so arriving there satisfies the horizontal attack
    // test.
    pet->attachOffsetX = reach - 30.0f;
    pet->attachOffsetY = -70.0f;
    PetA_StartMove(true, false);
    Face(*pet, c.petX < tx);
    return;
  }
  DropTarget(*pet);
}

// An item inside the pick-up box is returned at once, otherwise the one nearest horizontally. No
// walk test is needed in flight. Coins get a box five times as large but must still lie within the
// radius r.
jObject_Item* PetA_FindItem() {
  const PetContext& c = Ctx();
  const double r = PetRecordColumn(4);
  const double s = PetRecordColumn(5);
  ObjectPoolPort& pools = GetObjectPoolPort();
  jObject_Item* best = nullptr;
  double best_dx = 999999.0;
  for (int32_t i = 0; i < ObjectPoolPort::kItemSlots; ++i) {
    jObject_Item* item = pools.GetItem(i);
    if (item == nullptr || item->inUse == 0 || item->active == 0 || item->isMine == 0 ||
        item->kindFlag != 0)
      continue;
    if (item->GetTimer() > 0) {
      item->kindFlag = 1;
      continue;
    }
    const double ix = item->GetX();
    const double iy = item->GetY();
    if (ix == 0.0 || iy == 0.0) continue;
    const double d = std::sqrt((ix - c.petX) * (ix - c.petX) + (iy - c.petY) * (iy - c.petY));
    if (d >= r) continue;
    const double box = item->GetTypeId() >= 9900001 && item->GetTypeId() <= 9909998 ? 5.0 * s : s;
    const double dx = std::fabs(ix - c.petX);
    if (dx < box && std::fabs(iy - c.petY) < box) return item;
    if (dx < best_dx) {
      best = item;
      best_dx = dx;
    }
  }
  return best;
}

// Returns true only when an item in the box was handled. Starting or continuing a flight to an
// item returns false and sets pickupBusy, which stops PetA_Update from calling the pet back in the
// next step.
bool PetA_PickUp(bool keepWalking) {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr || pet->pickupCooldown > 0 || GetPetModeRulesPort().FieldMode() == 1)
    return false;
  jObject_Item* item = PetA_FindItem();
  if (item == nullptr) return false;
  const PetContext& c = Ctx();
  const int32_t type = item->GetTypeId();
  const double box = PetRecordColumn(5) * (type >= 9900001 && type <= 9909998 ? 5.0 : 1.0);
  if (std::fabs(item->GetX() - c.petX) < box && std::fabs(item->GetY() - c.petY) < box) {
    RequestPetPickup(*item);
    pet->pickupBusy = 1;
    item->kindFlag = 1;
    StopFlight(*pet);
    return true;
  }
  // While following, only items already in the box are taken; the flight is not redirected.
  if (keepWalking) return false;
  // Already flying to this item: the attachment and speed stay as they are, and only the busy mark
  // is renewed.
  if (pet->attachKind == 4 && pet->attachId == item->serverId && pet->moveSpeed != 0.0f) {
    pet->pickupBusy = 1;
    return false;
  }
  pet->moveChanged = 1;
  pet->attachKind = 4;
  pet->attachId = item->serverId;
  pet->attachOffsetX = 1.0f;
  pet->attachOffsetY = -10.0f;
  // Uses full speed at once and ignores the distance to the owner, since the goal is the item.
  PetA_StartMove(true, false);
  Face(*pet, item->GetX() > c.petX);
  pet->pickupBusy = 1;
  return false;
}

}  // namespace vaelmoor
