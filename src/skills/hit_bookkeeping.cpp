/*
 * Judges whether a target that an effect touches counts, and changes the effect itself when a hit
 * lands. Accept gives the verdict on a touch; Book handles one counted hit, taking one from
 * fxState and then running the spark, end and stop rules in an order that differs for the local
 * player. Rules are picked by the effect's kind, its skill and the scan. They pass state to each
 * other through the effect's own fields, mainly fxState, motion, workA, targetKind and inUse, so
 * moving a step can change what a later one sees.
 */
#include "skills/hit_bookkeeping.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/particle_emit_port.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_world.h"
#include "skills/hit_effect_spawner.h"
#include "skills/skill_effect_spawner.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

// Inside the band only odd kinds pass: 10001 does, 10002 does not.
bool IsOddHighKind(int32_t kind) {
  return InBand(kind, 10000, 10999) && kind % 2 != 0;
}

// Accept refuses these kinds for any victim but their target, once they have one.
bool IsTargetOnlyKind(int32_t kind) {
  return kind == 1573 || InBand(kind, 1580, 1583) || InBand(kind, 1606, 1611);
}

// The target-only bands without 1573, so Book's extra stop and motion change pass that kind by.
bool IsTargetOnlyStopKind(int32_t kind) {
  return InBand(kind, 1580, 1583) || InBand(kind, 1606, 1611);
}

// One-shot kinds of these skills stay in use in RunEndRules. Skill 33109 loses that exemption in
// the faction scan.
bool IsOneShotKeepSkill(int32_t skill, HitScan scan) {
  if (IsOneOf(skill, {10503, 10511, 13502, 13509})) return true;
  return skill == 33109 && scan != HitScan::kFactionPlayers;
}

// The second group is left out on a first monster touch, so being touched alone does not set its
// workA to 0.
bool IsStopKind2(int32_t kind, HitScan scan) {
  if (IsOneOf(kind, {1494, 1495, 1533, 1534, 1782, 1783})) return true;
  return scan != HitScan::kMonsterTouch && IsOneOf(kind, {1568, 1569, 1570, 1587, 1593});
}

// These kinds stay in use after hitting their own target. The monster list is separate: 1644 is
// kept only in the other scans, 1232 only in a monster hit.
bool IsKeepOnTargetKind(int32_t kind, HitScan scan) {
  if (scan == HitScan::kMonsterHit)
    return IsOneOf(kind, {1218, 1232, 1341, 1720, 1721, 1724, 1835, 1844, 1847, 1875, 1882});
  return IsOneOf(kind, {1218, 1644, 1875, 1882});
}

// Hits by these kinds leave no id in the effect's lists; 1245 is left out for monster hits alone.
bool IsNoHitListKind(int32_t kind, HitScan scan) {
  return kind == 1573 || kind == 1849 || (scan == HitScan::kMonsterHit && kind == 1245);
}

// Calls SetAction even when the motion is already the current one; StartMotionOnce is the variant
// that leaves a running motion alone.
void StartMotion(jObject_Effect& effect, int32_t motion) {
  effect.SetAction(motion);
}

void StartMotionOnce(jObject_Effect& effect, int32_t motion) {
  if (effect.motion != motion) effect.SetAction(motion);
}

