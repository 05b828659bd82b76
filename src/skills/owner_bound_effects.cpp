/*
 * Moves and ends effects by a rule that GroupOf picks from typeId; the same lookup answers
 * Handles, so a kind needs adding in one place only. Most rules find the owner by serverId, pin
 * the effect to it through PinTo and end it when its motion has played out. Ending only clears
 * inUse and does not leave the branch, so an effect may still be moved, or emit a sparkle, on its
 * last update. An owner that is not found leaves the effect where it stands in the PinTo groups.
 */
#include "skills/owner_bound_effects.h"

#include <algorithm>
#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// One value per movement rule. Groups that share a branch in Update, such as the three pose ones,
// are told apart again inside it.
enum class Group : uint8_t {
  kNone,
  kPlayOnce,      // A
  kPlayOnceStop,  // B
  kDrift,         // C
  kFollowDrift,   // D
  kRise,          // E
  kFollowFaded,   // F
  kGrowOut,       // G
  kShrinkOut,     // H
  kPinned,        // I
  kPinnedAbove,   // J
  kPinnedFront,   // K
  kPinnedPlayer,  // L
  kTimedPin,      // M
  kPosePinned,    // N
  kPosePinned2,   // O
  kSparkle,       // P
};

// The first match wins, so a kind belongs in one list only. Kinds found nowhere give kNone, which
// makes Handles refuse them.
Group GroupOf(int32_t k) {
  if (IsOneOf(k,
              {1258, 1271, 1274, 1280, 1281, 1312, 1322, 1642, 1643, 1646, 1647, 1651, 1652, 1655,
               1657, 1661, 1665, 1669, 1670, 1672, 1674, 1679, 1681, 1684, 1685, 1738, 1740, 1741,
               1743, 1744, 1745, 1749, 1750, 1754, 1769, 1957, 1970, 3300, 3404, 3405, 3406}))
    return Group::kPlayOnce;
  if (k == 1967) return Group::kPlayOnceStop;
  if (IsOneOf(k, {2001, 2002, 2003, 2013, 2023, 2101, 2635, 2640, 2712}) || InBand(k, 2560, 2565))
    return Group::kDrift;
  if (InBand(k, 178, 181) || InBand(k, 2204, 2209) || InBand(k, 2213, 2218) ||
      InBand(k, 2530, 2536) || InBand(k, 2550, 2554) || InBand(k, 2703, 2711) ||
      InBand(k, 2715, 2719) || InBand(k, 2741, 2744) ||
      IsOneOf(k, {1337, 1402, 1404, 1405, 1420, 1424, 1425, 1429, 1739, 1837, 1843,
                  2104, 2105, 2114, 2211, 2512, 2513, 2518, 2519, 2539, 2559, 2600,
                  2601, 2611, 2618, 2630, 2642, 2643, 2644, 2648, 2649, 2652, 2656,
                  2659, 2700, 2701, 2722, 2723, 2724, 2730, 2732, 2752, 2753}))
    return Group::kFollowDrift;
  if (IsOneOf(k, {2201, 2220, 2221, 2222, 2223, 2230})) return Group::kRise;
  if (IsOneOf(k, {2228, 2229, 2251, 2603, 2610})) return Group::kFollowFaded;
  if (k == 2102) return Group::kGrowOut;
  if (k == 2245) return Group::kShrinkOut;
  if (k == 2634) return Group::kPinned;
  if (k == 1846 || k == 1848) return Group::kPinnedAbove;
  if (k == 2653 || k == 2655) return Group::kPinnedFront;
  if (k == 2657 || k == 2658) return Group::kPinnedPlayer;
  if (IsOneOf(k, {2745, 2746, 2754})) return Group::kTimedPin;
  if (k == 2515) return Group::kPosePinned;
  if (k == 2517) return Group::kPosePinned2;
  if (k == 2516) return Group::kSparkle;
  return Group::kNone;
}

// The owner player: the local player for the own id (with `inUse`, only while it is in use),
// else the first in-use pool player with the id.
jObject* OwnerPlayer(const jObject_Effect& effect, bool inUse = true) {
  if (effect.serverId == MyCharacterId) {
    jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    return own != nullptr && (!inUse || own->inUse != 0) ? own : nullptr;
  }
  return GetEffectOwnerPlayer(&effect);
}

// The first in-use monster with the effect's serverId, or null. The id does not tell which pool it
// belongs to; kFollowDrift comes here only when F::OwnerKind is 1.
jObject* OwnerMonster(const jObject_Effect& effect) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    jObject_Monster* m = g_pProject->GetMonster(i);
    if (m != nullptr && m->inUse != 0 && m->serverId == effect.serverId) return m;
  }
  return nullptr;
}

void PinTo(jObject_Effect& effect, const jObject* owner, double dx, double dy) {
  if (owner != nullptr) effect.SetPos(owner->GetX() + dx, owner->GetY() + dy);
}

// Moves along the facing: direction -1 at moveSpeed 3 shifts x by -3.
void Drift(jObject_Effect& effect) {
  effect.MoveBy(effect.GetDirection() * static_cast<double>(effect.moveSpeed), 0.0);
}

// Throws up one particle near the owner. The random values are drawn in the order motion, x,
// speed, so reordering these lines changes which draw feeds which value.
void EmitSparkle(double ownerX, double ownerY) {
  const int32_t motion = 1 + CrtRand() % 3;
  // The remainder runs from 0 to 59, so x falls from 30 left to 29 right of the owner.
  const auto x = static_cast<float>(ownerX + (CrtRand() % 60) - 30);
  const auto y = static_cast<float>(ownerY);
  // The division is on whole numbers and gives 0 or 1, so the speed is -14 or -13 and nothing
  // between.
  const float vy = static_cast<float>((CrtRand() % 200) / 100) - 14.0f;
  GetParticleEmitPort().Emit(1048, LoadEffectSprite(2516), GetEffectSprite(2516), motion, x, y, 1,
                             -1.0f, 0, 0, 0, 0.0f, vy, 0.0f, 1.0f, 1, 0);
}

}  // namespace

