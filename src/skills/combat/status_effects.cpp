/*
 * Puts a status on a character from a combat report: the kind goes into its status field, then one
 * table row sets the duration and attaches an effect, or sets the knock-back. ApplyStatusKind is
 * the entry; it stops at an immune character and otherwise runs PlayRow, whose cases go through
 * Timed, TimedBySkill, StrongOr, KnockBySkill and Kind11. The local player and the other
 * characters keep these fields in different classes, so the code writes through StatusKindOf,
 * StatusDurationOf and the target's own accessors. MirrorOwnStatus copies the finished values into
 * the own state, so it has to run after the status was applied.
 */
#include "skills/combat/status_effects.h"

#include <cmath>

#include "core/one_of.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "skills/combat/combat_target.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"

namespace vaelmoor {
namespace {

constexpr float kStrongScale = 1.3f;

// The record of `skill` when it holds value column `column`; a shorter record counts as none.
const SkillEntry* RecordWithColumn(int32_t skill, int32_t column) {
  // Column 4 needs at least five columns in the record, so a record with exactly four gives null.
  // Callers may then read the column without a further test.
  const SkillEntry* record = GetSkillTable().Find(skill);
  if (record == nullptr || record->rows.size() <= static_cast<size_t>(column)) return nullptr;
  return record;
}

// Whole part of a table value; values beyond the int range count as 0.
int32_t WholePart(float value) {
  // The comparison is negated so that NaN, which fails every comparison, also ends up as 0 instead
  // of reaching the cast.
  if (!(std::fabs(value) < 2.0e9f)) return 0;
  return static_cast<int32_t>(value);
}

// Tests bit 7 alone: 0x0083 is strong, 0x0103 is not.
bool Strong(const StatusHit& hit) {
  return (hit.elementWord & 0x80) != 0;
}

void Attach(MyStage&, const CombatTarget& t, int32_t kind, float scale) {
  jSprite* sprite = LoadEffectSprite(kind);
  jMotionSet* motions = GetEffectSprite(kind);
  SkillEffectSpawnPort& port = GetSkillEffectSpawnPort();
  jObject_Effect* e = t.Local() ? port.AttachEffectToMyPlayerB(*t.own, sprite, motions, kind, 0, 0)
                                : port.AttachEffectToPlayerB(*t.other, sprite, motions, kind, 0, 0);
  // A scale of exactly 1.0 leaves the effect at the size it was created with.
  if (e != nullptr && scale != 1.0f) e->SetScale(scale);
}

// The new duration replaces the one still running, even a longer one, and it is set whether or not
// the effect could be created.
void Timed(MyStage& stage, const CombatTarget& t, int16_t duration, int32_t effect,
           float scale = 1.0f) {
  StatusDurationOf(t) = duration;
  Attach(stage, t, effect, scale);
}

// Kinds 16 to 18: the time comes from column 4 of the hit's skill (the two special skills of the
// hit and defence reports take 10 without a record).
void TimedBySkill(MyStage& stage, const CombatTarget& t, const StatusHit& hit,
                  std::initializer_list<int32_t> skills, int32_t special, int32_t effect,
                  int32_t strongEffect) {
  int32_t v = 0;
  // The special skill is matched before the table is asked. Condition reports pass special as 0,
  // and the first test keeps a hit with skill id 0 from matching it.
  if (special != 0 && hit.skillId == special) {
    v = 10;
  } else if (IsOneOf(hit.skillId, skills)) {
    const SkillEntry* record = RecordWithColumn(hit.skillId, 4);
    if (record == nullptr || hit.skillLevel < 1 || hit.skillLevel > 39) return;
    v = WholePart(SkillValue(*record, 4, hit.skillLevel));
  }
  // A skill outside the list ends here with v still 0: the kind stays stored, but duration and
  // effect are untouched.
  if (v <= 0) return;
  // A table value of 5.7 becomes 5 and gives a duration of 200; the special skills' 10 gives 400.
  const int16_t duration = static_cast<int16_t>(v * 40);
  // Only the special skill looks at the strong bit; the listed skills take the plain effect
  // whatever their element word says.
  if (special != 0 && hit.skillId == special && Strong(hit))
    Timed(stage, t, duration, strongEffect, kStrongScale);
  else
    Timed(stage, t, duration, effect);
}

struct KnockRow {
  int32_t column;
  int32_t lastLevel;
  int32_t recordSkill;  // 0: the skill's own
};

// The row of kind 6's table; column -1 for the fixed 15.0 of unlisted skills.
KnockRow KnockRowOf(const CombatTarget& t, StatusSource source, int32_t skill) {
  // The only row that depends on the report: a hit report on the local player stops at level 20,
  // the other cases at 39.
  if (skill == 51403) return {4, source == StatusSource::kDamage && t.Local() ? 20 : 39, 0};
  if (IsOneOf(skill, {31207, 53305, 13310, 14310})) return {4, 39, 0};
  if (IsOneOf(skill, {10405, 11405, 31406, 10110, 11110, 31411})) return {3, 39, 0};
  // These two skills borrow the record of 92004 but still index it with their own level, 1 to 10.
  if (IsOneOf(skill, {91015, 91016})) return {1, 10, 92004};
  if (IsOneOf(skill, {3022, 3026, 3031, 3035})) return {5, 8, 0};
  if (IsOneOf(skill, {10212, 13210, 11112, 14110})) return {5, 39, 0};
  return {-1, 0, 0};
}

void KnockBySkill(const CombatTarget& t, StatusSource source, const StatusHit& hit) {
  const KnockRow row = KnockRowOf(t, source, hit.skillId);
  // An unlisted skill needs neither a record nor a valid level to knock back.
  if (row.column < 0) {
    t.KnockFlag() = 1;
    t.KnockSpeed() = 15.0f;
    return;
  }
  const SkillEntry* record =
      RecordWithColumn(row.recordSkill != 0 ? row.recordSkill : hit.skillId, row.column);
  if (record == nullptr || hit.skillLevel < 1 || hit.skillLevel > row.lastLevel) return;
  t.KnockFlag() = 1;
  // The table holds the speed in smaller units: a value of 6 gives 15.0, the same as the fixed
  // speed.
  t.KnockSpeed() = SkillValue(*record, row.column, hit.skillLevel) * 2.5f;
}

void Kind11(MyStage& stage, const CombatTarget& t, const StatusHit& hit) {
  // Strength has a floor of 25: a hit of 10 counts as 25, a hit of 40 stays 40.
  const int32_t strength = hit.strength < 25 ? 25 : hit.strength;
  if (!t.Local())
    t.C().statusStrength = strength;
  else if (g_pMyInfoState != nullptr)
    g_pMyInfoState->Combat().statusStrength = strength;
  if (Strong(hit))
    Timed(stage, t, 200, 2545, kStrongScale);
  else
    Timed(stage, t, 200, 2911);
}

void StrongOr(MyStage& stage, const CombatTarget& t, const StatusHit& hit, int16_t duration,
              int32_t effect, int32_t strongEffect) {
  if (Strong(hit))
    Timed(stage, t, duration, strongEffect, kStrongScale);
  else
    Timed(stage, t, duration, effect);
}

void PlayRow(MyStage& stage, const CombatTarget& t, StatusSource source, const StatusHit& hit) {
  const bool defence = source == StatusSource::kDefence;
  const bool condition = source == StatusSource::kCondition;
  // 0 switches the special skill off in TimedBySkill, so condition reports go by the skill lists
  // alone.
  const int32_t special16 = condition ? 0 : -978;
  const int32_t special17 = condition ? 0 : -979;
  switch (hit.kind) {
    case 1:
      Timed(stage, t, 200, 2107);
      break;
    case 2:
      Timed(stage, t, 800, 2108);
      break;
    case 3:
      Timed(stage, t, 200, 2106);
      break;
    case 4:
      StrongOr(stage, t, hit, 200, 2110, 2547);
      break;
    case 5:
      // A condition report brings its own time and ignores the strong bit; the other two reports
      // use the fixed 200.
      if (condition)
        Timed(stage, t, static_cast<int16_t>(hit.conditionTime), 2109);
      else
        StrongOr(stage, t, hit, 200, 2109, 2546);
      break;
    case 6:
      if (!defence) KnockBySkill(t, source, hit);
      break;
    case 8:
      Timed(stage, t, 400, 2910);
      break;
    case 9:
      Timed(stage, t, 800, 2909);
      break;
    case 11:
      Kind11(stage, t, hit);
      break;
    case 12:
      Timed(stage, t, 400, 2912, 1.33f);
      break;
    case 16:
      TimedBySkill(stage, t, hit, {31404, 32312}, special16, 2112, 2548);
      break;
    case 17:
      TimedBySkill(stage, t, hit, {32404, 32411}, special17, 2111, 2549);
      break;
    case 18:
      // With no special skill the strong effect can't be chosen, so its id is 0.
      TimedBySkill(stage, t, hit, {31405, 32405, 61203, 63203, 33407}, 0, 2113, 0);
      break;
    case 19:
      Timed(stage, t, 800, 2913);
      break;
    case 25:
      Timed(stage, t, 400, 2615);
      break;
    case 26:
      Timed(stage, t, 200, 2113);
      break;
    case 28:
      Timed(stage, t, 400, 2914);
      break;
    case 35:
      // Only a defence report on another character gets the longer time; the local player has 200
      // from every report.
      Timed(stage, t, defence && !t.Local() ? 400 : 200, 2915);
      break;
    case 38:
      if (defence || !IsOneOf(hit.skillId, {31603, 32603})) break;
      // The record only has to exist; no value is read from it, and the speed is the fixed 15.0.
      if (GetSkillTable().Find(hit.skillId) == nullptr || hit.skillLevel < 1 || hit.skillLevel > 39)
        break;
      t.KnockFlag() = 1;
      t.KnockSpeed() = 15.0f;
      t.C().kind38Flag = 1;
      break;
    case 39:
      if (!defence) Timed(stage, t, 40, 2916);
      break;
    case 66:
      if (!defence) t.KnockSpeed() = 15.0f;
      break;
    case 67:
      if (!defence) Timed(stage, t, 200, 2106);
      break;
    default:
      break;
  }
}

}  // namespace

// Returns a reference into the character itself, so assigning to the result changes the status.
// The same holds for StatusDurationOf.
uint8_t& StatusKindOf(const CombatTarget& t) {
  return t.Local() ? t.own->m_nCondition : t.C().statusKind;
}

int16_t& StatusDurationOf(const CombatTarget& t) {
  return t.Local() ? t.own->m_wConditionFrames : t.C().statusDuration;
}

void ApplyStatusKind(MyStage& stage, const CombatTarget& t, StatusSource source,
                     const StatusHit& hit) {
  StatusKindOf(t) = static_cast<uint8_t>(hit.kind);
  // Immunity wipes the kind just stored and returns before the row, so an earlier duration or
  // knock-back stays as it was.
  if (t.C().statusImmunity > 0) {
    StatusKindOf(t) = 0;
    return;
  }
  PlayRow(stage, t, source, hit);
}

void MirrorOwnStatus(const CombatTarget& t) {
  // Other characters have no copy in the own state. The strength is not copied here because Kind11
  // writes it there directly.
  if (!t.Local() || g_pMyInfoState == nullptr) return;
  OwnCombat& c = g_pMyInfoState->Combat();
  c.statusKind = t.own->m_nCondition;
  c.statusTime = t.own->m_wConditionFrames;
  c.statusValue = t.own->GetStatusValue();
  c.elementWord = t.C().elementWord;
}

}  // namespace vaelmoor
