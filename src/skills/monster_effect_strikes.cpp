/*
 * Settles what a monster's attack effect does to the local player, and then to the player's pet,
 * in one update. Run tests the contact and picks a path: guarded when the guard is up and faces
 * the effect, otherwise normal. Both paths compute a base damage, let SpecialHits replace it for
 * certain kinds, and then roll the status, which depends on the damage and ailment left by the
 * steps before. The normal path puts its damage in the player's lock state, where -1 is a miss,
 * and the guard path in `m_guardedDamage`. Run returns false when kind 6463 cuts the update short.
 */
#include "skills/monster_effect_strikes.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/event_map_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "skills/dialog_rules_port.h"
#include "skills/effect_attachment.h"
#include "skills/effect_hit_fields.h"
#include "skills/hit_damage.h"
#include "skills/hit_messages.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_stats.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

bool IsMonsterMotionKind(int32_t kind, bool pet) {
  if (kind >= 6512 && kind <= 6522) return true;
  if (pet && (kind == 3150 || (kind >= 6494 && kind <= 6498))) return false;
  return IsOneOf(kind, {3002, 3005, 3019, 3022, 3036, 3044, 3056, 3057, 3088, 3092, 3093, 3095,
                        3104, 3115, 3150, 3162, 3164, 3230, 3249, 3257, 3401, 3402, 3403, 3417,
                        3418, 3421, 3428, 3462, 3630, 3753, 3819, 3834, 3848, 3880, 6401, 6402,
                        6403, 6408, 6411, 6413, 6416, 6420, 6422, 6426, 6452, 6472, 6493, 6494,
                        6495, 6496, 6497, 6498, 6504, 6506, 6507, 6508, 6509, 6524, 6527});
}

// Sure only of the chance roll in RollStatus: the resistance roll that follows can still refuse
// the status.
bool IsSureStatus(const jObject_Effect& effect) {
  const uint8_t hit = effect.ailmentKind;
  return (hit >= 23 && hit <= 26) ||
         IsOneOf(effect.typeId, {3300, 3446, 3454, 3455, 3459, 3468, 3472, 3484, 3488, 3489, 3490,
                                 3491, 3494, 3496, 3504, 3800, 3836});
}

bool OnMap(int32_t theme, int32_t stage) {
  const StageState& s = GetStageState();
  return s.CurrentTheme == theme && s.CurrentStage == stage;
}

// The same test decides three things: damage of 120% of maximum HP on the normal path, no turning
// of the player, and an effect that a busy player does not use up.
bool MonsterSideKind1248(const jObject_Effect& effect, const jObject_MyPlayer& own) {
  return effect.typeId == 1248 && (own.m_sideByte == 2 || own.m_sideByte == 3);
}

// The least of jObject_MyPlayer::CanBeHit the scans need: a dead or unhittable player is not.
bool CanBeHit(const jObject_MyPlayer& own) {
  return own.inUse != 0 && own.m_dead == 0 && own.m_noHit == 0;
}

// The base damage; on theme 1 stage 1 the owner monster's mode byte 0 makes it 1.
int32_t BaseDamage(const jObject_Effect& effect, const MyInfoState& info, bool mayMiss) {
  const int32_t power = effect.attackPower;
  const int32_t d = info.GetValueForMonsters();
  const int32_t b = info.Character().level;
  const int32_t sl = effect.casterLevel;
  if (!OnMap(1, 1)) return HitDamage::Base(power, d, b, sl, mayMiss);
  int32_t base = 0;
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    const jObject_Monster* monster = g_pProject->GetMonster(i);
    if (monster == nullptr || monster->serverId != effect.serverId) continue;
    base = monster->GetModeByte() == 0 ? 1 : HitDamage::Base(power, d, b, sl, mayMiss);
  }
  return base;
}

struct StatusKind {
  uint8_t status;
  int16_t time;
  int32_t sprite;  // the effect shown on the local player
};

// The status kinds of the table: the status, its time and look (0 when the effect gives none).
StatusKind StatusOf(const jObject_Effect& effect) {
  const int32_t kind = effect.typeId;
  // The ailment is tested before the other kinds, so an effect of kind 3459 with ailment 25 gives
  // status 25, not 26.
  if (effect.ailmentKind == 25 || kind == 3490) return {25, 400, 2615};
  if (kind == 3459) return {26, 200, 2113};
  if (kind == 3472) return {1, 200, 2107};
  if (kind == 3446 || kind == 3468 || kind == 3491) return {11, 200, 2911};
  if (kind == 3494) return {12, 400, 2912};
  if (kind == 3484) return {8, 400, 2910};
  return {0, 0, 0};
}

