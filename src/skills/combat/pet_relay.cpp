/*
 * Turns relayed pet messages into changes on the owner's pet. Each OnRelay entry checks the stage
 * and the size, copies the record over the message's defaults and, where the handler takes floats,
 * tests them before the matching OnPet handler runs. The handler finds the pet by owner index and
 * writes position, speed, target or action straight into it. Moves and jumps also pass through
 * SyncPetRider, which seats another player on its pet or lets it off, working from the position
 * just written.
 */
#include "skills/combat/pet_relay.h"

#include <cmath>

#include "field/checked_record.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "skills/combat/mini_games_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

namespace at = pet_msg_at;

constexpr uint8_t kPoolBType = 3;
constexpr int32_t kPetDust = 2202;
constexpr int32_t kPetWarpEffect = 2212;

template <size_t N>
int16_t I16(const FieldMsgBytes<N>& m, size_t offset) {
  // The cast makes 0xFFFF read as -1, which OnPetAttack takes as no target of that kind.
  return static_cast<int16_t>(m.U16(offset));
}

template <size_t N>
int32_t Owner(const FieldMsgBytes<N>& m) {
  return m.I32(at::kOwner);
}

// The owner's pet of the message's pet type (pool B for type 3), hidden pets left out.
jObject_PET* FindPet(int32_t owner, uint8_t type) {
  // Tested before g_pProject is used. Any type other than 3, the 0xFF default included, searches
  // the first pool.
  if (!SceneMapShown()) return nullptr;
  return type == kPoolBType ? g_pProject->FindPetBByOwnerId(owner, 1)
                            : g_pProject->FindPetByOwnerId(owner, 1);
}

// On the battle-match maps only the own and the opponent's pets move.
bool ArenaIgnores(int32_t owner) {
  const StageState& state = GetStageState();
  // Outside theme 102, or on its stage 33, nobody is ignored. Attack, damage and death handlers do
  // not ask this, so they apply to third players' pets here too.
  if (state.CurrentTheme != 102 || state.CurrentStage < 1 || state.CurrentStage > 32) return false;
  return owner != MyCharacterId && owner != GetMiniGamesPort().YouPvpIndex();
}

int8_t Facing(uint8_t byte) {
  // The direction is signed on the wire: byte 0xFF becomes -1.
  return static_cast<int8_t>(byte);
}

// Byte offsets of the fields that PetMove and PetMoveto share, so that one ApplyMove can read both
// layouts.
struct MoveFields {
  size_t x, y, speed, mode, direction, ride;
};

template <size_t N>
void ApplyMove(jObject_PET& pet, const FieldMsgBytes<N>& m, const MoveFields& f) {
  pet.SetDirection(Facing(m.U8(f.direction)));
  pet.moveMode = m.U8(f.mode);
  pet.targetSpeed = m.F32(f.speed);
  pet.SetPos(m.F32(f.x), m.F32(f.y));
  // Without a rider the reported speed is only a target and moveSpeed keeps its value; with one it
  // also takes effect at once.
  if (m.U8(f.ride) != 0) pet.moveSpeed = m.F32(f.speed);
}

