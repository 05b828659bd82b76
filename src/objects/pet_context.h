#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Item;
class jObject_PET;
struct PetRecord;

// The values of the pet whose behaviour step runs now: the pet, its record, the pet's and its
// owner's positions, the owner's state and, for walking pets, the way to the owner. One pet is
// processed at a time on the main thread; the loaders fill it at the start of a step and
// EndPetStep clears it, so no pointer outlives the step.
struct PetContext {
  jObject_PET* pet = nullptr;
  const PetRecord* record = nullptr;
  double petX = 0.0;
  double petY = 0.0;
  double ownerX = 0.0;
  double ownerY = 0.0;
  float distance = 0.0f;
  bool mapView = false;
  bool ownerBusy = false;
  bool ownerFlag = false;
  bool ownerReachable = false;
  int32_t stepToOwner = 0;  // 1 walkable, 0 the floor ends ahead, -1 blocked
  int32_t edgeX = 0;
  int32_t edgeY = 0;
};

PetContext& GetPetContext();
// Clears the context at the end of a pet's step.
void EndPetStep();

// Loaders for a flying and a walking pet; the pet must have an owner.
void PetA_LoadContext(jObject_PET* pet);
void PetB_LoadContext(jObject_PET* pet);
// Request a warp when the pet is too far from its owner; true when they did.
bool PetA_CheckFar();
bool PetB_CheckFar();
// Whether the pet can walk along `layer` from its position to x in steps of at most 16 pixels
// and end within 31 pixels of y (y at or below 0: no height test).
bool PetCanWalkTo(int32_t layer, double x, double y);
// 1 when the next 16-pixel step toward the owner is walkable on either layer, -1 when the way is
// blocked, 0 when the floor ends ahead (edgeX and edgeY then hold the last walkable point).
int32_t PetB_FindLanding();
// The own dropped item the walking pet may take next, or null.
jObject_Item* PetB_FindItem();

// A record column (0 = N .. 7 = U) at the context pet's level; 0 without a record.
int32_t PetRecordColumn(int32_t column);

// What the pets read of their owner (the local character or another player).
int32_t PetOwnerActState(const jObject& owner);
int32_t PetOwnerBusyByte(const jObject& owner);
bool PetOwnerRiding(const jObject& owner);
bool PetOwnerDead(const jObject& owner);
// The owner's current attack target: false when it has none (kind 0, attack state 0).
bool PetOwnerTarget(const jObject& owner, uint8_t* kind, int16_t* id);
// Outside an attack's cool-down and the attack and hurt motions, the owner's target becomes the
// pet's when it has none: true when the pet may chase now. Both kinds' step of taking the target.
bool PetTakeOwnerTarget();

}  // namespace vaelmoor
