/*
 * Steps skill effects that mostly stay at a fixed offset from their caster while their animation
 * plays. GroupOf turns the kind into a group, and Update runs that group's mix of three parts:
 * playing the motion, placing the effect, and ending or fading it. The caster is found either as a
 * player object through OwnerPlayer or as a pose through OwnerPose. Some groups also carry a
 * companion in followEffect, which is placed along with the effect. StartFade and SpawnFollowUp
 * are shared with the moving effects.
 */
#include "skills/owner_anchored_skill_effects.h"

#include <algorithm>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/owner_bound_effects.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// Kinds of one group share placement and ending, apart from the few typeId checks inside the
// steps. kNone marks a kind that is not handled here, and Handles relies on that.
enum class Group : uint8_t {
  kNone,
  kLean,             // A
  kStay,             // B
  kPoseDrift,        // C
  kEarlyPin,         // D
  kPinFade,          // E
  kRaised,           // F
  kHand,             // G
  kBehind,           // H
  kFiveAhead,        // I
  kLatePush,         // J
  kFlash,            // K
  kFlashOnCaster,    // L
  kFadingCompanion,  // M
  kMarker,           // N
  kBehindRaised,     // O
  kOverhead,         // P
  kPinnedAny,        // Q
  kStepped,          // R
  kAhead15,          // S
  kAhead20,          // T
  kPinned,           // U
  kAbove,            // V
  kLongLast,         // W
  kPinnedNoTest,     // X
};

// The first match wins, so a kind belongs in one list only. A kind added here is at once claimed
// by Handles and stepped by Update. A new group also needs a case in Update or StepPosed,
// otherwise it falls through to a default that does nothing.
Group GroupOf(int32_t k) {
  if (IsOneOf(k,
              {1233, 1244, 1255, 1257, 1259, 1262, 1269, 1270, 1272, 1275, 1323, 1340, 1401, 1406,
               1407, 1408, 1422, 1427, 1430, 1431, 1432, 1455, 1456, 1566, 1574, 1598, 1600, 1602,
               1605, 1620, 1622, 1624, 1626, 1630, 1640, 1650, 1660, 1668, 1677, 1770, 1800, 1801,
               1802, 1803, 1805, 1806, 1811, 1815, 1817, 1819, 1877, 2728, 2733, 2734}))
    return Group::kLean;
  if (IsOneOf(k, {1232, 1246, 1248, 1290, 1291, 1294, 1315, 1316, 1317, 1318, 1333,
                  1334, 1335, 1341, 1603, 1623, 1627, 1633, 1637, 1747, 1763, 1764,
                  1765, 1878, 1879, 1880, 2520, 2556, 2557, 2558, 2669}))
    return Group::kStay;
  if (IsOneOf(k, {1298, 1299, 1301, 1304, 1306, 1314})) return Group::kPoseDrift;
  if (k == 1245) return Group::kEarlyPin;
  if (k == 1263 || k == 1282) return Group::kPinFade;
  if (k == 1284 || k == 1285) return Group::kRaised;
  if (k == 1288) return Group::kHand;
  if (k == 1264) return Group::kBehind;
  if (IsOneOf(k, {1302, 1332, 1953})) return Group::kFiveAhead;
  if (k == 1289) return Group::kLatePush;
  if (k == 1236) return Group::kFlash;
  if (k == 1339) return Group::kFlashOnCaster;
  if (k == 1242) return Group::kFadingCompanion;
  if (k == 1238 || k == 1249) return Group::kMarker;
  if (k == 1260 || k == 1261) return Group::kBehindRaised;
  if (k == 1231) return Group::kOverhead;
  if (k == 1277) return Group::kPinnedAny;
  if (k == 1279) return Group::kStepped;
  if (k == 1856) return Group::kAhead15;
  if (k == 1868 || k == 1869) return Group::kAhead20;
  if (IsOneOf(k, {1831, 1834, 1839, 1842, 1850, 1852})) return Group::kPinned;
  if (IsOneOf(k, {1851, 1853, 1854})) return Group::kAbove;
  if (k == 1841) return Group::kLongLast;
  if (k == 1751) return Group::kPinnedNoTest;
  return Group::kNone;
}

jObject_MyPlayer* LocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// The caster: the local player for the own id (with `inUse`, only while it is in use), else the
// first in-use pool player with the id.
jObject* OwnerPlayer(const jObject_Effect& e, bool inUse = true) {
  if (e.serverId == MyCharacterId) {
    jObject_MyPlayer* own = LocalPlayer();
    return own != nullptr && (!inUse || own->inUse != 0) ? own : nullptr;
  }
  return GetEffectOwnerPlayer(&e);
}