// Serves both bird messages: shift is 0 for 269 and 4 for 270, so x is read at 24 or at 28. Every
// offset taken from the message here must carry the shift, or 270 reads its neighbour field.
template <size_t N>
void ApplyBird(MyStage& stage, const FieldMsgBytes<N>& m, size_t shift) {
  const int32_t owner = Owner(m);
  if (ArenaIgnores(owner)) return;
  jObject_PET* found = FindPet(owner, m.U8(at::kBirdType + shift));
  if (found == nullptr) return;
  jObject_PET& pet = *found;
  const int8_t facing = Facing(m.U8(at::kBirdDirection + shift));
  const uint8_t ride = m.U8(at::kBirdRide + shift);
  pet.SetDirection(facing);
  pet.SetPos(m.F32(at::kBirdX + shift), m.F32(at::kBirdY + shift));
  pet.moveMode = m.U8(at::kBirdMode + shift);
  pet.targetSpeed = m.F32(at::kBirdSpeed + shift);
  pet.attachKind = m.U8(at::kBirdTargetKind + shift);
  pet.attachId = m.I32(at::kBirdTargetId + shift);
  pet.attachOffsetX = m.F32(at::kBirdFlightA + shift);
  pet.attachOffsetY = m.F32(at::kBirdFlightB + shift);
  // The rider is placed from the pet's position and takes its direction, so both must be set
  // before this call.
  SyncPetRider(stage, pet, ride);
  switch (pet.attachKind) {
    case 0:
      if (ride == 0) {
        pet.followTarget = nullptr;
      } else {
        // With a rider and no target the two flight floats are speeds, horizontal and rise, not
        // offsets from a target.
        pet.SetDirection(facing);
        pet.moveSpeed = pet.attachOffsetX;
        pet.riseSpeed = pet.attachOffsetY;
      }
      break;
    case 1:
      // An attach id equal to the own index means the local player, which the stage holds; other
      // ids are looked up in the project.
      pet.followTarget = pet.attachId == MyCharacterId ? static_cast<jObject*>(stage.LocalPlayer)
                                                       : g_pProject->FindPlayerById(pet.attachId);
      break;
    case 2:
      pet.followTarget = g_pProject->FindMonsterById(pet.attachId);
      break;
    case 4:
      pet.followTarget = g_pProject->FindItemById(pet.attachId);
      break;
    default:
      break;
  }
}

void HitEffect(int32_t kind, int32_t x, int32_t y, uint8_t layer) {
  GetSkillEffectSpawnPort().SpawnHitEffect(-1, kind, x, y, 1, layer, 0, 1);
}

void DamageNumber(int32_t kind, int32_t value, int32_t x, int32_t y, uint8_t layer) {
  GetMonsterContactPort().SpawnDamageNumber(kind, value, x, y, layer, 0.0f, -10.0f, 0);
}

// The pet's own pending damage shows as hit effects and a number over it.
void ShowPetHit(jObject_PET& pet) {
  // The value comes from the pet, not from the message. 1 to 74 is a light hit, 75 and up a heavy
  // one with an extra effect, and -1 shows number kind 3 instead of an amount; 0 and anything
  // below -1 draw nothing. So 74 draws 2001 or 2002 at random, 75 draws 2003 and 2013.
  const int32_t v = pet.damageTaken;
  const auto x = static_cast<int32_t>(pet.GetX());
  const auto y = static_cast<int32_t>(pet.GetY());
  const uint8_t layer = pet.layer;
  if (v >= 1 && v <= 74) {
    HitEffect(CrtRand() % 2 == 0 ? 2001 : 2002, x, y - 30, layer);
    HitEffect(2102, x, y - 30, layer);
    DamageNumber(1, v, x, y - 90, layer);
  } else if (v > 74) {
    HitEffect(2003, x, y - 30, layer);
    HitEffect(2013, x, y - 60, layer);
    HitEffect(2102, x, y - 30, layer);
    DamageNumber(1, v, x, y - 90, layer);
  } else if (v == -1) {
    HitEffect(2102, x, y - 30, layer);
    DamageNumber(3, -1, x, y - 90, layer);
  }
}

MyStage* StageFor(const uint8_t* record, size_t size) {
  // Sixteen bytes end just after the four-byte owner index at 12, so no handler looks up a pet by
  // a defaulted owner.
  return record != nullptr && size >= 16 ? g_pMyStage : nullptr;
}

// The jump's goal x, a position on the map (-1 for none).
bool GoalOk(const PetJumpMsg& m) {
  // The message has no goal y, so the goal x is tested together with the y the jump starts from.
  return PositionInMap(m.U16(2), m.F32(at::kJumpFloat), m.F32(at::kJumpY));
}

}  // namespace

PetMoveMsg& PetMoveMsg::Init() {
  bytes_.fill(0);
  // A copy of 30 bytes ends before the type at 32 and keeps this 0xFF, which FindPet sends to the
  // first pool.
  SetU8(at::kMoveType, 0xFF);
  return *this;
}

