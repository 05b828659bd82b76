/*
 * Finds the monsters that a player effect touches in one update and hands out its hits, nearest
 * first. Scan works in two passes: it filters the monster slots through MayTouch and Touches and
 * sorts the rest, then books hits one by one until HitsLeft is 0. A monster with a negative id
 * gets its damage here, while one with a server id goes through Report if the effect is the local
 * player's. The hit list, hitByMe, hitLock and lastHitSource carry over between updates and decide
 * whether a monster can be hit again.
 */
#include "skills/monster_hits.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/notice_lines.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "resources/motion_set.h"
#include "skills/effect_hit_fields.h"
#include "skills/hit_bookkeeping.h"
#include "skills/hit_damage.h"
#include "skills/hit_messages.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

bool OnArenaStage() {
  const StageState& s = GetStageState();
  return (s.CurrentTheme == 10 || s.CurrentTheme == 15) && s.CurrentStage >= 21 &&
         s.CurrentStage <= 28;
}

// A free entry holds -1, so a monster of id -1 is never taken for one already hit.
bool InHitList(const jObject_Effect& effect, int32_t id) {
  if (id == -1) return false;
  const auto& list = effect.idListB;
  return std::find(list.begin(), list.end(), static_cast<int16_t>(id)) != list.end();
}

// The current frame's delay of the monster's motion, or 0 without one.
int32_t FrameDelay(const jObject_Monster& monster) {
  const MotionFrame* frame = monster.GetCurrentFrameRec();
  return frame != nullptr ? frame->delay : 0;
}

// Candidate rules 1 to 8: whether the monster may be looked at for a touch.
bool MayTouch(const jObject_Effect& effect, const jObject_Monster& monster) {
  if (monster.inUse == 0 || monster.active == 0 || monster.untouchable != 0) return false;
  const int32_t kind = monster.typeId;
  if ((monster.attackKind == 4 || monster.attackKind == 5) && kind != 1060005 && kind != 1060006)
    return false;
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // The local player's team switches this rule on, but the effect's own team decides: team 0
  // passes through kinds 1000021 and 1000023, team 1 through 1000022 and 1000024.
  if (OnArenaStage() && own != nullptr && own->m_teamA >= 0) {
    const int8_t team = F::TeamA(effect);
    if (team == 0 && (kind == 1000021 || kind == 1000023)) return false;
    if (team == 1 && (kind == 1000022 || kind == 1000024)) return false;
  }
  const SkillsState& war = GetSkillsState();
  if (kind >= 1000031 && kind <= 1000036) {
    if (war.FactionBattleState < 2 || F::SideId(effect) == war.FactionSideB) return false;
    if ((kind == 1000032 || kind == 1000035) && monster.GetLinkedId() == 1) return false;
    if (kind == 1000034 && war.BossGuardLock != 0) return false;
  }
  if (InHitList(effect, monster.serverId)) return false;
  if (war.FactionBattleState >= 2) {
    if (F::SideId(effect) == war.FactionSideA && monster.side == 2) return false;
    if (F::SideId(effect) == war.FactionSideB && monster.side == 1) return false;
  }
  // The negated less-than refuses a NaN distance as well, and a monster at exactly 800 is out of
  // reach.
  if (!(monster.DistanceTo(effect.GetX(), effect.GetY()) < MonsterHits::kReach)) return false;
  // Report sets hitByMe, so a server monster already struck by the local player is passed over
  // while the flag stands, unless the effect may rehit.
  if (monster.hitByMe != 0 && F::RehitMonsters(effect) == 0) return false;
  return true;
}

