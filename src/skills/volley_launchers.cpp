#include "skills/volley_launchers.h"

#include <array>

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/skill_caster.h"
#include "resources/motion_set.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/job_line_steps.h"
#include "skills/owner_anchored_skill_effects.h"
#include "skills/owner_bound_effects.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// A start and a target offset from the owner.
struct Line {
  double startX, startY, targetX, targetY;
};

// The current frame's duration in ticks; -1 without a frame record, so no tick matches.
int32_t FrameTicks(const jObject_Effect& e) {
  const MotionFrame* rec = e.GetCurrentFrameRec();
  return rec != nullptr ? rec->delay : -1;
}

bool FirstTick(const jObject_Effect& e, int32_t frame) {
  return e.GetFrame() == frame && e.GetDelay() == FrameTicks(e);
}

bool SecondTick(const jObject_Effect& e) {
  const int32_t ticks = FrameTicks(e);
  return ticks >= 0 && e.GetDelay() == ticks - 1;
}

jObject_MyPlayer* LocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// The owner of the volleys: the local player for the own id (whenever it exists), else the
// first in-use pool player with the owner's id.
SkillCaster FindOwner(const jObject_Effect& e) {
  if (e.serverId == MyCharacterId) {
    if (jObject_MyPlayer* own = LocalPlayer()) return SkillCaster(own);
  }
  if (jObject_Player* owner = GetEffectOwnerPlayer(&e)) return SkillCaster(owner);
  return {};
}

// The owner's shadow: slot 0 (the local player's own, when `inUse` is asked for only while in
// use), or the first in-use shadow with the owner's id.
jObject_PlayerShadow* OwnShadow(bool inUseOnly) {
  if (g_pProject == nullptr || g_pProject->playerShadows.Size() == 0) return nullptr;
  jObject_PlayerShadow& first = g_pProject->playerShadows[0];
  return !inUseOnly || first.inUse != 0 ? &first : nullptr;
}

jObject_PlayerShadow* ShadowOf(int32_t serverId) {
  if (g_pProject == nullptr) return nullptr;
  for (jObject_PlayerShadow& s : g_pProject->playerShadows)
    if (s.inUse != 0 && s.serverId == serverId) return &s;
  return nullptr;
}

// Puts a bolt on its line from the owner at (x, y): the move target and its start.
void PlaceBolt(jObject_Effect& bolt, const EffectOwnerPose& p, const Line& line) {
  bolt.aimX = static_cast<float>(p.x + line.targetX);
  bolt.aimY = static_cast<float>(p.y + line.targetY);
  bolt.SetPos(p.x + line.startX, p.y + line.startY);
  bolt.SetMoveTarget(bolt.aimX, bolt.aimY, 0.0f);
}

// ---- 1235: five bolts at once ----

constexpr std::array<Line, 5> kFan{{
    {65, -31, 374, -31},
    {65, -46, 355, -105},
    {65, -60, 325, -163},
    {65, -16, 355, 43},
    {65, -2, 325, 101},
}};

void FireFan(const jObject_Effect& e, SkillCaster caster, const EffectOwnerPose& p, float speed) {
  const uint8_t t = g_pMyStage->Combat().targetFlag != 0 ? 1 : 2;
  const int32_t f = e.GetDirection();
  const SkillEntry* record = GetSkillTable().Find(31207);
  caster.SetPendingEffectKind(1234);
  for (const Line& line : kFan) {
    jObject_Effect* bolt = caster.LaunchPendingEffect(
        t, TruncToInt(p.x + line.targetX * f), TruncToInt(p.y + line.targetY),
        TruncToInt(p.x + line.startX * f), TruncToInt(p.y + line.startY));
    if (bolt == nullptr) continue;
    bolt->SetLink(31207, e.skillFlag);
    F::HitsLeft(*bolt) = 1;
    bolt->moveSpeed = speed;
    bolt->fxFlagJ = 0;
    bolt->fxFlagK = e.fxFlagK;
    if (record != nullptr) {
      F::HitKind(*bolt) = SkillHitKind(*record);
      bolt->fxFloatA = caster.LevelValue();
    }
  }
}