PetMovetoMsg& PetMovetoMsg::Init() {
  bytes_.fill(0);
  SetU8(at::kMovetoType, 0xFF);
  return *this;
}

PetMoveBirdMsg& PetMoveBirdMsg::Init() {
  bytes_.fill(0);
  SetU8(at::kBirdDirection, 1);
  SetU8(at::kBirdType, 0xFF);
  return *this;
}

PetMoveBirdToMsg& PetMoveBirdToMsg::Init() {
  bytes_.fill(0);
  // The shift puts these defaults at 41 and 53, where ApplyBird reads them for this message.
  SetU8(at::kBirdDirection + at::kBirdToShift, 1);
  SetU8(at::kBirdType + at::kBirdToShift, 0xFF);
  return *this;
}

PetJumpMsg& PetJumpMsg::Init() {
  bytes_.fill(0);
  SetU8(at::kJumpDirection, 1);
  SetU8(at::kJumpType, 0xFF);
  return *this;
}

PetAttackMsg& PetAttackMsg::Init() {
  bytes_.fill(0);
  // Two zero ids tell OnPetAttack to drop the target, so the zero fill alone would make a short
  // copy do that. Two ids of -1 leave the pet's target kind and first target as they were.
  SetU16(at::kAttackPlayer, 0xFFFF);
  SetU16(at::kAttackMonster, 0xFFFF);
  return *this;
}

PetDamageMsg& PetDamageMsg::Init() {
  bytes_.fill(0);
  return *this;
}

PetDeadMsg& PetDeadMsg::Init() {
  bytes_.fill(0);
  return *this;
}

PetWarpMsg& PetWarpMsg::Init() {
  bytes_.fill(0);
  SetU8(at::kWarpType, 0xFF);
  return *this;
}

// A zero ride byte lets the rider off. A rider already in air state 4 only has its flags
// refreshed. Otherwise the rider is seated: placed by the pet's move kind and current frame,
// stopped, turned like the pet and put on its layer. Pets whose owner is not a player object, or
// is the own character, are left alone.
void SyncPetRider(MyStage& stage, jObject_PET& pet, uint8_t ride) {
  auto* owner = dynamic_cast<jObject_Player*>(pet.owner);
  if (owner == nullptr || owner->GetServerId() == MyCharacterId) return;
  if (ride == 0) {
    if (owner->m_riding != 0) {
      pet.ridden = 0;
      owner->m_riding = 0;
    }
    return;
  }
  // The seating at the end sets this state, so while it lasts later ride messages do not place the
  // rider or restart its action.
  if (owner->m_airState == 4) {
    if (pet.petClass == kPoolBType) {
      pet.ridden = 0;
    } else {
      pet.ridden = 1;
      owner->m_riding = 1;
    }
    return;
  }
  const MotionFrame* frame = pet.GetCurrentFrameRec();
  jSpriteFrame* first = SpriteSet::GetFrame(pet.sprite, 0);
  // Nothing has been written yet, so a pet with no frame or image leaves the rider untouched, and
  // the next ride message can try again.
  if (frame == nullptr || first == nullptr || !first->image) return;
  const double h = first->image->height;
  const double d = frame->y0;
  int32_t motion = 0;
  if (pet.moveKind == 1) {
    // The rider stands above the pet: with the pet at y 500, a frame y0 of 10 and an image 60 high
    // it goes to 500 - 10 - 60 - 7 = 423.
    owner->SetPos(pet.GetX(), pet.GetY() - d - h - 7.0);
    motion = 8;
  } else if (pet.moveKind == 2) {
    // A pool B pet of this move kind only marks its owner as riding; the owner is not placed and
    // its action stays.
    if (pet.petClass == kPoolBType) {
      pet.ridden = 0;
      owner->m_riding = 1;
      return;
    }
    // The rider hangs from the pet's height line; its riding step places it by pet type after.
    owner->SetPos(pet.GetX(), pet.GetY() + h);
    motion = 24;
  } else {
    // Pets of any other move kind take no rider here.
    return;
  }
  pet.SetStopped(0);
  owner->SetSpeed(50.0f);
  // The rider's own speed is cleared so that it does not add to the pet's movement.
  owner->moveSpeed = 0.0f;
  owner->SetLastDirection(static_cast<uint8_t>(pet.GetDirection()));
  owner->SetDirection(pet.GetDirection());
  owner->SetMotion(0);
  owner->SetAction(motion);
  owner->layer = pet.layer;
  owner->m_airState = 4;
  owner->m_riding = 1;
}

