#pragma once

#include "objects/pet_flying_motions.h"

namespace vaelmoor {

// The walking pet's motion step: the routine of its current motion, then the effect of its
// current frame. All act on the pet of the pet context.
void PetB_StepMotion();
void PetB_IdleMotion();
void PetB_IdleVariant1();
void PetB_IdleVariant2();
void PetB_MoveMotion();
void PetB_DieMotion();
void PetB_JumpMotion();
void PetB_WaitOwnerMotion();

// The wind-up and the two attacks run as the flying pet's do.
inline void PetB_PrepareMotion() {
  PetA_PrepareMotion();
}
inline void PetB_AttackMotion1() {
  PetA_AttackMotion1();
}
inline void PetB_AttackMotion2() {
  PetA_AttackMotion2();
}

}  // namespace vaelmoor