// Candidate rule 9: the touch itself; the touch rules of the bookkeeping follow every touch.
bool Touches(jObject_Effect& effect, jObject_Monster& monster) {
  const bool local_exists = g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr;
  // These five skills go by target and overlap alone and return before Accept and RunTouchRules.
  // With a target kind set, they pass over monsters other than the target, except for effect type
  // 1010008.
  if (IsOneOf(effect.skillId, {10209, 11106, 13207, 13506, 14107})) {
    if (effect.targetKind != 0 && monster.serverId != effect.targetId && effect.typeId != 1010008)
      return false;
    return TestObjectsOverlap(g_pProject, &effect, &monster);
  }
  if (!TestObjectsOverlap(g_pProject, &effect, &monster)) return false;
  bool counts =
      HitBookkeeping::Accept(effect, HitScan::kMonsterTouch, monster.serverId, local_exists).counts;
  // Both rules can only take back a touch that Accept counted. Type 1245 counts on the last tick
  // of the monster's current frame: with a delay of 5, that is tick 4.
  if (counts) {
    if (effect.typeId == 1245)
      counts = monster.GetDelay() == FrameDelay(monster) - 1;
    else if (monster.hitLock != 0)
      counts = monster.lastHitSource == 3;
  }
  // Runs for a touch that does not count as well, so an early return on a refused touch would skip
  // these rules.
  HitBookkeeping::RunTouchRules(effect);
  return counts;
}

void SpawnHit(int32_t kind, double x, double y, uint8_t layer) {
  GetSkillEffectSpawnPort().SpawnHitEffect(-1, kind, static_cast<int32_t>(x),
                                           static_cast<int32_t>(y), 1, layer, 0, 1);
}

// The hit of a local player's effect on a server monster.
void Report(jObject_Effect& effect, jObject_Monster& monster, double startX) {
  // The own shadow turns to the monster the character struck.
  if (F::OwnerIsShadow(effect) == 0 && g_pProject->playerShadows.Size() > 0) {
    jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
    if (shadow.GetOwner() != nullptr) shadow.SetTargetMonster(monster.serverId);
  }
  monster.attackerId = MyCharacterId;
  // Touches reads this back: while hitLock is set, source 1 keeps a monster from counting on the
  // ordinary path, which wants source 3.
  monster.lastHitSource = 1;
  jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  HitReportSource source;
  source.startX = startX;
  source.monsterKey = monster.monsterKey;
  source.castSerial =
      g_pMyInfoState != nullptr ? g_pMyInfoState->GetSkillMapValue(effect.skillId) : -1;
  source.chargeLevel = static_cast<uint8_t>(GetSkillsState().ReleasedChargeLevel);
  if (own != nullptr) {
    source.playerWordA = own->m_reportWords[0];
    source.playerWordB = own->m_reportWords[1];
  }
  // Built before the strike-back draw, but sent only in the branch where the monster takes the
  // hit.
  FieldMsg69 message = HitMessages::HitReport(effect, monster, source);

  const int32_t kind = monster.typeId;
  // Draws 0 to 10 pass, which is eleven in a hundred. The kind is tested first, so other monsters
  // use up no random number. On this path nothing is sent and hitByMe stays as it was.
  if ((kind == 1000032 || kind == 1000035) && CrtRand() % 100 <= 10) {
    // These monsters sometimes strike back instead of taking the hit.
    if (own != nullptr) {
      own->SetLockState(1);
      own->m_nHitSource = -1;  // no player struck
      own->m_guardState = 0;
      own->m_guardStateNext = 0;
      own->SetStanceByte(kind == 1000032 ? 66 : 67);
    }
  } else {
    const bool owned = g_pMyInfoState != nullptr && g_pMyInfoState->HasSkill(effect.skillId);
    // The plain basic attack's effects carry no skill (0), which no skill list holds; they are
    // reported like the special basic attacks 9 and 10, or a basic attack would never hurt.
    const int32_t skill = effect.skillId;
    if (owned || skill == 0 || skill == 9 || skill == 10)
      GetFieldServer().SendFixed52(message.data());
    // Set whether or not the report went out, so a hit with a skill the player does not own marks
    // the monster too.
    monster.hitByMe = 1;
    const StageState& stage = GetStageState();
    if (stage.CurrentTheme == 100 && stage.CurrentStage == 42) {
      const int32_t count = ++GetSkillsState().HitCounter;
      MainNoticeLines.AddLine(FormatW(StringText(1140166), count), 255, 255, 255, 1000);
    }
  }
  const int8_t element = F::ElementIndex(effect);
  if (effect.typeId >= 1470 && effect.typeId <= 1475 && element >= 0 && element <= 5) {
    // Not in number order: element 0 gives 2559, but element 1 gives 2550. The range test above
    // keeps the index inside the six entries.
    static constexpr std::array<int32_t, 6> kElementHits{2559, 2550, 2551, 2552, 2553, 2554};
    SpawnHit(kElementHits[static_cast<size_t>(element)], monster.GetX(), monster.GetY() + 10.0,
             monster.layer);
  }
  // Cleared through the reference after use: if one effect strikes three monsters, the nearest
  // plays the sound and takes the element, and the other two do not.
  uint8_t& sound = F::ElementSoundPending(effect);
  if (sound > 0) {
    PlaySound2D(151, "sound/Skill_Effect/skill_d_10_2.wav", 0, 0);
    monster.elementShown = element;
    sound = 0;
  }
  SpawnHit(2102, monster.hitPointX, monster.hitPointY - 30.0, monster.layer);
}