void OnPetMove(MyStage& stage, const PetMoveMsg& m) {
  const int32_t owner = Owner(m);
  if (ArenaIgnores(owner)) return;
  jObject_PET* pet = FindPet(owner, m.U8(at::kMoveType));
  if (pet == nullptr) return;
  const uint8_t ride = m.U8(at::kMoveRide);
  ApplyMove(
      *pet, m,
      {at::kMoveX, at::kMoveY, at::kMoveSpeed, at::kMoveMode, at::kMoveDirection, at::kMoveRide});
  // The airborne byte counts only with a rider; a move without one clears the flag. PetMoveto has
  // no such byte and leaves the flag alone.
  pet->workFlagD = ride != 0 ? m.U8(at::kMoveAirborne) : 0;
  SyncPetRider(stage, *pet, ride);
}

void OnPetMoveto(MyStage& stage, const PetMovetoMsg& m) {
  const int32_t owner = Owner(m);
  if (ArenaIgnores(owner)) return;
  jObject_PET* pet = FindPet(owner, m.U8(at::kMovetoType));
  if (pet == nullptr) return;
  ApplyMove(*pet, m,
            {at::kMovetoX, at::kMovetoY, at::kMovetoSpeed, at::kMovetoMode, at::kMovetoDirection,
             at::kMovetoRide});
  SyncPetRider(stage, *pet, m.U8(at::kMovetoRide));
}

void OnPetMoveBird(MyStage& stage, const PetMoveBirdMsg& m) {
  ApplyBird(stage, m, 0);
}

void OnPetMoveBirdTo(MyStage& stage, const PetMoveBirdToMsg& m) {
  ApplyBird(stage, m, at::kBirdToShift);
}

void OnPetJump(MyStage& stage, const PetJumpMsg& m) {
  const int32_t owner = Owner(m);
  if (ArenaIgnores(owner)) return;
  jObject_PET* found = FindPet(owner, m.U8(at::kJumpType));
  if (found == nullptr) return;
  jObject_PET& pet = *found;
  const float vertical = m.F32(at::kJumpVertical);
  pet.moveSpeed = m.F32(at::kJumpHorizontal);
  pet.SetSpeed(vertical);
  pet.SetDirection(Facing(m.U8(at::kJumpDirection)));
  pet.jumpKind = static_cast<int8_t>(m.U8(at::kJumpValue));
  pet.SetPos(m.F32(at::kJumpX), m.F32(at::kJumpY));
  pet.workFlagD = 1;
  pet.goalX = m.F32(at::kJumpFloat);
  // Negative vertical speed is upward, so only jumps of 27 or stronger raise dust. Subtracting the
  // speed puts the dust below the pet: at y 400 with -30 it appears at 430. The two puffs differ
  // only in the signs of s and t.
  if (vertical <= -27.0f) {
    const auto x = static_cast<float>(RoundTenth(pet.GetX()));
    const auto y = static_cast<float>(RoundTenth(pet.GetY() - vertical));
    for (const auto& [s, t] : {std::pair<float, int8_t>{-2.0f, 1}, {2.0f, -1}})
      GetParticleEmitPort().Emit(1009, LoadEffectSprite(kPetDust), GetEffectSprite(kPetDust), 0, x,
                                 y, 1, 0.0f, pet.layer, 0, 0, s, 0.0f, 0.0f, 0.6f, t, 0);
  }
  SyncPetRider(stage, pet, m.U8(at::kJumpRide));
  pet.SetAction(9);
}

