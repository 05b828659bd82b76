// The walking pet's movement: walking along floor lines, slopes, layer changes, falling, walls
// and ceilings, jumps and landing.

#include "objects/pet_walking_movement.h"

#include <algorithm>
#include <cmath>

#include "objects/floor_probe.h"
#include "objects/object_map_port.h"
#include "objects/pet_context.h"
#include "objects/pet_object.h"
#include "objects/round_tenth.h"
#include "objects/shadow_own_state_port.h"
#include "platform/numeric.h"

namespace vaelmoor {

namespace {

// Added to the vertical speed in each PetB_Gravity call. Positive speeds point down, so a jump
// starts with a negative one.
constexpr float kGravity = 1.4f;
// A step that rises or drops by at least this many pixels counts as steep in PetB_Walk.
constexpr float kSteepStep = 2.0f;

jObject_PET* Pet() {
  return GetPetContext().pet;
}

bool Ready() {
  return Pet() != nullptr && GetObjectMapPort().HasMapView();
}

// Whether a horizontal move of d pixels from x leaves the current cell.
bool LeavesCell(double x, double d) {
  // Cells are 32 wide. From x 60 the column is 28, so a move of 5 gives 33 and leaves the cell;
  // from x 34 a move of -3 gives -1 and leaves it on the left.
  const double column = FloatToInt(x + 0.05) % 32 + d;
  return column >= 32.0 || column < 0.0;
}

// The horizontal part of a rising step, with the wall and jump-through tests; returns the move.
double RisingStep(jObject_PET& pet, double x, double y, float hs, float vs, int8_t dir) {
  ObjectMapPort& map = GetObjectMapPort();
  if (LeavesCell(x, dir * (hs + 1.0))) {
    const int32_t k = ScanWallAhead(map, pet.layer, x, y, dir, hs);
    // The move ends one pixel before the wall: a wall found at k = 4 allows 3 pixels.
    if (k > 0) return (k - 1) * dir;
  }
  // Only a jump through floors looks for a floor line in its way, and only where the tile ahead
  // has attribute 2. It too stops one pixel short.
  if (pet.jumpKind == 3 &&
      map.GetTileAttribute(pet.layer, FloatToInt(x + hs * dir), FloatToInt(y + vs)) == 2) {
    for (int32_t k = 1; k <= hs + 1.0f; ++k) {
      if (map.IsOnFloorLine(pet.layer, x + k * dir, y + vs)) return (k - 1) * dir;
    }
  }
  return static_cast<double>(hs) * dir;
}

// Tries the ways down in order: a floor line within reach, a wall ahead, a change from layer 2 to
// layer 1, and last a free fall. The first one that applies moves the pet.
void FallingStep(jObject_PET& pet, double x, double y, float hs, float vs, int8_t dir) {
  ObjectMapPort& map = GetObjectMapPort();
  const int32_t cy = FloatToInt(y);
  bool found = false;
  double dx = 0.0;
  double dy = 0.0;
  // Columns are searched from the farthest back to the pet's own, each from the top down, and the
  // first hit ends both loops. With hs 3 and vs 5, a floor 3 pixels ahead and 5 down wins over one
  // 1 pixel ahead and 2 down, so the pet keeps its forward speed.
  for (int32_t i = FloatToInt(hs); i >= 0 && !found; --i) {
    for (int32_t j = 0; j <= FloatToInt(vs) && !found; ++j) {
      const bool on1 = map.IsOnFloorLine(1, x + dir * i, y + j + 1);
      const bool on2 = map.IsOnFloorLine(2, x + dir * i, y + j + 1);
      if (!on1 && !on2) continue;
      found = true;
      dx = dir * i;
      dy = j;
      // The pet changes layer only if its own has no floor line at that point; where both have one
      // it stays.
      const bool own = pet.layer == 1 ? on1 : on2;
      if (!own) pet.layer = pet.layer == 1 ? 2 : 1;
    }
  }
  bool wall = false;
  if (LeavesCell(x, dir * (hs + 1.0))) {
    const int32_t k = ScanWallAhead(map, pet.layer, x, y, dir, hs);
    if (k > 0) {
      wall = true;
      // A floor found above takes precedence over the wall. Without one the pet stops a pixel
      // before the wall and drops there.
      if (!found) {
        found = true;
        dx = (k - 1) * dir;
        dy = FloatToInt(map.GetFallDistance(pet.layer, x + dx, y + 1, vs));
      }
    }
  }
  if (found) {
    pet.MoveBy(dx, dy);
    return;
  }
  if (!wall && pet.layer == 2) {
    for (int32_t k = 1; k <= hs + 1.0f; ++k) {
      const int32_t column = FloatToInt(x + k * dir);
      const int32_t a = map.GetTileAttribute(1, column, cy + 1);
      // The lower probe is skipped when the first gives -1; b then repeats -1 and matches neither
      // attribute.
      const int32_t b = a != -1 ? map.GetTileAttribute(1, column, cy + 32) : a;
      if (a == 4 || a == 6 || b == 4 || b == 6) {
        pet.layer = 1;
        // The pet moves to layer 1 straight down, without its horizontal step.
        pet.MoveBy(0.0, map.GetFallDistance(1, x, y + 1, vs));
        return;
      }
    }
  }
  pet.MoveBy(static_cast<double>(hs) * dir,
             map.GetFallDistance(pet.layer, x + hs * dir, y + 1, vs));
}

}  // namespace

void PetB_Walk() {
  if (!Ready()) return;
  jObject_PET& pet = *Pet();
  ObjectMapPort& map = GetObjectMapPort();
  // Speed and motion are chosen only on the ground. In the air the pet keeps the speed it left
  // with, which PetB_Fall uses for the arc.
  if (pet.workFlagD == 0) {
    if (pet.moveMode == 0) pet.moveSpeed = 0.0f;
    if (pet.moveMode == 1) pet.moveSpeed = pet.targetSpeed;
    // Mode 2 speeds up by 1 a call without passing the target: from 0 toward 7.5 it takes eight
    // calls, the last one adding only 0.5.
    if (pet.moveMode == 2) pet.moveSpeed = std::min(pet.moveSpeed + 1.0f, pet.targetSpeed);
    if (pet.moveMode != 0) {
      pet.SetLoop(1);
      if (pet.moveSpeed <= 0.0f) {
        if (pet.GetMotion() != 0) pet.SetAction(0);
      } else if (pet.moveSpeed <= 5.0f) {
        if (pet.GetMotion() != 10) pet.SetAction(10);
      } else if (pet.GetMotion() != 4) {
        const bool walking = pet.GetMotion() == 10;
        // The frame is read before SetAction(4), so the run can go on from the frame after the
        // walk's and the stride isn't broken.
        const int32_t frame = pet.GetFrame();
        pet.SetAction(4);
        if (walking) pet.SetFrame(frame + 1);
      }
    }
  }
  if (pet.moveSpeed == 0.0f) return;
  const double x = pet.GetX();
  const double y = pet.GetY();
  const int8_t dir = pet.GetDirection();
  const double d = dir * (pet.moveSpeed + 1.0);
  bool wall = false;
  // The wall is looked up only when the step, with one pixel to spare, enters another cell.
  if (LeavesCell(x, d))
    wall = IsWallAttribute(map.GetTileAttribute(pet.layer, FloatToInt(x + d), FloatToInt(y) - 1));
  if (!map.IsOnFloorLine(pet.layer, x, y + 1)) {
    // With no floor below, the pet is marked as falling and doesn't move here; PetB_Gravity then
    // puts it in the air. A jump through floors, a dead pet and a running skill keep their jump
    // kind.
    if (pet.jumpKind != 3 && pet.dead == 0 && pet.skillId == 0) {
      pet.jumpKind = 1;
      pet.sentJumpKind = 1;
    }
    return;
  }
  if (wall) return;
  ObjectFloorStep step = map.StepOnFloor(pet.layer, x, y + 1.0, pet.moveSpeed, dir);
  // On a steep step the move is computed again with 85 percent of the speed, so slopes slow the
  // pet: 8 becomes 6.8.
  if (step.dy <= -kSteepStep || step.dy >= kSteepStep)
    step = map.StepOnFloor(pet.layer, x, y + 1.0, RoundTenth(pet.moveSpeed * 0.85f), dir);
  pet.MoveBy(step.dx, step.dy);
  // Where both layers have a floor line under the pet, layer 1 is preferred.
  if (pet.layer == 2 && map.IsOnFloorLine(1, pet.GetX(), pet.GetY() + 1)) pet.layer = 1;
}

void PetB_Fall() {
  if (!Ready()) return;
  jObject_PET& pet = *Pet();
  if (pet.workFlagD == 0) return;
  ObjectMapPort& map = GetObjectMapPort();
  const double x = pet.GetX();
  const double y = pet.GetY();
  const int32_t cx = FloatToInt(x);
  const int32_t cy = FloatToInt(y);
  const float hs = pet.moveSpeed;
  const float vs = pet.speed;
  const int8_t dir = pet.GetDirection();
  // landing is 1 on a floor line and 2 while a jump through floors is still inside a tile. The
  // second overrides the first, so such a pet passes the line instead of landing on it.
  int32_t landing = map.IsOnFloorLine(pet.layer, x, y + 1) ? 1 : 0;
  if (pet.jumpKind == 3 && vs < 15.0f) {
    const int32_t a = map.GetTileAttribute(pet.layer, cx, cy + 1);
    if (a != -1 && a != 2) landing = 2;
  }
  if (vs < 0.0f) {
    // A ceiling 80 pixels above ends the rise at once. The speed becomes 0 and the pet doesn't
    // move in this call, so gravity can pull it down from the next.
    const int32_t above = map.GetTileAttribute(pet.layer, cx, cy - 80);
    if (above == 5 || above == 6) {
      pet.speed = 0.0f;
      return;
    }
    if (hs <= 0.0f) {
      pet.MoveBy(0.0, vs);
      return;
    }
    const double m = RisingStep(pet, x, y, hs, vs, dir);
    pet.MoveBy(m, 0.0);
    if (m > 0.0 && map.GetTileAttribute(pet.layer, cx + FloatToInt(m), cy - 32) == 6) {
      pet.speed = 0.0f;
      return;
    }
    pet.MoveBy(0.0, vs);
    return;
  }
  // Only the motion is chosen here, by horizontal speed: 4 gives motion 10, 6 gives motion 4.
  // PetB_Gravity, which runs later in the frame, ends the jump itself. A pet that is hurt, dead or
  // using a skill keeps its motion.
  if (landing == 1) {
    if (pet.skillId == 0 && pet.damageTaken == 0 && pet.dead == 0) {
      int32_t motion = hs > 5.0f ? 4 : (hs > 0.0f ? 10 : 0);
      if (pet.jumpKind == 2) motion = 0;
      pet.SetMotion(motion);
      pet.RewindMotion();
      pet.LoadFrameDelay();
    }
    return;
  }
  if (landing == 2) {
    // A wall beside the pet takes away only the horizontal part, so it goes on falling along it.
    if (IsWallAttribute(map.GetTileAttribute(pet.layer, FloatToInt(x + dir), cy + 1)))
      pet.MoveBy(0.0, vs);
    else
      pet.MoveBy(static_cast<double>(hs) * dir, vs);
    return;
  }
  FallingStep(pet, x, y, hs, vs, dir);
}

void PetB_StopAtGoal() {
  jObject_PET* pet = Pet();
  // -1 stands for no goal, and other values not above zero are ignored as well.
  if (pet == nullptr || pet->goalX == -1.0f || !(pet->goalX > 0.0f)) return;
  const double goal = RoundTenth(static_cast<double>(pet->goalX));
  const int8_t dir = pet->GetDirection();
  // A fast pet can step past its goal; it is put back on it. Facing right at x 503 with a goal of
  // 500, it ends at 500, and the test below then clears goal and speed.
  if ((dir == 1 && pet->GetX() > goal) || (dir == -1 && pet->GetX() < goal))
    pet->SetPos(goal, pet->GetY());
  if (pet->GetX() == goal) {
    pet->SetPos(goal, pet->GetY());
    pet->goalX = -1.0f;
    pet->moveSpeed = 0.0f;
  }
}

void PetB_Gravity() {
  if (!Ready()) return;
  jObject_PET& pet = *Pet();
  if (pet.workFlagC == 0) return;
  ObjectMapPort& map = GetObjectMapPort();
  const double x = pet.GetX();
  const double y = pet.GetY();
  const float vs = pet.speed;
  const bool on_floor = map.IsOnFloorLine(pet.layer, x, y + 1);
  // A pet standing on its floor line stays there; only a pet in the air or above the floor
  // falls.
  if (on_floor && vs == 0.0f && pet.workFlagD == 0) return;
  const int32_t a = map.GetTileAttribute(pet.layer, FloatToInt(x), FloatToInt(y + 1));
  // Only a pet moving down can land, so a rising one passes floor lines. In a jump through floors
  // it lands only on attribute -1 or 2, or once its speed has reached 13.
  if (on_floor && vs > 0.0f && (a == -1 || a == 2 || pet.jumpKind != 3 || vs >= 13.0f)) {
    if (pet.workFlagD != 0) {
      pet.moveMode = 0;
      pet.sentMoveMode = 0;
      pet.targetSpeed = 0.0f;
      pet.sentTargetSpeed = 0.0f;
      pet.workF = 0.0f;
      pet.moveSpeed = 0.0f;
      // A ridden pet keeps its facing; otherwise it turns toward its owner.
      if (pet.ridden == 0) {
        const PetContext& c = GetPetContext();
        const int8_t facing = c.ownerX > c.petX ? 1 : -1;
        pet.workFlagA = static_cast<uint8_t>(facing);
        pet.SetDirection(facing);
      }
    }
    pet.speed = 0.0f;
    pet.workFlagB = 0;
    pet.workFlagD = 0;
    pet.jumpKind = 0;
    pet.sentJumpKind = 0;
    // The start of the jump must be compared before it is cleared below. Landing on the same whole
    // pixel requests a warp.
    if (FloatToInt(x) == FloatToInt(pet.jumpStartX) && FloatToInt(y) == FloatToInt(pet.jumpStartY))
      pet.RequestWarp();  // the jump led nowhere
    pet.jumpStartX = 0.0;
    pet.jumpStartY = 0.0;
    pet.goalX = -1.0f;
    return;
  }
  // A rise slows by 1.4 a call: from -10 the speed turns positive at the eighth, with 1.2.
  pet.SetSpeed(vs + kGravity);
  pet.workFlagB = 1;
  pet.workFlagD = 1;
}

bool PetB_Jump(float goalX) {
  jObject_PET* pet = Pet();
  if (pet == nullptr || pet->workFlagD != 0) return false;
  // The jump rises only if the move speed from the port is above 1.4; with 12 the pet starts at
  // -10.6.
  pet->SetSpeed(kGravity - GetShadowOwnStatePort().GetMoveSpeed());
  pet->workFlagD = 1;
  pet->goalX = goalX;
  pet->jumpKind = 1;
  pet->SetLoop(0);
  pet->SetAction(9);
  PetB_SetJumpStart(GetPetContext().petX, GetPetContext().petY);
  return true;
}

// Unlike PetB_Jump it also starts in the air and leaves goalX as it was.
bool PetB_JumpThrough() {
  jObject_PET* pet = Pet();
  if (pet == nullptr) return false;
  pet->SetSpeed(-10.0f);
  pet->workFlagD = 1;
  pet->jumpKind = 3;
  pet->SetLoop(0);
  pet->SetAction(9);
  PetB_SetJumpStart(GetPetContext().petX, GetPetContext().petY);
  return true;
}

void PetB_SetJumpStart(double x, double y) {
  jObject_PET* pet = Pet();
  if (pet == nullptr) return;
  pet->jumpStartX = x;
  pet->jumpStartY = y;
}

}  // namespace vaelmoor
