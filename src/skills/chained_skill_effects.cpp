/*
 * Moves skill effects along with their caster and spawns the next stage of the skill when the
 * motion reaches a set point. Update picks a routine by typeId: the pose group shares
 * UpdatePoseGroup, and the other kinds have a routine of their own or share UpdateAhead. A routine
 * that spawns gets the child from Spawn or EffectChildSpawns, which may give null, and then fills
 * in skill, hits, power and place. Effects of the local character and of other players take
 * separate paths, because their casters are different objects.
 */
#include "skills/chained_skill_effects.h"

#include <algorithm>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "resources/motion_set.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/owner_anchored_skill_effects.h"
#include "skills/owner_bound_effects.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Skill = OwnerAnchoredSkillEffects;

// Update reaches UpdatePoseGroup only through this list, so a kind tested there or in
// EndsOnLastFrame has no effect unless it is listed here as well.
bool InPoseGroup(int32_t k) {
  return IsOneOf(k, {1001, 1002, 1003, 1021, 1022, 1023, 1031, 1032, 1041, 1042, 1043, 1061,
                     1062, 1063, 1075, 1076, 1077, 1078, 1202, 1204, 1205, 1206, 1207, 1208,
                     1209, 1210, 1212, 1214, 1215, 1216, 1217, 1220, 1230, 1319, 1320, 1321,
                     1324, 1326, 1327, 1328, 1558, 1559, 1573, 1575, 1576, 1577, 1578, 1584,
                     1586, 1588, 1592, 1594, 1596, 1708, 1709, 1752, 1753, 1766, 2685, 2725});
}

// Kinds released on their last frame. For the rest of the group, such as 1324, UpdatePoseGroup
// ends the effect only once its alpha is down to 0.
bool EndsOnLastFrame(int32_t k) {
  return IsOneOf(k, {1319, 1320, 1321, 1558, 1573, 1575, 1576, 1577, 1578, 1586, 1592, 1594, 1596,
                     1708, 1709, 1752, 1766, 2685, 2725});
}

bool Local(const jObject_Effect& e) {
  return e.serverId == MyCharacterId;
}

jObject_MyPlayer* LocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// The caster: the local player (while in use) for own effects, else the pool player.
jObject* OwnerPlayer(const jObject_Effect& e) {
  if (Local(e)) {
    jObject_MyPlayer* own = LocalPlayer();
    // A local player that is out of use counts as no caster; callers then leave the position they
    // would have taken from it alone.
    return own != nullptr && own->inUse != 0 ? own : nullptr;
  }
  return GetEffectOwnerPlayer(&e);
}

uint8_t HitCountOf(int32_t skillId, uint8_t fallback) {
  const SkillEntry* record = GetSkillTable().Find(skillId);
  return record != nullptr ? SkillTargetCount(*record) : fallback;
}

void CopyCounter(const jObject_Effect& from, jObject_Effect& to) {
  // The child's counter and its start value both take the parent's present counter, not the value
  // the parent itself started from.
  F::Counter(to) = from.workA;
  to.workB = from.workA;  // counterStart
}

// The next stage: the caster's own spawner; the single chain kinds skip the in-use test of the
// local player.
jObject_Effect* Spawn(const jObject_Effect& e, int32_t kind, bool anyState = false) {
  if (!anyState) return Skill::SpawnFollowUp(e, kind);
  return EffectChildSpawns::SpawnForOwnerAnyState(e, kind, EffectChildSpawns::OwnerSkillValue(e));
}

// The target a player's skill aims at: its target kind with entry 1 of its target list.
void CopyTarget(uint8_t kind, int16_t v, jObject_Effect& c) {
  if (kind != 4) {
    c.targetKind = kind;
    c.targetId = v;
    return;
  }
  // Only kind 4 carries the 10000 offset: 10003 gives targetId 3, while 57 stays 57. A negative
  // value leaves the child's target as it was spawned.
  if (v < 0) return;
  c.targetKind = 4;
  c.targetId = static_cast<int16_t>(v >= 10000 ? v - 10000 : v);
}

void PlaceAtChase(const jObject& reference, int32_t step, jObject_Effect& c) {
  const double x = reference.GetX();
  const double y = reference.GetY();
  // The chase fills the child's aim point, which is used only when the call succeeds.
  if (g_pProject != nullptr &&
      g_pProject->UpdateEffectChase(static_cast<float>(x), static_cast<float>(y), &c)) {
    c.SetPos(c.aimX, c.aimY);
    return;
  }
  // Without a chase the place depends on the action step, 50 for each step after the first: step 1
  // is the reference's own x, and step 3 with direction 1 is 100 ahead.
  c.SetPos(x + reference.GetDirection() * (step - 1) * 50.0, y);
}

