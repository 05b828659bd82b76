// The monster's movement over the map's tile grid: walking along floor lines, flying to its
// target and falling.

#include <algorithm>
#include <cmath>

#include "objects/monster_object.h"
#include "objects/object_map_port.h"
#include "objects/object_stage_port.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "resources/motion_set.h"

namespace vaelmoor {

namespace {

constexpr int32_t kRestActionType = 1000037;

// Whether a step of s pixels in direction d leaves the cell under x.
bool LeavesCell(double x, int32_t d, double s) {
  // The test looks one pixel past the step. At x = 100 the offset in the 32-pixel cell is 4, so to
  // the left s = 3 gives 0 and stays, while s = 4 gives -1 and leaves.
  const int32_t px = FloatToInt(x + 0.05) % 32;
  const int32_t c = FloatToInt(px + d * (s + 1.0));
  return c >= 32 || c < 0;
}

// A wall at the feet, or one row below a cell that exists.
bool IsWallAt(ObjectMapPort& map, int32_t layer, int32_t column, int32_t footRow,
              int32_t belowRow) {
  // The column and rows are pixel positions, as the callers pass them, not cell indices. A
  // negative attribute ends the test without a look at the lower row.
  const int32_t a = map.GetTileAttribute(layer, column, footRow);
  if (a == 4) return true;
  return a >= 0 && map.GetTileAttribute(layer, column, belowRow) == 4;
}

// `v` within -limit..limit; NaN counts as 0.
double BoundSpeed(double v, double limit) {
  if (std::isnan(v)) return 0.0;
  // std::clamp needs a lower bound that is not above the upper one, so a negative limit becomes 0
  // and the speed with it.
  const double l = std::max(limit, 0.0);
  return std::clamp(v, -l, l);
}

// The first i in 1..s+1 with a wall ahead, or 0.
int32_t ProbePath(ObjectMapPort& map, int32_t layer, double x, double y, int32_t d, double s) {
  // Testing pixel by pixel keeps a fast step from jumping over a wall. Callers move i - 1 pixels,
  // so a wall at i = 1 means no sideways movement, and s = 0 still tests one pixel.
  for (int32_t i = 1; i <= s + 1.0; ++i) {
    if (IsWallAt(map, layer, FloatToInt(x + d * i), FloatToInt(y + 1.0), FloatToInt(y + 32.0))) {
      return i;
    }
  }
  return 0;
}

}  // namespace

int32_t jObject_Monster::RestAction(int32_t motion) const {
  return typeId == kRestActionType ? restAction : motion;
}

// FallStep asks this before it picks a motion or a techNo, because a motion set may lack the
// motion or hold it without frames.
bool jObject_Monster::HasMotionFrames(int32_t index) const {
  const jMotion* m = MotionTable::GetMotion(motionSet, index);
  return m != nullptr && m->frames && m->frameCount > 0;
}

void jObject_Monster::WalkStep() {
  const int32_t m = GetMotion();
  const double s = moveSpeed;
  const int32_t d = direction < 0 ? -1 : 1;
  // In the flying kind, motions 3, 4, 8 and 10 push the monster against its facing. Otherwise it
  // moves in motion 1 alone, except for the two listed types, which fly in the remaining motions
  // too.
  if (moveKind == 3) {
    if (m == 3 || m == 4 || m == 8 || m == 10) {
      MoveBy(-d * s, 0.0);
    } else if (m == 1 || typeId == 1090012 || typeId == 1060074) {
      FlyStep();
    }
    return;
  }
  if (m != 0 && m != 1 && m != 3 && m != 4 && m != 8 && m != 10) return;
  ObjectMapPort& map = GetObjectMapPort();
  double px = 0.0, py = 0.0;
  GetPos(&px, &py);
  if (!map.HasMapView()) return;
  // A standing monster is kept one pixel above its floor line, since the floor tests here and in
  // FallStep look at y + 1. The position is read again because the code below works from the
  // lifted one.
  if (map.IsOnFloorLine(layer, px, py)) {
    SetPos(px, py - 1.0);
    GetPos(&px, &py);
  }
  // A hit or dying monster slides backwards without turning round.
  const int32_t travel = hitDamage != 0 || dying != 0 ? -d : d;
  bool wall = false;
  if (LeavesCell(px, travel, s)) {
    const int32_t a =
        map.GetTileAttribute(layer, FloatToInt(px + travel * (s + 1.0)), FloatToInt(py - 1.0));
    if (a == 4) {
      wall = true;
      // Turning uses up the frame. Motions 3 and 8 keep their facing, and the wall flag then stops
      // them on the floor below.
      if (m != 3 && m != 8) {
        SetDirection(direction == 1 ? -1 : 1);
        return;
      }
    }
  }
  const bool on = map.IsOnFloorLine(layer, px, py + 1.0);
  if (on) {
    if (wall) return;
    const ObjectFloorStep step =
        map.StepOnFloor(layer, px, py + 1.0, moveSpeed, static_cast<int8_t>(travel));
    if (map.IsOnFloorLine(layer, px + step.dx, py + 1.0 + step.dy)) {
      MoveBy(step.dx, step.dy);
      return;
    }
    // The step's end has no floor line, so look for one just below. With a speed of 3, a drop of 3
    // is followed, while one of 4 leaves the monster standing at the edge.
    const double f =
        map.GetFallDistance(layer, px + step.dx, py, static_cast<float>(moveSpeed + 1.0f));
    if (s >= f) MoveBy(step.dx, f);
    return;
  }
  // Off the floor with workFlagC set, the monster goes to motion 6 and counts as airborne. A hit
  // one keeps its motion but is still marked airborne; a dying one changes neither.
  if (workFlagC != 0) {
    if (hitDamage == 0 && dying == 0) SetAction(RestAction(6));
    if (dying == 0) airborne = 1;
    return;
  }
  if (targetActive == 0 || airborne != 0) return;
  SetDirection(targetX <= px ? -1 : 1);
  // Only the sideways part of the floor step is used here. Its direction was fixed before the turn
  // toward the target, so the push follows the old facing.
  if (hitDamage != 0) {
    const ObjectFloorStep step =
        map.StepOnFloor(layer, px, py + 1.0, moveSpeed, static_cast<int8_t>(travel));
    MoveBy(step.dx, 0.0);
  } else {
    UpdateMoveTarget();
  }
}

void jObject_Monster::FlyStep() {
  const int32_t m = GetMotion();
  const double s = moveSpeed;
  const int32_t d = direction < 0 ? -1 : 1;
  if (m == 3 || m == 8 || (m == 0 && (ailment == 5 || ailment == 1 || ailment == 39))) {
    MoveBy(s * -d, 0.0);
    return;
  }
  // A target of exactly (0, 0) stands for no target: the monster drops it and rests. Motions 4 and
  // 10 carry on regardless.
  if (targetX == 0.0f && targetY == 0.0f && m != 4 && m != 10) {
    targetActive = 0;
    SetAction(RestAction(0));
    return;
  }
  if (typeId == 1010201 || typeId == 1015004) {
    UpdateMoveTarget();
  } else {
    SpringToMoveTarget();
  }
  if (typeId == 1012701) SetAngle(static_cast<float>(GetAngle() + 6.0));
  if (typeId == 1013004) SpinStep();
  if (targetActive != 0) {
    if (typeId == 1000026 || typeId == 1013004) {
      direction = 1;
    } else {
      // Facing is taken from the position after the move. Equal x faces right here, whereas
      // WalkStep faces left.
      direction = targetX >= GetX() ? 1 : -1;
    }
  }
}

void jObject_Monster::FallStep() {
  ObjectMapPort& map = GetObjectMapPort();
  if (workFlagD == 0 || !map.HasMapView()) return;
  double px = 0.0, py = 0.0;
  GetPos(&px, &py);
  // A server's speed can be anything: the searches below test one cell per pixel of speed, and
  // no step reaches further than the map's width or falls further than its height.
  const Rect world = map.GetWorldRect();
  const double s = BoundSpeed(moveSpeed, static_cast<double>(world.right) - world.left);
  const double vs = BoundSpeed(speed, static_cast<double>(world.bottom) - world.top);
  const int32_t d = direction < 0 ? -1 : 1;
  const int32_t travel = hitDamage != 0 || dying != 0 ? -d : d;

  // While rising (y grows downwards) floor lines are not tested, and walls limit just the sideways
  // part. A wall at i = 3 gives 2 pixels of travel.
  if (vs < 0.0) {
    if (s <= 0.0) {
      MoveBy(0.0, vs);
    } else if (!LeavesCell(px, travel, s)) {
      MoveBy(travel * s, vs);
    } else {
      const int32_t i = ProbePath(map, layer, px, py, travel, s);
      MoveBy(i != 0 ? (i - 1) * travel : travel * s, vs);
    }
    return;
  }

  // Landed: no movement, just a change to walking or standing. An attack, a hit, dying or motion 9
  // keeps its own motion.
  if (map.IsOnFloorLine(layer, px, py + 1.0)) {
    if (techNo != 0 || hitDamage != 0 || dying != 0 || GetMotion() == 9) return;
    if (s > 0.0 && HasMotionFrames(1)) {
      SetAction(RestAction(1));
    } else if (HasMotionFrames(0)) {
      SetAction(RestAction(0));
    }
    return;
  }

  double lx = 0.0, ly = 0.0;
  if (serverId < 0 && GetMoveTargetDistance() < 300.0f &&
      GetObjectStagePort().LocalPlayerPosition(&lx, &ly) && ly >= py - 30.0 && ly <= py + 30.0 &&
      std::fabs(lx - px) < 100.0 && techNo == 0 && HasMotionFrames(2)) {
    techNo = HasMotionFrames(7) ? 1 + CrtRand() % 2 : 1;
  }

  double fdx = 0.0, fdy = 0.0;
  bool found = false;
  // The farthest column is tried first and each column from the top down, so a landing keeps as
  // much sideways travel as possible. The drop is j while the line lies at j + 1, which leaves the
  // monster one pixel above it.
  for (int32_t i = FloatToInt(s); i >= 0 && !found; --i) {
    for (int32_t j = 0; j <= FloatToInt(vs) && !found; ++j) {
      const double tx = px + travel * i;
      const double ty = py + j + 1;
      const bool on1 = map.IsOnFloorLine(1, tx, ty);
      const bool on2 = map.IsOnFloorLine(2, tx, ty);
      if (!on1 && !on2) continue;
      found = true;
      if (layer == 1) {
        if (on2) layer = 2;
      } else if (on1) {
        layer = 1;
      }
      fdx = travel * i;
      fdy = j;
    }
  }
  bool wall = false;
  if (LeavesCell(px, travel, s) && s + 1.0 >= 1.0) {
    const int32_t i = ProbePath(map, layer, px, py, travel, s);
    if (i != 0) {
      wall = true;
      // A landing found above takes precedence over the wall. Without one, fdx must be set first,
      // as the drop is measured in that column.
      if (!found) {
        fdx = (i - 1) * travel;
        fdy = FloatToInt(map.GetFallDistance(layer, px + fdx, py + 1.0, static_cast<float>(vs)));
      }
    }
  }
  if (found || wall) {
    MoveBy(fdx, fdy);
    return;
  }
  // A wall of layer 1 across the path of a monster on layer 2 moves it to layer 1, and it drops
  // straight down this frame.
  if (layer == 2 && s > 0.0) {
    for (int32_t i = 1; i < s + 1.0; ++i) {
      if (!IsWallAt(map, 1, FloatToInt(px + travel * i), FloatToInt(py + vs),
                    FloatToInt(py + 32.0))) {
        continue;
      }
      layer = 1;
      MoveBy(0.0, map.GetFallDistance(1, px, py + 1.0, static_cast<float>(vs)));
      return;
    }
  }
  const double dx = s * travel;
  MoveBy(dx, map.GetFallDistance(layer, px + dx, py + 1.0, static_cast<float>(vs)));
}

}  // namespace vaelmoor
