#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;
class jObject_PET;

// The pet relay messages an owner's client sends about its pet (the owner's character index at
// 12 in each). Init writes the builder's defaults; bytes a short copy lacks keep them.
struct PetMoveMsg : FieldMsgBytes<36> {  // 267
  PetMoveMsg& Init();
};
struct PetMovetoMsg : FieldMsgBytes<36> {  // 268
  PetMovetoMsg& Init();
};
struct PetMoveBirdMsg : FieldMsgBytes<52> {  // 269
  PetMoveBirdMsg& Init();
};
struct PetMoveBirdToMsg : FieldMsgBytes<56> {  // 270: the fields of 269, four bytes later
  PetMoveBirdToMsg& Init();
};
struct PetJumpMsg : FieldMsgBytes<44> {  // 272
  PetJumpMsg& Init();
};
struct PetAttackMsg : FieldMsgBytes<44> {  // 273
  PetAttackMsg& Init();
};
struct PetDamageMsg : FieldMsgBytes<24> {  // 275
  PetDamageMsg& Init();
};
struct PetDeadMsg : FieldMsgBytes<20> {  // 277
  PetDeadMsg& Init();
};
struct PetWarpMsg : FieldMsgBytes<28> {  // 279
  PetWarpMsg& Init();
};
static_assert(sizeof(PetMoveMsg) == 36 && sizeof(PetMovetoMsg) == 36 &&
              sizeof(PetMoveBirdMsg) == 52 && sizeof(PetMoveBirdToMsg) == 56 &&
              sizeof(PetJumpMsg) == 44 && sizeof(PetAttackMsg) == 44 &&
              sizeof(PetDamageMsg) == 24 && sizeof(PetDeadMsg) == 20 && sizeof(PetWarpMsg) == 28);

namespace pet_msg_at {
inline constexpr size_t kOwner = 12;
// PetMove; PetMoveto has the same fields from 20 on (no airborne flag), one field later.
inline constexpr size_t kMoveX = 16;
inline constexpr size_t kMoveY = 20;
inline constexpr size_t kMoveSpeed = 24;
inline constexpr size_t kMoveMode = 28;
inline constexpr size_t kMoveDirection = 29;
inline constexpr size_t kMoveAirborne = 30;
inline constexpr size_t kMoveRide = 31;
inline constexpr size_t kMoveType = 32;
inline constexpr size_t kMovetoX = 20;
inline constexpr size_t kMovetoY = 24;
inline constexpr size_t kMovetoSpeed = 28;
inline constexpr size_t kMovetoMode = 32;
inline constexpr size_t kMovetoDirection = 33;
inline constexpr size_t kMovetoRide = 34;
inline constexpr size_t kMovetoType = 35;
// PetMoveBird; PetMoveBirdTo adds 4 to each.
inline constexpr size_t kBirdTargetKind = 16;
inline constexpr size_t kBirdTargetId = 20;
inline constexpr size_t kBirdX = 24;
inline constexpr size_t kBirdY = 28;
inline constexpr size_t kBirdSpeed = 32;
inline constexpr size_t kBirdMode = 36;
inline constexpr size_t kBirdDirection = 37;
inline constexpr size_t kBirdFlightA = 40;
inline constexpr size_t kBirdFlightB = 44;
inline constexpr size_t kBirdRide = 48;
inline constexpr size_t kBirdType = 49;
inline constexpr size_t kBirdToShift = 4;
// PetJump.
inline constexpr size_t kJumpValue = 16;
inline constexpr size_t kJumpDirection = 17;
inline constexpr size_t kJumpX = 20;
inline constexpr size_t kJumpY = 24;
inline constexpr size_t kJumpHorizontal = 28;
inline constexpr size_t kJumpVertical = 32;
inline constexpr size_t kJumpFloat = 36;
inline constexpr size_t kJumpRide = 40;
inline constexpr size_t kJumpType = 41;
// PetAttack.
inline constexpr size_t kAttackKind = 17;
inline constexpr size_t kAttackPlayer = 18;
inline constexpr size_t kAttackMonster = 20;
inline constexpr size_t kAttackValue = 28;
// PetDamage.
inline constexpr size_t kDamageWord = 16;
inline constexpr size_t kDamageHalf = 20;
inline constexpr size_t kDamageByte = 22;
inline constexpr size_t kDamageState = 23;
// PetDead.
inline constexpr size_t kDeadValue = 16;
// PetWarp.
inline constexpr size_t kWarpX = 16;
inline constexpr size_t kWarpY = 20;
inline constexpr size_t kWarpMode = 24;
inline constexpr size_t kWarpType = 25;
}  // namespace pet_msg_at

// MyStage::OnPetMove .. MyStage::OnPetWarp: the owner's reports applied to its pet, found by the
// owner's index (the own pet for the own index; pool B for pet type 3). The moves, jumps and
// warps of third players' pets are ignored on the battle-match maps (theme 102, stages 1 to 32)
// unless the owner is the opponent. A rider stays on its pet. Nothing without a scene, a map view
// or the pet. Main thread.
void OnPetMove(MyStage& stage, const PetMoveMsg& message);
void OnPetMoveto(MyStage& stage, const PetMovetoMsg& message);
void OnPetMoveBird(MyStage& stage, const PetMoveBirdMsg& message);
void OnPetMoveBirdTo(MyStage& stage, const PetMoveBirdToMsg& message);
void OnPetJump(MyStage& stage, const PetJumpMsg& message);
void OnPetAttack(MyStage& stage, const PetAttackMsg& message);
void OnPetDamage(MyStage& stage, const PetDamageMsg& message);
void OnPetDead(MyStage& stage, const PetDeadMsg& message);
void OnPetWarp(MyStage& stage, const PetWarpMsg& message);

// MyStage::SyncPetRider: keeps another player riding its pet on the pet (ride byte 1) or lets
// it off (0). The own character's riding is its own business.
void SyncPetRider(MyStage& stage, jObject_PET& pet, uint8_t ride);

// The relay's handlers of 267 to 270, 272, 273, 275, 277 and 279: the copy over the builder's
// defaults; nothing without a stage or with a copy shorter than its header and owner.
void OnRelayPetMove(const uint8_t* record, size_t size);
void OnRelayPetMoveto(const uint8_t* record, size_t size);
void OnRelayPetMoveBird(const uint8_t* record, size_t size);
void OnRelayPetMoveBirdTo(const uint8_t* record, size_t size);
void OnRelayPetJump(const uint8_t* record, size_t size);
void OnRelayPetAttack(const uint8_t* record, size_t size);
void OnRelayPetDamage(const uint8_t* record, size_t size);
void OnRelayPetDead(const uint8_t* record, size_t size);
void OnRelayPetWarp(const uint8_t* record, size_t size);

}  // namespace vaelmoor
