/*
 * Plays the visible side of a hit on its victim: stun timer, action, knockback, effects and
 * floating numbers. A Play function takes its timer from HitStunCountdown, whose base comes from
 * FindStunBase and whose multiplier is chosen by the report's aura marks. Light and heavy hits may
 * then lower the stored hit value and show what is left, so the caller must have stored it in the
 * target before. The target is passed as const, yet its body, knock fields and stored value are
 * changed through it.
 */
#include "skills/combat/hit_reactions.h"

#include <array>

#include "field/field_state.h"
#include "objects/event_map_port.h"
#include "objects/monster_contact_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/crt_random.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/feature_windows_port.h"
#include "skills/combat/mini_games_port.h"
#include "skills/combat/monster_action_steps.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNone = -1;

// Stun goes by the warp theme and stage, while OnBattleMatchMap reads the current ones.
bool AtWarp(int32_t theme, int32_t first, int32_t last) {
  const StageState& s = GetStageState();
  return s.WarpTheme == theme && InBand(s.WarpStage, first, last);
}

bool AtWar() {
  return GetPetModeRulesPort().GuildWarState() == 2 ||
         GetPetModeRulesPort().IsFactionZoneEventMap(0);
}

// Per column: no-reaction, light, miss, guard, heavy; kNone where the row does not apply.
using StunRow = std::array<int32_t, 5>;

size_t ColumnIndex(StunColumn column) {
  return static_cast<size_t>(column);
}

struct StunBase {
  int32_t base = 0;
  // When false, the base is the whole countdown and no aura mark counts.
  bool multiplied = true;
  // When true, mark 0 alone can multiply the base.
  bool firstSlotOnly = false;
};

// The first rule that fits wins, so the order is the priority. A local heavy hit at war takes 20
// even on an arena map, where the row would give 32.
StunBase FindStunBase(bool local, StunColumn column) {
  const size_t c = ColumnIndex(column);
  const bool heavy = column == StunColumn::kHeavy;
  // Another player's heavy hit looks at the HUD's state word alone, before the map rows.
  if (!local && heavy && GetFeatureWindowsPort().MiniGameStateOne()) return {80};
  if (local && AtWar() && column != StunColumn::kNoReaction)
    return {20, true, column == StunColumn::kMiss};
  const StunRow arena_local{kNone, 32, 32, 32, 32};
  const StunRow arena_other{kNone, 45, 45, 45, 45};
  const StunRow duel{20, 8, 8, 8, 8};
  const StunRow trial{kNone, 32, kNone, kNone, 32};
  const StunRow* row = nullptr;
  if (AtWarp(10, 63, 67) || AtWarp(110, 63, 67))
    row = local ? &arena_local : &arena_other;
  else if (AtWarp(10, 68, 68) || AtWarp(110, 68, 68) || GetStageState().WarpTheme == 102)
    row = &duel;
  else if (AtWarp(10, 31, 38))
    row = &trial;
  // kNone falls through to the rules below: a guarded hit on the trial map ends at 40 for the
  // local character and at 60 for another player.
  if (row != nullptr && (*row)[c] != kNone) return {(*row)[c]};
  const StageState& s = GetStageState();
  if (column == StunColumn::kMiss &&
      GetEventMapPort().IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage))
    return {8, false};
  // Comes after the map rows, so a local heavy hit on an arena map stays at 32 during a mini-game.
  if (local && heavy && GetFeatureWindowsPort().MiniGameRunning()) return {80};
  if (column == StunColumn::kNoReaction || local) return {40};
  return {60};
}

// Relation B is asked first and wins when both are 2. A value of 1 or less gets no label.
int32_t LightLabel(const CombatTarget& t, int32_t value) {
  if (value <= 1) return 0;
  if (t.C().relationB == 2) return 4;
  return t.C().relationA == 2 ? 2 : 0;
}

// Labels 2 and 4 are swapped against LightLabel.
int32_t LocalHeavyLabel(const CombatTarget& t) {
  if (t.C().relationB == 2) return 2;
  return t.C().relationA == 2 ? 4 : 0;
}

int32_t OtherLabel(const PlayerDamageMsg& m) {
  // Read from the report, not from the target, and here relation A wins when both are 2.
  if (m.I32(damage_at::kRelationA) == 2) return 3;
  return m.I32(damage_at::kRelationB) == 2 ? 1 : 0;
}

