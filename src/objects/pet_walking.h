#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_PET;

// The walking pet's behaviour step, once per frame from the pet's update; false for a null pet
// or one without owner. The routines below act on the pet of the pet context.
bool PetB_Update(jObject_PET* pet);
void PetB_Follow();
// Starts or stops a walk toward the owner; the owner's reachability when a walk was started.
bool PetB_Approach(float limit);
bool PetB_StartMove(bool immediate, bool exact);
void PetB_TakeOwnerTarget();
void PetB_Chase();
// Picks up or walks to the nearest item; true when a pick-up request was issued.
bool PetB_PickUp(bool keepWalking);

// Jump planning toward the owner and the placement beside it.
bool PetB_PlanJump();
// 0 no, 1 a jump was started, 2 the landing point can be reached by walking.
int32_t PetB_TryJumpTo(float maxDx, float maxDy, int32_t cellDx, int32_t cellDy, int8_t dir);
bool PetB_PlaceBesideOwner(jObject_PET* pet);

}  // namespace vaelmoor
