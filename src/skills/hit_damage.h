#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Effect;
class jObject_MyPlayer;
class jObject_PET;

// The damage rolls the hit scans share. Main thread (the C runtime's random generator).
class HitDamage {
 public:
  // rand() mod 100 + 1.
  static int32_t Roll100();
  // The power less the defence when it gets through the defence, the level and the status
  // level; otherwise the floor level + statusLevel, or with `mayMiss` -1 on an even draw.
  static int32_t Base(int32_t power, int32_t defence, int32_t level, int32_t statusLevel,
                      bool mayMiss);
  // The spread of a base of 0 or more: less a tenth, plus up to a fifth.
  static int32_t Spread(int32_t base);
  // The pet's damage from a hit of `power`: -2 (no damage) when its evasion value is not below
  // the roll, else the base against its defence and level byte, spread when 0 or more.
  static int32_t PetDamage(int32_t power, int32_t statusLevel, const jObject_PET& pet);
  static constexpr int32_t kPetEvaded = -2;
  // The victim faces the effect: -1 when it stands at or right of the effect's x.
  static void TurnTowards(jObject& victim, const jObject_Effect& effect);
  // A victim facing -1 at or right of the effect, or +1 left of it, faces the effect.
  static bool FacesEffect(const jObject& victim, const jObject_Effect& effect);
  // A strike on the local player while a mini-game runs: no damage, a timer of 1, and the own
  // pet goes to the event object, which the field server is told (message 0x0142).
  static void MiniGameStrike(jObject_MyPlayer& own);
};

}  // namespace vaelmoor