void Update1235(jObject_Effect& e) {
  PlayOnce(e);
  const EffectOwnerPose p = OwnerPose(e);
  const SkillCaster owner = FindOwner(e);
  if (owner) {
    e.SetPos(p.x, p.y);
    // Another player's fan goes one frame earlier and slower.
    if (FirstTick(e, owner.IsLocal() ? 3 : 2))
      FireFan(e, owner, p, owner.IsLocal() ? 20.0f : 15.0f);
  }
  OwnerBoundEffects::EndOnFinish(e);
}

// ---- 1240: four bolts, one per frame ----

constexpr std::array<Line, 4> kCross{{
    {74, -84, 377, -144},
    {74, -21, 377, 144},
    {-74, -84, -377, -144},
    {-74, -21, -377, 144},
}};

// The bolt index by frame, facing right and left; frames above 4 fire bolt 0.
int32_t CrossIndex(int32_t frame, bool right) {
  constexpr std::array<std::array<int32_t, 2>, 4> kByFrame{{{0, 2}, {1, 3}, {2, 0}, {3, 1}}};
  if (frame < 0 || frame > 3) return 0;
  return kByFrame[static_cast<size_t>(frame)][right ? 0 : 1];
}

void Update1240(jObject_Effect& e) {
  PlayOnce(e);
  OwnerBoundEffects::EndOnFinish(e);
  const EffectOwnerPose p = OwnerPose(e);
  e.SetPos(p.x, p.y);
  if (e.GetFrame() == 4 || !SecondTick(e)) return;
  SkillCaster owner = FindOwner(e);
  if (!owner) return;
  owner.SetPendingEffectKind(1239);
  jObject_Effect* bolt = owner.LaunchPendingEffect(0, 0, 0, 0, 0);
  if (bolt == nullptr) return;
  bolt->targetKind = 0;
  F::HitsLeft(*bolt) = 1;
  OwnerAnchoredSkillEffects::StartFade(*bolt, -12.75f);
  PlaceBolt(*bolt, p, kCross[static_cast<size_t>(CrossIndex(e.GetFrame(), e.GetDirection() >= 0))]);
  bolt->SetLink(31201, e.skillFlag);
  bolt->fxFlagK = e.fxFlagK;
  if (e.fxFlagK != 0) {
    jObject_PlayerShadow* shadow = owner.IsLocal() ? OwnShadow(true) : ShadowOf(e.serverId);
    if (shadow != nullptr) F::Counter(*bolt) = SkillCaster(shadow).ActionStepLowByte() * 50 - 50;
  }
  // Whole pixels per frame: the counter is divided as an integer, on purpose.
  bolt->moveSpeed = static_cast<float>(F::Counter(*bolt) / 20);
}

// ---- 1252: six bolts, two per frame ----

constexpr std::array<Line, 6> kSweep{{
    {50, -60, 2596, -617},
    {50, -35, 811, -35},
    {50, -20, 2596, 537},
    {-50, -20, -2596, 537},
    {-50, -35, -811, -35},
    {-50, -60, -2596, -617},
}};

// The bolt index of this tick by the owner's facing; -1 on the ticks that fire nothing.
int32_t SweepIndex(int32_t frame, int32_t ticks, bool right) {
  if (frame < 2 || frame > 4 || (ticks != 4 && ticks != 2)) return -1;
  const int32_t forward = (frame - 2) * 2 + (ticks == 4 ? 0 : 1);
  return right ? forward : (forward + 3) % 6;
}

float SweepSpeed(jObject_Effect& bolt) {
  return static_cast<float>(static_cast<double>(F::Counter(bolt)) /
                            static_cast<double>(13.333333f));
}

