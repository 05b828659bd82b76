#pragma once

namespace vaelmoor {

// The walking pet's movement over the floor lines: walking, falling, the stop at its goal and
// gravity with the landing, in that order each frame, and the two jumps. They act on the pet of
// the pet context and do nothing without the scene's map view.
void PetB_Walk();
void PetB_Fall();
void PetB_StopAtGoal();
void PetB_Gravity();
// An arc jump toward goalX; false while the pet is in the air.
bool PetB_Jump(float goalX);
// A jump up through the floors; always true.
bool PetB_JumpThrough();
void PetB_SetJumpStart(double x, double y);

}  // namespace vaelmoor
