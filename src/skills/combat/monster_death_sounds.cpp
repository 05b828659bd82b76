/*
 * Sets the death action, then picks and plays the sound; types whose table row has a second file
 * use it for MSG_DIE2.
 */
#include "skills/combat/monster_death_sounds.h"

#include <string>

#include "device/sound_front_ends.h"
#include "field/monster_action_msg.h"
#include "objects/monster_object.h"
#include "skills/combat/monster_action_steps.h"
#include "skills/combat/monster_sound_tables.h"

namespace vaelmoor {

void PlayMonsterDeathSound(MyStage& stage, jObject_Monster& monster, uint8_t kind) {
  const bool second = kind == MSG_DIE2;
  // Comes before the view and table tests, so a monster off the screen or without a sound still
  // gets its death action.
  monster.SetAction(second ? 10 : 4);
  const ListenerPoint ear = MonsterListener(stage, monster);
  if (!InSceneView(monster)) return;
  const MonsterDeathSound* entry = FindMonsterDeathSound(monster.GetTypeId());
  if (entry == nullptr) return;
  const bool halves = entry->file2 != nullptr;
  // Without a second file both death kinds play the first, and the id follows the same choice.
  const char* file = halves && second ? entry->file2 : entry->file;
  const int32_t id = halves && second ? entry->soundId2 : entry->soundId;
  PlaySound3D(id, std::string("sound/Mob_Effect/") + file + ".wav", static_cast<float>(ear.x),
              static_cast<float>(ear.y), static_cast<float>(monster.GetX()),
              static_cast<float>(monster.GetY()), 0);
}

}  // namespace vaelmoor
