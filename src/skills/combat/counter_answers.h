#pragma once

#include <cstdint>

#include "skills/combat/player_damage.h"

namespace vaelmoor {

class MyStage;
struct CombatTarget;

// The two follow-ups of a hit report.
//
// Counter roll: the victim's counter skills (32507, 31507, 33506, in that order) fire when the
// report's counter random is at most the skill's rate at the victim's level; every client
// agrees because the victim drew the number. A level outside 1..40 means the skill is not known.
void RunCounterRolls(const CombatTarget& victim, const PlayerDamageMsg& m);

// Attacker answers, when the local character hit another player: its shadow turns on the
// victim, and reflect, drain and recoil are reported about the local character (a new hit report
// to the peers and the relay, whose loopback plays it here before the call returns, and field
// message 70). The reflect answer alone runs on the no-reaction path; it takes the share of
// `damage` (the report's hit value, or the damage a defence report gives) and clears the flag.
void RunAttackerAnswers(const CombatTarget& victim, const PlayerDamageMsg& m);
void SendReflectAnswer(const CombatTarget& victim, int32_t damage);

// The drain skill a drain level stands for (31204, 32204, 33203 by bands of forty) and its
// level within the band; skill 0 for a level outside 1..120.
void DrainSkillOf(int32_t drainLevel, int32_t& skill, int32_t& level);

}  // namespace vaelmoor