bool OwnerBoundEffects::Handles(int32_t kind) {
  return GroupOf(kind) != Group::kNone;
}

// Asks for the delay to have run out as well, so that the last frame is shown for its full time
// and not cut on its first tick.
bool OwnerBoundEffects::MotionFinished(const jObject_Effect& effect) {
  return effect.IsLastFrame() && effect.GetDelay() <= 0;
}

void OwnerBoundEffects::EndOnFinish(jObject_Effect& effect) {
  if (MotionFinished(effect)) effect.inUse = 0;
}

void OwnerBoundEffects::Update(jObject_Effect& effect) {
  // OwnerMonster and the timed pin read g_pProject without a test of their own and rely on this
  // one.
  if (g_pProject == nullptr) return;
  switch (GroupOf(effect.typeId)) {
    case Group::kNone:
      return;
    case Group::kPlayOnce:
    case Group::kPlayOnceStop:
      if (effect.IsLoop() != 0) effect.SetLoop(0);
      if (MotionFinished(effect)) {
        effect.inUse = 0;
        if (effect.typeId == 1967) effect.moveSpeed = 0.0f;
      }
      return;
    case Group::kDrift:
      EndOnFinish(effect);
      Drift(effect);
      return;
    case Group::kFollowDrift:
      EndOnFinish(effect);
      // Pinning comes before Drift, so with an owner the drift is a fixed lead and does not add
      // up: owner at x 500, speed 3, direction 1 gives 503 on each update. Without an owner the
      // effect travels on from its last place.
      if (F::OwnerKind(effect) == 0)
        PinTo(effect, OwnerPlayer(effect), 0.0, 0.0);
      else if (F::OwnerKind(effect) == 1)
        PinTo(effect, OwnerMonster(effect), 0.0, 0.0);
      Drift(effect);
      return;
    case Group::kRise:
      effect.MoveBy(0.0, -0.5);
      return;
    case Group::kFollowFaded:
      PinTo(effect, OwnerPlayer(effect), 0.0, 0.0);
      if (effect.alpha <= 0.0f) effect.inUse = 0;
      return;
    case Group::kGrowOut:
      // The scale is only tested here, not changed, so this group ends only if something else
      // makes the effect grow.
      if (effect.GetScale() > 1.0f) effect.inUse = 0;
      Drift(effect);
      return;
    case Group::kShrinkOut:
      // Looping keeps the motion running until the scale is down to 0.2, since the end of the
      // motion does not end this group.
      effect.SetLoop(1);
      if (effect.GetScale() <= 0.2f) effect.inUse = 0;
      return;
    case Group::kPinned:
      EndOnFinish(effect);
      // Passing false accepts the local player even while it is not in use, unlike the groups that
      // call OwnerPlayer with its default.
      PinTo(effect, OwnerPlayer(effect, false), 0.0, 0.0);
      return;
    case Group::kPinnedAbove:
      EndOnFinish(effect);
      PinTo(effect, OwnerPlayer(effect, false), 0.0, -50.0);
      return;
    case Group::kPinnedFront: {
      EndOnFinish(effect);
      const jObject* owner = OwnerPlayer(effect, false);
      // Uses the owner's direction, not the effect's, so the effect changes sides when the owner
      // turns: owner at x 300 facing -1 puts it at 260, 50 above.
      if (owner != nullptr) PinTo(effect, owner, owner->GetDirection() * 40.0, -50.0);
      return;
    }
    case Group::kPinnedPlayer:
      EndOnFinish(effect);
      if (F::OwnerKind(effect) == 0) PinTo(effect, OwnerPlayer(effect), 0.0, -40.0);
      return;
    case Group::kTimedPin:
      if (effect.serverId == MyCharacterId) {
        PinTo(effect, OwnerPlayer(effect, false), 0.0, 0.0);
      } else {
        // Every matching player, not only the first: the last one places it.
        for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
          const jObject_Player* p = g_pProject->GetPlayer(i);
          if (p != nullptr && p->inUse != 0 && p->active != 0 && p->serverId == effect.serverId)
            PinTo(effect, p, 0.0, 0.0);
        }
      }
      // The counter alone ends this group, whatever the motion shows: 3 ends it on the third
      // update, and 1 or less on the next.
      if (--F::Counter(effect) <= 0) effect.inUse = 0;
      return;
    case Group::kPosePinned:
    case Group::kPosePinned2:
    case Group::kSparkle: {
      double x = 0.0, y = 0.0;
      int8_t facing = 1;
      GetEffectOwnerPose(&effect, &x, &y, &facing, nullptr);
      const Group group = GroupOf(effect.typeId);
      if (group == Group::kPosePinned) effect.SetPos(x, y - 32.0);
      // Kind 2517 follows the pose only in motion 2; in other motions it keeps its place.
      if (group == Group::kPosePinned2 && effect.motion == 2) effect.SetPos(x, y - 45.0);
      EndOnFinish(effect);
      // The group is tested first, so the other two pose groups use up no random draw. About one
      // update in three emits.
      if (group == Group::kSparkle && CrtRand() % 3 == 0) EmitSparkle(x, y);
      return;
    }
  }
}

}  // namespace vaelmoor
