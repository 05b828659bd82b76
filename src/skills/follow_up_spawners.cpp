/*
 * Watches an effect's animation and, at a set frame or at its end, spawns the next effect of the
 * skill. A child is first created through one of the spawn helpers and then filled in here with
 * place, target, skill link, hit count and level values, which the hit pass later reads through
 * EffectHitFields. Spawning can fail, so each child is checked for null before use. Values come
 * from the skill table at the parent's level, except where the local player's learned skill or a
 * fixed record is used.
 */
#include "skills/follow_up_spawners.h"

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/skill_effect_spawner.h"
#include "skills/skill_stage_chains.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/skill_data.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Pending = SkillStageChains::Pending;

// Both numbers must match exactly; an update that finds the animation past this point does not
// fire the event.
bool At(const jObject_Effect& e, int32_t frame, int32_t ticks) {
  return e.GetFrame() == frame && e.GetDelay() == ticks;
}

// The skill level travels in skillFlag and is read as a signed byte, so 255 would give -1.
int32_t Level(const jObject_Effect& e) {
  return static_cast<int8_t>(e.skillFlag);
}

bool OwnCharacter(const jObject_Effect& e) {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return e.serverId == MyCharacterId && own != nullptr && own->inUse != 0;
}

// The caster object of the owner test: the local player while in use, else the pool player.
const jObject* Caster(const jObject_Effect& e) {
  // OwnCharacter has already proved the stage and the local player non-null. The pool lookup below
  // can still return null.
  if (OwnCharacter(e)) return g_pMyStage->LocalPlayer;
  return GetEffectOwnerPlayer(&e);
}

void Update1531(jObject_Effect& e) {
  if (!e.IsLastFrame()) return;
  if (jObject_Effect* child = SkillStageChains::EffectChainStep(e, 1532, Pending::kNone)) {
    const SkillEntry* record = GetSkillTable().Find(32411);
    // For the local player's own effect, the hit kind and level value come from the skill as
    // learned. For other owners both stay as the spawn step left them.
    if (OwnCharacter(e) && g_pMyInfoState != nullptr) {
      const SkillData* learned = g_pMyInfoState->FindSkill(32411);
      const SkillEntry* of_learned =
          learned != nullptr ? GetSkillTable().Find(learned->id) : nullptr;
      if (of_learned != nullptr) {
        F::HitKind(*child) = SkillHitKind(*of_learned);
        child->fxFloatA = SkillValue(*of_learned, 3, learned->level);
      }
    }
    // Direction acts as a sign: 1 puts the child 100 pixels to the right, -1 to the left.
    child->SetPos(e.GetX() + 100.0 * e.GetDirection(), e.GetY());
    child->targetKind = e.targetKind;
    child->SetTargetId(e.targetId);
    child->SetLink(e.skillId, e.skillFlag);
    child->SetAction(1);
    // The hit count comes from the fixed record, so it is set for other players' effects as well.
    if (record != nullptr) F::HitsLeft(*child) = static_cast<int8_t>(SkillTargetCount(*record));
  }
  // The parent ends here even when no child could be spawned.
  e.inUse = 0;
}

void Update1908(jObject_Effect& e) {
  if (!e.IsLastFrame()) return;
  // This child is spawned through the local player, so without one nothing follows and the effect
  // just ends.
  jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  jObject_Effect* child = own != nullptr
                              ? SkillEffectSpawner::SpawnMySkillEffect(
                                    *g_pMyStage, own, 1971, own->GetSkillIdAgain(0), true, false, 0)
                              : nullptr;
  const SkillEntry* record = GetSkillTable().Find(e.skillId);
  // Without a table record the child keeps the place and values the spawner gave it.
  if (child != nullptr && record != nullptr) {
    child->SetPos(e.GetX(), e.GetY());
    child->SetDirection(e.GetDirection());
    child->SetLink(e.skillId, e.skillFlag);
    child->fxFloatA = SkillValue(*record, 3, Level(e));
    F::HitKind(*child) = SkillHitKind(*record);
    F::HitsLeft(*child) = static_cast<int8_t>(SkillTargetCount(*record));
  }
  e.inUse = 0;
}