void Update1252(jObject_Effect& e) {
  PlayOnce(e);
  OwnerBoundEffects::EndOnFinish(e);
  const EffectOwnerPose p = OwnerPose(e);
  e.SetPos(p.x, p.y);
  const int32_t i = SweepIndex(e.GetFrame(), e.GetDelay(), p.facing >= 0);
  if (i < 0) return;
  jObject_Effect* bolt = nullptr;
  float fade = -11.625f;
  bool bySpeed = true;
  jObject_MyPlayer* own = e.serverId == MyCharacterId ? LocalPlayer() : nullptr;
  if (own != nullptr) {
    bolt = SkillCaster(own).LaunchPendingEffect(0, 0, 0, 0, 0);
    if (bolt == nullptr) {
      // The own shadow tries once; its bolt keeps the launch's speed.
      if (jObject_PlayerShadow* shadow = OwnShadow(false))
        bolt = SkillCaster(shadow).LaunchPendingEffect(0, 0, 0, 0, 0);
      fade = -12.75f;
      bySpeed = false;
    }
  } else if (jObject_Player* owner = GetEffectOwnerPlayer(&e)) {
    bolt = SkillCaster(owner).LaunchPendingEffect(0, 0, 0, 0, 0);
  } else if (jObject_PlayerShadow* shadow = ShadowOf(e.serverId)) {
    bolt = SkillCaster(shadow).LaunchPendingEffect(0, 0, 0, 0, 0);
  }
  if (bolt == nullptr) return;
  bolt->targetKind = 0;
  F::HitsLeft(*bolt) = 1;
  if (bySpeed) bolt->moveSpeed = SweepSpeed(*bolt);
  OwnerAnchoredSkillEffects::StartFade(*bolt, fade);
  PlaceBolt(*bolt, p, kSweep[static_cast<size_t>(i)]);
  bolt->SetLink(32207, e.skillFlag);
  bolt->fxFlagK = e.fxFlagK;
}

// ---- 1251: a homing shot that becomes a bolt ----

// The shot of frame 5; true when a bolt was made and this effect became one.
bool FireHomingShot(jObject_Effect& e, SkillCaster caster) {
  const jObject* body = caster.Object();
  const double x = body->GetX();
  const double y = body->GetY();
  const int8_t g = body->GetDirection();
  caster.SetPendingEffectKind(1250);
  uint8_t kind = 0;
  int16_t id = -1;
  caster.FirstTarget(&kind, &id);
  jObject_Effect* bolt = caster.LaunchTargetedEffect(kind, id, TruncToInt(x + g * 20.0),
                                                     TruncToInt(y - 35.0), 0, 0, 0, 0);
  if (bolt == nullptr) return false;
  bolt->SetLink(32308, e.skillFlag);
  if (g_pProject != nullptr)
    g_pProject->StepEffectHoming(static_cast<float>(x), static_cast<float>(y), 100.0f, 35.0f, g,
                                 bolt, 500.0f);
  e.aimX = bolt->aimX;
  e.aimY = bolt->aimY;
  e.targetKind = bolt->targetKind;
  e.targetId = bolt->targetId;
  F::Counter(e) = F::Counter(*bolt);
  F::HitsLeft(e) = 0;
  e.typeId = 1250;  // from the next frame on it flies as a bolt
  F::HitsLeft(*bolt) = 2;
  return true;
}

void Update1251(jObject_Effect& e) {
  SkillCaster caster;
  if (e.serverId == MyCharacterId) {
    jObject_MyPlayer* own = LocalPlayer();
    if (own != nullptr && own->inUse != 0) caster = SkillCaster(own);
  } else if (jObject_Player* owner = GetEffectOwnerPlayer(&e)) {
    caster = SkillCaster(owner);
  }
  if (e.GetFrame() < 5) {
    if (!caster) return;
    const jObject* body = caster.Object();
    const int8_t g = body->GetDirection();
    const double x = body->GetX() + g * (caster.IsLocal() ? 12.0 : 3.0);
    const double y = body->GetY() - (caster.IsLocal() ? 35.0 : 16.0);
    e.SetPos(x, y);
    if (e.followEffect != nullptr) e.followEffect->SetPos(x, y);
    return;
  }
  if (e.GetFrame() == 5 && SecondTick(e) && caster && FireHomingShot(e, caster)) return;
  e.MoveBy(e.GetDirection() * 18.0, 0.0);
}

}  // namespace

bool VolleyLaunchers::Handles(int32_t kind) {
  return kind == 1235 || kind == 1240 || kind == 1251 || kind == 1252;
}

void VolleyLaunchers::Update(jObject_Effect& e) {
  if (g_pMyStage == nullptr) return;
  switch (e.typeId) {
    case 1235:
      Update1235(e);
      return;
    case 1240:
      Update1240(e);
      return;
    case 1251:
      Update1251(e);
      return;
    case 1252:
      Update1252(e);
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
