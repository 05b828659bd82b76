// The local character's shadow following its owner over the map: walking, hops, jumps and drops.

#include <algorithm>
#include <cmath>

#include "objects/follower_steps.h"
#include "objects/object_map_port.h"
#include "objects/objects_state.h"
#include "objects/player_shadow_object.h"
#include "objects/shadow_own_state_port.h"

namespace vaelmoor {

namespace {

// Moves the shadow toward its owner on foot where the ground allows it, and by hop, jump or drop
// where it does not. Follow tries the cheapest answer first: ask for a warp, walk, then let
// PlanMove probe nearby map cells through TryHop. The decisions rest on dX, dY, dOwnerX, dOwnerY,
// bPathToOwner and nOwnerReach, which RefreshOwnerInfo must have filled beforehand. A planned move
// leaves its result in moveSpeed, the direction and fStopX, and ApplyStopX later ends the move at
// that column.
constexpr int32_t kCell = 32;
constexpr double kGravity = 1.4;
constexpr float kJumpSpeed = 10.0f;
constexpr float kMaxPlannedSpeed = 9.5f;
constexpr double kWalkBandNear = 35.0;

bool Standable(int32_t a) {
  return a == 1 || a == 2 || a == 4 || a == 6;
}

// The chase speed of skill 1: 7.0 and 0.5 a level above 1.
float LevelSpeed(int32_t level) {
  // Level 5 gives 9.0. Level 7 gives 10.0, above kMaxPlannedSpeed, which limits planned jumps and
  // falls but not this speed.
  return static_cast<float>(level - 1) * 0.5f + 7.0f;
}

}  // namespace

// Layer 2 is asked only when layer 1 answers -1 or 3. `found` becomes 2 even if layer 2 answers
// the same, so check the returned attribute before using the layer.
int32_t jObject_PlayerShadow::AttributeAt(int32_t px, int32_t py, int32_t* found) {
  ObjectMapPort& map = GetObjectMapPort();
  int32_t a = map.GetTileAttribute(1, px, py);
  int32_t used = 1;
  if (a == -1 || a == 3) {
    a = map.GetTileAttribute(2, px, py);
    used = 2;
  }
  if (found != nullptr) *found = used;
  return a;
}

void jObject_PlayerShadow::Follow() {
  if (pOwner == nullptr || !GetObjectMapPort().HasMapView()) return;
  if (CheckOwnerTooFar()) return;
  // A false result does not mean that nothing changed: the walk may already have set or zeroed
  // moveSpeed before PlanMove gets its turn.
  if (WalkTowardOwner(75.0f)) {
    FaceOwner();
    return;
  }
  if (PlanMove()) FaceOwner();
}

// With maxGap 75, a gap under 35 stops the shadow, and a gap of 50 is walked if nOwnerReach is 1
// and otherwise stops it. At 90 without that reach the speed is left alone, so a move in progress
// keeps its pace.
bool jObject_PlayerShadow::WalkTowardOwner(float maxGap) {
  const double d = std::fabs(dOwnerX - dX);
  if (m_airborne != 0 || d < 1.0) return false;
  if (d > maxGap) {
    if (nOwnerReach != 1) return false;
    SetChaseSpeed(true);
    return bPathToOwner != 0;
  }
  if (d < kWalkBandNear) {
    moveSpeed = 0.0f;
    return false;
  }
  if (nOwnerReach == 1) {
    SetChaseSpeed(true);
    return bPathToOwner != 0;
  }
  moveSpeed = 0.0f;
  return false;
}

// When approaching, the speed is capped by the remaining distance so that the shadow does not run
// past its owner: a gap of 4 with a base of 7 gives 4. A gap below 1 snaps to the owner's column,
// and a gap of 0 leaves moveSpeed untouched.
bool jObject_PlayerShadow::SetChaseSpeed(bool approach) {
  const auto d = static_cast<float>(std::fabs(dOwnerX - dX));
  if (approach) {
    if (d == 0.0f) return false;
    if (d < 1.0f) {
      moveSpeed = 0.0f;
      SetPos(dOwnerX, dY);
      return false;
    }
  }
  ShadowOwnStatePort& own = GetShadowOwnStatePort();
  ShadowOwnStatePort::SkillEntry skill;
  const bool known = own.FindSkill(1, &skill);
  // Without skill 1 the character's own ground speed stands in for the level formula.
  const float levelSpeed = known ? LevelSpeed(skill.level) : own.GetMoveSpeedB();
  if (!approach) {
    moveSpeed = levelSpeed;
    return true;
  }
  // In the air the level speed applies even with the skill switched off; on the ground it needs
  // the skill on.
  const bool skillOn = known && skill.on != 0 && skill.id > 0;
  const float base = skillOn || m_airborne != 0 ? levelSpeed : own.GetMoveSpeedB();
  moveSpeed = d < base ? d : base;
  return true;
}

bool jObject_PlayerShadow::Jump() {
  SetSpeed(-kJumpSpeed);
  TakeOff(3);
  return true;
}

bool jObject_PlayerShadow::Hop(float stopX) {
  if (m_airborne != 0) return false;
  SetSpeed(static_cast<float>(kGravity) - GetShadowOwnStatePort().GetMoveSpeed());
  fStopX = stopX;
  TakeOff(1);
  return true;
}

// The start position is kept so that Think can recognise a jump that came down where it began and
// ask for a warp.
void jObject_PlayerShadow::TakeOff(int32_t airState) {
  m_airborne = 1;
  m_airState = airState;
  SetLoop(0);
  SetAction(3);
  dJumpStartX = dX;
  dJumpStartY = dY;
}

// -1 means that no stop is set. The clamp only bites once the shadow has passed the stop: facing 1
// with a stop of 100, x 105 becomes 100 and the move ends, while x 95 stays and the move goes on.
void jObject_PlayerShadow::ApplyStopX() {
  if (fStopX == -1.0f) return;
  double px = 0.0;
  double py = 0.0;
  GetPos(&px, &py);
  if (fStopX > 0.0f)
    px = GetDirection() == 1 ? std::min(px, double{fStopX}) : std::max(px, double{fStopX});
  if (px == fStopX) {
    SetPos(px, py);
    fStopX = -1.0f;
    moveSpeed = 0.0f;
  }
}

// Walks from dX, dY in steps of up to 16, so 40 pixels are tried as 16, 16 and 8. The last step
// equals what is left, which brings `left` to exactly 0 and ends the loop. A `ty` of 0 or less
// skips the final height check.
bool jObject_PlayerShadow::IsPathWalkable(int32_t floorLayer, double tx, double ty) {
  double px = dX;
  double py = dY;
  double left = tx - dX;
  while (left != 0.0) {
    const int8_t sign = left > 0.0 ? 1 : -1;
    const double step = std::fabs(left) >= 16.0 ? 16.0 : std::fabs(left);
    FollowerDelta delta;
    if (FollowerStep(floorLayer, px, py, static_cast<float>(step), sign, &delta, false) != 1)
      return false;
    px += delta.dx;
    py += delta.dy;
    left -= step * sign;
  }
  if (ty <= 0.0) return true;
  return std::fabs(py - ty) <= 31.0;
}

// Tries two 16-pixel steps toward the owner, first on the owner's layer and then on the other. It
// returns 1 if both steps succeed on one layer, -1 if blocked, and 0 at a ledge. Only the 0 result
// writes shadowLedgeX and shadowLedgeY, which PlanMove reads in that case.
int32_t jObject_PlayerShadow::CheckReachOwner() {
  const int8_t s = dX < dOwnerX ? 1 : -1;
  const int32_t own = OwnerLayer();
  bool blocked = false;
  FollowerDelta delta;
  int32_t r1 = FollowerStep(own, dX, dY, 16.0f, s, &delta, true);
  int32_t r2 = FollowerStep(own, dX + delta.dx, dY + delta.dy, 16.0f, s, nullptr, true);
  if (r1 == -1 || r2 == -1) blocked = true;
  if (r1 == 1 && r2 == 1) return 1;
  const int32_t other = own == 1 ? 2 : 1;
  delta = {};
  r1 = FollowerStep(other, dX, dY, 16.0f, s, &delta, true);
  r2 = FollowerStep(other, dX + delta.dx, dY + delta.dy, 16.0f, s, nullptr, true);
  if (r2 == -1) return -1;
  if (r1 == 1 && r2 == 1) return 1;
  if (blocked) return -1;

  ObjectsState& state = g_ObjectsState;
  const auto tx = static_cast<int32_t>(dX);
  const auto ty = static_cast<int32_t>(dY);
  const std::optional<FollowerCell> cell = GetFollowerCell(layer, tx, ty);
  if (!cell) {
    state.shadowLedgeX = tx;
    state.shadowLedgeY = ty;
    return 0;
  }
  int32_t column = 0;
  int32_t height = 0;
  // Finds the first column with ground, scanning from the left when facing 1 and from the right
  // otherwise. With dX 100, dY 200, column 10 and height 20, the ledge is 100 + 10 - 4 = 106 and
  // 200 + 20 - 8 = 212. A cell without ground yields its top left corner.
  for (int32_t i = 0; i < kCell; ++i) {
    const int32_t c = GetDirection() == 1 ? i : kCell - 1 - i;
    if (cell->heights[static_cast<size_t>(c)] != -1) {
      column = c;
      height = cell->heights[static_cast<size_t>(c)];
      break;
    }
  }
  state.shadowLedgeX = static_cast<int32_t>(dX + column - (tx % kCell));
  state.shadowLedgeY = static_cast<int32_t>(dY + height - (ty % kCell));
  return 0;
}

// Plans a fall with no upward speed and does not itself put the shadow in the air. Where
// SetChaseSpeed follows, the chase speed normally replaces the planned one, and the stop and
// direction remain.
void jObject_PlayerShadow::FallMove(double fromX, double fromY) {
  moveSpeed =
      std::min(kMaxPlannedSpeed, FollowerJumpSpeed(fromX, fromY, dOwnerX, dOwnerY, 0.0, kGravity));
  fStopX = static_cast<float>(dOwnerX);
  SetDirection(dX < dOwnerX ? 1 : -1);
}

void jObject_PlayerShadow::JumpMove() {
  Jump();
  moveSpeed =
      std::min(kMaxPlannedSpeed, FollowerJumpSpeed(dX, dY, dOwnerX, dOwnerY, kJumpSpeed, kGravity));
  fStopX = static_cast<float>(dOwnerX);
  SetDirection(dX < dOwnerX ? 1 : -1);
}

// Returns true once a move is chosen. `reach` is flight time 2v/g times the top planned speed:
// with v 8.6 it is 19 * 8.6 / 1.4, cut to 116, so reachCells is 4.
bool jObject_PlayerShadow::PlanMove() {
  if ((nOwnerReach != 0 && bPathToOwner != 0) || m_airborne != 0 || bOwnerInAir != 0) return false;
  const double v = GetShadowOwnStatePort().GetMoveSpeed() - kGravity;
  const auto reach = static_cast<int32_t>(2.0 * kMaxPlannedSpeed * v / kGravity);
  const int32_t reachCells = reach / kCell + 1;
  const double riseHeight = FollowerJumpHeight(v, kGravity);
  const auto rise = static_cast<int32_t>(riseHeight);
  const int32_t riseCells = 1 + static_cast<int32_t>(riseHeight / kCell);
  const double dy = dOwnerY - dY;
  const int8_t dir = dX < dOwnerX ? 1 : -1;

  if (dy <= -32.0) {
    // The owner is at least a cell higher: the farthest columns are tried first, each from the
    // lowest row upward.
    for (int32_t i = reachCells; i >= 0; --i) {
      const int32_t cx = i * dir;
      for (int32_t cy = -1; cy >= -riseCells; --cy)
        if (TryHop(reach, rise, cx, cy, dir) == 1) return true;
    }
    const double ax = std::fabs(dX - dOwnerX);
    if (nOwnerReach == 1 && std::fabs(dY - dOwnerY) < 200.0 && ax > 32.0 && ax < reach) {
      SetChaseSpeed(true);
      return true;
    }
    return false;
  }

  if (dy >= 20.0) {
    if (nOwnerReach == -1) {
      JumpMove();
      return true;
    }
    if (IsPathWalkable(layer, dOwnerX, 0.0)) {
      if (std::fabs(dOwnerX - dX) < 50.0) {
        JumpMove();
      } else {
        SetChaseSpeed(true);
      }
      return true;
    }
    if (nOwnerReach == 0) {
      // IsPathWalkable and FallMove read dX and dY, so the search moves these members to the
      // ledge. They must be back at the real position before the TryHop scan below, which measures
      // from them.
      const double keepX = dX;
      const double keepY = dY;
      dX = g_ObjectsState.shadowLedgeX;
      dY = g_ObjectsState.shadowLedgeY;
      for (int32_t k = 1; k <= 10; ++k) {
        int32_t foundLayer = 1;
        int32_t foundJ = 0;
        // Deeper rows are searched wider: 2 columns for k 1, 4 for k 4 and 7 for k 10.
        for (int32_t j = 1; j <= k / 2 + 2; ++j) {
          const int32_t a = AttributeAt(static_cast<int32_t>(dX + kCell * j * dir),
                                        static_cast<int32_t>(dY + 1 + kCell * k), &foundLayer);
          if (a != -1 && a != 3) {
            foundJ = j;
            break;
          }
        }
        if (foundJ == 0) continue;
        if (k < 4) {
          SetChaseSpeed(true);
          FallMove(dX, dY);
          return true;
        }
        // From four rows down, a cell is accepted only if the owner can be reached on foot from
        // its landing point, so that point becomes the start of the path check for a moment.
        const double px = dX;
        const double py = dY;
        const std::optional<FollowerCell> cell =
            GetFollowerCell(foundLayer, static_cast<int32_t>(dX + kCell * foundJ * dir),
                            static_cast<int32_t>(dY + 1 + kCell * k));
        double sx = dX;
        double sy = dY;
        const bool snapped = FollowerFindLanding(sx, sy, kCell * foundJ * dir, kCell * k + 1,
                                                 cell ? &*cell : nullptr, dir);
        if (snapped) {
          dX = sx;
          dY = sy;
          if (IsPathWalkable(foundLayer, dOwnerX, dOwnerY)) {
            SetChaseSpeed(true);
            moveSpeed = std::min(kMaxPlannedSpeed,
                                 FollowerJumpSpeed(px, py, dOwnerX, dOwnerY, 0.0, kGravity));
            fStopX = static_cast<float>(dOwnerX);
            SetDirection(dir);
            dX = px;
            dY = py;
            return true;
          }
        }
        dX = px;
        dY = py;
      }
      dX = keepX;
      dY = keepY;
      for (int32_t cy = 1; cy <= 9; ++cy) {
        for (int32_t i = 3; i <= reachCells + 2; ++i)
          if (TryHop(reach + 64, rise + 300, i * dir, cy, dir) == 1) return true;
      }
      FallMove(dX, dY);
      SetChaseSpeed(true);
      return true;
    }
    FallMove(dX, dY);
    SetChaseSpeed(true);
    return true;
  }

  const bool near = dy > -5.0;
  const auto n = static_cast<int32_t>(std::fabs(dX - dOwnerX) / kCell);
  for (const int32_t p : {-1, 0, 1}) {
    for (int32_t i = n; i >= 2; --i) {
      const int32_t cx = i * dir;
      if (p == -1) {
        // With the owner about level, a filled cell one row up within three columns is approached
        // at chase speed instead of hopped onto. Facing left also needs a height difference under
        // 10, so an owner 15 lower goes to TryHop instead.
        if (i <= 3 && near && (dir == 1 || std::fabs(dY - dOwnerY) < 10.0)) {
          const int32_t a = AttributeAt(static_cast<int32_t>(dX + kCell * cx),
                                        static_cast<int32_t>(dY + 1 - kCell), nullptr);
          if (a != -1 && a != 3) {
            FallMove(dX, dY);
            SetChaseSpeed(true);
            return true;
          }
          continue;
        }
        if (TryHop(reach, rise, cx, -1, dir) == 1) return true;
      } else if (p == 0) {
        const int32_t r = TryHop(reach, rise, cx, 0, dir);
        if (r == 2) {
          FallMove(dX, dY);
          SetChaseSpeed(true);
          return true;
        }
        if (r == 1) return true;
      } else if (TryHop(reach, rise, cx, 1, dir) == 1) {
        return true;
      }
    }
  }
  return false;
}

// Returns 0 if the cell is no use, 1 after starting the hop, and 2 if the landing can simply be
// walked to. Movement state changes only with 1.
int32_t jObject_PlayerShadow::TryHop(int32_t maxDx, int32_t maxDy, int32_t cellDx, int32_t cellDy,
                                     int8_t dir) {
  const auto px = static_cast<int32_t>(dX + kCell * cellDx);
  const auto py = static_cast<int32_t>(dY + 1 + kCell * cellDy);
  int32_t found = 1;
  if (!Standable(AttributeAt(px, py, &found))) return 0;
  const int32_t above = GetObjectMapPort().GetTileAttribute(
      2, px, static_cast<int32_t>(dY + 1 + kCell * (cellDy - 1)));
  if (above == 4 || above == 6) return 0;
  double tx = dX;
  double ty = dY;
  const std::optional<FollowerCell> cell = GetFollowerCell(found, px, py);
  if (!FollowerFindLanding(tx, ty, kCell * cellDx, kCell * cellDy + 1, cell ? &*cell : nullptr,
                           dir))
    return 0;
  if (std::fabs(dX - tx) > maxDx || std::fabs(dY - ty) > maxDy) return 0;
  // A landing behind the shadow is pulled to its own column, and one level with or beyond the
  // owner is refused: with the owner at 200, facing 1, a landing at 190 passes and 200 does not.
  if (dir == 1) {
    tx = std::max(tx, dX);
    if (!(dOwnerX > tx)) return 0;
  } else {
    tx = std::min(tx, dX);
    if (!(dOwnerX < tx)) return 0;
  }
  if ((ty > dY || std::abs(cellDy) <= 1) && nOwnerReach != 0 && IsPathWalkable(found, tx, ty))
    return 2;
  const double v = GetShadowOwnStatePort().GetMoveSpeed() - kGravity;
  moveSpeed = FollowerJumpSpeed(dX, dY, tx, ty, v, kGravity);
  Hop(static_cast<float>(tx));
  SetDirection(dir);
  return 1;
}

}  // namespace vaelmoor