// Kind 1584's second stage; true when one was made.
bool Spawn1585(const jObject_Effect& e, const EffectOwnerPose& pose) {
  jObject_Effect* c = Spawn(e, 1585);
  if (c == nullptr) return false;
  c->fxFlagK = e.fxFlagK;
  const bool shadow = e.fxFlagK != 0;
  int32_t mode = 0;
  if (Local(e)) {
    jObject_MyPlayer* own = LocalPlayer();
    mode = own->GetModeCode();
    if (shadow && g_pProject != nullptr && g_pProject->playerShadows.Size() > 0) {
      jObject_PlayerShadow& first = g_pProject->playerShadows[0];
      if (first.inUse != 0) CopyTarget(first.m_targetKind, first.m_targetIds[1], *c);
      PlaceAtChase(first, static_cast<uint8_t>(first.GetActionStepB()), *c);
    } else if (!shadow) {
      CopyTarget(own->m_targetKind, own->m_targetIds[1], *c);
      PlaceAtChase(*own, static_cast<uint8_t>(own->m_wActionStep), *c);
    }
  } else {
    jObject_Player* owner = GetEffectOwnerPlayer(&e);
    if (owner != nullptr) mode = owner->m_modeCode;
    jObject_Player* reference = nullptr;
    if (shadow && g_pProject != nullptr) {
      // Another caster's shadow is found by its server id, and the first one in use wins. With
      // none found the child keeps the place and target it was spawned with.
      for (jObject_PlayerShadow& s : g_pProject->playerShadows)
        if (s.inUse != 0 && s.serverId == e.serverId) {
          reference = &s;
          break;
        }
    } else {
      reference = owner;
    }
    if (reference != nullptr) {
      CopyTarget(reference->m_targetKind, reference->m_targetIds[1], *c);
      PlaceAtChase(*reference, static_cast<uint8_t>(reference->GetActionStepB()), *c);
    }
  }
  // Modes 2 and 7 take their hit count from skills 13206 and 14206, keeping the child's own count
  // if the table lacks the skill. In other modes the child keeps the skill, power, direction and
  // counter it was spawned with.
  if (mode == 2 || mode == 7) {
    F::HitsLeft(*c) = static_cast<int8_t>(
        HitCountOf(mode == 2 ? 13206 : 14206, static_cast<uint8_t>(F::HitsLeft(*c))));
    EffectChildSpawns::CopySkill(e, *c);
    c->attackPower = e.attackPower;
    c->SetDirection(pose.facing);
    CopyCounter(e, *c);
  }
  return true;
}

void UpdatePoseGroup(jObject_Effect& e) {
  const int32_t kind = e.typeId;
  const int32_t frame = e.GetFrame();
  // Clearing inUse does not leave the routine: the fades, the spawns and the move below still run
  // during this update.
  if (e.alpha <= 0.0f) e.inUse = 0;
  if (EndsOnLastFrame(kind) && e.IsLastFrame()) e.inUse = 0;
  if (kind == 1559 && frame == 1) Skill::StartFade(e, -20.0f);
  if (kind >= 1075 && kind <= 1078) Skill::StartFade(e, -20.0f);
  const EffectOwnerPose pose = OwnerPose(e);
  if (kind == 1326 && frame == 5) Skill::StartFade(e, -20.0f);
  if (kind == 1766 && frame == 5) Skill::StartFade(e, -10.0f);
  // The delay is tested along with the frame so that the child is made at one point of frame 4,
  // not on every update the frame stays up.
  if (kind == 1753 && frame == 4 && e.GetDelay() == 2) {
    if (jObject_Effect* c = Spawn(e, 1754)) {
      // Own effects get a fixed 2 hits; for other players the target count of skill 33204 is used.
      F::HitsLeft(*c) =
          Local(e) ? int8_t{2}
                   : static_cast<int8_t>(HitCountOf(33204, static_cast<uint8_t>(F::HitsLeft(*c))));
      EffectChildSpawns::CopySkill(e, *c);
      c->SetDirection(pose.facing);
      CopyCounter(e, *c);
    }
  }
  // Once the second stage is made, the parent is not moved to the caster's pose in this update. If
  // the spawn fails, it follows the pose as usual.
  if (kind == 1584 && frame == 5 && e.GetDelay() == 2 && Spawn1585(e, pose)) return;
  if ((kind == 1324 || kind == 2685) && frame == 9) Skill::StartFade(e, -20.0f);
  // The position is set anew from the pose each time, so the move below is a fixed offset and does
  // not add up: moveSpeed 10 with direction -1 keeps the effect 10 to the left of the pose.
  e.SetPos(pose.x, pose.y);
  e.MoveBy(e.GetDirection() * static_cast<double>(e.moveSpeed), 0.0);
}