// Step 3: the hits are used up.
void EndOnHitsUsed(jObject_Effect& effect, HitScan scan, const HitVictim& victim) {
  // Book has already taken the hit off, so 1 or more means hits remain: 3 became 2 and returns
  // here, 1 became 0 and goes on.
  if (effect.fxState >= 1) return;
  effect.active = 0;
  // An effect without a target only turns inactive here; it stays in use for the motion or
  // redirect below.
  if (effect.targetKind != 0 && !effect.OutlivesHits()) effect.inUse = 0;
  const int32_t skill = effect.skillId;
  const bool monster = scan == HitScan::kMonsterHit;
  // The second list applies to monster hits only; the first applies in whichever scan used up the
  // last hit.
  if (IsOneOf(skill, {10312, 11312, 13311, 14311, 33207, 8, 9, 10}) ||
      (monster && IsOneOf(skill, {10406, 11206, 13407, 14207, 31305, 31501, 32501}))) {
    StartMotionOnce(effect, 1);
  } else if (skill == 32307) {
    StartMotionOnce(effect, 2);
  } else if (skill == 32209) {
    StartMotion(effect, 2);
  } else if (skill == 31209) {
    const double ex = effect.GetX();
    const double ey = effect.GetY();
    const double dx = victim.x - ex;
    // The aim is taken at 35 less than the victim's y, not at its position itself.
    const double dy = victim.y - 35.0 - ey;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // A victim at the effect's own point gives no direction: fly straight on instead.
    if ((effect.targetKind == 0 && effect.targetId == -1) || distance <= 0.0) {
      effect.aimX = static_cast<float>(ex + effect.direction * 100.0);
      effect.aimY = static_cast<float>(ey);
    } else {
      // Aims through the victim and beyond it. With dx 30 and dy 40 the distance is 50, workA
      // becomes 150 and the aim point lies 151 away, at +90.6 and +120.8. The aim point thus stays
      // one unit farther off than workA.
      effect.workA = static_cast<int32_t>(distance + 100.0);
      effect.aimX = static_cast<float>(dx / distance * (distance + 101.0) + ex);
      effect.aimY = static_cast<float>(dy / distance * (distance + 101.0) + ey);
    }
    // The target is dropped last because the branch above still reads it. With targetKind at 0,
    // Book's own-target step then passes this effect by.
    effect.targetKind = 0;
    effect.SetTargetId(-1);
  }
}

// Steps 4 to 6.
void RunEndRules(jObject_Effect& effect, HitScan scan) {
  // Book runs these rules twice for a hit on the local player, so a rule added here must bear
  // being repeated.
  const int32_t kind = effect.typeId;
  if (HitBookkeeping::IsOneShotKind(kind, scan)) {
    if (effect.skillId == 33109 && effect.motion != 1) StartMotion(effect, 1);
    // The kept skills still go through the stop rules below, so they may yet lose their workA
    // there.
    if (!IsOneShotKeepSkill(effect.skillId, scan)) {
      effect.workA = 0;
      effect.inUse = 0;
    }
  }
  if (HitBookkeeping::IsStopKind(kind, scan)) effect.workA = 0;
  // These are stop kinds as well; what this adds is motion 1.
  if (IsOneOf(kind, {1428, 1454, 1822})) {
    effect.workA = 0;
    StartMotion(effect, 1);
  }
}

// Steps 7 to 9.
void RunStopRules(jObject_Effect& effect, HitScan scan) {
  const int32_t kind = effect.typeId;
  // The motion test lets this run once, as motion 1 is started inside. Without it each further hit
  // would shift kind 8001 by another 12.
  if (IsOneOf(kind, {8001, 8017, 8019}) && effect.motion == 0) {
    StartMotion(effect, 1);
    effect.workA = 0;
    effect.moveSpeed = 0.0f;
    effect.fading = 0;
    effect.alphaStep = 0.0f;
    effect.alpha = 255.0f;
    if (kind == 8001) effect.SetPos(effect.GetX(), effect.GetY() - 12.0);
  }
  if (IsOneOf(kind, {1496, 1497, 1632, 1636})) {
    effect.fading = 1;
    effect.alphaStep = -30.0f;
  }
  if (IsStopKind2(kind, scan)) effect.workA = 0;
}

// A hit effect of `kind` at (x, y) bound to no object, with its sound; nothing without a stage.
void ShowHitEffect(int32_t kind, double x, double y, uint8_t layer) {
  if (g_pMyStage == nullptr) return;
  // Owner -1, direction 1, soul form 0 and sound on. The casts cut towards zero, so 99.9 becomes
  // 99.
  HitEffectSpawner::SpawnHitEffect(*g_pMyStage, -1, kind, static_cast<int32_t>(x),
                                   static_cast<int32_t>(y), 1, layer, 0, 1);
}

