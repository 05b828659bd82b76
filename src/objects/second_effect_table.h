#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

class jObject_Effect;
class jObject_Player;

// One skill id of the second-effect chain and its routine; `main` is the frame's main effect,
// or null when none was made.
struct SecondEffectEntry {
  int32_t skillId;
  void (*run)(jObject_Player& caster, jObject_Effect* main);
};

// The routines by family, each table in its own source file; no id stands in two of them.
std::span<const SecondEffectEntry> FirstSecondEffects();    // 33111 to 31301
std::span<const SecondEffectEntry> SecondEffects31();       // the 31xxx skills
std::span<const SecondEffectEntry> SecondEffects32And33();  // the 32xxx and 33xxx skills
std::span<const SecondEffectEntry> SecondEffects51To53();   // the 51xxx to 53xxx skills
std::span<const SecondEffectEntry> SecondEffects1x();       // the 1xxxx skills and 1003
std::span<const SecondEffectEntry> SecondStageEffects();    // the second-stage projectiles

// The routine of a skill id, or null for the default projectile.
const SecondEffectEntry* FindSecondEffect(int32_t skillId);

// The frame's effect when the spawn mode is not 1: the frame code's own kind (1061 to 1063,
// 1230) or the first kind, then a projectile for attack kind 1.
void FrameCodeSpawn(jObject_Player& caster, int32_t code);

}  // namespace vaelmoor
