#pragma once

#include <cstdint>

#include "gamedata/skill_tables.h"
#include "objects/my_player_object.h"
#include "skills/skill_case_frame.h"
#include "skills/skill_value.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/skill_data.h"

namespace vaelmoor {

class MyStage;

// One use of a learned skill as the performing frame hands it to the case of its id: what the
// frame's head found (the two attack rolls and the weapon match flags) and what the case leaves
// (the damage, kept on the stage between uses, and whether an action was set up). Main thread;
// lives for one call.
struct SkillCase {
  MyStage& stage;
  jObject_MyPlayer& player;
  MyInfoState& info;
  SkillData& skill;
  const SkillEntry& record;
  int32_t& damage;  // the stage's damage of the current use
  int32_t tab = 0;
  int32_t index = 0;
  int32_t rollA = 0;
  int32_t rollB = 0;
  bool mainWeaponFits = false;
  bool subWeaponFits = false;
  bool performed = false;
  // The case returned at once: the frame's common end shows no damage line.
  bool quietEnd = false;

  int32_t id() const { return skill.id; }
  int8_t level() const { return skill.level; }
  // Value k at the skill's level (`columnOffset` 1: one column on).
  float Value(int32_t row, int32_t columnOffset = 0) const {
    return SkillValue(record, row, skill.level + columnOffset);
  }
};

// The skill record's fields (RecordJob, RecordMaxTargets, ...) are the frame's.

// The learned skill's timers: the cool-down (and its full length), the buff duration and the
// state cool-down, and the on byte of a running buff or a switched-on skill.
inline int32_t& Cooldown(SkillData& s) {
  return s.timerA;
}
inline int32_t& CooldownTotal(SkillData& s) {
  return s.timerA2;
}
inline int32_t& BuffTicks(SkillData& s) {
  return s.timerB;
}
inline int32_t& StateCooldown(SkillData& s) {
  return s.timerB2;
}
inline uint8_t& BuffOn(SkillData& s) {
  return s.on;
}

// The own state's job bytes (the job, its line and grade, sign-extended where compared).
inline uint8_t JobByte(const MyInfoState& info) {
  return info.Character().job1;
}
inline int8_t JobLineByte(const MyInfoState& info) {
  return static_cast<int8_t>(info.Character().job2);
}
inline int8_t JobGradeByte(const MyInfoState& info) {
  return static_cast<int8_t>(info.Character().profileByte3);
}
// The job-line bytes the skills of groups 5 and 6 compare: the one byte of the character record
// after the grade that the skill code reads serves both groups.
inline int8_t JobLine2Byte(const MyInfoState& info) {
  return static_cast<int8_t>(info.Character().profileByte4);
}
inline int8_t JobLine3Byte(const MyInfoState& info) {
  return static_cast<int8_t>(info.Character().profileByte4);
}
// The charges a field message granted (0..3) and their skill.
inline int32_t GrantedCharges(MyInfoState& info) {
  return info.skillChargeCount();
}

// The local player's pending-action fields under the names the skill cases use.
inline int32_t& SkillActState(jObject_MyPlayer& p) {
  return p.m_nSpellSerial;
}
inline uint8_t& SkillRelayKind(jObject_MyPlayer& p) {
  return p.m_bFrameEffectMode;
}
inline uint8_t& SkillRelayFlag(jObject_MyPlayer& p) {
  return p.m_bHandShot;
}
inline void SetActionStep(jObject_MyPlayer& p, int16_t step) {
  p.m_wActionStep = static_cast<uint16_t>(step);
}
inline int16_t GetActionStep(const jObject_MyPlayer& p) {
  return static_cast<int16_t>(p.m_wActionStep);
}
inline void SetSkillEffectA(jObject_MyPlayer& p, int16_t kind) {
  p.SetPendingSkillA(kind);
}
inline void SetSkillEffectB(jObject_MyPlayer& p, int16_t kind) {
  p.SetPendingSkillB(kind);
}
// The count of targets the action may take, read back signed.
inline int8_t GetSkillStateByte(const jObject_MyPlayer& p) {
  return static_cast<int8_t>(p.m_hitCount);
}
// The use's value for the skill-use message; counts the use (the shadow's call excepted).
inline void SetActionValue(jObject_MyPlayer& p, int32_t value) {
  p.SetSkillId(value);
}
inline uint8_t CharState(const jObject_MyPlayer& p) {
  return p.m_nCondition;
}
inline bool IsTransformed(const jObject_MyPlayer& p) {
  return p.m_soulForm != 0;
}

// The whole part of value 2 of skill 33403 at its learned level while the local player's
// skill-33403 state is on; 0 otherwise (no player, state off, no record).
int32_t GetSkill33403Bonus(const MyStage& stage);

}  // namespace vaelmoor
