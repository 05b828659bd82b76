/*
 * Maps the hit pass's names onto an effect's general-purpose work fields without adding storage.
 * Accessors that return a reference let the caller write the field; the others hand back a copy
 * and accept a const effect. Code that sets up a child effect often writes the same fields under
 * their generic names, so a changed mapping here must be matched there: the value LevelValue
 * reads, for instance, is stored by the follow-up spawners as fxFloatA.
 */
#pragma once

#include <cstdint>

#include "objects/effect_object.h"

namespace vaelmoor {

// The hit pass's names of the effect's work fields, in one place (the effect class keeps the
// generic names; the fields lie in the order the effect record gives them).
struct EffectHitFields {
  static int32_t& Counter(jObject_Effect& e) { return e.workA; }
  // Signed eight bits, so a target count cast into this field turns negative above 127.
  static int8_t& HitsLeft(jObject_Effect& e) { return e.fxState; }
  static int32_t& Power(jObject_Effect& e) { return e.attackPower; }
  static uint8_t StatusLevel(const jObject_Effect& e) { return e.casterLevel; }
  static uint8_t OwnerKind(const jObject_Effect& e) { return e.fromMonster; }
  static uint8_t& HitKind(jObject_Effect& e) { return e.ailmentKind; }
  static float LevelValue(const jObject_Effect& e) { return e.fxFloatA; }
  static int32_t GuildId(const jObject_Effect& e) { return e.fxIntB; }
  static int32_t PartyId(const jObject_Effect& e) { return e.fxIntC; }
  static int32_t SideId(const jObject_Effect& e) { return e.fxIntD; }
  static uint8_t Element(const jObject_Effect& e) { return e.fxFlagG; }
  static uint8_t ElementLevel(const jObject_Effect& e) { return e.fxFlagH; }
  // The team values hold signed bytes.
  static int8_t TeamA(const jObject_Effect& e) { return static_cast<int8_t>(e.fxIntF); }
  // A low byte of 0xFF reads as -1, and 0x7F as 127.
  static int8_t TeamB(const jObject_Effect& e) { return static_cast<int8_t>(e.teamB); }
  static uint8_t RehitMonsters(const jObject_Effect& e) { return e.fxFlagJ; }
  // GetEffectOwnerPose reads the same byte to choose between players and player shadows.
  static uint8_t OwnerIsShadow(const jObject_Effect& e) { return e.fxFlagK; }
  static uint8_t& ElementSoundPending(jObject_Effect& e) { return e.fxFlagL; }
  static int8_t ElementIndex(const jObject_Effect& e) { return static_cast<int8_t>(e.fxFlagM); }
  static uint8_t MusaFlag(const jObject_Effect& e) { return e.spawnParam; }
  static int32_t MusaValueA(const jObject_Effect& e) { return e.fxIntG; }
  static int32_t MusaValueB(const jObject_Effect& e) { return e.fxIntH; }
  static float StunChance(const jObject_Effect& e) { return e.fxFloatB; }
  static float StunChance2(const jObject_Effect& e) { return e.fxFloatC; }
  static uint8_t BattleSide(const jObject_Effect& e) { return e.fxFlagN; }
};

}  // namespace vaelmoor
