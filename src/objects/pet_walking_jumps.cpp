// The walking pet's jump planning toward its owner and its placement beside the owner.

#include <algorithm>
#include <cmath>
#include <optional>

#include "objects/follower_steps.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/pet_context.h"
#include "objects/pet_object.h"
#include "objects/pet_walking.h"
#include "objects/pet_walking_movement.h"
#include "objects/shadow_own_state_port.h"
#include "platform/numeric.h"

namespace vaelmoor {

namespace {

// Plans how a walking pet gets to an owner it cannot simply walk to, and places it beside the
// owner on request. PetB_PlanJump sorts by height difference into upward, downward and level
// planners, which probe cells of 32 units and hand candidates to PetB_TryJumpTo. A result of 1
// ends the search, because the pet's speed and direction have then been changed and the jump
// begun. Distances are measured from the position in the shared context, and y grows downward, so
// negative rows lie above the pet.
constexpr double kGravity = 1.4;
constexpr float kPlannedSpeedLimit = 9.5f;

PetContext& Ctx() {
  return GetPetContext();
}

// The jump figures of the current jump strength.
struct JumpFigures {
  double rise = 0.0;        // upward start speed
  int32_t reach = 0;        // R
  int32_t cells = 0;        // C
  int32_t height = 0;       // H
  int32_t heightCells = 0;  // V (zero or negative)
};

// Derives the size of a jump from its start speed: 10 frames give a reach of 190 and 190 / 32 + 1
// = 6 cells, and a height of 100 gives -3 rows.
JumpFigures Figures() {
  JumpFigures f;
  f.rise = GetShadowOwnStatePort().GetMoveSpeed() - kGravity;
  const double frames = FollowerJumpFrames(f.rise, kGravity);
  f.reach = FloatToInt(frames * 9.5 * 2.0);
  f.cells = f.reach / 32 + 1;
  const double height = FollowerJumpHeight(f.rise, kGravity);
  f.height = FloatToInt(height);
  f.heightCells = FloatToInt(height * -0.03125);
  return f;
}

float PlannedSpeed(double x1, double y1, double x2, double y2, double v) {
  return std::min(kPlannedSpeedLimit, FollowerJumpSpeed(x1, y1, x2, y2, v, kGravity));
}

// Ground of a cell: layer 1 unless its attribute there is -1 or 3, else layer 2.
int32_t GroundAttribute(double x, double y, int32_t* layer) {
  ObjectMapPort& map = GetObjectMapPort();
  *layer = 1;
  int32_t a = map.GetTileAttribute(1, FloatToInt(x), FloatToInt(y));
  // Layer 2 is reported even when it has no ground either, so callers must test the returned
  // attribute and not the layer.
  if (a == -1 || a == 3) {
    a = map.GetTileAttribute(2, FloatToInt(x), FloatToInt(y));
    *layer = 2;
  }
  return a;
}

void SetOff(jObject_PET& pet, float speed, int8_t dir, bool walk) {
  pet.moveSpeed = speed;
  pet.goalX = static_cast<float>(Ctx().ownerX);
  pet.SetDirection(dir);
  if (walk) PetB_StartMove(true, true);
}

void SetOffFrom(jObject_PET& pet, double x, double y, double v, int8_t dir, bool walk) {
  SetOff(pet, PlannedSpeed(x, y, Ctx().ownerX, Ctx().ownerY, v), dir, walk);
}

// Tries the farthest column first and, within it, the rows from just above the pet to one beyond
// heightCells: with -3 that is -1 to -4. A result of 2 does not end the scan, since no jump was
// started.
bool PlanUpward(jObject_PET& pet, const JumpFigures& f, int8_t dir) {
  const PetContext& c = Ctx();
  for (int32_t column = f.cells; column >= 0; --column)
    for (int32_t row = -1; row >= f.heightCells - 1; --row)
      if (PetB_TryJumpTo(static_cast<float>(f.reach), static_cast<float>(f.height), column * dir,
                         row, dir) == 1)
        return true;
  const double dx = std::fabs(c.petX - c.ownerX);
  // No jump fitted, so a walk is accepted when the owner is less than 200 away in height and,
  // sideways, more than one cell but less than the reach.
  if (c.stepToOwner == 1 && std::fabs(c.petY - c.ownerY) < 200.0 && dx > 32.0 && dx < f.reach) {
    PetB_StartMove(true, true);
    return true;
  }
  return false;
}

// The drop ahead of the pet: the context's position holds the edge point during the search.
bool PlanDrop(jObject_PET& pet, const JumpFigures& f, int8_t dir) {
  PetContext& c = Ctx();
  const double own_x = c.petX;
  const double own_y = c.petY;
  const auto edge_x = static_cast<double>(c.edgeX);
  const auto edge_y = static_cast<double>(c.edgeY);
  c.petX = edge_x;
  c.petY = edge_y;
  for (int32_t k = 1; k <= 10; ++k) {
    const double depth = 32.0 * k + 1.0;
    // The search widens with depth: k = 1 probes columns 1 and 2, k = 6 columns 1 to 5.
    for (int32_t n = 1; n <= k / 2 + 2; ++n) {
      int32_t layer = 1;
      const double ox = 32.0 * n * dir;
      const int32_t a = GroundAttribute(edge_x + ox, edge_y + depth, &layer);
      if (a == -1 || a == 3) continue;
      // Drops of up to 97 units are taken as soon as ground is found; deeper ones also need a
      // landing point from which the owner can be walked to.
      if (k < 4) {
        PetB_StartMove(true, true);
        SetOffFrom(pet, edge_x, edge_y, 0.0, dir, false);
        return true;
      }
      const std::optional<FollowerCell> cell =
          GetFollowerCell(layer, FloatToInt(edge_x + ox), FloatToInt(edge_y + depth));
      double lx = edge_x;
      double ly = edge_y;
      if (FollowerFindLanding(lx, ly, ox, depth, cell ? &*cell : nullptr, dir)) {
        // The walk starts from the landing point; the speed is the jump's from the edge.
        c.petX = lx;
        c.petY = ly;
        if (PetCanWalkTo(layer, c.ownerX, c.ownerY)) {
          PetB_StartMove(true, true);
          SetOffFrom(pet, edge_x, edge_y, 0.0, dir, false);
          c.petX = edge_x;
          c.petY = edge_y;
          return true;
        }
      }
      break;  // the first ground at this depth decided
    }
    c.petX = edge_x;
    c.petY = edge_y;
  }
  // PetB_TryJumpTo measures from the context's position, so the pet's own must be back before the
  // tries below, which allow 64 more sideways and 300 more in height than the plain figures.
  c.petX = own_x;
  c.petY = own_y;
  for (int32_t row = 1; row <= 9; ++row)
    for (int32_t column = 3; column <= f.cells + 2; ++column)
      if (PetB_TryJumpTo(static_cast<float>(f.reach + 64), static_cast<float>(f.height + 300),
                         column * dir, row, dir) == 1)
        return true;
  // Nothing fitted, so the pet sets off toward the owner anyway and the caller is told that a move
  // was started.
  SetOffFrom(pet, c.petX, c.petY, 0.0, dir, true);
  return true;
}

bool PlanDownward(jObject_PET& pet, const JumpFigures& f, int8_t dir) {
  const PetContext& c = Ctx();
  if (c.stepToOwner == -1 ||
      (PetCanWalkTo(pet.layer, c.ownerX, 0.0) && std::fabs(c.ownerX - c.petX) < 50.0)) {
    // Tested before the plain walk, because the owner is below the pet here and walking along the
    // same ground would not bring it lower.
    PetB_JumpThrough();
    SetOffFrom(pet, c.petX, c.petY, 10.0, dir, false);
    return true;
  }
  if (PetCanWalkTo(pet.layer, c.ownerX, 0.0)) {
    PetB_StartMove(true, true);
    return true;
  }
  if (c.stepToOwner == 0) return PlanDrop(pet, f, dir);
  if (c.stepToOwner == 1) {
    SetOffFrom(pet, c.petX, c.petY, 0.0, dir, true);
    return true;
  }
  return false;
}

bool PlanLevel(jObject_PET& pet, const JumpFigures& f, int8_t dir, double dy) {
  const PetContext& c = Ctx();
  const int32_t n = FloatToInt(std::fabs(c.ownerX - c.petX) / 32.0);
  // For the heights that PetB_PlanJump passes on, near means dy above -5 and below 20; an owner at
  // -10 gets a real jump try even at two columns.
  const bool near = !(dy > -32.0 && dy <= -5.0);
  const auto reach = static_cast<float>(f.reach);
  const auto height = static_cast<float>(f.height);
  for (int32_t row = -1; row <= 1; ++row) {
    // Counts down from the owner's column to 2: a gap of 160 gives columns 5 to 2, and an owner
    // closer than two cells gets no try at all.
    for (int32_t column = n; column >= 2; --column) {
      if (row == -1) {
        if (column > 3 || !near) {
          if (PetB_TryJumpTo(reach, height, column * dir, -1, dir) == 1) return true;
          continue;
        }
        int32_t layer = 1;
        const int32_t a = GroundAttribute(c.petX + 32.0 * column * dir, c.petY - 31.0, &layer);
        if (a != -1 && a != 3 && (dir == 1 || std::fabs(c.petY - c.ownerY) < 10.0)) {
          SetOffFrom(pet, c.petX, c.petY, 0.0, dir, true);
          return true;
        }
      } else if (row == 0) {
        const int32_t r = PetB_TryJumpTo(reach, height, column * dir, 0, dir);
        // 2 means the landing point can be walked to, so a walk replaces the jump.
        if (r == 2) {
          SetOffFrom(pet, c.petX, c.petY, 0.0, dir, true);
          return true;
        }
        if (r == 1) return true;
      } else if (PetB_TryJumpTo(reach, height, column * dir, 1, dir) == 1) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int32_t PetB_TryJumpTo(float maxDx, float maxDy, int32_t cellDx, int32_t cellDy, int8_t dir) {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr) return 0;
  const PetContext& c = Ctx();
  const double ox = 32.0 * cellDx;
  const double oy = 32.0 * cellDy;
  int32_t layer = 1;
  const int32_t a = GroundAttribute(c.petX + ox, c.petY + 1.0 + oy, &layer);
  if (a != 1 && a != 2 && a != 4 && a != 6) return 0;
  const int32_t above = GetObjectMapPort().GetTileAttribute(2, FloatToInt(c.petX + ox),
                                                            FloatToInt(c.petY + 1.0 + oy - 32.0));
  if (above == 4 || above == 6) return 0;
  const std::optional<FollowerCell> cell =
      GetFollowerCell(layer, FloatToInt(c.petX + ox), FloatToInt(c.petY + 1.0 + oy));
  double lx = c.petX;
  double ly = c.petY;
  if (!FollowerFindLanding(lx, ly, ox, oy + 1.0, cell ? &*cell : nullptr, dir)) return 0;
  if (std::fabs(c.petX - lx) > maxDx || std::fabs(c.petY - ly) > maxDy) return 0;
  if (dir == 1) {
    // A landing point behind the pet is moved to the pet's own x, while one at or past the owner
    // is refused, so a jump is aimed short of the owner.
    if (lx <= c.petX) lx = c.petX;
    if (lx >= c.ownerX) return 0;
  } else {
    if (lx >= c.petX) lx = c.petX;
    if (lx <= c.ownerX) return 0;
  }
  // Returned before the pet is touched, which leaves it to the caller whether to walk.
  if ((c.petY > ly || std::abs(cellDy) <= 1) && c.stepToOwner != 0 && PetCanWalkTo(layer, lx, ly))
    return 2;
  const JumpFigures f = Figures();
  pet->moveSpeed = FollowerJumpSpeed(c.petX, c.petY, lx, ly, f.rise, kGravity);
  PetB_Jump(static_cast<float>(lx));
  pet->SetDirection(dir);
  return 1;
}

bool PetB_PlanJump() {
  jObject_PET* pet = Ctx().pet;
  if (pet == nullptr) return false;
  const PetContext& c = Ctx();
  if ((c.stepToOwner != 0 && c.ownerReachable) || pet->workFlagD != 0 || c.ownerBusy) return false;
  const int8_t dir = c.ownerX > c.petX ? 1 : -1;
  const double dy = c.ownerY - c.petY;
  const JumpFigures f = Figures();
  // dy is negative for a higher owner: -32 or less plans upward and 20 or more downward, so -31
  // and 19 both count as level.
  if (dy <= -32.0) return PlanUpward(*pet, f, dir);
  if (dy >= 20.0) return PlanDownward(*pet, f, dir);
  return PlanLevel(*pet, f, dir, dy);
}

bool PetB_PlaceBesideOwner(jObject_PET* pet) {
  if (pet == nullptr || pet->owner == nullptr) return false;
  // Placing may run inside a pet's step (its warp report): that step's context comes back.
  const PetContext outer = Ctx();
  PetB_LoadContext(pet);
  // Copied by value, since the next line puts the outer context back before any return can be
  // taken.
  const PetContext c = Ctx();
  Ctx() = outer;
  if (!GetObjectPoolPort().SceneExists() || !c.mapView) return false;
  double px = c.ownerX;
  double py = c.ownerY;
  double offset = pet->owner->GetDirection() * (pet->petClass == 3 ? 30.0 : 60.0);
  while (offset != 0.0) {
    const int8_t dir = offset > 0.0 ? 1 : -1;
    const double step = std::min(16.0, std::fabs(offset));
    FollowerDelta delta;
    // A step that fails ends the walk, and the pet is placed at the last point reached.
    if (FollowerStep(pet->owner->layer, px, py, static_cast<float>(step), dir, &delta, false) != 1)
      break;
    // Counted by the requested step and not by delta.dx, so an offset of 60 ends after 16, 16, 16
    // and 12.
    offset -= step * dir;
    px += delta.dx;
    py += delta.dy;
  }
  // A held pet goes onto the owner itself, whatever point the walk has found.
  if (pet->holdStill != 0)
    pet->SetPos(pet->owner->GetX(), pet->owner->GetY() - 1.0);
  else
    pet->SetPos(px, py - 1.0);
  return true;
}

}  // namespace vaelmoor