// Without a caster the effect keeps its last position and plays on; losing the caster does not end
// it.
void PinTo(jObject_Effect& e, const jObject* owner, double dx, double dy) {
  if (owner != nullptr) e.SetPos(owner->GetX() + dx, owner->GetY() + dy);
}

void PlaceFollow(jObject_Effect& e, double x, double y) {
  if (e.followEffect != nullptr) e.followEffect->SetPos(x, y);
}

void EndOnFinish(jObject_Effect& e) {
  OwnerBoundEffects::EndOnFinish(e);
}

// Starts the fade but does not end the effect; in Step1806 that is left to EndWhenClear.
void FadeOnFinish(jObject_Effect& e) {
  if (OwnerBoundEffects::MotionFinished(e)) OwnerAnchoredSkillEffects::StartFade(e, -20.0f);
}

// Usually called before the fade is started, so the effect ends on a later update, when alpha has
// reached zero.
void EndWhenClear(jObject_Effect& e) {
  if (e.alpha <= 0.0f) e.inUse = 0;
}

// Runs on every update of kind 1877. If the skill has no record, both fields keep their earlier
// values.
void ReadLevelValue(jObject_Effect& e) {
  if (const SkillEntry* record = GetSkillTable().Find(e.skillId)) {
    e.fxFloatA = SkillValue(*record, 2, e.skillFlag);
    F::HitKind(e) = SkillHitKind(*record);
  }
}

void Step1806(jObject_Effect& e) {
  EndWhenClear(e);
  // Frame and delay together pick one moment of the animation; the frame alone would spawn a child
  // on every update spent in it.
  if (e.GetFrame() == 2 && e.GetDelay() == 1) {
    if (jObject_Effect* child = OwnerAnchoredSkillEffects::SpawnFollowUp(e, 1807)) {
      // Measured from where the previous update left the effect, because StepPosed places it on
      // the caster only after this step. The child gets no target, id -1, and two hits.
      child->SetPos(e.GetX() + e.GetDirection() * 205.0, e.GetY());
      child->SetDirection(e.GetDirection());
      child->SetScale(1.0f);
      child->targetKind = 0;
      child->targetId = -1;
      F::HitsLeft(*child) = 2;
      EffectChildSpawns::CopySkill(e, *child);
    }
  }
  FadeOnFinish(e);
}

// Apart from 1764 these kinds are not tied to the caster and stay where they were put. 1764 is
// pinned even while the local player is not in use.
void StepStay(jObject_Effect& e) {
  PlayOnce(e);
  EndOnFinish(e);
  switch (e.typeId) {
    case 1764:
      PinTo(e, OwnerPlayer(e, false), 0.0, 0.0);
      break;
    case 1334:
      if (e.GetFrame() == 17) OwnerAnchoredSkillEffects::StartFade(e, -20.0f);
      break;
    case 2556:
      OwnerAnchoredSkillEffects::StartFade(e, -10.0f);
      break;
    case 2558:
      e.SetScale(2.5f);
      OwnerAnchoredSkillEffects::StartFade(e, -10.0f);
      break;
    case 1878:
    case 1879:
    case 1880:
      // The step is positive here, so alpha rises instead of falling.
      OwnerAnchoredSkillEffects::StartFade(e, 5.0f);
      break;
    default:
      break;
  }
}

void StepFlash(jObject_Effect& e) {
  PlayOnce(e);
  EndWhenClear(e);
  if (e.IsLastFrame()) {
    e.active = 0;
    OwnerAnchoredSkillEffects::StartFade(e, -20.0f);
  }
}

// Both parts run out separately. From its last frame the effect loses 10 alpha per update, 255
// taking 26 updates, but it ends only when it has no companion. The companion starts its own fade
// at its own last frame and is ended from here.
void StepFadingCompanion(jObject_Effect& e) {
  if (e.IsLastFrame()) {
    if (e.followEffect == nullptr) {
      e.inUse = 0;
    } else {
      e.alpha = std::max(0.0f, e.alpha - 10.0f);
      jObject_Effect& follow = *e.followEffect;
      if (follow.IsLastFrame()) {
        OwnerAnchoredSkillEffects::StartFade(follow, -20.0f);
        if (follow.alpha <= 0.0f) follow.inUse = 0;
      }
    }
  }
  const jObject* owner = OwnerPlayer(e);
  PinTo(e, owner, 0.0, 0.0);
  // The companion hangs 87 pixels above the caster and moves even while both are fading.
  if (owner != nullptr) PlaceFollow(e, owner->GetX(), owner->GetY() - 87.0);
}

