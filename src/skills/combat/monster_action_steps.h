#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "platform/rect.h"

namespace vaelmoor {

class MyStage;
class jObject;
class jObject_Effect;
class jObject_Monster;

// The small steps the monster message handlers share. Main thread.

// The listener of positional sounds: the local player's point truncated to whole numbers, or the
// monster's own point without a local player.
struct ListenerPoint {
  int32_t x = 0;
  int32_t y = 0;
};
ListenerPoint MonsterListener(const MyStage& stage, const jObject& monster);

// Whether the object meets the scene map view's current view rectangle (false without a view).
bool InSceneView(const jObject& object);

// Effect `kind` in the monster's first (A) or second (B) attached-effect slot; null when none
// was made.
jObject_Effect* AttachMonsterEffectA(jObject_Monster& monster, int32_t kind);
jObject_Effect* AttachMonsterEffectB(jObject_Monster& monster, int32_t kind);

// Whether an effect of `kind` is in use among the 400 pool effects.
bool PoolEffectInUse(int32_t kind);
// The super-armour effect 6460 at the monster, unless one is in use.
void ShowSuperArmourEffect(MyStage& stage, const jObject_Monster& monster);

// A hit spark of kind k at (x, y) on the monster's layer, owned by `owner`.
void SpawnMonsterSpark(const jObject_Monster& monster, int32_t kind, int32_t x, int32_t y,
                       int32_t owner = -1);
// A floating number on the monster's layer.
void SpawnMonsterNumber(const jObject_Monster& monster, int32_t kind, int32_t value, int32_t x,
                        int32_t y, float vx, float vy);

// Push-back off: flag 0 and speed 0.0.
void ClearPushBack(jObject_Monster& monster);

// Stores a hitX in the ring of recent hits; and whether the two latest ones are equal (only
// once two were written since the position last came round to 0).
void RememberHitX(int32_t hitX);
bool RecentHitsRepeat();

}  // namespace vaelmoor