// The values every single chain hands on: the skill, the hits, the power and the target id.
void HandOn(const jObject_Effect& e, jObject_Effect& c, int8_t hits) {
  EffectChildSpawns::CopySkill(e, c);
  F::HitsLeft(c) = hits;
  c.attackPower = e.attackPower;
  c.targetId = e.targetId;
}

void Update1742(jObject_Effect& e) {
  PlayOnce(e);
  if (e.GetFrame() == 2 && e.GetDelay() == 2) {
    if (jObject_Effect* c = Spawn(e, 1743, true)) {
      HandOn(e, *c, 2);
      c->fxFloatA = e.fxFloatA;
      if (Local(e)) {
        c->SetDirection(e.GetDirection());
        c->SetPos(e.GetX(), e.GetY() - 40.0);
      } else {
        // For another caster the facing is the player's, not the effect's; if the player is gone
        // the child keeps its spawned direction. The place is 20 ahead of the effect, so x 300
        // with direction -1 gives 280.
        const jObject_Player* owner = GetEffectOwnerPlayer(&e);
        if (owner != nullptr) c->SetDirection(owner->GetDirection());
        c->SetPos(e.GetX() + e.GetDirection() * 20.0, e.GetY() - 40.0);
      }
    }
  }
  OwnerBoundEffects::EndOnFinish(e);
}

void Update1748(jObject_Effect& e) {
  PlayOnce(e);
  if (e.GetFrame() == 8 && e.GetDelay() == 3) {
    if (jObject_Effect* c = Spawn(e, 1749, true)) {
      EffectChildSpawns::CopySkill(e, *c);
      Skill::StartFade(*c, -1.0f);
      HandOn(e, *c, 2);
      c->SetPos(e.GetX(), e.GetY());
      // For another caster the child keeps the direction and fxFloatA it was spawned with.
      if (Local(e)) {
        c->fxFloatA = e.fxFloatA;
        c->SetDirection(e.GetDirection());
      }
    }
  }
  OwnerBoundEffects::EndOnFinish(e);
}

void Update1829(jObject_Effect& e) {
  if (e.GetFrame() == 2 && e.GetDelay() == 1) {
    if (jObject_Effect* c = EffectChildSpawns::SpawnForOwner(e, 1830, 0)) {
      const EffectOwnerPose pose = OwnerPose(e);
      F::Counter(*c) = 200;
      // The place comes from the caster's pose, not from the effect: a pose at 200, 300 with
      // facing 1 puts the child at 250, 265. The direction set further down is the effect's own.
      c->SetPos(pose.x + pose.facing * 50.0, pose.y - 35.0);
      c->SetLoop(0);
      c->fading = 0;
      c->targetKind = 0;
      // The hit count is carried in the parent's fxState here, not fixed or looked up in the skill
      // table.
      F::HitsLeft(*c) = e.fxState;
      EffectChildSpawns::CopySkill(e, *c);
      c->moveSpeed = e.moveSpeed;
      c->attackPower = e.attackPower;
      c->fxFloatA = e.fxFloatA;
      F::HitKind(*c) = e.ailmentKind;
      c->SetDirection(e.GetDirection());
    }
  }
  // Follows the caster 30 above its position; with no caster the effect stays where it is.
  if (const jObject* owner = OwnerPlayer(e)) e.SetPos(owner->GetX(), owner->GetY() - 30.0);
  OwnerBoundEffects::EndOnFinish(e);
}

int32_t OwnerActionStep(const jObject_Effect& e) {
  if (Local(e)) {
    const jObject_MyPlayer* own = LocalPlayer();
    // Only the low byte of the step counts, and a missing caster gives 0.
    return own != nullptr && own->inUse != 0 ? static_cast<uint8_t>(own->m_wActionStep) : 0;
  }
  const jObject_Player* owner = GetEffectOwnerPlayer(&e);
  return owner != nullptr ? static_cast<uint8_t>(owner->GetActionStepB()) : 0;
}

