#pragma once

#include <cstdint>

namespace vaelmoor {

// What the basic attack knows of the character when Space is pressed.
struct BasicAttackInput {
  int32_t weapon = 0;         // the item of equipment slot 0; 0 or less: none
  int32_t costumeWeapon = 0;  // equipment slot 20
  int32_t slot17Item = 0;
  bool elementWeapon = false;  // bytes 30 and 31 of the weapon's record both set
  int32_t element = 0;
  int32_t weaponClass = 0;  // the ammunition's class, else the worn weapon's
  int32_t equipMotionCode = 0;
  int32_t value = 0;  // the rolled attack value
  bool secondForm = false;
  bool secondFormByte = false;  // the own soul dress is worn (the second-form byte)
  bool cashShopOpen = false;
  int32_t cashShopTrialItem = 0;
  bool trialItemAllowed = false;  // the trial item fits the weapon's slot
  bool battleMap = false;         // a Whisper-of-Monster battle map
  bool firstTutorialMap = false;  // theme 1 stage 96 at level 1
  bool canAttackPlayer = false;
  int32_t rollThird = 1;  // 1..3
  int32_t rollHalf = 1;   // 1..2
};

// Which target tests run: none; monsters B alone; monsters A, then players when A found nothing.
enum class AttackTargets : uint8_t { kNone, kMonstersB, kMonstersAThenPlayers };

// The attack the player object is handed. `attack` false: nothing happens.
struct BasicAttackPlan {
  bool attack = false;
  bool prepare = false;   // clear the target list, set the skill state byte and the reach
  bool setValue = false;  // hand the value over as the attack value
  int32_t value = 0;
  int32_t step = 0;
  int32_t motion = -1;  // -1: no motion chosen
  int32_t weaponClass = -1;
  int32_t equipCode = -1;
  int32_t flag = -1;
  int32_t reach = -1;  // the reach the preparation gives; -1: the character's reach byte
  AttackTargets targets = AttackTargets::kNone;
  int32_t targetMode = 0;
};

// The motion of an element weapon (1 to 5) of a family (1, 2, 3) for a variant; any other
// element answers the variant.
int32_t ElementMotionId(int32_t element, int32_t variant, int32_t family);
// The flat bonus of a weapon class 1101..1120 (1111 and 1112 none; 0 for every other class):
// what branch F and the skills' weapon-class strikes add.
int32_t WeaponClassBonusTable(int32_t weaponClass);
// Whether the attack may start while the attack delay still runs (unprepared): only the
// Whisper-of-Monster battle map's own attack, not the costume or try-on attacks before it.
bool BasicAttackStartsWithinDelay(const BasicAttackInput& in);
// The attack of one Space press for a ready player.
BasicAttackPlan PlanBasicAttack(const BasicAttackInput& in);

}  // namespace vaelmoor