// A status of the table is given at once; true when the effect has one.
bool GiveTableStatus(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info) {
  const StatusKind s = StatusOf(effect);
  if (s.status == 0) return false;
  effect.ailmentKind = s.status;
  // A condition set here also makes the RollStatus that follows leave early, so no second status
  // lands on top. The combat state below gets the same values and must agree with the player
  // object.
  own.m_nCondition = s.status;
  own.m_wConditionFrames = s.time;
  own.m_nConditionPower = 1;
  own.moveSpeed = 0.0f;
  EffectAttachment::AttachEffectToMyPlayerB(*g_pMyStage, &own, LoadEffectSprite(s.sprite),
                                            GetEffectSprite(s.sprite), s.sprite, 0, false);
  info.Combat().statusKind = s.status;
  info.Combat().statusTime = s.time;
  info.Combat().statusStrength = 1;
  return true;
}

// Step 7.
void RollStatus(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info, int32_t damage) {
  if (info.Combat().statusFree != 0) return;
  const bool trial = OnMap(1961, 2);
  // Caster level 50 against player level 45 gives 17, so a first roll of 17 or less passes. A
  // player 12 or more levels above the caster brings the chance to 0 or below, and no status is
  // rolled.
  int32_t chance = IsSureStatus(effect) ? 100 : effect.casterLevel - info.Character().level + 12;
  if (trial) {
    // On this map damage 1 passes the damage test even after a miss, and the fixed first roll of
    // 100 meets the chance of 100.
    damage = 1;
    chance = 100;
  }
  const uint8_t hit = effect.ailmentKind;
  if (chance <= 0 || damage <= 0 || hit == 0) return;
  const int32_t r1 = trial ? 100 : HitDamage::Roll100();
  if (r1 > chance) return;
  const int32_t r2 = HitDamage::Roll100();
  const int32_t resistance = info.GetValueByKind(hit);
  // Resistance counts in tenths of a percent: 250 lowers the limit to 75, while 1 to 9 divide to 0
  // and leave it at 100.
  if (!(resistance < 1 || r2 <= 100 - resistance / 10)) return;
  if (own.m_nCondition != 0) return;
  if (hit == 7) {
    // Ailment 7 is not set on the player here: it is reported to the field server, and only for an
    // effect that carries a skill id.
    if (effect.skillId != 0) {
      FieldMsg337 report = HitMessages::StatusReport(effect);
      GetFieldServer().SendPacket(report.data(), static_cast<int32_t>(FieldMsg337::kBytes));
    }
    return;
  }
  if ((hit == 2 || hit == 9 || hit == 12) && !GetDialogRulesPort().HasGuardSkill(hit))
    own.m_nConditionPower = effect.casterLevel;
  own.SetStanceByte(hit);
}

// Steps 5.9 and 6's special hits; `pending` is the normal path's damage or the guard's.
void SpecialHits(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info, bool guard) {
  const int32_t kind = effect.typeId;
  const int32_t m = info.Stats().maxHp;
  const uint8_t hit = effect.ailmentKind;
  // The first match wins. GiveTableStatus does its work inside the condition, and its empty branch
  // keeps the later tests from running. Kind 3800 changes just the ailment, which RollStatus reads
  // next. Percentages are cut to whole numbers: maximum HP 999 gives 1198 at 120% and 899 at 90%.
  if (!guard) {
    if (hit == 23 || MonsterSideKind1248(effect, own) || kind == 3467)
      own.SetLockState(m * 120 / 100);
    else if (kind == 3800)
      effect.ailmentKind = 6;
    else if (hit == 24)
      own.SetLockState(m * 90 / 100);
    else if (kind == 3454)
      own.SetLockState(m - 1);
    else if (kind == 3455 || kind == 3504)
      own.SetLockState(m * 90 / 100);
    else if (GiveTableStatus(effect, own, info)) {
    } else if (kind == 3488 || kind == 3496)
      own.SetLockState(m * 90 / 100);
    else if (kind == 3489)
      own.SetLockState(m * 120 / 100);
    else if (kind == 6499 || kind == 6500)
      own.SetLockState(1);
    return;
  }
  if (hit == 23 || kind == 6463 || kind == 3467) {
    own.m_guardedDamage = m * 60 / 100;
    if (effect.serverId == own.serverId) {
      effect.inUse = 0;
      effect.active = 0;
    }
  } else if (hit == 24 || kind == 3455 || kind == 3504) {
    own.m_guardedDamage = m * 90 / 100;
  } else if (kind == 3454) {
    own.m_guardedDamage = m - 1;
  } else if (GiveTableStatus(effect, own, info)) {
  } else if (kind == 3488 || kind == 3496) {
    own.SetLockState(m * 90 / 100);
  } else if (kind == 3489) {
    own.SetLockState(m * 120 / 100);
  }
}