void Knock(const CombatTarget& t, const PlayerDamageMsg& m, float speed) {
  // A report with attacker -1 also wipes a knock left from an earlier hit.
  if (m.I32(damage_at::kAttacker) == -1) {
    t.KnockFlag() = 0;
    t.KnockSpeed() = 0.0f;
  } else {
    t.KnockFlag() = 1;
    t.KnockSpeed() = speed;
  }
}

// Element flag 4 lowers the stored hit value by a tenth (truncated), not below 0.
void LowerByTenth(const CombatTarget& t) {
  if (t.ElementFlags()[4] == 0) return;
  int32_t& v = t.C().hitValue;
  // The product is cut toward zero: 55 loses 5 and becomes 50, while 9 loses nothing.
  v += static_cast<int32_t>(v * -0.1);
  if (v < 0) v = 0;
}

void SecondNumber(const CombatTarget& t, const PlayerDamageMsg& m) {
  const int32_t value = m.I32(damage_at::kSecondValue);
  if (value <= 0 || !NumberShown(t)) return;
  // It starts at the main number's height; the sideways speed moves it clear, since the main
  // number has none.
  SpawnTargetNumber(t, m.I32(damage_at::kSecondKind), value, t.Y() - 90,
                    t.Facing() == 1 ? -10.0f : 10.0f, -10.0f, 0);
}

void SkillHitEffect(const CombatTarget& t, const PlayerDamageMsg& m) {
  const int32_t skill = m.I32(damage_at::kSkillId);
  int32_t kind = 0;
  if (IsOneOf(skill, {21105, 21205, 21305, 21405, 21505, 21605}))
    kind = 2745;
  else if (IsOneOf(skill, {22105, 22205, 22305, 22405, 22505, 22605}))
    kind = 2746;
  else if (IsOneOf(skill, {23105, 23205, 23305, 23405, 23505}))
    kind = 2754;
  if (kind == 0) return;
  if (jObject_Effect* effect = GetSkillEffectSpawnPort().SpawnHitEffect(
          t.body->serverId, kind, t.X(), t.Y(), 1, t.Layer(), 0, 1))
    effect->serverId = t.body->serverId;
}

}  // namespace

int32_t HitStunCountdown(const CombatTarget& t, const PlayerDamageMsg& m, StunColumn column) {
  const StunBase base = FindStunBase(t.Local(), column);
  if (!base.multiplied) return base.base;
  const int32_t slots = base.firstSlotOnly ? 1 : 3;
  // The first marked slot decides and later ones are not read. With base 60, mark 0 clear and mark
  // 1 set, a multiplier of 2 in slot 1 gives 120.
  for (int32_t i = 0; i < slots; ++i)
    if (m.U8(damage_at::kAuraMarks + static_cast<size_t>(i)) != 0)
      return base.base * t.C().auraMultiplier[static_cast<size_t>(i)];
  return base.base;
}

int8_t NoReactionLabel(const CombatTarget& t, const PlayerDamageMsg& m) {
  return static_cast<int8_t>(t.Local() ? LocalHeavyLabel(t) : OtherLabel(m));
}

bool OnBattleMatchMap() {
  const StageState& s = GetStageState();
  return s.CurrentTheme == 102 && InBand(s.CurrentStage, 1, 32);
}

bool NumberShown(const CombatTarget& t) {
  return t.Local() || !OnBattleMatchMap() || t.Id() == GetMiniGamesPort().YouPvpIndex();
}

void SpawnTargetHitEffect(const CombatTarget& t, int32_t kind, int32_t y) {
  GetSkillEffectSpawnPort().SpawnHitEffect(-1, kind, t.X(), y, 1, t.Layer(), 0, 1);
}

void SpawnTargetNumber(const CombatTarget& t, int32_t kind, int32_t value, int32_t y, float vx,
                       float vy, int32_t label) {
  GetMonsterContactPort().SpawnDamageNumber(kind, value, t.X(), y, t.Layer(), vx, vy, label);
}

int32_t RandomHitSpark() {
  return CrtRand() % 2 == 0 ? 2001 : 2002;
}