// Each kind asks for the next number up. Since 1536 and 1537 are handled here too, 1535 leads to
// 1536, 1537 and finally 1538, where this family stops; 1539 runs on to 1542 in the same way.
void UpdateNextKind(jObject_Effect& e) {
  if (e.IsLastFrame()) {
    // The parent fades out from its last frame instead of being ended at once.
    e.fading = 1;
    e.alphaStep = -30.0f;
  }
  if (!At(e, 2, 1)) return;
  jObject_Effect* child = SkillStageChains::EffectChainStep(e, e.typeId + 1, Pending::kNone);
  if (child == nullptr) return;
  child->SetPos(e.GetX(), e.GetY());
  child->targetKind = e.targetKind;
  child->SetLink(e.skillId, e.skillFlag);
  // Copied from the parent, not looked up again, so hit kind and level value pass unchanged down
  // the chain.
  child->ailmentKind = e.ailmentKind;
  child->fxFloatA = e.fxFloatA;
  // A fixed record supplies the hit count, whatever skill the parent is linked to.
  if (const SkillEntry* record = GetSkillTable().Find(31511))
    F::HitsLeft(*child) = static_cast<int8_t>(SkillTargetCount(*record));
}

void UpdateFan(jObject_Effect& e) {
  double cx = e.GetX(), cy = e.GetY();
  int8_t facing = e.GetDirection();
  // Overwrites the effect's own place and facing if the owner is found; otherwise the values above
  // remain.
  GetEffectOwnerPose(&e, &cx, &cy, &facing, nullptr);
  if (At(e, 4, 1)) {
    const bool first = e.typeId == 2574;
    const SkillEntry* record = GetSkillTable().Find(e.skillId);
    // The two kinds read their speed from different columns, 4 for 2574 and 6 for 2575; a missing
    // record gives speed 0.
    const float speed = record != nullptr ? SkillValue(*record, first ? 4 : 6, Level(e)) : 0.0f;
    const uint8_t status = record != nullptr ? SkillHitKind(*record) : 0;
    const float value = record != nullptr ? SkillValue(*record, 3, Level(e)) : 0.0f;
    // Six children with phases 0, 10, 20, 30, 40 and 50. A failed spawn leaves a gap, and the
    // others keep their own phase.
    for (int32_t i = 0; i < 60; i += 10) {
      jObject_Effect* child = EffectChildSpawns::SpawnForOwner(e, first ? 1496 : 1497, 0);
      if (child == nullptr) continue;
      child->phase = i;
      F::Counter(*child) = 200;
      child->SetPos(cx + 50.0 * facing, cy - 35.0);
      child->SetLoop(0);
      child->fading = 0;
      child->targetKind = 0;
      F::HitsLeft(*child) = F::HitsLeft(e);
      child->SetLink(e.skillId, e.skillFlag);
      child->moveSpeed = speed;
      child->SetDirection(e.GetDirection());
      child->attackPower = e.attackPower;
      child->fxFloatA = value;
      F::HitKind(*child) = status;
    }
  }
  // Runs on every update, so the parent stays on its owner; the children were given their place at
  // spawn time.
  e.SetPos(cx, cy);
  if (e.IsLastFrame()) {
    e.fading = 1;
    e.alphaStep = -20.0f;
  }
}

// Keeps the low byte of the caster's action step, so a step of 260 would count as 4.
int32_t CasterStepByte(const jObject_Effect& e) {
  if (OwnCharacter(e)) return static_cast<uint8_t>(g_pMyStage->LocalPlayer->m_wActionStep);
  const jObject_Player* p = GetEffectOwnerPlayer(&e);
  return p != nullptr ? static_cast<uint8_t>(p->GetActionStepB()) : 0;
}

