/*
 * Steps one frame of effects that launch children at fixed frames, and of effects that fly or
 * stand in front of the caster. Update branches on typeId: anchor kinds ask AnchorSpawn for a
 * child and are then put back on the caster's pose, wave kinds start a successor through
 * SetUpWave, and flying kinds run on the value behind F::Counter. Children launched here get that
 * counter from their parent, so changing it there changes the child's flight. An effect ends by
 * clearing inUse.
 */
#include "skills/owner_anchored_spawners.h"

#include <algorithm>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Spawns = EffectChildSpawns;

// True on the tick where `frame` has a delay of 1 left. Testing the frame alone would hold for as
// long as the frame shows and spawn a child on each of those updates.
bool LastTickOf(const jObject_Effect& e, int32_t frame) {
  return e.GetFrame() == frame && e.GetDelay() == 1;
}
// The owner that kinds 1757, 1767 and 1768 follow; null once another owner has left.
const jObject* FollowedOwner(const jObject_Effect& e) {
  if (e.serverId == MyCharacterId) return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return GetEffectOwnerPlayer(&e);
}

// Kinds 1560, 1571, 1554, 1556, 1564, 1656: the spawn of this update, if any.
void AnchorSpawn(jObject_Effect& e, const EffectOwnerPose& owner) {
  const int32_t k = e.typeId;
  const double f = e.GetDirection();
  int32_t child_kind = 0;
  double cx = owner.x, cy = owner.y;
  if (k == 1560 && LastTickOf(e, 0)) {
    child_kind = 1561;
  } else if (k == 1571) {
    // Offsets for frames 1 to 3, written for a caster facing right; x is mirrored by the
    // direction. Frame 1 facing -1 gives owner.x + 70, owner.y + 20.
    static constexpr double kOffsets[3][2] = {{-70.0, 20.0}, {-10.0, -10.0}, {50.0, -40.0}};
    for (int32_t frame = 1; frame <= 3; ++frame) {
      if (!LastTickOf(e, frame)) continue;
      child_kind = 1572;
      cx = owner.x + kOffsets[frame - 1][0] * f;
      cy = owner.y + kOffsets[frame - 1][1];
    }
  } else if (k == 1554 || k == 1556 || k == 1564) {
    const double ahead = k == 1554 ? 100.0 : 50.0;
    // Two children of kind k + 1: one on the caster at frame 0, one ahead of it at frame 2. For
    // 1554 facing -1 the second stands at owner.x - 100.
    if (LastTickOf(e, 0)) child_kind = k + 1;
    if (LastTickOf(e, 2)) {
      child_kind = k + 1;
      cx = owner.x + ahead * f;
    }
  } else if (k == 1656 && LastTickOf(e, 4)) {
    child_kind = 1657;
  }
  if (child_kind == 0) return;
  jObject_Effect* child = Spawns::SpawnForOwner(e, child_kind, 0);
  if (child == nullptr) return;
  child->SetPos(cx, cy);
  Spawns::CopySkillValues(e, *child);
  child->SetLoop(0);
  // Kind 1657 keeps the parent's direction and leaves here, so the target reset and the counter
  // copy below do not apply to it.
  if (k == 1656) {
    child->SetDirection(e.GetDirection());
    return;
  }
  child->targetKind = 0;
  child->targetId = -1;
  child->SetDirection(owner.facing);
  // The flying children read this counter in FlyAhead as the distance they have left.
  F::Counter(*child) = child->workB = F::Counter(e);
  if (k == 1560) {
    child->ailmentKind = e.ailmentKind;
    child->fxFloatA = e.fxFloatA;
  }
  if (k == 1554 || k == 1556 || k == 1564) child->fxFlagK = e.fxFlagK;
}

// The wave children of kinds 1755 and 1767.
void SetUpWave(const jObject_Effect& parent, jObject_Effect& child, double x, double y) {
  child.SetPos(x, y);
  child.SetDirection(parent.GetDirection());
  child.targetKind = 0;
  child.targetId = -1;
  F::HitsLeft(child) = 2;
  Spawns::CopySkill(parent, child);
  F::Counter(child) = parent.workA;  // the counter
  child.fading = 0;
  child.alphaStep = 0.0f;
  child.moveSpeed = 0.0f;
  child.SetScale(1.0f);
}

// Places the effect `ahead` along its own direction and `up` above the owner (y grows downward).
// Without an owner it stays where it was.
void PinInFront(jObject_Effect& e, double ahead, double up) {
  if (const jObject* owner = FollowedOwner(e))
    e.SetPos(owner->GetX() + ahead * e.GetDirection(), owner->GetY() - up);
}

// Has the caster launch the effect aimed at the pending target, whose kind and id are packed into
// targetId. The local player and other players launch through different calls; the settings after
// them are shared.
void LaunchTargeted(jObject_Effect& e) {
  uint8_t kind = 0;
  int16_t id = -1;
  Spawns::SplitTargetId(e.targetId, &kind, &id);
  const auto x = static_cast<int32_t>(e.GetX());
  const auto y = static_cast<int32_t>(e.GetY());
  jObject_Effect* launched = nullptr;
  jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (e.serverId == MyCharacterId && own != nullptr) {
    launched = own->SpawnHandProjectile(kind, static_cast<uint16_t>(id), x, y, 1, e.skillId,
                                        e.fxShortC, e.fxIntI);
  } else if (jObject_Player* owner = GetEffectOwnerPlayer(&e)) {
    launched = owner->SpawnSkillEffect(kind, id, x, y, true, e.skillId, e.fxShortC);
  }
  if (launched == nullptr) return;
  launched->fxFlagK = e.fxFlagK;
  launched->pairIndex = e.pairIndex;
  // The launch took whole coordinates; this puts the fractional position back.
  launched->SetPos(e.GetX(), e.GetY());
  launched->moveSpeed = 20.0f;
  Spawns::CopySkillValues(e, *launched);
  launched->targetKind = e.targetKind;
  launched->SetTargetId(e.targetId);
  launched->SetDirection(e.GetDirection());
  // The counter grows by 50 a step: fxFlagD 1 gives 0, 3 gives 100.
  F::Counter(*launched) = e.fxFlagD * 50 - 50;
}

