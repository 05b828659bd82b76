/*
 * Runs one update of an effect, picked by its typeId. The launchers play their animation and read
 * the event number of the current motion frame, which is also the kind of the child to spawn. The
 * child takes its link from the launcher and its place from the launcher or from the caster, and
 * nothing is fired when no caster is found. The other kinds keep no child: they follow a player or
 * fade on their own. Ending an effect means clearing its inUse.
 */
#include "skills/frame_event_launchers.h"

#include <cmath>

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Spawns = EffectChildSpawns;

// A null object means no caster in use was found; step is then 0 and must not be used for aiming.
struct Caster {
  const jObject* object = nullptr;
  int32_t step = 0;  // the low byte of its action step
};

Caster FindCaster(const jObject_Effect& e) {
  // The own character is taken from the stage, other players through the owner lookup. Both steps
  // are cut to 0..255, so an action step of 0x0102 counts as 2.
  if (e.serverId == MyCharacterId) {
    const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    if (own == nullptr || own->inUse == 0) return {};
    return {own, static_cast<uint8_t>(own->m_wActionStep)};
  }
  const jObject_Player* owner = GetEffectOwnerPlayer(&e);
  if (owner == nullptr) return {};
  return {owner, static_cast<uint8_t>(owner->GetActionStepB())};
}

int16_t FrameEvent(const jObject_Effect& e) {
  const MotionFrame* rec = e.GetCurrentFrameRec();
  // Without a frame record the event is 0, which matches no child kind, so nothing is fired.
  return rec != nullptr ? rec->event : 0;
}

void EndAtLastFrame(jObject_Effect& e) {
  if (e.IsLastFrame()) e.inUse = 0;
}

// The child flies from where it stands to (tx, ty).
void AimAt(jObject_Effect& child, double tx, double ty) {
  // Call this after SetPos: the start point and the span are read from where the child stands now.
  // A child at x 130 with tx 350 gets a span of 220, stored in phase, the counter and workB. The
  // height difference is not part of the span.
  child.aimX = static_cast<float>(tx);
  child.aimY = static_cast<float>(ty);
  child.fxFloatD = static_cast<float>(child.GetX());
  child.fxFloatE = static_cast<float>(child.GetY());
  const auto span = static_cast<int32_t>(std::fabs(child.GetX() - tx));
  child.phase = span;
  F::Counter(child) = child.workB = span;
  child.SetMoveDirection(static_cast<float>(tx), static_cast<float>(ty));
}

jObject_Effect* SpawnChild(const jObject_Effect& e, int32_t kind) {
  return Spawns::SpawnForOwner(e, kind, Spawns::OwnerSkillValue(e));
}

void Update2681(jObject_Effect& e) {
  PlayOnce(e);
  const int16_t event = FrameEvent(e);
  // The event number is passed on as the child's kind, so this range must match the kinds the
  // frames of 2681 name.
  if (event >= 1946 && event <= 1949) {
    const Caster caster = FindCaster(e);
    jObject_Effect* child = caster.object != nullptr ? SpawnChild(e, event) : nullptr;
    if (child != nullptr) {
      const double x = e.GetX();
      const double y = e.GetY();
      const double f = e.GetDirection();
      // 1946 and 1948 fly ahead, 1947 and 1949 back; 1948 and 1949 start 50 higher.
      const double way = event == 1946 || event == 1948 ? 1.0 : -1.0;
      const double up = event >= 1948 ? 50.0 : 0.0;
      child->SetLink(e.skillId, e.skillFlag);
      // Facing -1 and way -1 give 1: a child sent backwards also faces backwards.
      child->SetDirection(static_cast<int8_t>(f * way));
      child->moveSpeed = 21.0f;
      child->SetScale(1.0f);
      F::HitsLeft(*child) = 1;
      // Only the start is raised by `up`; the aim below stays at y, so 1948 and 1949 slope down to
      // the launcher's height.
      child->SetPos(x + 30.0 * f * way, y - up);
      // The reach grows by 100 with each action step: step 1 aims 250 away, step 3 aims 450 away,
      // mirrored by facing and way.
      AimAt(*child, x + way * (100.0 * f * (caster.step - 1) + 250.0 * f), y);
    }
  }
  // This comes after the spawn, so an event on the last frame still fires.
  EndAtLastFrame(e);
}