void UpdateCountdown(jObject_Effect& e) {
  // One field serves twice: in motion 0 it counts the wait down, then it holds the range that the
  // child receives.
  int32_t& counter = F::Counter(e);
  if (e.GetMotion() == 0) {
    // The decrement comes first, so a counter of 3 ends the wait on the third call, and 0 or 1 on
    // the first. A step byte of 4 then reloads it with 200.
    if (--counter <= 0) {
      // Without the caster in the pool the reload finds no step: the range is 0.
      counter = CasterStepByte(e) * 50;
      e.SetAction(1);
    }
  } else if (e.GetMotion() == 1 && At(e, 2, 1)) {
    const int32_t kind = e.typeId == 2583 ? 1533 : 1534;
    jObject_Effect* child = SkillStageChains::EffectChainStep(e, kind, Pending::kNone);
    const SkillEntry* record = GetSkillTable().Find(e.skillId);
    const float speed = record != nullptr ? SkillValue(*record, 4, Level(e)) : 0.0f;
    if (child != nullptr) {
      child->SetPos(e.GetX() + 50.0 * e.GetDirection(), e.GetY());
      child->targetKind = e.targetKind;
      child->targetId = e.targetId;
      F::HitsLeft(*child) = F::HitsLeft(e);
      if (record != nullptr) {
        child->fxFloatA = SkillValue(*record, 3, Level(e));
        F::HitKind(*child) = SkillHitKind(*record);
      }
      child->SetLink(e.skillId, e.skillFlag);
      child->moveSpeed = speed;
      // Passes on the reloaded value, which motion 1 does not count down.
      F::Counter(*child) = counter;
      child->SetDirection(e.GetDirection());
    }
  }
  if (e.IsLastFrame()) e.inUse = 0;
}

void UpdateFrameEvent(jObject_Effect& e) {
  if (e.IsLoop() != 0) e.SetLoop(0);
  // One number plays two parts: the event to look for in the frame record and the kind of the
  // child to spawn.
  const int32_t kind = e.typeId == 2687 ? 1959 : 1951;
  const MotionFrame* rec = e.GetCurrentFrameRec();
  if (rec != nullptr && rec->event == kind) {
    jObject_Effect* child = SkillStageChains::EffectChainStep(e, kind, Pending::kNone);
    const jObject* caster = Caster(e);
    // The child is requested before the caster is checked; if no caster is found, it keeps the
    // spawn step's settings.
    if (child != nullptr && caster != nullptr) {
      const int8_t f = caster->GetDirection();
      F::HitsLeft(*child) = F::HitsLeft(e);
      child->SetLink(e.skillId, e.skillFlag);
      // Kind 1959 starts 30 pixels ahead of the caster and flies its way at speed 15; kind 1951
      // starts 10 pixels behind with its target cleared.
      if (kind == 1959) {
        child->SetDirection(f);
        child->moveSpeed = 15.0f;
        child->SetScale(1.0f);
        child->SetPos(caster->GetX() + 30.0 * f, caster->GetY());
      } else {
        child->targetKind = 0;
        child->SetTargetId(-1);
        child->SetPos(caster->GetX() - 10.0 * f, caster->GetY());
      }
    }
  }
  if (e.IsLastFrame()) e.inUse = 0;
}

}  // namespace

// Keep this in step with the switch in Update: a kind accepted here without a case there is
// treated as a next-kind effect.
bool FollowUpSpawners::Handles(int32_t k) {
  return k == 1531 || k == 1908 || (k >= 1535 && k <= 1537) || (k >= 1539 && k <= 1541) ||
         k == 2574 || k == 2575 || k == 2583 || k == 2585 || k == 2687 || k == 2682;
}

void FollowUpSpawners::Update(jObject_Effect& e) {
  switch (e.typeId) {
    case 1531:
      Update1531(e);
      return;
    case 1908:
      Update1908(e);
      return;
    case 2574:
    case 2575:
      UpdateFan(e);
      return;
    case 2583:
    case 2585:
      UpdateCountdown(e);
      return;
    case 2687:
    case 2682:
      UpdateFrameEvent(e);
      return;
    // Kinds 1535 to 1537 and 1539 to 1541 arrive here.
    default:
      UpdateNextKind(e);
      return;
  }
}

}  // namespace vaelmoor