void Update1863(jObject_Effect& e) {
  if (const jObject* owner = OwnerPlayer(e)) e.SetPos(owner->GetX(), owner->GetY());
  // Until the motion finishes the effect only follows its caster. The finishing update makes the
  // child and then releases the effect, even if the spawn failed, so there is one attempt.
  if (!OwnerBoundEffects::MotionFinished(e)) return;
  if (jObject_Effect* c = Spawn(e, 1864)) {
    HandOn(e, *c, 1);
    // The counter grows with the caster's action step: step 3 gives 120, and step 0 or a missing
    // caster gives 0.
    F::Counter(*c) = OwnerActionStep(e) * 40;
    c->moveSpeed = 20.0f;
    c->fxFloatA = e.fxFloatA;
    F::HitKind(*c) = e.ailmentKind;
    c->SetPos(e.GetX() + e.GetDirection() * 80.0, e.GetY() - 30.0);
  }
  e.inUse = 0;
}

void Update1960(jObject_Effect& e) {
  const MotionFrame* frame = e.GetCurrentFrameRec();
  // The trigger is an event number in the motion's current frame record, not a frame index, so it
  // moves with the motion data. A missing record means no spawn.
  if (frame != nullptr && frame->event == 1961) {
    if (jObject_Effect* c = Spawn(e, 1961)) {
      if (const jObject* owner = OwnerPlayer(e)) c->SetPos(owner->GetX(), owner->GetY());
      F::HitsLeft(*c) = 3;
      EffectChildSpawns::CopySkill(e, *c);
      F::Counter(*c) = 0;
      c->moveSpeed = 0.0f;
      if (Local(e)) {
        // The hit kind is looked up only for own effects; for others the child keeps its spawned
        // value.
        if (const SkillEntry* record = GetSkillTable().Find(e.skillId))
          F::HitKind(*c) = SkillHitKind(*record);
      }
    }
    // The caster's pending state is cleared on the event even when no child could be made.
    if (Local(e)) {
      if (jObject_MyPlayer* own = LocalPlayer()) own->SetPendingSkillA(0);
    } else if (jObject_Player* owner = GetEffectOwnerPlayer(&e)) {
      owner->m_effectKind = 0;
    }
  }
  PlayOnce(e);
  const EffectOwnerPose pose = OwnerPose(e);
  e.SetPos(pose.x + e.GetDirection() * 5.0, pose.y);
  if (e.IsLastFrame()) e.inUse = 0;
}

// 1737, 1759 and 1760: the next stage straight ahead of the effect.
void UpdateAhead(jObject_Effect& e, int32_t frame, int32_t ticks, int32_t child, int8_t hits,
                 double ahead) {
  // 1737 tests for its end after the spawn check, 1759 and 1760 before it, so for those two the
  // spawn check still runs in the update that ends them.
  if (e.typeId == 1737) PlayOnce(e);
  if (e.typeId != 1737) OwnerBoundEffects::EndOnFinish(e);
  if (e.GetFrame() == frame && e.GetDelay() == ticks) {
    if (jObject_Effect* c = Spawn(e, child, true)) {
      HandOn(e, *c, hits);
      // A 1759 at x 500 with direction -1 places its child 1760 at 420. 1760 comes through this
      // routine too and makes 1761 in the same way.
      c->SetPos(e.GetX() + e.GetDirection() * ahead, e.GetY());
    }
  }
  if (e.typeId == 1737) OwnerBoundEffects::EndOnFinish(e);
}

}  // namespace

bool ChainedSkillEffects::Handles(int32_t kind) {
  // The single kinds listed here must match the cases in Update; a kind missing there falls to the
  // default and does nothing.
  return InPoseGroup(kind) || IsOneOf(kind, {1737, 1742, 1748, 1759, 1760, 1829, 1863, 1960});
}

void ChainedSkillEffects::Update(jObject_Effect& e) {
  switch (e.typeId) {
    case 1737:
      UpdateAhead(e, 1, 4, 1738, 2, 100.0);
      return;
    case 1742:
      Update1742(e);
      return;
    case 1748:
      Update1748(e);
      return;
    case 1759:
      UpdateAhead(e, 3, 3, 1760, 1, 80.0);
      return;
    case 1760:
      UpdateAhead(e, 3, 3, 1761, 1, 80.0);
      return;
    case 1829:
      Update1829(e);
      return;
    case 1863:
      Update1863(e);
      return;
    case 1960:
      Update1960(e);
      return;
    default:
      if (InPoseGroup(e.typeId)) UpdatePoseGroup(e);
      return;
  }
}

}  // namespace vaelmoor