void Update2688(jObject_Effect& e) {
  PlayOnce(e);
  const int16_t event = FrameEvent(e);
  if (event >= 1962 && event <= 1964) {
    const Caster caster = FindCaster(e);
    jObject_Effect* child = caster.object != nullptr ? SpawnChild(e, event) : nullptr;
    if (child != nullptr) {
      // Unlike 2681, the child starts from the caster's present place and facing, not from the
      // launcher's.
      const double cx = caster.object->GetX();
      const double cy = caster.object->GetY();
      const int8_t facing = caster.object->GetDirection();
      const double f = facing;
      const SkillEntry* record = GetSkillTable().Find(e.skillId);
      // Without a skill record the speed, fxFloatA and the hit kind stay as the spawn left them;
      // the child is still placed and aimed.
      if (record != nullptr) child->moveSpeed = SkillValue(*record, 3, e.skillFlag);
      child->SetLink(e.skillId, e.skillFlag);
      child->SetDirection(facing);
      child->SetScale(1.0f);
      F::HitsLeft(*child) = F::HitsLeft(e);
      if (record != nullptr) {
        child->fxFloatA = SkillValue(*record, 4, e.skillFlag);
        F::HitKind(*child) = SkillHitKind(*record);
      }
      // 1963 starts 75 above the caster and the other two 25 above, but all three aim at the
      // caster's own height.
      child->SetPos(cx + 30.0 * f, cy + (event == 1963 ? -75.0 : -25.0));
      AimAt(*child, cx + 100.0 * f * (caster.step - 1) + 250.0 * f, cy);
    }
  }
  EndAtLastFrame(e);
}

void Update2689(jObject_Effect& e) {
  PlayOnce(e);
  // Two launchers share this routine: 2689 waits for event 1965 and 2690 for event 1966.
  const int16_t kind = e.typeId == 2689 ? 1965 : 1966;
  if (FrameEvent(e) == kind) {
    const Caster caster = FindCaster(e);
    jObject_Effect* child = caster.object != nullptr ? SpawnChild(e, kind) : nullptr;
    if (child != nullptr) {
      // Kind 0 with id -1 leaves the child without a target.
      child->targetKind = 0;
      child->SetTargetId(-1);
      F::HitsLeft(*child) = F::HitsLeft(e);
      child->SetLink(e.skillId, e.skillFlag);
      child->SetPos(caster.object->GetX() - 10.0 * caster.object->GetDirection(),
                    caster.object->GetY());
      if (kind == 1966) {
        child->fxFloatA = e.fxFloatA;
        if (const SkillEntry* record = GetSkillTable().Find(e.skillId))
          F::HitKind(*child) = SkillHitKind(*record);
      }
    }
  }
  EndAtLastFrame(e);
}

void UpdateFallingMark(jObject_Effect& e) {
  e.workFlagC = 1;  // the gravity byte
  e.SetSpeed(20.0f);
  const OwnBuffs* buffs = g_pMyInfoState != nullptr ? &g_pMyInfoState->Buffs() : nullptr;
  // The own character's countdown sets the alpha whoever owns the mark. While it runs the fade
  // below is not reached; afterwards the mark fades and grows slightly.
  if (buffs != nullptr && buffs->sharedAlphaTimer > 0) {
    e.alpha = buffs->sharedAlpha;
    return;
  }
  e.fading = 1;
  e.alphaStep = -8.0f;
  e.growing = 1;
  e.scaleStep = 0.001f;
}

void UpdatePlayerMark(jObject_Effect& e) {
  if (e.IsLoop() == 0) e.SetLoop(1);
  if (e.serverId == MyCharacterId) {
    const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    if (own == nullptr) return;
    e.SetPos(own->GetX(), own->GetY());
    if (own->GetStatusValue() > 0) e.inUse = 0;
    return;
  }
  // Other players are matched by server id. If none in use matches, the mark stays where it is and
  // is not ended here.
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || p->inUse == 0 || p->serverId != e.serverId) continue;
    e.SetPos(p->GetX(), p->GetY());
    // The player's down value; the players keep no separate state value B yet.
    if (p->m_dead > 0) e.inUse = 0;
    return;
  }
}

}  // namespace

bool FrameEventLaunchers::Handles(int32_t k) {
  // Keep this list in step with the switch in Update: a kind added only here would run as a
  // falling mark, since that is the default case.
  return k == 2681 || k == 2688 || k == 2689 || k == 2690 || k == 1954 || k == 2616 || k == 2750 ||
         k == 2801 || k == 2802 || k == 6463;
}

void FrameEventLaunchers::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  switch (e.typeId) {
    case 2681:
      Update2681(e);
      return;
    case 2688:
      Update2688(e);
      return;
    case 2689:
    case 2690:
      Update2689(e);
      return;
    case 1954: {
      EndAtLastFrame(e);
      // x and y start as the mark's own position, and the owner's pose is then read into them. The
      // mark goes 5 ahead in its own direction, not the owner's.
      double x = e.GetX(), y = e.GetY();
      GetEffectOwnerPose(&e, &x, &y, nullptr, nullptr);
      e.SetPos(x + 5.0 * e.GetDirection(), y);
      return;
    }
    case 6463:
      UpdatePlayerMark(e);
      return;
    default:
      UpdateFallingMark(e);
      return;
  }
}

}  // namespace vaelmoor
