#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;

// The hunt counter: its shown flag, the monster type it counts, its goal and its count.
struct HuntCounterRecord {
  uint8_t shown = 0;
  int32_t typeId = 0;
  int32_t goal = 0;
  int32_t count = 0;
};
// The skill cases' stage values: effects shown, skill damage, fast run, boss gauge and the hunt
// counter.
struct MyStageCombat {
  uint8_t EffectsHidden = 0;
  // The game master's switches: element-resistance rolls that always succeed (weapon, armour,
  // both as last set), the packet save nobody reads, and whether skill uses go to the server
  // with the client's resource test.
  uint8_t WeaponPropertySuccess = 0;
  uint8_t ArmorPropertySuccess = 0;
  uint8_t PropertySuccessAll = 0;
  uint8_t PacketDataSave = 0;
  uint8_t SkillUseSend = 1;
  // The skill frame: whether the current use set up an action, and the damage of the last case
  // that computed one (kept between uses).
  bool m_bSkillPerformed = false;
  int32_t m_nSkillDamage = 0;
  // The skill cases' stage bytes: the local player runs at speed 9.5 while FastRun is set (its
  // stop stance clears it); the player-fight pair a field handler sets and clears (while
  // PlayerCombatOn is 0 the player target tests take nobody).
  uint8_t FastRun = 0;
  uint8_t PlayerCombatOn = 0;
  uint8_t PlayerCombatPending = 0;
  // Set: the five-bolt fan of skill 31207 aims at players (target kind 1), else at monsters (2).
  uint8_t targetFlag = 0;
  // The boss gauge of the boss-state message (shown flag and the boss's monster id), and the war
  // mode and side the monster messages give the war maps' tint.
  uint8_t BossGaugeShown = 0;
  int32_t BossMonsterId = -1;
  // The on-screen hunt counter "%d / %d" (count, goal) of one monster type's kills.
  HuntCounterRecord HuntCounter;
};

// Up to six other players (kind 1), or monsters then players (kind 4, monsters + 10000), in
// the box ahead of the caster, nearest first; 1 when one was found.
uint8_t HitTestNearestPlayers(MyStage& stage, jObject_MyPlayer* caster, int32_t range,
                              int32_t unused, int32_t yLow, int32_t yHigh);
uint8_t HitTestNearestTargets(MyStage& stage, jObject_MyPlayer* caster, int32_t range,
                              int32_t unused, int32_t yLow, int32_t yHigh);

}  // namespace vaelmoor
