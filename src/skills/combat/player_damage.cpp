/*
 * Plays a hit report on the character it names. OnPlayerDamage finds the victim, and PlayOn takes
 * one of three paths: a scattered extra number, numbers without a reaction, or the full reaction.
 * Whichever path ran, the same tail follows: status kind, waiting marks, counter rolls and the
 * knock-back clean-up. The steps share the victim's combat state, so their order matters: the main
 * path stores the hit value and clears the old action before it picks a reaction, and the clean-up
 * comes after everything that can set a knock-back.
 */
#include "skills/combat/player_damage.h"

#include <cmath>
#include <optional>

#include "core/app_globals.h"
#include "field/field_state.h"
#include "gui/notice_lines.h"
#include "objects/effect_object.h"
#include "objects/event_map_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/counter_answers.h"
#include "skills/combat/feature_windows_port.h"
#include "skills/combat/hit_reactions.h"
#include "skills/combat/monster_action_steps.h"
#include "skills/combat/status_effects.h"
#include "skills/dialog_rules_port.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_spawning.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kBurstItem = 9900003;

enum class DamagePath { kNoReaction, kScatter, kMain };

bool AnyAuraMark(const PlayerDamageMsg& m) {
  return m.U8(damage_at::kAuraMarks) != 0 || m.U8(damage_at::kAuraMarks + 1) != 0 ||
         m.U8(damage_at::kAuraMarks + 2) != 0;
}

// Step 15 of skill 31401 outranks everything, then super armour decides unless the status kind is
// 6. Without armour, an extra damage of -5 scatters on the local player but sends another player
// down the main path, because only the local test accepts negative values.
DamagePath ChoosePath(const CombatTarget& t, const PlayerDamageMsg& m) {
  if (t.AttackStep() == 15 && t.SkillId() == 31401) return DamagePath::kNoReaction;
  const int32_t extra = m.I32(damage_at::kExtraDamage);
  if (t.AnySuperArmour() && m.U8(damage_at::kStatusKind) != 6)
    return extra > 0 ? DamagePath::kScatter : DamagePath::kNoReaction;
  const bool scatter = t.Local() ? extra != 0 : extra > 0;
  return scatter ? DamagePath::kScatter : DamagePath::kMain;
}

// Another player on the gt_ event map belongs to the local character's event group or is left
// out of the search.
bool OutsideEventGroup(const jObject_Player& p, const jObject_MyPlayer& own) {
  return GetFeatureWindowsPort().GtEventActive() && GetEventMapPort().IsGtEventMap() &&
         p.m_eventRole != own.m_nMapRole;
}

// Passes over slots that are free, in motion 20 or outside the event group and goes on searching,
// so a stale slot with the victim's id does not hide a later one.
std::optional<CombatTarget> FindVictim(const jObject_MyPlayer& own, int32_t victim) {
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (p.inUse == 0 || p.GetMotion() == 20 || OutsideEventGroup(p, own)) continue;
    if (p.serverId == victim) return CombatTarget::Of(p);
  }
  return std::nullopt;
}

void ScatterNumber(const CombatTarget& t, const PlayerDamageMsg& m) {
  // Both numbers are drawn before the visibility check, so a hidden number advances the random
  // sequence just as far as a shown one. The ranges are 1 to 8 sideways and 1 to 10 upwards.
  const int32_t a = CrtRand() % 8 + 1;
  const int32_t b = CrtRand() % 10 + 1;
  if (!NumberShown(t)) return;
  const float vx = static_cast<float>(t.Facing() == 1 ? -a : a);
  SpawnTargetNumber(t, t.Local() ? 1 : 0, m.I32(damage_at::kExtraDamage), t.Y() - 90, vx,
                    static_cast<float>(-b), 0);
}

bool IsHidingSkill(int32_t skill) {
  return skill == 31210 || skill == 32210 || skill == 33103;
}

