#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
struct CombatTarget;

// Which report puts the status on: a hit report (45), a defence report (44) or a condition
// report (727). The three share one table and differ in a few rows.
enum class StatusSource { kDamage, kDefence, kCondition };

// The values of the report that the table reads.
struct StatusHit {
  int32_t kind = 0;
  uint16_t elementWord = 0;  // bit 7: the strong variant of kinds 4, 5, 11, 16 and 17
  int32_t skillId = 0;
  int32_t skillLevel = 0;
  int32_t strength = 0;        // kind 11: the hit value, or the condition's strength
  uint16_t conditionTime = 0;  // kind 5 of a condition report
};

// The character's status fields, whichever class holds them. The local player's strength is the
// own state's.
uint8_t& StatusKindOf(const CombatTarget& target);
int16_t& StatusDurationOf(const CombatTarget& target);

// Stores the kind on the character (0 while its immunity is above 0) and plays the kind's row:
// the duration, the effect attached to the character (scaled where the row says) or the
// knock-back. A missing skill record or a level out of range leaves the row out. Main thread.
void ApplyStatusKind(MyStage& stage, const CombatTarget& target, StatusSource source,
                     const StatusHit& hit);

// The local player's status, its own status value and its element word into the own state.
void MirrorOwnStatus(const CombatTarget& target);

}  // namespace vaelmoor
