#include "features/field_handlers/skill_stance_handlers.h"

#include <cstddef>

#include "features/field_handlers/aura_character.h"
#include "gamedata/skill_tables.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/hit_effect_spawner.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"

namespace vaelmoor {

namespace {

int32_t I32(const uint8_t* m, size_t at) {
  return static_cast<int32_t>(GetLe32(m + at));
}

// The numbers that tell apart message 400's three stances. Each has a value pair (sub-kinds
// 10 + low, 10 + high) and a stance pair (low, high); index is the slot in the special states
// (10408, 11208, 11408) and in the combat aura slots (13408, 14208, 14408).
struct Stance400 {
  int32_t stanceSkill;
  int32_t valueSkill;
  int32_t aura;
  size_t index;
  uint8_t low;
};
constexpr Stance400 kStance400A{11408, 14408, 2751, 2, 4};
constexpr Stance400 kStance400B{11208, 14208, 2751, 1, 2};
constexpr Stance400 kStance400C{10408, 13408, 2514, 0, 0};

// The value a value skill holds: its record's row 3 at the level (entry 123 + level of the
// value array). A level outside 0..40 counts as a missing record, so nothing is read.
bool RecordValue(int32_t skill, int32_t level, int16_t* value) {
  const SkillEntry* record = GetSkillTable().Find(skill);
  if (record == nullptr || level < 0 || level > kSkillValueMaxLevel) return false;
  *value = static_cast<int16_t>(SkillValue(*record, 3, level));
  return true;
}

void ValuePair(const AuraCharacter& c, const Stance400& s, uint8_t sub) {
  CharacterCombatFields& combat = c.Combat();
  if (sub % 10 == s.low + 1) {
    combat.auraOn[s.index] = 1;
    const int32_t level = c.IsOwn() ? OwnBookLevel(s.valueSkill) : c.Other()->m_skillLevel;
    int16_t value = 0;
    if (RecordValue(s.valueSkill, level, &value)) combat.auraMultiplier[s.index] = value;
  } else {
    combat.auraMultiplier[s.index] = 1;
    combat.auraOn[s.index] = 0;
  }
  if (c.IsOwn()) c.Own()->m_procEnabled[s.index] = combat.auraOn[s.index];
}

void StancePair(MyStage& stage, const AuraCharacter& c, const Stance400& s, uint8_t sub) {
  if (sub != s.low + 1) {
    c.SpecialStates()[s.index] = 0;
    c.FadeOutListed({s.aura});
    return;
  }
  c.SpecialStates()[s.index] = 1;
  c.Body().moveSpeed = 0.0f;
  if (c.WorldEffectOf({s.aura}) || c.SkillEffectKind() == s.aura) return;
  if (jObject_Effect* e = c.AttachAura(stage, s.aura, 1, 0)) AuraFadeIn(*e);
}

void OnStance400(MyStage& stage, const uint8_t* m, const Stance400& s) {
  AuraCharacter c;
  if (!AuraCharacter::Find(stage, I32(m, 12), &c)) return;
  const uint8_t sub = m[16];
  const bool value_pair = sub >= 10;
  const int32_t skill = value_pair ? s.valueSkill : s.stanceSkill;
  if (c.IsOwn()) {
    if (OwnBookSkill({skill}) == 0) return;
    if (sub == (value_pair ? 10 : 0) + s.low) RemoveSkillIcons(stage, skill);
  }
  if (value_pair)
    ValuePair(c, s, sub);
  else
    StancePair(stage, c, s, sub);
}

// The one-shot effect of the 402 stances, 45 pixels above the character.
void SpawnStanceEffect(MyStage& stage, const AuraCharacter& c) {
  const jObject& body = c.Body();
  jObject_Effect* e =
      HitEffectSpawner::SpawnHitEffect(stage, c.Id(), 2517, static_cast<int32_t>(body.GetX()),
                                       static_cast<int32_t>(body.GetY()) - 45, 1, body.layer, 0, 1);
  if (e != nullptr) e->SetAction(2);
}

// One stance of message 402: the own book must hold `skill`; `icons` removes its icons,
// `on` switches it on (with the one-shot effect when `effect`).
void Stance402(MyStage& stage, const AuraCharacter& c, int32_t skill, size_t slot, bool icons,
               bool on, bool effect) {
  if (c.IsOwn()) {
    if (OwnBookSkill({skill}) == 0) return;
    if (icons) RemoveSkillIcons(stage, skill);
  }
  if (on && effect) SpawnStanceEffect(stage, c);
  c.Flags().stance402[slot] = on ? 1 : 0;
}

// The stances of 403 and 404 and the values of 958 and 399: 0 switches off and takes the
// book skill's icons away.
bool FindOwnBook(MyStage& stage, const uint8_t* m, int32_t book, AuraCharacter* c) {
  if (!AuraCharacter::Find(stage, I32(m, 12), c)) return false;
  if (c->IsOwn()) {
    if (OwnBookSkill({book}) == 0) return false;
    if (m[16] == 0) RemoveSkillIcons(stage, book);
  }
  return true;
}

// 835 and 478: the own character's action of that skill is cut when the value falls to 0.
void OnActionSkill(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (!AuraCharacter::Find(stage, I32(m, 12), &c)) return;
  const int32_t skill = I32(m, 16);
  const uint8_t value = m[20];
  CharacterCombatFields& combat = c.Combat();
  if (c.IsOwn()) {
    if (OwnBookSkill({skill}) == 0) return;
    jObject_MyPlayer& own = *c.Own();
    if (value == 0 && own.m_nUseSkillId == skill) {
      combat.counterState = 0;
      combat.counterValue = 0.0f;
      own.SetLockState(0);
      own.m_nUseSkillId = 0;
      combat.pendingAction = 0;
      combat.actionStart = 1;
      own.m_effectKind = 0;
      own.m_effectKind2 = 0;
      RemoveSkillIcons(stage, skill);
    }
  }
  const auto level = static_cast<int8_t>(value);
  const uint16_t type = GetLe16(m + 2);
  if (type == 835 && skill == 33506) combat.counterLevelC = level;
  if (type == 478 && skill == 31507) combat.counterLevelA = level;
  if (type == 478 && skill == 32507) combat.counterLevelB = level;
}

}  // namespace

void OnSkillAuraState400A(MyStage& stage, const uint8_t* m) {
  OnStance400(stage, m, kStance400A);
}
void OnSkillAuraState400B(MyStage& stage, const uint8_t* m) {
  OnStance400(stage, m, kStance400B);
}
void OnSkillAuraState400C(MyStage& stage, const uint8_t* m) {
  OnStance400(stage, m, kStance400C);
}

void OnSkillAuraState402(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (!AuraCharacter::Find(stage, I32(m, 12), &c)) return;
  const uint8_t sub = m[16];
  const bool stance13411 = sub >= 10 && sub <= 12;
  if (c.FirstJobGrowth() == 14 && (c.IsOwn() || !stance13411))
    return OnSkillAuraState402B(stage, m);
  if (stance13411)
    Stance402(stage, c, 13411, 2, sub == 10, sub == 12, false);
  else
    Stance402(stage, c, 10410, 0, sub == 0, sub == 2, true);
}

void OnSkillAuraState402B(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (!AuraCharacter::Find(stage, I32(m, 12), &c)) return;
  const uint8_t sub = m[16];
  const uint8_t rest = sub % 10;
  if (sub >= 13 && sub <= 15)
    Stance402(stage, c, 14411, 3, rest == 3, rest == 5, false);
  else
    Stance402(stage, c, 11410, 1, rest == 3, rest == 5, true);
}

void OnSkillAuraState403(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (FindOwnBook(stage, m, 31402, &c)) c.Flags().flag403 = m[16] == 1 ? 1 : 0;
}

void OnSkillAuraState404(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (FindOwnBook(stage, m, 32402, &c)) c.Flags().flag404 = m[16] == 1 ? 1 : 0;
}

void OnSkillAuraState958(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (FindOwnBook(stage, m, 11110, &c)) c.Combat().aura11110Level = static_cast<int8_t>(m[16]);
}

void OnSkillAuraState399(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (FindOwnBook(stage, m, 10110, &c)) c.Combat().aura10110Level = static_cast<int8_t>(m[16]);
}

void OnSkillAuraState835(MyStage& stage, const uint8_t* m) {
  OnActionSkill(stage, m);
}

void OnSkillAuraState478(MyStage& stage, const uint8_t* m) {
  OnActionSkill(stage, m);
}

}  // namespace vaelmoor