// The kinds that float over their owner.
bool IsOverheadKind(int32_t kind) {
  return IsOneOf(kind, {1791, 1793, 1794, 1795});
}

// The overhead kinds end when their owner is the local player or an in-use player.
void EndOverheadKind(jObject_Effect& effect) {
  if (!IsOverheadKind(effect.typeId)) return;
  if (effect.serverId == MyCharacterId || GetEffectOwnerPlayer(&effect) != nullptr)
    effect.inUse = 0;
}

// The follow-up 1777 of a kind 1776 hit, made by the effect's owner and handed the effect's
// skill values; none when no owner or no effect could be had. The pool owns it.
void SpawnFollowUp(const jObject_Effect& effect) {
  if (g_pMyStage == nullptr) return;
  const int32_t power = effect.attackPower;
  jObject_Effect* next = nullptr;
  if (effect.serverId == MyCharacterId) {
    // The local player is not reached through GetEffectOwnerPlayer, so the own id takes a separate
    // spawner.
    next = SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, g_pMyStage->LocalPlayer, 1777, power,
                                                  true, false, 0);
  } else if (jObject_Player* owner = GetEffectOwnerPlayer(&effect)) {
    next = SkillEffectSpawner::SpawnPlayerSkillEffect(*g_pMyStage, owner, 1777, power, true);
  }
  if (next == nullptr) return;
  // Set after the spawn so that these values replace whatever the spawner chose. An fxState of 2
  // allows two hits: the first leaves 1 and the second leaves 0, which ends it in EndOnHitsUsed.
  next->attackPower = power;
  next->fading = 0;
  next->alphaStep = 0.0f;
  next->SetDirection(effect.direction);
  next->targetKind = effect.targetKind;
  next->fxState = 2;
  next->SetLink(effect.skillId, effect.skillFlag);
  next->fxFloatA = effect.fxFloatA;
  next->SetPos(effect.GetX(), effect.GetY() - 20.0);
}

// A spark: particle 1015 at the effect, drawn with the sprite of effect `sprite`.
void EmitSpark(const jObject_Effect& effect, int32_t sprite, int32_t group) {
  GetParticleEmitPort().Emit(1015, LoadEffectSprite(sprite), GetEffectSprite(sprite), group,
                             static_cast<float>(effect.GetX()), static_cast<float>(effect.GetY()),
                             1, 0.0f, effect.layer, 0, 0, 0.0f, 0.0f, effect.angle, 0.7f,
                             effect.direction, 0);
}

// Step 2: what a used-up hit shows, by skill.
void ShowSparks(jObject_Effect& effect, HitScan scan, const HitVictim& victim) {
  // Book calls this before EndOnHitsUsed in the monster scan and after the hit was taken off, so
  // fxState is the number left while the target is still the old one. Some skills do more than
  // spark: they spawn a follow-up, end the effect or change its motion.
  const int32_t skill = effect.skillId;
  const int32_t kind = effect.typeId;
  if (skill == 10303 || skill == 11303) {
    if (kind == 1211) EmitSpark(effect, 2035, 0);
  } else if (skill == 10203 || skill == 11104) {
    // Needs a hit left over and a victim other than the target: going from 2 to 1 on a bystander
    // sparks, going from 1 to 0 does not.
    if (effect.fxState > 0 && effect.targetId != victim.id) EmitSpark(effect, 2033, 0);
  } else if (skill == 10505) {
    EmitSpark(effect, 2524, 0);
  } else if (skill == 10304 || skill == 11304) {
    if (kind == 1213) EmitSpark(effect, 2036, 0);
  } else if (skill == 10306 || skill == 11306) {
    if (kind == 1219) EmitSpark(effect, 2039, 0);
  } else if (skill == 10307 || skill == 11307) {
    if (kind == 1221) EmitSpark(effect, scan == HitScan::kLocalPlayer ? 1221 : 2040, 0);
  } else if (skill == 10512 || skill == 11512) {
    EmitSpark(effect, 1338, 1);
  } else if (skill == 32504) {
    EmitSpark(effect, 2537, 1);
  } else if (skill == 13506) {
    EmitSpark(effect, 2724, 0);
  } else if (skill == 32502) {
    EmitSpark(effect, 1451, 1);
  } else if (skill == 33301) {
    // Other players' hits never come through here; Book makes their follow-up itself.
    if (kind == 1776) SpawnFollowUp(effect);
  } else if (skill == 33306) {
    ShowHitEffect(2635, victim.x, victim.y - 30.0, victim.layer);
  } else if (skill == 33310) {
    ShowHitEffect(2640, effect.GetX(), effect.GetY(), effect.layer);
    EndOverheadKind(effect);
  } else if (skill == 33504 || skill == 33511) {
    StartMotionOnce(effect, 1);
  }
}