struct Candidate {
  int32_t slot = 0;
  float distance = 0.0f;
};

}  // namespace

// True lets the update go on even when no monster was looked at, as without a stage or in guild
// war states 1 and 2.
bool MonsterHits::Scan(jObject_Effect& effect, double startX) {
  if (g_pProject == nullptr || g_pMyStage == nullptr) return true;
  const uint8_t target = effect.targetKind;
  const bool gate =
      target == 0 || target == 2 || target == 4 || (target == 1 && CanAttackPlayer(*g_pMyStage));
  if (!gate || GuildWarState == 1 || GuildWarState == 2) return true;
  if (effect.skillId == 32508 && F::Counter(effect) > 360) return false;

  // Touches are gathered before any hit is booked, because hits given out in slot order could be
  // spent on a farther monster.
  std::vector<Candidate> candidates;
  candidates.reserve(kMonsterSlots);
  for (int32_t slot = 0; slot < kMonsterSlots; ++slot) {
    jObject_Monster* monster = g_pProject->GetMonster(slot);
    if (monster == nullptr || !MayTouch(effect, *monster)) continue;
    if (!Touches(effect, *monster)) continue;
    candidates.push_back(
        {slot, static_cast<float>(monster->DistanceTo(effect.GetX(), effect.GetY()))});
  }
  // Stable, so monsters at equal distance keep their slot order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  if (effect.typeId == 1245 && candidates.size() > 1) candidates.resize(1);

  for (const Candidate& candidate : candidates) {
    // Read again before each hit: if it reaches 0 after two of three candidates, the farthest goes
    // free.
    if (F::HitsLeft(effect) == 0) break;
    jObject_Monster& monster = *g_pProject->GetMonster(candidate.slot);
    if (effect.typeId == 1111 && effect.motion == 0) {
      F::Counter(effect) = 0;
      effect.moveSpeed = 0.0f;
      effect.SetAction(1);
    }
    HitBookkeeping::Book(effect, HitScan::kMonsterHit,
                         {monster.serverId, monster.GetX(), monster.GetY(), monster.layer});
    const int32_t id = monster.serverId;
    // Ids -2 to -9 take the damage without turning; -1 and those from -10 down turn towards the
    // effect. On a server monster, another player's effect is booked above but not reported.
    if (id < 0) {
      monster.pendingDamage = F::Power(effect);
      monster.attackerId = effect.serverId;
      if (id == -1 || id <= -10) HitDamage::TurnTowards(monster, effect);
    } else if (effect.serverId == MyCharacterId) {
      Report(effect, monster, startX);
    }
  }
  return true;
}

}  // namespace vaelmoor
