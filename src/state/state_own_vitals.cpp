/*
 * Answers questions about the local player's gauges, skills and condition by reading
 * g_pMyInfoState directly and keeping no copy. The setters write into the same state, so a later
 * getter sees the new value at once. Each method tests the pointer itself, so calls made before a
 * state exists return a neutral value or do nothing.
 */
#include "state/state_own_vitals.h"

#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_pets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"

namespace vaelmoor {

bool StateOwnVitals::HasOwnState() {
  return g_pMyInfoState != nullptr;
}

int32_t StateOwnVitals::HitPoints() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().hp : 0;
}

// Stores the value as given, without holding it to 0 or to maxHp, so the caller has to bound it.
void StateOwnVitals::SetHitPoints(int32_t value) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Stats().hp = value;
}

// Reads the plain maxHp, whereas StateOwnStateDraw::OwnLife reports GetShownMaxHp.
int32_t StateOwnVitals::MaxHitPoints() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().maxHp : 0;
}

int32_t StateOwnVitals::Mana() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().mp : 0;
}

void StateOwnVitals::SetMana(int32_t value) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Stats().mp = value;
}

// On false, id and level are left unwritten; on true both are written without a null check. With
// three skills, index 2 succeeds and index 3 returns false.
bool StateOwnVitals::FirstListSkill(int32_t index, int32_t* id, int32_t* level) {
  if (g_pMyInfoState == nullptr || index < 0) return false;
  const auto& list = g_pMyInfoState->Skills().skillTab0;
  if (static_cast<size_t>(index) >= list.size()) return false;
  const SkillData& record = list[static_cast<size_t>(index)];
  *id = record.id;
  *level = record.level;
  return true;
}

// -1 means not learned, which keeps it apart from a record at level 0.
int32_t StateOwnVitals::LearnedSkillLevel(int32_t id) {
  const SkillData* record = g_pMyInfoState != nullptr ? g_pMyInfoState->FindSkill(id) : nullptr;
  return record != nullptr ? record->level : -1;
}

// 0 stands both for a skill that is not learned and for a learned one whose flag is 0.
uint8_t StateOwnVitals::LearnedSkillFlag(int32_t id) {
  const SkillData* record = g_pMyInfoState != nullptr ? g_pMyInfoState->FindSkill(id) : nullptr;
  return record != nullptr ? record->optionFlag : 0;
}

uint16_t StateOwnVitals::HitWord() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().elementWord : 0;
}

int32_t StateOwnVitals::RollAttackDamage() {
  return g_pMyInfoState != nullptr ? static_cast<int32_t>(g_pMyInfoState->RollAttackDamage(0)) : 0;
}

// Condition 11 drains the status strength its condition message stored (raised to 25 there).
int32_t StateOwnVitals::ConditionValue() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().statusStrength : 0;
}

void StateOwnVitals::SetConditionValue(int32_t value) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Combat().statusStrength = value;
}

// Kind and time are written together; statusStrength is left alone and goes through
// SetConditionValue.
void StateOwnVitals::SetCondition(uint8_t kind, int16_t frames) {
  if (g_pMyInfoState == nullptr) return;
  g_pMyInfoState->Combat().statusKind = kind;
  g_pMyInfoState->Combat().statusTime = frames;
}

int32_t StateOwnVitals::EquippedPetItemId() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pets().pet1State.summonedItemId : 0;
}

uint8_t StateOwnVitals::OwnElement() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().elementBytes[0] : 0;
}

uint8_t StateOwnVitals::OwnElementLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().elementBytes[1] : 0;
}

}  // namespace vaelmoor