// Takes the first free entry, marked -1. Monster ids and player ids go to separate lists. When no
// entry is free the id is not recorded, and an id hit twice takes two entries.
void AddToHitList(jObject_Effect& effect, HitScan scan, int32_t id) {
  auto& list = scan == HitScan::kMonsterHit ? effect.idListB : effect.idListC;
  for (int16_t& entry : list) {
    if (entry == -1) {
      entry = static_cast<int16_t>(id);
      return;
    }
  }
}

}  // namespace

bool HitBookkeeping::IsOneShotKind(int32_t kind, HitScan scan) {
  // Must come first: both kinds are even and would match the 1166 to 1200 rule below. In that rule
  // 1170 is one-shot and 1171 is not.
  if (scan == HitScan::kFactionPlayers && (kind == 1184 || kind == 1186)) return false;
  if (InBand(kind, 1121, 1134) || InBand(kind, 1160, 1162)) return true;
  if (InBand(kind, 1166, 1200) && kind % 2 == 0) return true;
  return IsOneOf(kind, {1403, 1917, 1925}) || IsOddHighKind(kind);
}

bool HitBookkeeping::IsStopKind(int32_t kind, HitScan scan) {
  // Kind 1112 stops on a first touch only; it is not in the general list.
  if (scan == HitScan::kMonsterTouch && kind == 1112) return true;
  // Taken out before the list, which names them for the other scans. Book stops 1835 and 1847 in a
  // monster hit by its own step.
  if (scan == HitScan::kMonsterHit && IsOneOf(kind, {1835, 1844, 1847})) return false;
  return IsOneOf(kind, {1421, 1423, 1426, 1428, 1450, 1453, 1454, 1631, 1635, 1641, 1645,
                        1664, 1671, 1675, 1676, 1678, 1682, 1683, 1746, 1820, 1821, 1822,
                        1828, 1835, 1836, 1844, 1845, 1847, 1849, 1855, 1968});
}

HitAcceptance HitBookkeeping::Accept(jObject_Effect& effect, HitScan scan, int32_t victimId,
                                     bool localPlayerExists) {
  HitAcceptance result;
  const int32_t kind = effect.typeId;
  // The local player scan skips this refusal, and so does an effect whose targetKind is 0.
  if (scan != HitScan::kLocalPlayer && IsTargetOnlyKind(kind) && effect.targetKind != 0 &&
      effect.targetId != victimId)
    return {false, false};
  // Applies only until the motion leaves 0. Afterwards these kinds accept whatever touches them.
  if ((kind == 1492 || kind == 1493) && effect.motion == 0) {
    const bool aimed_here = effect.targetId == victimId;
    switch (scan) {
      case HitScan::kFactionPlayers:
      case HitScan::kPlayers:
        result.counts = effect.targetKind == 1 && aimed_here;
        break;
      case HitScan::kLocalPlayer:
        // Someone else's missile still counts on the local player, and so starts motion 1, but
        // does no damage.
        result.damages = effect.targetKind == 1 && aimed_here;
        break;
      case HitScan::kMonsterTouch:
        // Without a local player the default stands and the monster counts.
        if (localPlayerExists) result.counts = effect.targetKind == 2 && aimed_here;
        break;
      case HitScan::kMonsterHit:
        break;
    }
    if (result.counts) {
      effect.workA = 0;
      StartMotion(effect, 1);
    }
  }
  // Keeps the rule that a touch which does not count never hurts.
  if (!result.counts) result.damages = false;
  return result;
}