void StepMarker(jObject_Effect& e) {
  PlayOnce(e);
  EndOnFinish(e);
  const jObject* owner = OwnerPlayer(e);
  if (owner == nullptr) return;
  if (e.typeId == 1238) {
    // Facing left shifts the marker 16 pixels to the left; facing right leaves it on the caster.
    PinTo(e, owner, owner->GetDirection() < 0 ? -16.0 : 0.0, 0.0);
  } else if (e.serverId == MyCharacterId) {
    // Only the local player's own marker is set forward and raised; on other players it sits at
    // their position.
    PinTo(e, owner, owner->GetDirection() * 8.0, -30.0);
  } else {
    PinTo(e, owner, 0.0, 0.0);
  }
  // Set last and to a constant, so the marker is not mirrored when the caster turns.
  e.SetDirection(1);
}

// Side ids 0 to 3 pick the offset; any other stays on the caster.
double SteppedOffset(int32_t side, int32_t n) {
  // Step n moves the four sides through the caster and out again: n = 0 gives 50, 25, -25, -50, n
  // = 1 gives 0 for all, and n = 2 gives -50, -25, 25, 50. The caller multiplies by the caster's
  // direction, so positive means ahead.
  switch (side) {
    case 0:
      return 50 - 50 * n;
    case 1:
      return 25 - 25 * n;
    case 2:
      return 25 * n - 25;
    case 3:
      return 50 * n - 50;
    default:
      return 0.0;
  }
}

void StepStepped(jObject_Effect& e) {
  PlayOnce(e);
  if (const jObject* owner = OwnerPlayer(e)) {
    // Neither lookup can be null here, because OwnerPlayer has just found the caster through the
    // same source. The casts keep the low eight bits, so n is 0 to 255.
    const int32_t n = e.serverId == MyCharacterId
                          ? static_cast<uint8_t>(LocalPlayer()->m_wActionStep)
                          : static_cast<uint8_t>(GetEffectOwnerPlayer(&e)->GetActionStepB());
    PinTo(e, owner, owner->GetDirection() * SteppedOffset(F::SideId(e), n), 0.0);
  }
  EndWhenClear(e);
  if (e.IsLastFrame()) OwnerAnchoredSkillEffects::StartFade(e, -20.0f);
  e.UpdateMoveTarget();
}

void StepAhead20(jObject_Effect& e) {
  if (const jObject* owner = OwnerPlayer(e)) {
    // Turned first, so that the offset below already uses the caster's new direction. The kAhead15
    // group keeps the effect's own direction instead.
    e.SetDirection(owner->GetDirection());
    PinTo(e, owner, e.GetDirection() * 20.0, 0.0);
  }
  EndOnFinish(e);
}

void StepPosed(jObject_Effect& e, Group group) {
  // This is the effect's own direction, which can differ from p.facing, the caster's, once the
  // caster has turned.
  const int8_t facing = e.GetDirection();
  switch (group) {
    case Group::kLean: {
      PlayOnce(e);
      if (e.typeId == 1877) ReadLevelValue(e);
      if (e.typeId == 1806)
        Step1806(e);
      else
        EndOnFinish(e);
      const EffectOwnerPose p = OwnerPose(e);
      e.SetPos(p.x + p.facing, p.y);
      return;
    }
    case Group::kPoseDrift: {
      PlayOnce(e);
      EndOnFinish(e);
      const EffectOwnerPose p = OwnerPose(e);
      e.SetPos(p.x, p.y);
      // The position is reset to the caster just before, so the moves do not add up: a speed of 6
      // holds the effect 6 pixels ahead.
      e.MoveBy(facing * static_cast<double>(e.moveSpeed), 0.0);
      return;
    }
    case Group::kEarlyPin:
      PlayOnce(e);
      EndOnFinish(e);
      // Follows the caster up to frame 12 and then stays where it is; kHand and kBehind do the
      // same with limits of 6 and 3.
      if (e.GetFrame() < 13) {
        const EffectOwnerPose p = OwnerPose(e);
        e.SetPos(p.x, p.y);
      }
      return;
    case Group::kPinFade: {
      const EffectOwnerPose p = OwnerPose(e);
      e.SetPos(p.x, p.y);
      if (e.IsLastFrame()) OwnerAnchoredSkillEffects::StartFade(e, -20.0f);
      return;
    }
    case Group::kRaised: {
      PlayOnce(e);
      EndOnFinish(e);
      const EffectOwnerPose p = OwnerPose(e);
      if (e.typeId == 1284) {
        e.SetPos(p.x, p.y);
      } else {
        // The 28 is not mirrored, so the effect is to the right of the caster either way: 29
        // pixels with facing 1, 27 with facing -1. The companion follows the same pattern with 9
        // and 7.
        e.SetPos(p.x + 28 + facing, p.y - 30.0);
        PlaceFollow(e, p.x + 8 + facing, p.y - 97.0);
      }
      return;
    }
    case Group::kHand:
      PlayOnce(e);
      EndOnFinish(e);
      if (e.GetFrame() < 6) {
        const EffectOwnerPose p = OwnerPose(e);
        e.SetPos(p.x + p.facing * 18.0, p.y - 30.0);
        PlaceFollow(e, p.x + p.facing * 55.0, p.y - 26.0);
      }
      return;
    case Group::kBehind:
      PlayOnce(e);
      EndOnFinish(e);
      if (e.GetFrame() < 3) {
        const EffectOwnerPose p = OwnerPose(e);
        e.SetPos(p.x - p.facing * 20.0, p.y);
      }
      return;
    case Group::kFiveAhead: {
      PlayOnce(e);
      EndOnFinish(e);
      const EffectOwnerPose p = OwnerPose(e);
      e.SetPos(p.x + facing * 5.0, p.y);
      return;
    }
    default:
      return;
  }
}

}  // namespace