// Flies straight until the counter is used up, then waits for the last frame. The aim point is set
// 200 ahead of the current position on each update, so the flight ends by distance and not by
// arrival.
void FlyAhead(jObject_Effect& e) {
  int32_t& counter = F::Counter(e);
  if (counter > 0) {
    const float d = e.MoveToward(e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 32);
    // The fraction is cut off: 100 left and a move of 7.5 leave 92.
    counter = static_cast<int32_t>(static_cast<float>(counter) - d);
    if (counter <= 0 || d == 0.0f) counter = 0;
  }
  if (counter == 0 && e.IsLastFrame()) e.inUse = 0;
}

// A nonzero counter means still flying. A move of 0 clears it, and the same update goes on to
// action 1; the effect ends when a motion other than 0 reaches its last tick.
void FlyToTarget(jObject_Effect& e) {
  if (e.IsLoop() == 0) e.SetLoop(1);
  int32_t& counter = F::Counter(e);
  if (counter != 0) {
    const float d =
        e.MoveToward(static_cast<int32_t>(e.targetX), static_cast<int32_t>(e.targetY), 32);
    if (d == 0.0f) counter = 0;
    if (counter != 0) return;
  }
  if (e.GetMotion() == 0) {
    e.SetAction(1);
    e.moveSpeed = 0.0f;
  } else if (e.IsLastFrame() && e.GetDelay() <= 1) {
    e.inUse = 0;
  }
}

void FlyAndBurst(jObject_Effect& e) {
  if (e.IsLoop() == 0) e.SetLoop(1);
  if (!e.MoveTowardScaled(static_cast<int32_t>(e.targetX), static_cast<int32_t>(e.targetY), 1.0f))
    return;
  e.inUse = 0;
  GetParticleEmitPort().Emit(1015, LoadEffectSprite(1648), GetEffectSprite(1648), 0,
                             static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 1, 0.0f,
                             e.layer, 0, 0, 0.0f, 0.0f, e.GetAngle(), 0.7f, e.GetDirection(), 0);
}

}  // namespace

// Must list the same kinds as the branches of Update: a kind added only here would be claimed and
// then never moved or ended.
bool OwnerAnchoredSpawners::Handles(int32_t k) {
  return IsOneOf(k, {1560, 1571, 1554, 1556, 1564, 1656, 1755, 1757, 1767, 1768, 2726, 1555, 1557,
                     1565, 1572, 1784, 1821, 1644});
}

void OwnerAnchoredSpawners::Update(jObject_Effect& e) {
  const int32_t k = e.typeId;
  if (IsOneOf(k, {1560, 1571, 1554, 1556, 1564, 1656})) {
    const EffectOwnerPose owner = OwnerPose(e);
    AnchorSpawn(e, owner);
    e.SetPos(owner.x, owner.y);
    if (e.IsLastFrame()) e.inUse = 0;
  } else if (k == 1755) {
    PlayOnce(e);
    if (!PlayedToEnd(e)) return;
    const double f = e.GetDirection();
    if (jObject_Effect* child = Spawns::SpawnForOwner(e, 1757, Spawns::OwnerSkillValue(e)))
      SetUpWave(e, *child, e.GetX() + 200.0 * f, e.GetY() - 20.0);
    e.inUse = 0;
  } else if (k == 1757) {
    PlayOnce(e);
    if (!LastTickOf(e, 2)) PinInFront(e, 200.0, 20.0);
    if (PlayedToEnd(e)) e.inUse = 0;
  } else if (k == 1767) {
    PlayOnce(e);
    // The child is placed before PinInFront moves the parent, so it starts from the position the
    // parent had when this update began.
    if (e.GetFrame() == 5 && e.GetDelay() == 4) {
      const double ahead = e.serverId == MyCharacterId ? 40.0 : 20.0;
      if (jObject_Effect* child = Spawns::SpawnForOwner(e, 1768, Spawns::OwnerSkillValue(e)))
        SetUpWave(e, *child, e.GetX() + ahead * e.GetDirection(), e.GetY());
    }
    PinInFront(e, 40.0, 20.0);
    if (PlayedToEnd(e)) e.inUse = 0;
  } else if (k == 1768) {
    PlayOnce(e);
    PinInFront(e, 40.0, 20.0);
    if (PlayedToEnd(e)) e.inUse = 0;
  } else if (k == 2726) {
    PlayOnce(e);
    if (LastTickOf(e, 1)) LaunchTargeted(e);
    if (PlayedToEnd(e)) e.inUse = 0;
  } else if (IsOneOf(k, {1555, 1557, 1565, 1572, 1784})) {
    FlyAhead(e);
  } else if (k == 1821) {
    FlyToTarget(e);
  } else if (k == 1644) {
    FlyAndBurst(e);
  }
}

}  // namespace vaelmoor
