#pragma once

namespace vaelmoor {

class jObject_PET;

// The flying pet's motion step: the routine of its current motion, then the effect of its
// current frame. All act on the pet of the pet context.
void PetA_StepMotion();
void PetA_IdleMotion();
void PetA_IdleVariant1();
void PetA_IdleVariant2();
void PetA_RecoverMotion();
void PetA_MoveMotion();
void PetA_PrepareMotion();
void PetA_AttackMotion1();
void PetA_AttackMotion2();
void PetA_DieMotion();
void PetA_IdleVariant3();
void PetA_WaitOwnerMotion();
void PetA_DeadDriftMotion();

// The walking pet's routines for motions 3 and 11 are the flying pet's.
inline void PetB_RecoverMotion() {
  PetA_RecoverMotion();
}
inline void PetB_IdleVariant3() {
  PetA_IdleVariant3();
}

}  // namespace vaelmoor
