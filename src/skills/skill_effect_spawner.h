#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_Effect;
class jObject_MyPlayer;
class jObject_Player;

// MyStage::SpawnMySkillEffect and MyStage::SpawnPlayerSkillEffect: a pool effect of a skill
// kind (1001..2000, 10000..10999) at its caster, stamped with the caster's identity and the
// cast's action value, with the kind's sound when it can be seen. The effect belongs to the
// scene's pool. Null without a map, for kind 0, while effects are hidden, for another kind,
// without the kind's sprite or a free pool effect. Main thread; no state.
class SkillEffectSpawner final {
 public:
  // The local caster; `useSerial` takes `serial` instead of the caster's cast serial. Every
  // sound plays without position, and the odd kinds 10001..10999 add the bow sound.
  static jObject_Effect* SpawnMySkillEffect(MyStage& stage, jObject_MyPlayer* caster, int32_t kind,
                                            int32_t value, bool playSound, bool useSerial,
                                            int32_t serial);
  // Another player or a player shadow; its sounds play at the effect's place, heard from the
  // local player (or from the caster without one), except a listed few.
  static jObject_Effect* SpawnPlayerSkillEffect(MyStage& stage, jObject_Player* caster,
                                                int32_t kind, int32_t value, bool playSound);

  static bool IsSkillEffectKind(int32_t kind) {
    return (kind >= 1001 && kind <= 2000) || (kind >= 10000 && kind <= 10999);
  }
};

}  // namespace vaelmoor