void EndStealth(const CombatTarget& t, const PlayerDamageMsg& m) {
  if (t.Stealth() == 3 && IsHidingSkill(m.I32(damage_at::kSkillId))) t.Stealth() = 0;
}

// An element hit: the reflect mark of element 4 and the element's hit effect.
void ElementStep(MyStage& stage, const CombatTarget& t, const PlayerDamageMsg& m) {
  // The low three bits name the element, while callers test bit 0x100 on their own. The word
  // 0x0104 therefore passes their test and gives element 4, which sets flag 3.
  const int32_t element = t.C().elementWord & 0x7;
  if (element == 4) t.ElementFlags()[3] = 1;
  const int32_t kind = GetDialogRulesPort().GetElementEffectKind(element);
  if (kind != 0)
    HitEffectSpawner::SpawnRelayHitEffect(stage, t.body->serverId, kind, t.X(), t.Y(), 0,
                                          t.Layer());
  EndStealth(t, m);
}

// Shows the hit but picks no motion itself; only the stun countdown is set. A value of -1 gives
// effect 2102 alone, any other value gives the number, the optional second number and a random
// spark.
void NoReactionPath(MyStage& stage, const CombatTarget& t, const PlayerDamageMsg& m) {
  const int32_t value = m.I32(damage_at::kHitValue);
  if (value == -1) {
    SpawnTargetHitEffect(t, 2102, t.Y() - 30);
  } else {
    const int8_t label = NoReactionLabel(t, m);
    const bool shown = NumberShown(t);
    if (shown)
      SpawnTargetNumber(t, t.Local() ? 1 : 0, value, t.Y() - 90, t.Facing() == 1 ? -8.0f : 8.0f,
                        -10.0f, label);
    if (!t.Local()) {
      t.C().elementWord = m.U16(damage_at::kElementWord);
      if ((t.C().elementWord & 0x100) != 0) ElementStep(stage, t, m);
    }
    const int32_t second = m.I32(damage_at::kSecondValue);
    if (second > 0 && shown)
      SpawnTargetNumber(t, m.I32(damage_at::kSecondKind), second, t.Y() - 90, 0.0f, -10.0f,
                        t.Local() ? label : 0);
    SpawnTargetHitEffect(t, RandomHitSpark(), t.Y() - 30);
  }
  t.body->SetTimer(HitStunCountdown(t, m, StunColumn::kNoReaction));
  if (!t.Local()) {
    if (m.I32(damage_at::kAttacker) == MyCharacterId)
      SendReflectAnswer(t, m.I32(damage_at::kHitValue));
    // The stored value is cleared for another player, which is why the reflect answer above reads
    // the value from the message.
    t.C().hitValue = 0;
  }
}

// Ends whatever the victim was doing. Hit state goes to 0 here, so a non-zero one seen later in
// FlagBits was set by the new reaction. The held effect is released before the skill fields are
// wiped.
void ResetAction(const CombatTarget& t) {
  t.AttackStep() = 0;
  if (t.Local())
    t.own->m_targetKind = 0;
  else
    t.other->m_targetKind = 0;
  for (int32_t i = 0; i < 6; ++i) t.SetLinkedId(i, -1);
  t.ReleaseHeldEffect();
  t.SkillStateByte() = 0;
  t.SkillId() = 0;
  t.SkillLevel() = 1;
  t.C().skillPhase = 0;
  t.HitState() = 0;
  t.C().skillCounter = 0;
  t.C().pendingAction = t.Local() ? 1 : 0;
  if (t.Local()) t.C().pendingActionArg = 0;
}

