#pragma once

#include <cstdint>

#include "objects/seance_object.h"

namespace vaelmoor {

class MyInfoState;
class jObject_MyPlayer;

// The spirit's pending action as the summon commands name it, in the spirit's own fields:
// target kind and list = targetKind / targetIds, act kind = effectMode (kept equal in
// m_bySummonActKind), relay = relayMode, step = skillLevel, effect kinds A and B = relayKind /
// secondEffectKind, skill id and level = effectSkillId / effectSkillFlag, act state = actionId,
// damage = actionValue, value = effectFloat, linked skill = linkedSkillId, the area pick's
// monster list = relayTargets. The most targets ride in effectState, which the spirit hands to
// its effects with the action.
inline uint8_t& SummonMaxTargets(jObject_Seance& spirit) {
  return spirit.effectState;
}
// The spirit's grade, signed: the level byte of its record.
inline int32_t SummonSpiritGrade(const jObject_Seance& spirit) {
  return static_cast<int8_t>(spirit.recordLevel);
}

// Inputs the own character does not hold yet; each answers as a character without them: grade
// 0, no active summon-support skill, combat mode 0.
inline uint8_t SummonOwnGrade(const jObject_MyPlayer&) {
  return 0;
}
inline int32_t SummonSupportSkillId(const MyInfoState&) {
  return 0;
}
inline int32_t SummonCombatModeState(const MyInfoState&) {
  return 0;
}

}  // namespace vaelmoor
