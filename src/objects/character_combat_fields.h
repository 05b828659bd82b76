#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

class jMotionSet;
class jSprite;

// What the combat relay handlers keep on a character besides the class's own fields: the
// movement messages' appearance values, the reported hit and its reaction, the aura slots and
// the counter state. One value record in each player class (a shadow has its player's), put back
// with `= {}` when the player is reset. Main thread.
struct CharacterCombatFields {
  // 1 while the character travels along a route (its speed is held at 0, motion 14).
  uint8_t routeTravel = 0;
  // Nonzero during a stationary activity (1 with motion 10, 2 resting with motion 19).
  uint8_t activityState = 0;
  // Appearance and affiliation values of the movement messages (both kinds of player keep their
  // guild id in their own m_guildId).
  uint8_t previewKind = 0;
  int32_t warNumber = -1;
  int32_t bonusKind = 0;
  int32_t seriesStep = 0;
  // Set on another player whose pet is held still by its jump.
  uint8_t petHeld = 0;
  // Another player's: the per-frame update keeps it on the floor lines while set.
  uint8_t floorCheck = 0;
  // Above 0: the next death throws the character up faster (used once).
  int8_t fallBoost = 0;

  // The last reported hit and the action state a hit clears.
  int32_t hitValue = 0;
  int32_t hitState = 0;  // another player's; the local player keeps its own
  int32_t skillPhase = 0;
  int32_t skillCounter = 0;
  uint16_t elementWord = 0;
  uint16_t pendingAction = 0;
  uint16_t pendingActionArg = 0;
  uint32_t stanceTime = 0;  // when motion 9 was set
  // Hits do not interrupt while a super-armour flag is set; knock-back ends while an
  // anti-knock-back aura is on.
  std::array<uint8_t, 2> superArmour{};
  std::array<uint8_t, 3> antiKnockBack{};
  // The aura slots of the skills 13408, 14208 and 14408.
  std::array<uint8_t, 3> auraOn{};
  std::array<uint8_t, 3> auraMark{};
  std::array<int16_t, 3> auraMultiplier{1, 1, 1};
  // The local character's elemental relations (2 selects a number label).
  int32_t relationA = 0;
  int32_t relationB = 0;

  // The counter skills 31507 (A), 32507 (B) and 33506 (C): levels (0 or below: not known) and
  // the counter a hit started.
  int8_t counterLevelA = 0;
  int8_t counterLevelB = 0;
  int8_t counterLevelC = 0;
  int32_t counterState = 0;
  uint8_t actionStart = 0;
  uint8_t counterFlag = 0;
  float counterValue = 0.0f;
  int32_t pendingSkillDamage = 0;  // another player's; the local player's goes to SetSkillId
  // What the skill-aura messages keep on another player: the drain level, the recoil level and
  // the recoil skill.
  int8_t drainLevel = 0;
  int8_t recoilLevel = 0;
  int32_t recoilSkillId = 0;
  // The levels of the auras 10110 and 11110 and the two proc flags a defence report carries,
  // which let those auras answer the attacker.
  int8_t aura10110Level = 0;
  int8_t aura11110Level = 0;
  std::array<uint8_t, 2> procFlags{};
  // Another player's element level, from its attack (its element is the class's own field).
  uint8_t elementLevel = 0;
  // What another player's skill and spell messages carry to its own update: the aux values, the
  // effect group index, the skill-effect, hold and spell countdowns and the skill-32411 flag.
  int32_t auxValue = 0;
  int32_t auxA = -1;
  int32_t auxB = 0;
  int32_t effectGroupIndex = -1;
  int32_t skillEffectCountdown = 0;
  int32_t holdCountdown = 0;
  int32_t spellCountdown = 0;
  uint8_t skill32411Flag = 0;

  // The status a hit or a condition report put on the character (another player's: the local
  // player keeps kind and duration in its own fields and the strength in the own state). Above 0,
  // the immunity stores every kind as 0.
  uint8_t statusKind = 0;
  int16_t statusDuration = 0;
  int32_t statusStrength = 0;
  int8_t statusImmunity = 0;
  uint8_t kind38Flag = 0;

  // The duel and status messages: the flag that marks both fighters of a running duel, another
  // player's stance byte (the local player keeps its own) and the aura effect kind the character
  // shows.
  uint8_t duelFlag = 0;
  uint8_t stanceByte = 0;
  int16_t auraKind = 0;
  // The transformation: the form number within the special mode, and the form's own sprite and
  // motion set (SetFormSprites; borrowed from the object sprite files, null without a form).
  uint8_t formByte = 0;
  jSprite* formSprite = nullptr;
  jMotionSet* formMotionSet = nullptr;
};

}  // namespace vaelmoor
