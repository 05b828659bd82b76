/*
 * Moves an NPC by reading and writing its base fields, using motion 0 to stand, 1 for an action, 2
 * to walk, 3 to jump and 4 to fall. StepOnGround handles the floor step, while MoveAfterChat turns
 * the object, steps it through the air, lands it, chooses between walking and standing, and keeps
 * it in the map. Whatever must last between updates lives in the object or behind the jumpRequest_
 * reference, so an NpcMovement can be built for a single call.
 */
#include "objects/npc_movement.h"

#include "objects/game_object.h"
#include "objects/object_map_port.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "resources/motion_set.h"

namespace vaelmoor {

namespace {

constexpr int32_t kWallAttribute = 4;
constexpr float kGravity = 1.4f;

// NPC types that walk down steps of up to 3 pixels instead of 2.
bool HasHighDropLimit(int32_t typeId) {
  switch (typeId) {
    case 4900001:
    case 4900002:
    case 4900003:
    case 4900007:
    case 4900008:
    case 4900015:
    case 4902104:
    case 4915010:
    case 4915011:
      return true;
    default:
      return false;
  }
}

// The pixel column inside the current 32-pixel cell.
int32_t CellColumn(double x) {
  return FloatToInt(x + 0.05) % 32;
}

// Tells whether a step ends in another 32-pixel cell, which lets callers skip tile lookups inside
// the current one. At x 70 the column is 6: a step of 25 reaches 31 and stays, 26 leaves, and so
// does -7.
bool LeavesCell(double x, double step) {
  const int32_t c = FloatToInt(CellColumn(x) + step);
  return c < 0 || c > 31;
}

}  // namespace

// Also false for a missing motion set or an index out of range, so callers may probe any number.
bool NpcMovement::MotionHasFrames(const jObject& npc, int32_t n) {
  const jMotionSet* set = npc.motionSet;
  if (set == nullptr || n < 0 || set->motionCount <= n || !set->motions) return false;
  const jMotion& m = set->motions[n];
  return m.frameCount >= 1 && m.frames != nullptr;
}

// A missing motion leaves the current one running.
void NpcMovement::TakeMotion(jObject& npc, int32_t n) {
  if (MotionHasFrames(npc, n)) npc.SetAction(n);
}

bool NpcMovement::AtMotionEnd(int32_t lastDelay) const {
  return npc_.IsLastFrame() && npc_.GetDelay() <= lastDelay;
}

void NpcMovement::TurnAround() {
  npc_.SetDirection(npc_.GetDirection() == 1 ? -1 : 1);
}

// Looks one pixel further than the next step, in the row just above the feet.
bool NpcMovement::WallAhead(double x, double y) {
  const double step = (npc_.moveSpeed + 1.0f) * npc_.GetDirection();
  if (!LeavesCell(x, step)) return false;
  return GetObjectMapPort().GetTileAttribute(npc_.layer, FloatToInt(x + step), FloatToInt(y) - 1) ==
         kWallAttribute;
}

// Scans pixel by pixel and returns the 1-based distance of the first block, so a caller can move k
// - 1 pixels and stop in front of it; k = 1 means no sideways move at all.
int32_t NpcMovement::BlockedPixelAhead(int32_t probeLayer, double x, double y, double rowY,
                                       double limit, bool inclusive) {
  ObjectMapPort& map = GetObjectMapPort();
  const int32_t d = npc_.GetDirection();
  for (int32_t k = 1; inclusive ? k <= limit : k < limit; ++k) {
    const int32_t column = FloatToInt(x + k * d);
    const int32_t attribute = map.GetTileAttribute(probeLayer, column, FloatToInt(rowY));
    if (attribute == kWallAttribute) return k;
    // A column also blocks when it has a tile at rowY and a wall 32 pixels below y.
    if (attribute != -1 &&
        map.GetTileAttribute(probeLayer, column, FloatToInt(y + 32.0)) == kWallAttribute) {
      return k;
    }
  }
  return 0;
}

void NpcMovement::UpdateStand() {
  // Kind 0 loops its standing motion. Other kinds play it once, so that its end can be noticed
  // below.
  if (npc_.kindState == 0) {
    if (npc_.IsLoop() == 0) npc_.SetLoop(1);
  } else if (npc_.IsLoop() != 0) {
    npc_.SetLoop(0);
  }
  if (npc_.moveSpeed > 0.0f && MotionHasFrames(npc_, 2)) {
    npc_.SetAction(2);
    return;
  }
  if (npc_.moveSpeed != 0.0f || npc_.kindState == 0) return;
  if (npc_.kindState >= 2 && !MotionHasFrames(npc_, 1)) return;
  if (npc_.IsLastFrame() && npc_.GetDelay() < 1) {
    // At the end of the motion there is a one in five chance of the idle action. Otherwise the
    // loop is switched on to replay it, and the next call switches it off again.
    if (CrtRand() % 5 == 0) {
      TakeMotion(npc_, 1);
    } else if (npc_.IsLoop() == 0) {
      npc_.SetLoop(1);
    }
  }
}

void NpcMovement::UpdateWalk() {
  npc_.SetLoop(1);
  if (npc_.moveSpeed <= 0.0f && MotionHasFrames(npc_, 0)) TakeMotion(npc_, 0);
  if (npc_.kindState == 3 && jumpRequest_ == 1 && MotionHasFrames(npc_, 3)) TakeMotion(npc_, 3);
}

void NpcMovement::StepOnGround() {
  ObjectMapPort& map = GetObjectMapPort();
  const int32_t m = npc_.GetMotion();
  if ((m != 0 && m != 2) || !map.HasMapView()) return;
  const double x = npc_.GetX(), y = npc_.GetY();
  const bool blocked = WallAhead(x, y);
  // With no floor under the feet there is no ground step. A floor follower of kind 2 or more asks
  // for a jump, which also stops Roam from turning back at the edge until Land clears the request.
  if (!map.IsOnFloorLine(npc_.layer, x, y + 1.0)) {
    if (npc_.kindState >= 2 && npc_.workFlagC != 0) {
      jumpRequest_ = 1;
    } else if (npc_.targetActive != 0) {
      npc_.SetDirection(npc_.targetX > x ? 1 : -1);
    }
    return;
  }
  if (blocked) return;
  ObjectFloorStep step = map.StepOnFloor(npc_.layer, x, y + 1.0, npc_.moveSpeed, npc_.direction);
  // A step of two pixels or more up or down is tried again at 85 percent of the speed, such as 1.7
  // for 2.0, and the second result is used whatever its height.
  if (step.dy <= -2.0f || step.dy >= 2.0f) {
    step =
        map.StepOnFloor(npc_.layer, x, y + 1.0, RoundTenth(npc_.moveSpeed * 0.85f), npc_.direction);
  }
  npc_.MoveBy(step.dx, step.dy);
  // Layer 1 is preferred: an object on layer 2 changes over as soon as its new spot lies on a
  // floor of layer 1.
  if (npc_.layer == 2 && map.IsOnFloorLine(1, x + step.dx, y + step.dy + 1.0)) npc_.layer = 1;
}

// Runs only once Land has set workFlagD. Rising, touching a floor, landing, hitting a wall and
// free fall are tried in that order, and the first match ends the step.
void NpcMovement::StepInAir() {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView() || npc_.workFlagD == 0) return;
  const double x = npc_.GetX(), y = npc_.GetY();
  const double h = npc_.moveSpeed;
  const int32_t d = npc_.GetDirection();
  const double v = npc_.speed;
  const double p = h + 1.0;
  const bool leaves = LeavesCell(x, d * p);