void PlayLightHit(const CombatTarget& t, const PlayerDamageMsg& m) {
  t.body->SetTimer(HitStunCountdown(t, m, StunColumn::kLight));
  const uint8_t status = m.U8(damage_at::kStatusKind);
  // Status 66 gives a light hit the action of a heavy one.
  t.body->SetAction(status == 66 ? 16 : 15);
  Knock(t, m, 6.0f);
  LowerByTenth(t);
  // Read after LowerByTenth, so the number shows the lowered value.
  const int32_t value = t.C().hitValue;
  if (t.Local()) {
    SpawnTargetHitEffect(t, RandomHitSpark(), t.Y() - 30);
    SpawnTargetHitEffect(t, RandomHitSpark(), t.Y() - 30);
    SpawnTargetHitEffect(t, 2102, t.Y() - 30);
    SpawnTargetNumber(t, 1, value, t.Y() - 90, 0.0f, -10.0f, LightLabel(t, value));
    SecondNumber(t, m);
  } else if (status != 66 && status != 67) {
    // For another player, status 66 and 67 leave out sparks and numbers; SkillHitEffect at the end
    // still runs.
    SpawnTargetHitEffect(t, RandomHitSpark(), t.Y() - 30);
    SpawnTargetHitEffect(t, 2102, t.Y() - 30);
    int32_t kind = m.I32(damage_at::kAttacker) == MyCharacterId ? 0 : 1;
    if (OnBattleMatchMap() && t.Id() == GetMiniGamesPort().YouPvpIndex()) kind = 1;
    SpawnTargetNumber(t, kind, value, t.Y() - 90, 0.0f, -10.0f, 0);
    SecondNumber(t, m);
  }
  SkillHitEffect(t, m);
}

void PlayHeavyHit(const CombatTarget& t, const PlayerDamageMsg& m) {
  t.body->SetTimer(HitStunCountdown(t, m, StunColumn::kHeavy));
  t.body->SetAction(16);
  Knock(t, m, 8.0f);
  LowerByTenth(t);
  SpawnTargetHitEffect(t, 2003, t.Y() - 30);
  SpawnTargetHitEffect(t, 2013, t.Y() - 60);
  SpawnTargetHitEffect(t, 2102, t.Y() - 30);
  const int32_t value = t.C().hitValue;
  if (t.Local()) {
    SpawnTargetNumber(t, 1, value, t.Y() - 90, 0.0f, -10.0f, value > 1 ? LocalHeavyLabel(t) : 0);
  } else if (OnBattleMatchMap()) {
    if (NumberShown(t)) SpawnTargetNumber(t, 0, value, t.Y() - 90, 0.0f, -10.0f, 0);
  } else {
    const int32_t label = m.I32(damage_at::kAttacker) == MyCharacterId ? OtherLabel(m) : 0;
    SpawnTargetNumber(t, 0, value, t.Y() - 90, 0.0f, -10.0f, label);
  }
  SecondNumber(t, m);
  SkillHitEffect(t, m);
}

void PlayMiss(const CombatTarget& t, const PlayerDamageMsg& m) {
  t.KnockFlag() = 0;
  t.KnockSpeed() = 0.0f;
  t.body->SetTimer(HitStunCountdown(t, m, StunColumn::kMiss));
  // Cleared ahead of the quiet test, so a quiet miss stores 0 as well; it has its stun timer but
  // no effect or number.
  t.C().hitValue = 0;
  if (m.U8(damage_at::kQuietMiss) != 0) return;
  SpawnTargetHitEffect(t, 2102, t.Y() - 30);
  const int32_t skill = m.I32(damage_at::kSkillId);
  // These two skills keep the effect but drop the number over the local character.
  if (t.Local() && (skill == 31302 || skill == 32302)) return;
  if (!NumberShown(t)) return;
  SpawnTargetNumber(t, 3, -1, t.Y() - 90, 0.0f, -10.0f, 0);
}

void PlayGuardedHit(const CombatTarget& t, const PlayerDamageMsg& m) {
  t.body->SetTimer(HitStunCountdown(t, m, StunColumn::kGuard));
  t.body->SetAction(15);
  Knock(t, m, 6.0f);
  SpawnTargetHitEffect(t, RandomHitSpark(), t.Y() - 30);
  SpawnTargetHitEffect(t, 2102, t.Y() - 30);
}

}  // namespace vaelmoor