void HitBookkeeping::RunTouchRules(jObject_Effect& effect) {
  RunEndRules(effect, HitScan::kMonsterTouch);
  RunStopRules(effect, HitScan::kMonsterTouch);
}

// Hits on the local player take a different order from the rest: the stop rules run before the
// hits-used step, and the end rules run again after it.
bool HitBookkeeping::Book(jObject_Effect& effect, HitScan scan, const HitVictim& victim) {
  const int32_t kind = effect.typeId;
  const bool local = scan == HitScan::kLocalPlayer;
  const bool monster = scan == HitScan::kMonsterHit;
  const bool other_players = scan == HitScan::kFactionPlayers || scan == HitScan::kPlayers;

  bool used = false;
  // A monster hit needs at least 1 left, while the other scans also use up a 0, taking it to -1.
  // From -1 on nothing is used up.
  if (effect.fxState >= (monster ? 1 : 0)) {
    --effect.fxState;
    used = true;
  }
  if ((local || monster) && used) ShowSparks(effect, scan, victim);
  // Unlimited hits (-1) are never used up, so they never end the effect either.
  if (!local && used) EndOnHitsUsed(effect, scan, victim);
  RunEndRules(effect, scan);
  RunStopRules(effect, scan);
  if (IsTargetOnlyStopKind(kind)) {
    effect.workA = 0;
    StartMotion(effect, 1);
  }
  if (local) {
    if (used) EndOnHitsUsed(effect, scan, victim);
    RunEndRules(effect, scan);
  }
  // Makes up for the exemption in IsStopKind; the motion test keeps a motion already under way.
  if (monster && (kind == 1835 || kind == 1847)) {
    effect.workA = 0;
    if (effect.motion == 0) StartMotion(effect, 1);
    effect.moveSpeed = 0.0f;
  }
  if ((other_players || monster) && InBand(kind, 1470, 1475)) effect.inUse = 0;
  // In these scans ShowSparks does not run, so the motion is started here, even when no hit was
  // used up.
  if (other_players && (effect.skillId == 33504 || effect.skillId == 33511))
    StartMotionOnce(effect, 1);
  // Reached only while the effect still holds its target; a redirect in EndOnHitsUsed has cleared
  // it by now.
  if (victim.id == effect.targetId && effect.targetKind != 0 && !effect.OutlivesHits()) {
    if (!(monster && IsOneOf(kind, {1835, 1844, 1847}))) effect.active = 0;
    // Comes before inUse is cleared, and copies the effect's values while they are still its own.
    if (scan == HitScan::kPlayers && kind == 1776) {
      SpawnFollowUp(effect);
      effect.inUse = 0;
    }
    if (!IsKeepOnTargetKind(kind, scan)) effect.inUse = 0;
  }
  if (!IsNoHitListKind(kind, scan)) AddToHitList(effect, scan, victim.id);
  // ShowSparks covers this for the local player and monsters; here the hit effect appears at the
  // victim instead of at the effect.
  if (scan == HitScan::kPlayers && IsOverheadKind(kind)) {
    ShowHitEffect(2640, victim.x, victim.y, victim.layer);
    EndOverheadKind(effect);
  }
  return used;
}

}  // namespace vaelmoor