void OnPetAttack(MyStage& stage, const PetAttackMsg& m) {
  jObject_PET* found = FindPet(Owner(m), 0);
  if (found == nullptr) return;
  jObject_PET& pet = *found;
  // Both ids 0 drop the target; otherwise a player id of 0 or more wins over the monster id. A
  // monster target therefore needs a negative player id: -1 and 57 give kind 2 with id 57, while 0
  // and 57 give player 0.
  const int16_t player = I16(m, at::kAttackPlayer);
  const int16_t monster = I16(m, at::kAttackMonster);
  if (player == 0 && monster == 0) {
    pet.targetKind = 0;
    pet.targetIds[0] = -1;
  } else if (player >= 0) {
    pet.targetKind = 1;
    pet.targetIds[0] = player;
  } else if (monster >= 0) {
    pet.targetKind = 2;
    pet.targetIds[0] = monster;
  }
  // The message names a single target, so the other slots are emptied, or ids from an earlier
  // attack would remain.
  for (size_t i = 1; i < pet.targetIds.size(); ++i) pet.targetIds[i] = -1;
  pet.skillId = static_cast<int8_t>(m.U8(at::kAttackKind));
  pet.attackDamage = I16(m, at::kAttackValue);
  // A hit still pending on the pet is dropped here, and a damage message that follows then has
  // nothing to show.
  pet.damageTaken = 0;
  pet.attackCooldown = 0;
  pet.SetAction(5);
}

void OnPetDamage(MyStage& stage, const PetDamageMsg& m) {
  const int32_t owner = Owner(m);
  jObject_PET* found = FindPet(owner, 0);
  if (found == nullptr || found->inUse == 0) return;
  jObject_PET& pet = *found;
  const bool flagged = m.U8(at::kDamageState) != 0;
  // The three damage fields only decide between a mode notice and a hit; their amounts are not
  // used further.
  if (m.U32(at::kDamageWord) == 0 && m.U16(at::kDamageHalf) == 0 && m.U8(at::kDamageByte) == 0) {
    // A mode notice.
    if (owner == MyCharacterId) return;
    pet.mode = flagged ? 2 : 1;
    GetStageState().RememberedPetState = static_cast<int8_t>(pet.mode);
    return;
  }
  pet.SetTimer(40);
  if (flagged) pet.delayCounter = 30;
  ShowPetHit(pet);
  // Cleared after it is shown, so the next message does not draw the same hit again.
  pet.damageTaken = 0;
}

void OnPetDead(MyStage& stage, const PetDeadMsg& m) {
  // This handler does not go through FindPet, which passes 1 to the lookup where this passes 0, so
  // it must test for the scene itself.
  if (!SceneMapShown()) return;
  jObject_PET* found = g_pProject->FindPetByOwnerId(Owner(m), 0);
  if (found == nullptr) return;
  jObject_PET& pet = *found;
  pet.dead = static_cast<int8_t>(m.U8(at::kDeadValue));
  // The byte is signed: 0 and 128 to 255 are stored but start no death. Only 1 to 127 go on to the
  // death action and the fade from full alpha.
  if (pet.dead <= 0) return;
  pet.accel = 8.0f;
  pet.workFlagE = 1;
  pet.SetAction(8);
  pet.alpha = 255.0f;
  pet.fadeState = 2;
}