// A zero hit stops the knock-back and returns the victim to a motion that fits its movement. A
// falling jumper takes action 4. On the ground, speed 0 gives action 9, 4.0 gives 1 and 8.0 gives
// 2, and a speed above the limit keeps the current motion.
void ZeroHit(const CombatTarget& t) {
  t.KnockFlag() = 0;
  t.KnockSpeed() = 0.0f;
  const int32_t jump = t.JumpState();
  if ((jump == 1 || jump == 6) && t.VerticalSpeed() > 0.0f) {
    t.body->SetAction(4);
    return;
  }
  if (!t.Local() && (t.body->GetMotion() == 15 || t.body->GetMotion() == 16)) return;
  const float limit = t.SoulForm() != 0 ? 11.0f : 9.5f;
  const float v = t.HorizontalSpeed();
  if (!(v > 0.0f)) {
    t.body->SetAction(9);
    t.C().stanceTime = TickCount();
  } else if (v <= 5.0f) {
    t.body->SetAction(1);
  } else if (v <= limit) {
    t.body->SetAction(2);
  }
}

// Three floating items of 9900003 around the victim fly to it, as the spirit's pick items do
// (items of the item pool: the helper lifts them 30 above the point it is given).
void Burst(MyStage& stage, const CombatTarget& t) {
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t dy = CrtRand() % 150;
    const int32_t dx = CrtRand() % 160;
    // The added 30 cancels the helper's lift. With dx 0 to 159 and dy 0 to 149 the items end up
    // from 80 left to 79 right of the victim, and from 99 above to 50 below it.
    CreateFloatingItem(stage, kBurstItem, t.X() - 80 + dx, t.Y() + 50 - dy + 30, t.Id());
  }
}

void FlagBits(MyStage& stage, const CombatTarget& t, const PlayerDamageMsg& m) {
  // A hit of value 0 that left no hit state gets neither burst nor launch. The two bits are
  // independent, so flags of 3 do both.
  if (t.C().hitValue == 0 && t.HitState() == 0) return;
  const uint8_t flags = m.U8(damage_at::kFlags);
  if ((flags & 1) != 0) Burst(stage, t);
  if ((flags & 2) != 0) {
    t.body->SetSpeed(-30.0f);
    t.KnockSpeed() = 15.0f;
    t.body->SetPos(t.body->GetX(), t.body->GetY() - 1.0);
  }
}

// The message values are stored first because the element step, the reaction and the flag bits
// read them from the victim. ResetAction has to run before the reaction, or it would wipe the
// state the reaction sets.
void MainPath(MyStage& stage, const CombatTarget& t, const PlayerDamageMsg& m) {
  if (t.Local()) SwitchOffActiveSkills(stage, 0);
  t.C().hitValue = m.I32(damage_at::kHitValue);
  t.C().elementWord = m.U16(damage_at::kElementWord);
  if ((t.C().elementWord & 0x100) != 0) ElementStep(stage, t, m);
  EndStealth(t, m);
  ResetAction(t);
  int32_t value = t.C().hitValue;
  // Only the local copy is raised: in a running mini game a -1 plays as a heavy hit, while the
  // stored hit value stays -1. Otherwise 74 is light, 75 is heavy, and values below -2 play no
  // reaction.
  if (value < 0 && GetFeatureWindowsPort().MiniGameRunning()) value = 75;
  if (value == 0)
    ZeroHit(t);
  else if (value >= 75)
    PlayHeavyHit(t, m);
  else if (value >= 1)
    PlayLightHit(t, m);
  else if (value == -1)
    PlayMiss(t, m);
  else if (value == -2)
    PlayGuardedHit(t, m);
  FlagBits(stage, t, m);
  if (!t.Local() && m.I32(damage_at::kAttacker) == MyCharacterId) RunAttackerAnswers(t, m);
}

// Runs last so that it also cancels a knock-back speed set by the reaction or by the launch flag.
void EndReport(const CombatTarget& t) {
  if (t.AnyAntiKnockBack() || t.ElementFlags()[0] != 0) {
    t.KnockFlag() = 0;
    t.KnockSpeed() = 0.0f;
  }
  if (t.FloorCheck() == 0) t.FloorCheck() = 1;
}

