#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Item;
class jObject_PET;

// The flying pet's behaviour step, once per frame from the pet's update; false for a null pet or
// one without owner. The routines below act on the pet of the pet context.
bool PetA_Update(jObject_PET* pet);
void PetA_Move();
void PetA_Fall();
void PetA_Follow();
bool PetA_Approach();
bool PetA_StartMove(bool immediate, bool towardOwner);
// Puts an owned pet behind its owner's back and above it; false without owner, scene or map.
bool PetA_PlaceNearOwner(jObject_PET* pet);
void PetA_TakeOwnerTarget();
void PetA_Chase();
bool PetA_PickUp(bool keepWalking);
jObject_Item* PetA_FindItem();

// The sparkle of a pet in mode 2 (both kinds), one frame in eight.
void EmitPetSparkle(const jObject_PET& pet);
// The pick-up request (field message 76) of an item the own pet reached: the notice when the
// bags are full, else the request (on a listed map only for an item in motion 1).
void RequestPetPickup(jObject_Item& item);

}  // namespace vaelmoor
