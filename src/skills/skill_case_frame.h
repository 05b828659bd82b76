#pragma once

#include <cstdint>

#include "gamedata/skill_tables.h"

namespace vaelmoor {

class MyStage;
class MyInfoState;
class jObject_MyPlayer;
class jObject_Seance;
struct SkillData;

// What MyStage::PerformSkill hands to the case of a skill id: the use itself, the caster, the
// attack rolls and the weapon flags of the head. Lives for one call; main thread.
struct SkillCaseFrame {
  MyStage& stage;
  jObject_MyPlayer& player;
  MyInfoState& info;
  SkillData& skill;
  const SkillEntry& record;
  int32_t tab = 0;
  int32_t index = 0;
  bool commandSummon = false;
  jObject_Seance* spirit = nullptr;  // the local player's summoned spirit, if any
  int32_t rollA = 0;
  int32_t rollB = 0;
  bool bMainWeaponFits = false;
  bool bSubWeaponFits = false;
  // The case returned at once: the frame's common end shows no damage line.
  bool quietEnd = false;
};

// The skill record's fields under the names the skill cases use.
inline uint8_t RecordJob(const SkillEntry& r) {
  return r.value1;
}
inline int32_t RecordJobGrade(const SkillEntry& r) {
  return r.value2;
}
inline int32_t RecordJobLine(const SkillEntry& r) {
  return r.value3;
}
inline int8_t RecordWeaponKind(const SkillEntry& r) {
  return static_cast<int8_t>(r.value4);
}
inline uint8_t RecordMaxTargets(const SkillEntry& r) {
  return r.value8;
}
inline int32_t RecordJobLine2(const SkillEntry& r) {
  return r.value15;
}
inline int32_t RecordJobLine3(const SkillEntry& r) {
  return r.value16;
}

// The case of the frame's skill id; runs only for ids that have one (HasSkillCase). Sets the
// action and marks it performed, or leaves everything unperformed.
void PerformSkillCase(SkillCaseFrame& frame);
// The summon command of the frame's id (91001..91018 with a case) for `spirit`.
void PerformSummonCommand(SkillCaseFrame& frame, jObject_Seance& spirit);

}  // namespace vaelmoor
