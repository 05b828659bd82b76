/*
 * Plays relayed attacks and defence reports on the characters in the scene. OnPlayerAttack finds
 * another player or a shadow by id, copies target, skill and element into it and starts its attack
 * action. OnPlayerDefence picks the victim and hands it to React, which resets its combat state
 * and then chooses a miss, a standing motion, a bare hit action or a real hit. CombatTarget lets
 * the same steps work on the local player and on others, with branches where their fields differ.
 */
#include "skills/combat/player_attack_sync.h"

#include <optional>

#include "field/field_state.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/clock.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/defence_answers.h"
#include "skills/combat/hit_reactions.h"
#include "skills/combat/mini_games_port.h"
#include "skills/combat/status_effects.h"
#include "skills/dialog_rules_port.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

int16_t I16(const FieldMsgBytes<60>& m, size_t at) {
  return static_cast<int16_t>(m.U16(at));
}

// The first in-use slot of the pool, not in motion 20, with the id.
template <class Pool>
std::optional<CombatTarget> FindIn(Pool& pool, int32_t id) {
  for (int32_t i = 0; i < pool.Made(); ++i) {
    auto& p = pool[i];
    if (p.inUse != 0 && p.GetMotion() != 20 && p.serverId == id) return CombatTarget::Of(p);
  }
  return std::nullopt;
}

bool IsOpponent(const CombatTarget& t) {
  return !t.Local() && t.Id() == GetMiniGamesPort().YouPvpIndex();
}

// Standing, walking or running by the victim's speed; a faster victim keeps its motion.
void StandingMotion(const CombatTarget& t) {
  // The upper limit depends on the form: at speed 10 a victim in soul form gets action 2, while
  // one in normal form keeps its motion.
  const float limit = t.SoulForm() != 0 ? 11.0f : 9.5f;
  const float v = t.HorizontalSpeed();
  if (v <= 0.0f) {
    t.body->SetAction(9);
    t.C().stanceTime = TickCount();
  } else if (v <= 5.0f) {
    t.body->SetAction(1);
  } else if (v <= limit) {
    t.body->SetAction(2);
  }
}

// Runs before every outcome. It stores the message's hit state, which React reads back, and clears
// attack step and skill phase, so an attack or skill in progress does not survive the report.
void CommonReset(const CombatTarget& t, const PlayerDefenceMsg& m) {
  t.HitState() = static_cast<int8_t>(m.U8(defence_at::kHitState));
  t.AttackStep() = 0;
  if (t.Local()) {
    t.own->m_bHandShot = 0;
    t.own->m_targetKind = 0;
  } else {
    t.other->m_attackKind = 0;
    t.other->m_targetKind = 0;
  }
  for (int32_t i = 0; i < 6; ++i) t.SetLinkedId(i, -1);
  t.SkillStateByte() = 0;
  t.SkillId() = 0;
  t.SkillLevel() = 1;
  t.C().hitValue = 0;
  t.C().skillPhase = 0;
  if (t.Local()) t.own->m_nSpellSerial = 0;  // the local player's skill phase
  // Only other players take their proc flags from the report; the local player's are left as they
  // are.
  if (!t.Local()) {
    t.C().procFlags[0] = m.U8(defence_at::kProcFlag1);
    t.C().procFlags[1] = m.U8(defence_at::kProcFlag2);
  }
}

void Miss(const CombatTarget& t, const PlayerDefenceMsg& m) {
  t.Damage() = 0;
  // A quiet miss plays the same action 14 but without knock, effect or number.
  if (m.U8(defence_at::kQuietMiss) != 0) {
    t.KnockFlag() = 0;
    t.KnockSpeed() = 0.0f;
    t.body->SetAction(14);
    return;
  }
  t.KnockFlag() = 1;
  t.KnockSpeed() = 8.0f;
  t.body->SetAction(14);
  SpawnTargetHitEffect(t, 2102, t.Y() - 30);
  if (NumberShown(t)) SpawnTargetNumber(t, 3, -1, t.Y() - 90, 0.0f, -10.0f, 0);
}

// The attacker's element against the local player's, for each player with the attacker's id.
int32_t RelatedDamage(int32_t damage, int32_t attacker) {
  // Without the info state the local side counts as element 0, level 0. An attacker that is not
  // among the players leaves the damage unchanged.
  const OwnCombat* own = g_pMyInfoState != nullptr ? &g_pMyInfoState->Combat() : nullptr;
  const uint8_t element = own != nullptr ? own->elementBytes[0] : 0;
  const uint8_t level = own != nullptr ? own->elementBytes[1] : 0;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (p.inUse == 0 || p.serverId != attacker) continue;
    damage = GetDialogRulesPort().ApplyElementRelation(damage, static_cast<uint8_t>(p.m_element),
                                                       p.m_combat.elementLevel, element, level);
  }
  return damage;
}