void OnPetWarp(MyStage& stage, const PetWarpMsg& m) {
  const int32_t owner = Owner(m);
  if (ArenaIgnores(owner)) return;
  jObject_PET* found = FindPet(owner, m.U8(at::kWarpType));
  if (found == nullptr) return;
  jObject_PET& pet = *found;
  // Mode 0 places the pet and ends the warp. Modes 1 and 2 start countdowns of 10 and 5; any other
  // value keeps the countdown the pet had. The position is written in every mode.
  const uint8_t mode = m.U8(at::kWarpMode);
  if (mode == 1) pet.warpCountdown = 10;
  if (mode == 2) pet.warpCountdown = 5;
  pet.SetPos(m.F32(at::kWarpX), m.F32(at::kWarpY));
  if (mode == 0) {
    pet.warpCountdown = 0;
    pet.warpPhase = 0;
    return;
  }
  // Speeds, jump goal and airborne state belong to the old place, so they are cleared, or the pet
  // would carry its movement on from the new one.
  pet.moveSpeed = 0.0f;
  pet.goalX = -1.0f;
  pet.stuckFrames = 0;
  pet.SetSpeed(0.0f);
  pet.workFlagD = 0;
  pet.jumpKind = 0;
  if (SpecialModeByte == 0 || SpecialModeByte == 0xFF) {
    // The effect uses the position just set, 15 lower, so it shows at the warp's reported place.
    const auto x = static_cast<int32_t>(RoundTenth(pet.GetX()));
    const auto y = static_cast<int32_t>(RoundTenth(pet.GetY() + 15.0));
    if (jObject_Effect* e = GetSkillEffectSpawnPort().SpawnHitEffect(owner, kPetWarpEffect, x, y, 1,
                                                                     pet.layer, 0, 1))
      e->SetAction(1);
  }
  pet.warpPhase = mode;
}

void OnRelayPetMove(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = InitialisedRecord<PetMoveMsg>(record, size);
  // The handler copies these floats into the pet unchanged, so position and speed must pass first;
  // a failing message is dropped whole.
  if (WireNumbersOk(m, at::kMoveX, {at::kMoveSpeed})) OnPetMove(*stage, m);
}

void OnRelayPetMoveto(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = InitialisedRecord<PetMovetoMsg>(record, size);
  if (WireNumbersOk(m, at::kMovetoX, {at::kMovetoSpeed})) OnPetMoveto(*stage, m);
}

void OnRelayPetMoveBird(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = InitialisedRecord<PetMoveBirdMsg>(record, size);
  // The flight pair at 40 and 44 becomes offsets or speeds on the pet, so it needs its own test
  // besides position and speed.
  if (WireNumbersOk(m, at::kBirdX, {at::kBirdSpeed}) && WireNumbersOk(m, at::kBirdFlightA, {}))
    OnPetMoveBird(*stage, m);
}

void OnRelayPetMoveBirdTo(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = InitialisedRecord<PetMoveBirdToMsg>(record, size);
  // The same tests as for 269, four bytes later: x at 28, speed at 36, the flight pair at 44.
  if (WireNumbersOk(m, at::kBirdX + at::kBirdToShift, {at::kBirdSpeed + at::kBirdToShift}) &&
      WireNumbersOk(m, at::kBirdFlightA + at::kBirdToShift, {}))
    OnPetMoveBirdTo(*stage, m);
}

void OnRelayPetJump(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = InitialisedRecord<PetJumpMsg>(record, size);
  // GoalOk covers the goal x, which is not among the offsets given to the first test.
  if (WireNumbersOk(m, at::kJumpX, {at::kJumpHorizontal, at::kJumpVertical}) && GoalOk(m))
    OnPetJump(*stage, m);
}

void OnRelayPetAttack(const uint8_t* record, size_t size) {
  // The fields read from an attack are all integers, so there is no float test; damage and death
  // are the same.
  if (MyStage* stage = StageFor(record, size))
    OnPetAttack(*stage, InitialisedRecord<PetAttackMsg>(record, size));
}

void OnRelayPetDamage(const uint8_t* record, size_t size) {
  if (MyStage* stage = StageFor(record, size))
    OnPetDamage(*stage, InitialisedRecord<PetDamageMsg>(record, size));
}

void OnRelayPetDead(const uint8_t* record, size_t size) {
  if (MyStage* stage = StageFor(record, size))
    OnPetDead(*stage, InitialisedRecord<PetDeadMsg>(record, size));
}

void OnRelayPetWarp(const uint8_t* record, size_t size) {
  MyStage* stage = StageFor(record, size);
  if (stage == nullptr) return;
  const auto m = InitialisedRecord<PetWarpMsg>(record, size);
  if (WireNumbersOk(m, at::kWarpX, {})) OnPetWarp(*stage, m);
}

}  // namespace vaelmoor