void FaceAfterHit(const jObject_Effect& effect, jObject_MyPlayer& own, double startX) {
  // An effect still at `startX` turns the player against its own direction. One that has moved
  // turns the player toward where it came from: from 300 to 340 gives -1.
  if (effect.GetX() == startX)
    own.SetDirection(static_cast<int8_t>(-effect.GetDirection()));
  else
    own.SetDirection(effect.GetX() >= startX ? -1 : 1);
  // Overrides the turn above, so the player faces the way the effect does, but not after a miss or
  // zero damage.
  if (effect.typeId == 3424 && own.GetLockState() > 0) own.SetDirection(effect.GetDirection());
}

// The normal path (5); false when kind 6463 ends the update.
bool NormalPath(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info, double startX) {
  const int32_t r = OnMap(1961, 2) ? 100 : HitDamage::Roll100();
  if (effect.typeId == 6463) return false;
  // An evaded hit leaves before SpecialHits and RollStatus, so it brings neither fixed damage nor
  // a status. Kind 1248 cannot be evaded.
  if (r <= info.Combat().evasion && effect.typeId != 1248) {
    own.SetLockState(-1);
    own.m_guardState = 0;
    own.m_guardStateNext = 0;
    own.SetStanceByte(0);
    return true;
  }
  int32_t base = BaseDamage(effect, info, true);
  base = static_cast<int32_t>(base * info.GetActiveSkillRate(1));
  base = HitDamage::Spread(base);
  if (base < 0) base = -1;
  own.m_hitByMonsterId = effect.serverId;
  own.m_hitByKind = effect.typeId;
  own.SetLockState(base);
  own.m_guardState = 0;
  own.m_guardStateNext = 0;
  own.SetStanceByte(0);
  SpecialHits(effect, own, info, false);
  RollStatus(effect, own, info, own.GetLockState());
  if (!MonsterSideKind1248(effect, own)) FaceAfterHit(effect, own, startX);
  return true;
}

// The guard path (6); false when kind 6463 of another owner ends the update.
bool GuardPath(jObject_Effect& effect, jObject_MyPlayer& own, MyInfoState& info) {
  if (effect.typeId == 6463 && effect.serverId != MyCharacterId) return false;
  int32_t base = BaseDamage(effect, info, false);
  base = static_cast<int32_t>(info.GetActiveSkillRate(0) * base);
  base = HitDamage::Spread(base);
  if (base < 1) base = 1;
  own.m_hitByMonsterId = effect.serverId;
  own.m_hitByKind = effect.typeId;
  own.m_guardedDamage = base;
  // Run takes this path only at state 1, so after this a further strike goes to the normal path
  // until the state is put back to 1.
  own.m_guardState = 2;
  own.SetStanceByte(0);
  SpecialHits(effect, own, info, true);
  RollStatus(effect, own, info, own.m_guardedDamage);
  return true;
}

// Four sparks of a falling kind that strikes, thrown back and up. The draws run from the last
// value to the first: rise, throw, weight, then the frame.
void EmitStrikeSparks(const jObject_Effect& effect) {
  jSprite* sprite = LoadEffectSprite(3401);
  jMotionSet* motions = GetEffectSprite(3401);
  for (int32_t i = 0; i < 4; ++i) {
    // Each draw has its own statement because C++ does not fix the order in which call arguments
    // are evaluated. The ranges are -14 to -10 here, then -8 to -6, 3 to 8, and frames 2 to 4.
    const auto vy = static_cast<float>(-10 - CrtRand() % 5);
    const auto vx = static_cast<float>(-6 - CrtRand() % 3);
    const auto weight = static_cast<float>(3 + CrtRand() % 6);
    const int32_t frame = 2 + CrtRand() % 3;
    GetParticleEmitPort().Emit(1044, sprite, motions, frame, static_cast<float>(effect.GetX()),
                               static_cast<float>(effect.GetY()), 1, weight, effect.layer, 0, 0, vx,
                               vy, 0.0f, 1.0f, 1, 1);
  }
}

}  // namespace

