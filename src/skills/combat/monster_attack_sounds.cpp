/*
 * Plays a monster's attack sounds in two stages: a flat sound for certain bosses, then, for a
 * monster in view, the table row found by its type and attack number. One attack can play both.
 */
#include "skills/combat/monster_attack_sounds.h"

#include <string>

#include "device/sound_front_ends.h"
#include "objects/monster_object.h"
#include "skills/combat/monster_action_steps.h"
#include "skills/combat/monster_sound_tables.h"

namespace vaelmoor {
namespace {

std::string MobSoundPath(const char* file) {
  return std::string("sound/Mob_Effect/") + file + ".wav";
}

// The boss sounds heard wherever the boss stands.
void PlayFlatBossSound(int32_t type, int32_t number) {
  if (type == 1060041 || type == 1060042) {
    PlaySound2D(1102, "sound/Mob_Effect/60_41_Attack1.wav", 0, 0);
  } else if (type == 1013004) {
    PlaySound2D(1101, "sound/Mob_Effect/130_3_Attack1.wav", 0, 0);
  } else if (type == 1013003) {
    // Attacks 3 and 4 share one sound. Number 5, like numbers below 3 or above 10, plays nothing
    // here.
    if (number == 3 || number == 4) {
      PlaySound2D(1095, "sound/Mob_Effect/130_2_Attack1.wav", 0, 0);
    } else if (number >= 6 && number <= 10) {
      // 130_2_Attack2 to 130_2_Attack6 under 1096 to 1100.
      PlaySound2D(1090 + number,
                  MobSoundPath(("130_2_Attack" + std::to_string(number - 4)).c_str()), 0, 0);
    }
  } else if (type == 1016005 && number >= 1 && number <= 8) {
    // Number 1 plays 160_5_Attack1 under 1142, and number 8 plays 160_5_Attack8 under 1149.
    PlaySound2D(1141 + number, MobSoundPath(("160_5_Attack" + std::to_string(number)).c_str()), 0,
                0);
  }
}

}  // namespace

void PlayMonsterAttackSound(MyStage& stage, jObject_Monster& monster) {
  const ListenerPoint ear = MonsterListener(stage, monster);
  const int32_t type = monster.GetTypeId();
  PlayFlatBossSound(type, monster.techNo);
  if (InSceneView(monster)) {
    if (const MonsterAttackSound* row = FindMonsterAttackSound(type, monster.techNo)) {
      // A flat row drops the position but not the view test, unlike the boss sounds above.
      if (row->flat != 0) {
        PlaySound2D(row->soundId, MobSoundPath(row->file), 0, 0);
      } else {
        PlaySound3D(row->soundId, MobSoundPath(row->file), static_cast<float>(ear.x),
                    static_cast<float>(ear.y), static_cast<float>(monster.GetX()),
                    static_cast<float>(monster.GetY()), 0);
      }
    }
  }
  // Stands outside the view test, because the push-back must end for a monster off the screen too.
  ClearPushBack(monster);
}

}  // namespace vaelmoor