bool OwnerAnchoredSkillEffects::Handles(int32_t kind) {
  return GroupOf(kind) != Group::kNone;
}

// Only stores the flag and the step, so it may be called on every update; a later call with
// another step replaces the first.
void OwnerAnchoredSkillEffects::StartFade(jObject_Effect& effect, float step) {
  effect.fading = 1;
  effect.alphaStep = step;
}

// The child's value comes from the owner's skill, whereas UpdateGlider passes on the attack power
// of the effect. The result can be null, so callers test it before filling in the child.
jObject_Effect* OwnerAnchoredSkillEffects::SpawnFollowUp(const jObject_Effect& effect,
                                                         int32_t kind) {
  return EffectChildSpawns::SpawnForOwner(effect, kind, EffectChildSpawns::OwnerSkillValue(effect));
}

void OwnerAnchoredSkillEffects::Update(jObject_Effect& e) {
  const Group group = GroupOf(e.typeId);
  switch (group) {
    case Group::kNone:
      return;
    case Group::kStay:
      StepStay(e);
      return;
    case Group::kLatePush:
      PlayOnce(e);
      EndOnFinish(e);
      // Nothing pins this group, so the moves add up: from frame 8 on, a speed of 4 carries it 4
      // pixels further on each update.
      if (e.GetFrame() >= 8) e.MoveBy(e.GetDirection() * static_cast<double>(e.moveSpeed), 0.0);
      return;
    case Group::kFlash:
      StepFlash(e);
      return;
    case Group::kFlashOnCaster:
      StepFlash(e);
      PinTo(e, OwnerPlayer(e), 0.0, 0.0);
      return;
    case Group::kFadingCompanion:
      StepFadingCompanion(e);
      return;
    case Group::kMarker:
      StepMarker(e);
      return;
    case Group::kBehindRaised: {
      PlayOnce(e);
      FadeOnFinish(e);
      const jObject* owner = OwnerPlayer(e);
      if (owner == nullptr) return;
      // For the local player the effect sits 5 pixels lower than for others.
      const double dy = e.serverId == MyCharacterId ? 5.0 : 0.0;
      PinTo(e, owner, -owner->GetDirection() * 37.0, dy);
      return;
    }
    case Group::kOverhead:
      PlayOnce(e);
      EndWhenClear(e);
      PinTo(e, OwnerPlayer(e), 0.0, 0.0);
      EndOnFinish(e);
      // Must follow PinTo, since the companion is placed from the effect's new position.
      PlaceFollow(e, e.GetX() + e.GetDirection() * 40.0, e.GetY() - 87.0);
      return;
    case Group::kPinnedAny:
      PlayOnce(e);
      // The false keeps the effect on the local player even while that player is not in use; most
      // pinned groups let go then.
      PinTo(e, OwnerPlayer(e, false), 0.0, 0.0);
      EndOnFinish(e);
      return;
    case Group::kStepped:
      StepStepped(e);
      return;
    case Group::kAhead15:
      PinTo(e, OwnerPlayer(e), e.GetDirection() * 15.0, 0.0);
      EndOnFinish(e);
      return;
    case Group::kAhead20:
      StepAhead20(e);
      return;
    case Group::kPinned:
      EndOnFinish(e);
      PinTo(e, OwnerPlayer(e), 0.0, 0.0);
      return;
    case Group::kAbove:
      EndOnFinish(e);
      PinTo(e, OwnerPlayer(e), 0.0, e.typeId == 1854 ? -30.0 : -40.0);
      return;
    case Group::kLongLast:
      PinTo(e, OwnerPlayer(e), 0.0, 0.0);
      if (e.IsLastFrame() && e.GetDelay() < 2) e.inUse = 0;
      return;
    case Group::kPinnedNoTest:
      PlayOnce(e);
      EndOnFinish(e);
      PinTo(e, OwnerPlayer(e, false), 0.0, 0.0);
      return;
    default:
      // The remaining groups are placed by pose, or through the effect's own direction, in
      // StepPosed.
      StepPosed(e, group);
      return;
  }
}

}  // namespace vaelmoor