  // On the way up floors are ignored and only walls limit the sideways part.
  if (v < 0.0) {
    if (h <= 0.0) {
      npc_.MoveBy(0.0, v);
    } else if (!leaves) {
      npc_.MoveBy(d * h, v);
    } else {
      const int32_t k = BlockedPixelAhead(npc_.layer, x, y, y + 1.0, p, true);
      npc_.MoveBy(k != 0 ? (k - 1) * d : d * h, v);
    }
    return;
  }

  // Already on a floor line, so only the motion changes; Land clears the vertical speed
  // afterwards.
  if (map.IsOnFloorLine(npc_.layer, x, y + 1.0)) {
    TakeMotion(npc_, npc_.kindState > 1 && h > 0.0 ? 2 : 0);
    return;
  }

  // Landing search: the widest sideways reach first, then down to the vertical speed.
  bool found = false;
  double ox = 0.0, oy = 0.0;
  // With h 2 and v 3 this tries 2, 1, then 0 pixels sideways, each with drops of 0 to 3. The first
  // floor hit wins, so a far floor with a deeper drop beats a nearer one.
  for (int32_t i = FloatToInt(h); i >= 0 && !found; --i) {
    for (int32_t j = 0; j <= FloatToInt(v); ++j) {
      const double px = x + d * i, py = y + j + 1.0;
      const bool on1 = map.IsOnFloorLine(1, px, py);
      const bool on2 = map.IsOnFloorLine(2, px, py);
      if (!on1 && !on2) continue;
      // The object takes over the layer of the floor it lands on, also where the lines of both
      // layers meet.
      if (npc_.layer == 1 && on2) {
        npc_.layer = 2;
      } else if (npc_.layer == 2 && on1) {
        npc_.layer = 1;
      }
      ox = d * i;
      oy = j;
      found = true;
      break;
    }
  }
  bool wall = false;
  if (leaves && h >= 0.0) {
    const int32_t k = BlockedPixelAhead(npc_.layer, x, y, y + 1.0, p, true);
    if (k != 0) {
      wall = true;
      // A landing spot already found is kept. Without one, the object stops a pixel short of the
      // wall and only falls.
      if (!found) {
        ox = (k - 1) * d;
        oy = FloatToInt(map.GetFallDistance(npc_.layer, x + ox, y + 1.0, static_cast<float>(v)));
      }
    }
  }
  if (found || wall) {
    npc_.MoveBy(ox, oy);
    return;
  }
  // An object falling on layer 2 that meets a wall of layer 1 changes to layer 1 and drops
  // straight down.
  if (npc_.layer == 2 && h > 0.0 && BlockedPixelAhead(1, x, y, y + v, p, false) != 0) {
    npc_.layer = 1;
    npc_.MoveBy(0.0, map.GetFallDistance(1, x, y + 1.0, static_cast<float>(v)));
    return;
  }
  npc_.MoveBy(d * h, map.GetFallDistance(npc_.layer, x + d * h, y + 1.0, static_cast<float>(v)));
}

