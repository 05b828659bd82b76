/*
 * Gives player shadows access to the own state's speeds, skill records and attack values. Attack
 * values travel as one struct: GetAttackValues and SetAttackValues copy the live values out and
 * back, while GetShadowAttackValues fills the same struct from a separate set of fields. Skill
 * records by tab and index go through TabRecord, which checks the index first.
 */
#include "state/state_shadow_own_state.h"

#include "gamedata/item_data.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/skill_data.h"

namespace vaelmoor {

namespace {

// Only index is checked here; tab goes to GetSlot as it is, and callers must still test the result
// for null.
SkillData* TabRecord(int32_t tab, int32_t index) {
  if (g_pMyInfoState == nullptr || index < 0 || index >= ShadowOwnStatePort::kTabRecords)
    return nullptr;
  return g_pMyInfoState->GetSlot(tab, index);
}

}  // namespace

float StateShadowOwnState::GetMoveSpeed() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetMoveSpeed() : kWalkSpeed;
}

float StateShadowOwnState::GetMoveSpeedB() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetMoveSpeedB() : kWalkSpeed;
}

// out may be null when only the presence of the skill matters; it stays untouched when the skill
// is not found.
bool StateShadowOwnState::FindSkill(int32_t id, SkillEntry* out) {
  const SkillData* skill = g_pMyInfoState != nullptr ? g_pMyInfoState->FindSkill(id) : nullptr;
  if (skill == nullptr) return false;
  if (out != nullptr) *out = {skill->id, skill->level, skill->on};
  return true;
}

// An id of 0 or below is reported as 0, the same as no record.
int32_t StateShadowOwnState::TabSkillId(int32_t tab, int32_t index) {
  const SkillData* record = TabRecord(tab, index);
  return record != nullptr && record->id > 0 ? record->id : 0;
}

int32_t StateShadowOwnState::TabTimerA2(int32_t tab, int32_t index) {
  const SkillData* record = TabRecord(tab, index);
  return record != nullptr ? record->timerA2 : 0;
}

void StateShadowOwnState::SetTabTimerA2(int32_t tab, int32_t index, int32_t ticks) {
  if (SkillData* record = TabRecord(tab, index)) record->timerA2 = ticks;
}

ShadowOwnStatePort::AttackValues StateShadowOwnState::GetAttackValues() {
  AttackValues v;
  const MyInfoState* s = g_pMyInfoState;
  if (s == nullptr) return v;
  for (size_t i = 0; i < v.attack.size(); ++i)
    v.attack[i] = static_cast<int32_t>(s->Combat().attack[i]);
  // This order must match SetAttackValues. The casts keep the 16 bits: a stored 65535 reads as -1
  // here and is written back as 65535.
  v.buff = {static_cast<int16_t>(s->Buffs().mpBonusA.bonus),
            static_cast<int16_t>(s->Buffs().hpBonusA.bonus),
            static_cast<int16_t>(s->Buffs().slot975.words[0]),
            static_cast<int16_t>(s->Buffs().slot975.words[1])};
  v.weaponItemId = s->Pockets().equipment[0].itemId;
  return v;
}

// Overwrites the live values, including the item id in equipment slot 0; the other fields of that
// equipment record stay as they were.
void StateShadowOwnState::SetAttackValues(const AttackValues& v) {
  MyInfoState* s = g_pMyInfoState;
  if (s == nullptr) return;
  for (size_t i = 0; i < v.attack.size(); ++i)
    s->Combat().attack[i] = static_cast<uint32_t>(v.attack[i]);
  s->Buffs().mpBonusA.bonus = static_cast<uint16_t>(v.buff[0]);
  s->Buffs().hpBonusA.bonus = static_cast<uint16_t>(v.buff[1]);
  s->Buffs().slot975.words[0] = static_cast<uint16_t>(v.buff[2]);
  s->Buffs().slot975.words[1] = static_cast<uint16_t>(v.buff[3]);
  s->Pockets().equipment[0].itemId = v.weaponItemId;
}

// Attack and buff values come from the separate fields, but the weapon is still the one in
// equipment slot 0.
ShadowOwnStatePort::AttackValues StateShadowOwnState::GetShadowAttackValues() {
  AttackValues v;
  const MyInfoState* s = g_pMyInfoState;
  if (s == nullptr) return v;
  for (size_t i = 0; i < v.attack.size(); ++i)
    v.attack[i] = static_cast<int32_t>(s->Combat().fieldValues[i]);
  for (size_t i = 0; i < v.buff.size(); ++i) v.buff[i] = s->Combat().fieldValuesB[i];
  v.weaponItemId = s->Pockets().equipment[0].itemId;
  return v;
}

// Passes 1 where StateOwnVitals passes 0, and drops the returned number.
void StateShadowOwnState::RollAttackDamage() {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->RollAttackDamage(1);
}

}  // namespace vaelmoor