void Numbers(const CombatTarget& t, const PlayerDefenceMsg& m, int32_t damage) {
  // Relation A is tested first, so it wins when both are 2. The last argument then becomes 4 or 2
  // on the local player and 3 or 1 on others; the opponent gets the local player's number kind but
  // always 0 here.
  const bool a = m.I32(defence_at::kRelationA) == 2;
  const bool b = m.I32(defence_at::kRelationB) == 2;
  if (t.Local())
    SpawnTargetNumber(t, 1, damage, t.Y() - 90, 0.0f, -10.0f, a ? 4 : (b ? 2 : 0));
  else if (IsOpponent(t))
    SpawnTargetNumber(t, 1, damage, t.Y() - 90, 0.0f, -10.0f, 0);
  else
    SpawnTargetNumber(t, 0, damage, t.Y() - 90, 0.0f, -10.0f, a ? 3 : (b ? 1 : 0));
  // The second number gets a sideways value of -10 or 10 where the main one has 0, so the two do
  // not cover each other.
  const int32_t second = m.I32(defence_at::kSecondValue);
  if (second > 0 && NumberShown(t))
    SpawnTargetNumber(t, m.I32(defence_at::kSecondKind), second, t.Y() - 90,
                      t.Facing() == 1 ? -10.0f : 10.0f, -10.0f, 0);
}

void Status(MyStage& stage, const CombatTarget& t, const PlayerDefenceMsg& m) {
  // The kind is signed, so bytes from 128 up are negative and skipped like 0. The damage tested is
  // the one left after RealHit's reductions: a hit reduced to 0 brings no status.
  const int32_t kind = static_cast<int8_t>(m.U8(defence_at::kStatusKind));
  if (t.Damage() <= 0 || kind <= 0 || kind == 37) return;
  StatusHit hit;
  hit.kind = kind;
  hit.elementWord = t.C().elementWord;
  hit.skillId = m.I32(defence_at::kSkillId);
  hit.skillLevel = static_cast<int8_t>(m.U8(defence_at::kSkillLevel));
  hit.strength = t.Damage();
  ApplyStatusKind(stage, t, StatusSource::kDefence, hit);
  MirrorOwnStatus(t);
}

// The order matters: the reported damage is first reduced by the victim's element flag, then
// related to the attacker's element, and only the result is stored, shown and used as the status
// strength.
void RealHit(MyStage& stage, const CombatTarget& t, const PlayerDefenceMsg& m) {
  int32_t damage = m.I32(defence_at::kDamage);
  t.Damage() = damage;
  t.KnockFlag() = 1;
  t.KnockSpeed() = 8.0f;
  t.C().elementWord = m.U16(defence_at::kElementWord);
  SkillEffectSpawnPort& effects = GetSkillEffectSpawnPort();
  effects.SpawnHitEffect(t.Id(), 2104, t.X(), t.Y(), t.Facing(), t.Layer(), 0, 1);
  // Bit 0x100 says that an element is present and the low three bits which one: 0x104 is element
  // 4, which also sets the victim's flag 3.
  if ((t.C().elementWord & 0x100) != 0) {
    const int32_t element = t.C().elementWord & 0x7;
    if (element == 4) t.ElementFlags()[3] = 1;
    // The element hit's own spawner: its kinds grow and sound as the damage report's do.
    HitEffectSpawner::SpawnRelayHitEffect(stage, t.Id(),
                                          GetDialogRulesPort().GetElementEffectKind(element), t.X(),
                                          t.Y(), 0, t.Layer());
  }
  if (t.ElementFlags()[4] != 0) {
    // Takes off a tenth, cut toward zero: 105 loses 10 and becomes 95, while 9 loses nothing.
    damage += static_cast<int32_t>(static_cast<double>(damage) * -0.1);
    if (damage < 0) damage = 0;
  }
  // Only for the local player, because the relation is worked out against the local player's own
  // element.
  if (t.Local()) damage = RelatedDamage(damage, m.I32(defence_at::kAttacker));
  // Stored again because Status reads the damage from the victim, not from this variable.
  t.Damage() = damage;
  if (damage > 0) Numbers(t, m, damage);
  t.body->SetAction(14);
  Status(stage, t, m);
}