bool MonsterEffectStrikes::Run(jObject_Effect& effect, double startX) {
  if (g_pMyStage == nullptr || g_pProject == nullptr) return true;
  jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  MyInfoState* info = g_pMyInfoState;
  if (own == nullptr || info == nullptr) return true;
  const int32_t kind = effect.typeId;
  const SkillsState& war = GetSkillsState();
  // Taken once, before kinds 3092 and 3093 are moved onto the player and scaled up, and used again
  // for the busy test below. The pet gets its own test after any such move.
  const bool touched = TestObjectsOverlap(g_pProject, &effect, own);
  // Kind 6463 needs no contact and skips the hittable and guild war tests. Kind 3836 also needs
  // StageFactionSide to be 0 or more and equal to FactionSideA.
  const bool struck =
      kind == 6463 ||
      (touched && CanBeHit(*own) && GuildWarState != 1 && GuildWarState != 2 &&
       (kind != 3836 || (war.StageFactionSide >= 0 && war.StageFactionSide == war.FactionSideA)));
  if (struck) {
    effect.active = 0;
    if (IsOneOf(kind, {3672, 3980, 3836, 6494, 6498})) own->SetLastHitSkill(10307, 1);
    if (IsMonsterMotionKind(kind, false) && effect.motion == 0) {
      effect.SetAction(1);
      if (kind == 3092 || kind == 3093) {
        effect.SetPos(own->GetX(), own->GetY());
        effect.SetScale(2.0f);
      } else if (kind >= 3401 && kind <= 3403) {
        EmitStrikeSparks(effect);
      }
    }
    if (GetEventMapPort().IsMinigameArmed()) {
      HitDamage::MiniGameStrike(*own);
    } else {
      // With `m_statusGuard` at 1 or more, kind 6463 is kept from the guard path and goes to
      // NormalPath, which returns false for it.
      const bool guard_test = !(own->m_statusGuard >= 1 && kind == 6463);
      const bool ended =
          guard_test && own->m_guardState == 1 && HitDamage::FacesEffect(*own, effect)
              ? !GuardPath(effect, *own, *info)
              : !NormalPath(effect, *own, *info, startX);
      if (ended) return false;
    }
  }
  // One remainder in 15, or in 20 for kinds 6408 and 6409, sets the stance. The kind range is
  // tested first, so other kinds draw no random number.
  if (kind >= 6407 && kind <= 6423 && CrtRand() % (kind == 6408 || kind == 6409 ? 20 : 15) == 3)
    own->SetStanceByte(effect.ailmentKind);
  // Has to follow the strike, since GiveTableStatus may just have rewritten the ailment that is
  // passed on here.
  if (IsOneOf(kind, {3484, 3488, 3489, 3490, 3491, 3494, 3496})) {
    own->SetStanceByte(effect.ailmentKind);
    own->m_nConditionPower = effect.casterLevel;
  }
  // Contact is enough here: a busy player uses the effect up even when it did not count as a
  // strike.
  if (touched && own->GetTimer() > 0 && !effect.IsKeptOnBusyTarget() && kind != 3180 &&
      kind != 3880 && !MonsterSideKind1248(effect, *own))
    effect.inUse = 0;

  // The local player's pet: struck like its owner, used up on a busy pet.
  jObject_PET* pet = g_pProject->GetPet(0);
  if (pet != nullptr && pet->inUse != 0 && TestObjectsOverlap(g_pProject, &effect, pet)) {
    if (pet->CanAct()) {
      effect.active = 0;
      // Passing true leaves out kinds 3150 and 6494 to 6498, which change motion on a player but
      // not on a pet.
      if (IsMonsterMotionKind(kind, true)) effect.SetAction(1);
      const int32_t damage = HitDamage::PetDamage(F::Power(effect), effect.casterLevel, *pet);
      pet->SetPendingDamage(damage < 0 ? -1 : damage);
    }
    if (pet->GetTimer() > 0 && !effect.IsKeptOnBusyTarget()) effect.inUse = 0;
  }
  return true;
}

}  // namespace vaelmoor