// The hit's status kind on the victim; the local player's goes on into the own state.
void StatusStep(MyStage& stage, const CombatTarget& t, const PlayerDamageMsg& m) {
  const int32_t kind = m.U8(damage_at::kStatusKind);
  // Tests the message's value, not the stored one, which the no-reaction path has already zeroed
  // for another player.
  if (m.I32(damage_at::kHitValue) <= 0) return;
  if (t.AttackStep() == 15 && t.SkillId() == 31401) return;
  if (kind < 1 || kind > 67 || kind == 37) return;
  StatusHit hit;
  hit.kind = kind;
  hit.elementWord = m.U16(damage_at::kElementWord);
  hit.skillId = m.I32(damage_at::kSkillId);
  hit.skillLevel = static_cast<int8_t>(m.U8(damage_at::kSkillLevel));
  hit.strength = m.I32(damage_at::kHitValue);
  ApplyStatusKind(stage, t, StatusSource::kDamage, hit);
  MirrorOwnStatus(t);
}

// Skills 31211 and 32211 set off the first waiting mark another character left on the victim.
void MarkTrigger(const CombatTarget& t, const PlayerDamageMsg& m) {
  if (t.Local() || !IsOneOf(m.I32(damage_at::kSkillId), {31211, 32211})) return;
  const int32_t victim = t.Id();
  for (int32_t i = 0; i < g_pProject->effects.Made(); ++i) {
    jObject_Effect& e = g_pProject->effects[i];
    if (e.inUse == 0 || e.serverId == victim || (e.typeId != 1492 && e.typeId != 1493)) continue;
    // The effect's target is compared with the low 16 bits of the victim's id, so the id 70000 is
    // looked for as 4464.
    if (e.GetTargetId() != static_cast<int16_t>(victim) || e.GetMotion() != 0) continue;
    e.workA = 0;
    e.SetAction(1);
    return;
  }
}

void PlayOn(MyStage& stage, const CombatTarget& t, const PlayerDamageMsg& m) {
  switch (ChoosePath(t, m)) {
    case DamagePath::kScatter:
      ScatterNumber(t, m);
      break;
    case DamagePath::kNoReaction:
      NoReactionPath(stage, t, m);
      break;
    case DamagePath::kMain:
      MainPath(stage, t, m);
      break;
  }
  StatusStep(stage, t, m);
  MarkTrigger(t, m);
  RunCounterRolls(t, m);
  EndReport(t);
}

}  // namespace

void OnPlayerDamage(MyStage& stage, PlayerDamageMsg message) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  jObject_MyPlayer* own = stage.LocalPlayer;
  const int32_t victim = message.I32(damage_at::kVictim);
  if (victim == MyCharacterId) {
    if (own == nullptr) return;
    const int32_t account = AccountLevel.load();
    // Comes before the checks below, so an account of level 1 to 3 sees the notice even when the
    // report is then dropped.
    if (account >= 1 && account <= 3 && AnyAuraMark(message))
      MainNoticeLines.AddLine(StringText(1090001), 255, 0, 128, 1600);
    const int32_t skill = own->m_nUseSkillId;
    // These four skills swallow the whole report while the local player is in motion 18: no
    // number, status or counter roll follows.
    if (IsOneOf(skill, {10308, 11308, 13309, 14309}) && own->GetMotion() == 18) return;
    if (own->inUse == 0 || own->GetMotion() == 20) return;
    PlayOn(stage, CombatTarget::Of(*own), message);
    return;
  }
  if (own == nullptr) return;
  const std::optional<CombatTarget> found = FindVictim(*own, victim);
  if (!found) return;
  // The marks are stored before the report is played, and only for another player; for the local
  // player they serve the notice alone.
  for (size_t i = 0; i < 3; ++i) found->C().auraMark[i] = message.U8(damage_at::kAuraMarks + i);
  PlayOn(stage, *found, message);
}

}  // namespace vaelmoor