// A damage of -1 means a miss whatever the hit state. Otherwise state 0 gives the standing motion,
// state 2 the real hit, and any other state just action 14.
void React(MyStage& stage, const CombatTarget& t, const PlayerDefenceMsg& m) {
  CommonReset(t, m);
  const int32_t state = t.HitState();
  if (m.I32(defence_at::kDamage) == -1) {
    Miss(t, m);
  } else if (state == 0 && t.AttackStep() == 0 && t.C().skillPhase == 0) {
    StandingMotion(t);
  } else if (state != 2) {
    t.body->SetAction(14);
  } else {
    RealHit(stage, t, m);
    // Only the attacker's own client runs the answers, and only for another player as victim. They
    // get the damage as sent, not the value RealHit reduced.
    if (!t.Local() && m.I32(defence_at::kAttacker) == MyCharacterId)
      RunDefenceAnswers(t, m.I32(defence_at::kDamage));
  }
  // Must come after the outcome, since a miss and a real hit both switch the knock on.
  if (t.AnyAntiKnockBack()) {
    t.KnockFlag() = 0;
    t.KnockSpeed() = 0.0f;
  }
}

}  // namespace

PlayerDefenceMsg& PlayerDefenceMsg::Init() {
  bytes_.fill(0);
  // With the zero fill alone, a short copy would name character 0 as the attacker.
  SetU32(defence_at::kAttacker, 0xFFFFFFFFu);
  SetU8(defence_at::kSkillLevel, 1);
  SetU32(defence_at::kSecondKind, 0xFFFFFFFFu);
  return *this;
}

void OnPlayerAttack(MyStage& stage, uint16_t type, const PlayerAttackMsg& m) {
  if (g_pProject == nullptr || stage.LocalPlayer == nullptr) return;
  const int32_t id = m.I32(attack_at::kCharacter);
  std::optional<CombatTarget> found;
  // Type 43 is looked up among the players and 387 among their shadows; any other type finds
  // nobody and ends below.
  if (type == 43) {
    if (id == MyCharacterId) return;  // the own echo's
    found = FindIn(g_pProject->players, id);
  } else if (type == 387) {
    found = FindIn(g_pProject->playerShadows, id);
  }
  if (!found) return;
  jObject_Player& p = *found->other;
  p.m_attackKind = m.U8(attack_at::kAttackKind);
  const int16_t player = I16(m, attack_at::kPlayerTarget);
  const int16_t monster = I16(m, attack_at::kMonsterTarget);
  // Two zeros clear the target; otherwise a player id of 0 or more goes before the monster id, and
  // two negative ids keep the present target.
  if (player == 0 && monster == 0) {
    p.m_targetKind = 0;
    p.SetTargetId(0, -1);
  } else if (player >= 0) {
    p.m_targetKind = 1;
    p.SetTargetId(0, player);
  } else if (monster >= 0) {
    p.m_targetKind = 2;
    p.SetTargetId(0, monster);
  }
  for (int32_t i = 1; i < 6; ++i) p.SetTargetId(i, -1);
  p.m_actionStep = static_cast<int8_t>(m.U8(attack_at::kStep));
  p.m_attackSkillId = m.I32(attack_at::kSkillId);
  p.m_skillLevel = static_cast<int8_t>(m.U8(attack_at::kSkillLevel));
  p.m_effectKind = I16(m, attack_at::kEffectA);
  p.m_effectKind2 = I16(m, attack_at::kEffectB);
  p.m_hitCount = m.U8(attack_at::kSkillGroup);
  p.m_element = static_cast<int8_t>(m.U8(attack_at::kElement));
  p.m_combat.elementLevel = m.U8(attack_at::kElementLevel);
  p.m_combat.hitState = 0;
  p.m_lockState = 0;
  p.m_combat.hitValue = 0;
  p.m_combat.skillPhase = 0;
  // Started after the fields above are written, so the attack begins with the new target, skill
  // and element in place.
  p.SetAction(10);
  p.m_untargetable = 0;
}

void OnPlayerDefence(MyStage& stage, const PlayerDefenceMsg& m) {
  if (g_pProject == nullptr || stage.LocalPlayer == nullptr) return;
  const int32_t id = m.I32(defence_at::kVictim);
  if (id == MyCharacterId) {
    jObject_MyPlayer& own = *stage.LocalPlayer;
    // The local player is not looked up through FindIn, so the same two conditions are tested
    // here.
    if (own.inUse == 0 || own.GetMotion() == 20) return;
    React(stage, CombatTarget::Of(own), m);
    return;
  }
  if (std::optional<CombatTarget> found = FindIn(g_pProject->players, id)) React(stage, *found, m);
}

}  // namespace vaelmoor
