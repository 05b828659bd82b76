#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;
class MySkillFx;

// The cases of the local player's second-effect chain. Each case spawns and sets up the second
// effects of the pending step; `main` is the step's main effect (null when none was made).
using SecondEffectCase = void (*)(const MySkillFx& f, jObject_Effect* main);

// The case of a skill id, or null when the id takes the default case.
SecondEffectCase FindSecondEffectCase(int32_t skillId);
// The default case: a hand projectile at the first target with the per-skill tweaks.
void ChainDefaultProjectile(const MySkillFx& f, jObject_Effect* main);

// The hand projectile cases (bursts, single and two-shot throws) and the volleys and
// formations, by skill id; null for an id without such a case.
SecondEffectCase FindChainProjectileCase(int32_t skillId);
SecondEffectCase FindChainVolleyCase(int32_t skillId);

}  // namespace vaelmoor
