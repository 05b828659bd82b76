#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

class jObject_PET;

// What the motion routines of both pet kinds share.

// The local player hears the pet: the rounded positions' differences, truncated, lie within
// -499..499 horizontally and -dyLimit..dyLimit vertically.
bool PetHeard(const jObject_PET& pet, int32_t dyLimit = 199);
// PlaySound3D from the pet to the local player.
void PlayPetSound(const jObject_PET& pet, int32_t id, std::string_view path);
// Field mode 1 without the override stops the motion step.
bool PetMotionsHeld();
// FieldMode is 1 (the hit-effect, trail and dust blocks stay off).
bool PetFieldModeOne();
// The map bars the idle and move routines' effect blocks: theme 101, or 102 at stages 1..32.
bool PetEffectsBarred();
// The dying pet's slide: moveSpeed = accel - 0.3 (at least 0), accel that value rounded to 0.1;
// at 0 the slide ends.
void PetSlideDecay(jObject_PET& pet);
// Sets or clears the loop flag when it is not already so.
void PetLoop(jObject_PET& pet, bool on);
// The delay of the current frame's record; -1 without one.
int32_t PetFrameDelay(const jObject_PET& pet);

}  // namespace vaelmoor
