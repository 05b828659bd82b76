#pragma once

#include <cstdint>

#include "skills/combat/player_damage.h"

namespace vaelmoor {

struct CombatTarget;

// The hit reactions a reported hit plays on its victim. Main thread.

// The columns of the stun table.
enum class StunColumn { kNoReaction, kLight, kMiss, kGuard, kHeavy };

// The stun countdown of the column for the target: the map's base times the multiplier of the
// target's first aura slot whose mark the report carries.
int32_t HitStunCountdown(const CombatTarget& target, const PlayerDamageMsg& m, StunColumn column);

// The number label (0 none, 1 to 4) of a no-reaction number.
int8_t NoReactionLabel(const CombatTarget& target, const PlayerDamageMsg& m);

// Theme 102, stages 1 to 32.
bool OnBattleMatchMap();
// Another player's numbers on a battle-match map are shown only over the opponent.
bool NumberShown(const CombatTarget& target);

// A hit effect of `kind` at (target x, `y`) on the target's layer, owned by nobody.
void SpawnTargetHitEffect(const CombatTarget& target, int32_t kind, int32_t y);
// A floating number on the target's layer.
void SpawnTargetNumber(const CombatTarget& target, int32_t kind, int32_t value, int32_t y, float vx,
                       float vy, int32_t label);
// 2001 or 2002 by the evenness of a fresh draw.
int32_t RandomHitSpark();

// The reactions by the class of the hit value: light (1 to 74), heavy (75 and above), miss (-1)
// and guarded (-2). The target's stored hit value is the one played.
void PlayLightHit(const CombatTarget& target, const PlayerDamageMsg& m);
void PlayHeavyHit(const CombatTarget& target, const PlayerDamageMsg& m);
void PlayMiss(const CombatTarget& target, const PlayerDamageMsg& m);
void PlayGuardedHit(const CombatTarget& target, const PlayerDamageMsg& m);

}  // namespace vaelmoor
