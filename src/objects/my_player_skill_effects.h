#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;
class jObject_MyPlayer;

// The local player's frame-event section, right after the soul state step of its action state
// machine: the rest pose of the soul change, the mini-game pet hand-over, the footsteps and the
// launch, release and impact effects of the pending step, and in soul form the soul-weapon
// strike.
void RunFrameEventEffects(jObject_MyPlayer& p);
// The effects of the frame events 1201 (launch), 1202 (release) and 2204 (impact).
void SpawnLaunchEffects(jObject_MyPlayer& p);
void SpawnReleaseEffects(jObject_MyPlayer& p);
void SpawnImpactEffects(jObject_MyPlayer& p);
// Soul form only: the soul weapon layer's frame event turned into the strike.
void RunSoulWeaponStrike(jObject_MyPlayer& p);
// The mini-game hand-over of the own pet to the first player the character's frame touches.
void HandOverMinigamePet(jObject_MyPlayer& p);

// The held effects' frame (after the soul objects): the three attached effects with their
// phases and the special stance's countdown.
void StepMyAttachedEffects(jObject_MyPlayer& p);
// The stance start of a stance aura (2737): the stance effect of the stance item, with its
// special stance kept on the player and in the own state.
void StartMyStance(jObject_MyPlayer& p);

// The else-if chain of the second effects of the pending step, by skill id (effect B above 0);
// `main` is the step's main effect, null when none was made.
void SpawnSecondEffectChain(jObject_MyPlayer& p, jObject_Effect* main = nullptr);

}  // namespace vaelmoor