// Decides the facing only; the steps do the moving. Earlier checks win: roaming range, map edges,
// walls and drops, a floor line ahead, and last a one in a thousand random turn.
void NpcMovement::Roam() {
  ObjectMapPort& map = GetObjectMapPort();
  const double x = npc_.GetX(), y = npc_.GetY();
  const double sx = npc_.spawnX;
  // Outside the range the facing is set, not toggled, so the object does not flip back and forth
  // on its way home. With a spawn at 500 and a range of 100 it faces left beyond 600 and right
  // below 400.
  if (x - sx > roamRange_) {
    npc_.SetDirection(-1);
    return;
  }
  if (sx - x > roamRange_) {
    npc_.SetDirection(1);
    return;
  }
  const bool on_floor = map.IsOnFloorLine(npc_.layer, x, y + 1.0);
  // Probes five pixels ahead; a positive dy is the drop that is compared with the limit of this
  // type.
  const float drop = map.StepOnFloor(npc_.layer, x, y + 1.0, 5.0f, npc_.direction).dy;
  const float drop_limit = HasHighDropLimit(npc_.typeId) ? 3.0f : 2.0f;
  const bool wall = WallAhead(x, y);
  const Rect world = map.GetWorldRect();
  const double w = world.right - world.left;
  if (x < 15.0) {
    npc_.SetDirection(1);
    return;
  }
  if (x > w - 15.0) {
    npc_.SetDirection(-1);
    return;
  }
  if (wall || (drop > drop_limit && on_floor && jumpRequest_ == 0)) {
    TurnAround();
    return;
  }
  if (map.IsOnFloorLine(npc_.layer, x + npc_.GetDirection(), y - 5.0)) {
    TurnAround();
    return;
  }
  if (jumpRequest_ == 0 && MotionHasFrames(npc_, 0) && CrtRand() % 1000 == 0) TurnAround();
}

// Adds gravity while there is no floor, otherwise ends the fall. Motion 3 counts as airborne even
// on a floor, because a jump starts with the feet still on the line. A jump speed of -2.0 becomes
// -0.6 and then 0.8, where falling begins.
void NpcMovement::Land(double x, double y) {
  if (!GetObjectMapPort().IsOnFloorLine(npc_.layer, x, y + 1.0) || npc_.GetMotion() == 3) {
    npc_.SetSpeed(npc_.speed + kGravity);
    npc_.workFlagD = 1;
    return;
  }
  // The motion is changed only on a real landing, not on each update spent on the floor.
  if (npc_.workFlagD != 0) npc_.SetAction(npc_.kindState > 1 && npc_.moveSpeed > 0.0f ? 2 : 0);
  npc_.speed = 0.0f;
  npc_.workFlagD = 0;
  jumpRequest_ = 0;
}

void NpcMovement::WalkAndStand() {
  // Without a standing motion the object has to keep walking at its base speed.
  if (!MotionHasFrames(npc_, 0)) {
    npc_.moveSpeed = npc_.baseSpeed;
    npc_.SetMotion(2);
    return;
  }
  const bool special = npc_.typeId == 4900001;
  if (npc_.moveSpeed > 0.0f) {
    // Speed and motion change only at the end of a motion, with a chance of 1 in 100. The special
    // type first gets an extra chance, 1 in 3 to stop and 1 in 20 to set off.
    if (AtMotionEnd(1) && ((special && CrtRand() % 3 == 0) || CrtRand() % 100 == 0)) {
      npc_.moveSpeed = 0.0f;
      npc_.SetAction(0);
    }
  } else if (AtMotionEnd(1) && ((special && CrtRand() % 20 == 0) || CrtRand() % 100 == 0)) {
    npc_.moveSpeed = npc_.baseSpeed;
    npc_.SetAction(2);
  }
  if (npc_.kindState >= 3 && jumpRequest_ == 0 &&
      (npc_.GetMotion() == 0 || npc_.GetMotion() == 2) && CrtRand() % 300 == 0) {
    // The request lasts only if motion 3 has begun by the next Land; otherwise a Land that finds
    // floor clears both speed and request.
    npc_.speed = -2.0f;
    jumpRequest_ = 1;
  }
}

void NpcMovement::KeepInMap() {
  const Rect world = GetObjectMapPort().GetWorldRect();
  const double w = world.right - world.left;
  const double h = world.bottom - world.top;
  if (npc_.GetX() < 15.0) npc_.SetPos(15.0, npc_.GetY());
  if (npc_.GetX() > w - 15.0) npc_.SetPos(w - 15.0, npc_.GetY());
  if (npc_.GetY() > h - 10.0) npc_.SetPos(npc_.GetX(), 0.0);
  // Above the top edge the side margin widens from 15 to 31 pixels.
  if (npc_.GetY() < 0.0 && npc_.GetX() < 31.0) npc_.SetPos(31.0, npc_.GetY());
  if (npc_.GetY() < 0.0 && npc_.GetX() > w - 31.0) npc_.SetPos(w - 31.0, npc_.GetY());
}

void NpcMovement::MoveAfterChat() {
  ObjectMapPort& map = GetObjectMapPort();
  const bool view = map.HasMapView();
  if (view && npc_.workFlagC != 0 && npc_.kindState >= 2 && npc_.baseSpeed > 0.0f) Roam();
  // Taken before the air step, so Land judges the position the object had at the start of that
  // step.
  const double x = npc_.GetX(), y = npc_.GetY();
  StepInAir();
  if (view && npc_.workFlagC != 0) Land(x, y);
  if (npc_.kindState > 1) WalkAndStand();
  if (view) KeepInMap();
}

}  // namespace vaelmoor
