// Another player's movement over the map grid: the walk step, the air step and the barriers.

#include <algorithm>
#include <cmath>

#include "gamedata/text_routines.h"
#include "objects/floor_probe.h"
#include "objects/frame_box_hit_port.h"
#include "objects/monster_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "platform/numeric.h"

namespace vaelmoor {

namespace {

// Whether a step of v + 1 pixels in direction d leaves the 32-pixel cell under x.
bool LeavesCell(double x, int32_t d, double v) {
  // A cell is 32 pixels wide. At x = 94 the offset is 30, so v = 3 to the right reaches 34 and
  // leaves it, while to the left it reaches 26 and stays.
  const int32_t c = PixelToInt(x + 0.05) % 32;
  const int32_t reach = PixelToInt(c + d * (v + 1.0));
  return reach < 0 || reach >= 32;
}

// Some motions walk at every action step and steps 8, 18 and 19 walk in every motion. The other
// cases need an exact pair of motion and step, the last two also the skill in use.
bool WalkStepRuns(int32_t m, int32_t s, int32_t skillId) {
  if (m == 0 || m == 1 || m == 2 || m == 14 || m == 15 || m == 16 || m == 20) return true;
  if (s == 8 || s == 18 || s == 19) return true;
  if (m == 11 && s == 4) return true;
  if ((m == 11 || m == 12 || m == 23 || m == 29 || m == 30 || m == 31) && s == 17) return true;
  if (skillId == 105 && m == 13 && s == 3) return true;
  return skillId == 106 && m == 23 && s == 7;
}

// Shared by the wall test of each move and by StopAtBarriers, so a type added here blocks in both
// ways.
constexpr int32_t kBarrierTypes[] = {1060009, 1060010, 1060016, 1060030, 1000033};

// The monsters other players do not walk through: the barrier kinds.
bool IsWallMonster(int32_t typeId) {
  for (int32_t type : kBarrierTypes)
    if (type == typeId) return true;
  return false;
}

}  // namespace

// The result is 1 or -1 and never 0, a direction of 0 counting as 1, so callers can multiply a
// distance by it. Push state 1 keeps the facing.
int32_t jObject_Player::StepDirection() const {
  const int32_t facing = GetDirection() < 0 ? -1 : 1;
  if (m_lockState != 0 || m_pushState == 2 || m_dead != 0) return -facing;
  return facing;
}

// Tests the monster slots in order and lets the first wall in contact decide the horizontal move.
// The vertical part dy is passed on unchanged whatever is met.
void jObject_Player::MoveWithMonsterBlock(double dx, double dy) {
  ObjectPoolPort& pools = GetObjectPoolPort();
  FrameBoxHitPort& boxes = GetFrameBoxHitPort();
  double move = dx;
  for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots; ++i) {
    const jObject_Monster* monster = pools.GetMonster(i);
    // A freed slot keeps its kind until it is taken again: only a monster in use is a wall.
    if (monster == nullptr || monster->inUse == 0 || !IsWallMonster(monster->GetTypeId())) continue;
    int32_t overlap = 0;
    const auto widen = static_cast<float>(dx);
    const int32_t result = boxes.TestBoxContact(*monster, *this, overlap, widen, widen);
    // A side contact replaces dx instead of shortening it: with dx = 4, an overlap of 6 and result
    // 2 the player moves by -6.
    if (result < 2) continue;
    // Met from a side the wall pushes the player out; met from above or below it keeps dx.
    if (result == 2) move = -overlap;
    if (result == 3) move = overlap;
    break;
  }
  MoveBy(move, dy);
}

void jObject_Player::WalkStep() {
  // Without speed nothing below runs, so m_walkBlocked keeps its last value and a standing player
  // is not switched to the falling motion here.
  if (!GetObjectPoolPort().SceneExists() || moveSpeed == 0.0f) return;
  const int32_t m = GetMotion();
  if (!WalkStepRuns(m, m_actionStep, m_skillId)) return;
  if (m_pushState == 1 && m == 14) return;
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return;
  double px = 0.0;
  double py = 0.0;
  GetPos(&px, &py);
  const float v = moveSpeed;
  const int32_t d = StepDirection();
  bool blocked = false;
  // The tile ahead is read only when the step can reach another cell. From px = 94 with v = 3 to
  // the right that is column 98, one row above the feet so that the floor itself is not taken for
  // a wall.
  if (LeavesCell(px, d, v))
    blocked = IsWallAttribute(map.GetTileAttribute(
        layer, PixelToInt(PixelToInt(px) + d * (v + 1.0)), PixelToInt(py) - 1));
  // The floor line lies one pixel below the position, hence py + 1 in the floor tests here and in
  // AirStep. Above the map's top edge there is no floor.
  const bool onFloor = py >= 0.0 && map.IsOnFloorLine(layer, px, py + 1.0);
  if (onFloor) {
    // A wall cancels the whole step, but only on the floor; in the air AirStep makes its own wall
    // scan.
    if (blocked) {
      m_walkBlocked = 1;
      return;
    }
    ObjectFloorStep s = map.StepOnFloor(layer, px, py + 1.0, v, static_cast<int8_t>(d));
    // A step that climbs or drops 2 pixels or more is worked out again from the same start at 85%
    // of the speed, for example 3.4 instead of 4.0. The second result is taken even if it is still
    // steep.
    if (s.dy <= -2.0f || s.dy >= 2.0f)
      s = map.StepOnFloor(layer, px, py + 1.0, RoundTenth(v * 0.85f), static_cast<int8_t>(d));
    MoveWithMonsterBlock(s.dx, s.dy);
    // Where the floor lines of both layers meet, the walk goes over to layer 1. It never changes
    // from 1 to 2 here.
    if (layer == 2 && map.IsOnFloorLine(1, px + s.dx, py + s.dy + 1.0)) layer = 1;
    m_walkBlocked = 0;
    return;
  }
  // No floor under the feet: a free player takes motion 4, and the air state becomes 1 unless it
  // is 2, which AirStep needs later to choose the landing motion.
  if (m_lockState == 0 && m_pushState == 0 && m_dead == 0 && m_actionStep == 0) SetAction(4);
  if (m_airState != 2 && m_dead == 0 && m_actionStep == 0) m_airState = 1;
}

void jObject_Player::AirStep() {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return;
  // This comes before the m_airborne test, so the vertical speed is cleared in this step even for
  // a player on the ground.
  if (GetMotion() == 12 && m_actionStep == 16) {
    SetSpeed(0.0f);
    return;
  }
  double px = 0.0;
  double py = 0.0;
  GetPos(&px, &py);
  // UpdateMovement sets m_airborne when it finds no floor and clears it on landing, so a grounded
  // player leaves here.
  if (m_airborne == 0) return;
  const float h = moveSpeed;
  const float v = speed;
  const int32_t xi = PixelToInt(px);
  const int32_t yi = PixelToInt(py);
  const int32_t d = StepDirection();

  // g is 0 for a free fall, 1 for a floor under the feet and 2 for falling on through whatever is
  // there. The later tests override the earlier ones, so above the map's top edge it ends as 0.
  int32_t g = map.IsOnFloorLine(layer, px, py + 1.0) ? 1 : 0;
  const int32_t below = map.GetTileAttribute(layer, xi, yi + 1);
  if (below != -1 && below != 2 && m_airState == 3 && v < 13.0f) g = 2;
  if (GetMotion() == 25 && GetY() < m_dropTargetY) g = 2;
  if (py < 0.0) g = 0;

  // Negative speed is upward. The rise has its own rules and returns before g is used, so a floor
  // line does not stop a jump.
  if (v < 0.0f) {
    // Attribute 5 or 6 at 80 pixels above the feet ends the rise: this tick does not move, and
    // gravity starts the fall from speed 0.
    const int32_t above = map.GetTileAttribute(layer, xi, yi - 80);
    if (above == 5 || above == 6) {
      SetSpeed(0.0f);
      return;
    }
    if (h <= 0.0f) {
      MoveBy(0.0, v);
      return;
    }
    double moved = h * d;
    bool found = false;
    if (LeavesCell(px, d, h) && h + 1.0f >= 1.0f) {
      // k is the distance to the wall, and the move stops one pixel short of it: k = 5 to the left
      // gives -4.
      const int32_t k = ScanWallAhead(map, layer, px, py, d, h);
      if (k > 0) {
        moved = (k - 1) * d;
        found = true;
      }
    }
    // With no wall found, air state 3 also stops beside a floor line at the height the rise will
    // reach. A line first met at k = 4 to the right leaves a move of 3; without one the full h
    // stays.
    if (!found && m_airState == 3 &&
        map.GetTileAttribute(layer, PixelToInt(xi + h * d), PixelToInt(py + v)) == 2) {
      for (int32_t k = 0; k <= h + 1.0f; ++k) {
        const double fx = px + k * d;
        if (map.IsOnFloorLine(layer, fx, py + v) || map.IsOnFloorLine(2, fx, py + v)) {
          moved = (k - 1) * d;
          break;
        }
      }
    }
    // The sideways move goes first and alone, so that the rise can still be cancelled when a
    // rightward move leads under a tile of attribute 6.
    MoveWithMonsterBlock(moved, 0.0);
    if (moved > 0.0 && map.GetTileAttribute(layer, PixelToInt(xi + moved), yi - 32) == 6) {
      SetSpeed(0.0f);
    } else {
      MoveBy(0.0, v);
    }
    return;
  }

  if (g == 1) {
    // During an action, hold, push or lock, or when dead, the motion is left as it is. Speed and
    // m_airborne are not touched here; UpdateMovement clears them when it lands the player.
    if (m_actionStep != 0 || m_holdState != 0 || m_pushState != 0 || m_lockState != 0 ||
        m_dead != 0)
      return;
    int32_t landing = 0;
    if (m_airState == 2 || m_airState == 5 || m_airState == 7) {
      landing = 8;
    } else if (h > 5.0f) {
      landing = 2;
    } else if (h > 0.0f) {
      landing = 1;
    }
    SetMotion(landing);
    RewindMotion();
    LoadFrameDelay();
    return;
  }
  // Falling through a floor skips the floor search below and uses the full speed. A wall in the
  // next column takes away only the sideways part.
  if (g == 2) {
    if (IsWallAttribute(map.GetTileAttribute(layer, xi + d, yi + 1))) {
      MoveBy(0.0, v);
    } else {
      MoveWithMonsterBlock(h * d, v);
    }
    return;
  }
  // The soul change holds a falling player in place: gravity added later in the tick is cleared
  // here again before it can move the player.
  if (m_soulState == 1 || m_soulState == 2) {
    SetSpeed(0.0f);
    return;
  }
  // The nearest floor line within this tick's reach, the farthest column first.
  double dx = 0.0;
  double dy = 0.0;
  bool floorFound = false;
  // For h = 3 and v = 8 the columns 3, 2, 1, 0 are tried, each from 0 to 8 pixels down. A line at
  // i = 2 and j = 5 to the left gives the step (-2, 5), even if a nearer column has a higher
  // floor.
  for (int32_t i = PixelToInt(h); i >= 0 && !floorFound; --i) {
    for (int32_t j = 0; j <= PixelToInt(v); ++j) {
      const double fx = px + d * i;
      const double fy = py + j + 1;
      const bool on1 = map.IsOnFloorLine(1, fx, fy);
      const bool on2 = map.IsOnFloorLine(2, fx, fy);
      if (!on1 && !on2) continue;
      // The layer follows the line that was found. When both layers have one there, the player
      // keeps its own.
      if (layer == 1 && !on1) layer = 2;
      if (layer == 2 && !on2) layer = 1;
      dx = d * i;
      dy = j;
      floorFound = true;
      break;
    }
  }
  bool wallHit = false;
  if (LeavesCell(px, d, h) && h + 1.0f >= 1.0f) {
    const int32_t k = ScanWallAhead(map, layer, px, py, d, h);
    if (k > 0) {
      wallHit = true;
      // A floor found above takes precedence over the wall. Otherwise the player stops one pixel
      // before the wall and the fall is measured in that column.
      if (!floorFound) {
        dx = (k - 1) * d;
        dy = PixelToInt(map.GetFallDistance(layer, px + dx, py + 1.0, v));
      }
    }
  }
  // A found floor or wall ends the tick even with a step of 0, as at k = 1; otherwise the free
  // fall at the end would carry the player into the wall.
  if (dx > 0.0 || dy > 0.0 || floorFound || wallHit) {
    MoveWithMonsterBlock(dx, dy);
    return;
  }
  // On layer 2, attribute 4 or 6 of layer 1 in a column ahead, at the falling height or 32 pixels
  // below, moves the player to layer 1 and straight down. With h = 3 the columns 1 to 3 are tried.
  if (layer == 2) {
    for (int32_t k = 1; h + 1.0f > 1.0f && k < h + 1.0f; ++k) {
      const int32_t column = PixelToInt(px + k * d);
      const int32_t a = map.GetTileAttribute(1, column, PixelToInt(py + v));
      const int32_t b = map.GetTileAttribute(1, column, yi + 32);
      if (a == 4 || a == 6 || b == 4 || b == 6) {
        layer = 1;
        MoveBy(0.0, map.GetFallDistance(1, px, py + 1.0, v));
        return;
      }
    }
  } else if (layer == 1 && map.GetTileAttribute(layer, xi + d, yi + 1) == 7) {
    MoveBy(0.0, v);
    return;
  }
  // Free fall: the drop is measured in the column the player moves to, not in the one it leaves.
  MoveWithMonsterBlock(h * d, map.GetFallDistance(layer, px + h * d, py + 1.0, v));
}

// The barrier's edges come from the width of its current frame, so one without an image stops
// nobody. The first crossed barrier ends the search.
void jObject_Player::StopAtBarrier(int32_t typeId) {
  ObjectPoolPort& pools = GetObjectPoolPort();
  for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots; ++i) {
    const jObject_Monster* monster = pools.GetMonster(i);
    if (monster == nullptr || monster->inUse == 0 || monster->GetTypeId() != typeId ||
        monster->hp <= 0)
      continue;
    const jSpriteFrame* frame = monster->GetCurrentSpriteFrame();
    if (frame == nullptr || !frame->image) continue;
    const double mx = monster->GetX();
    const double half = frame->image->width / 2.0;
    // The old position must be strictly outside. For a barrier at 500 with width 80 the left edge
    // is 460, so going from 455 to 463 counts as a crossing.
    const bool crossedLeft = m_prevX < mx - half && mx - half <= x;
    const bool crossedRight = m_prevX > mx + half && mx + half >= x;
    if (!crossedLeft && !crossedRight) continue;
    // With m_stateByte set, the height is put back too and the byte is used up. Otherwise only x
    // returns, so a jump or fall beside the barrier goes on.
    if (m_stateByte != 0) {
      SetPos(m_prevX, m_prevY);
      m_stateByte = 0;
    } else {
      SetPos(m_prevX, y);
    }
    return;
  }
}

void jObject_Player::StopAtBarriers() {
  for (int32_t type : kBarrierTypes) StopAtBarrier(type);
}

// Erases only the first match, which destroys the effect and shifts later entries down by one
// index.
void jObject_Player::RemoveAuraEffect(int32_t kind) {
  if (kind < 0) return;
  const auto it = std::find_if(m_auraEffects.begin(), m_auraEffects.end(),
                               [kind](const auto& e) { return e && e->GetTypeId() == kind; });
  if (it != m_auraEffects.end()) m_auraEffects.erase(it);
}

// moveSpeed takes the exact value and m_slideSpeed the rounded one, from which the next tick
// counts. From 1.2 with step 0.5 the speeds are 0.7, 0.2 and 0, and the last ends the slide.
void jObject_Player::SlideDecay(float step) {
  if (m_sliding != 1) return;
  const float v = m_slideSpeed - step;
  moveSpeed = v > 0.0f ? v : 0.0f;
  m_slideSpeed = RoundTenth(moveSpeed);
  if (m_slideSpeed <= 0.0f) {
    m_slideSpeed = 0.0f;
    m_sliding = 0;
  }
}

// Clears the step, skill, target and effect fields but neither the motion nor the speed, which the
// caller has to choose. Target ids go back to -1 and the level to 1.
void jObject_Player::EndAction() {
  m_actionStep = 0;
  m_attackKind = 0;
  m_spawnMode = 0;
  m_targetKind = 0;
  m_targetIds.fill(-1);
  m_hitCount = 0;
  m_skillId = 0;
  m_skillLevel = 1;
  m_effectKind = 0;
  m_effectKind2 = 0;
}

}  // namespace vaelmoor

namespace vaelmoor {

namespace {

// The six arena maps with a barrier monster in the middle.
bool IsArenaBarrierMap(int32_t theme, int32_t stage) {
  if (theme == 10) return stage == 33 || stage == 34;
  if (theme == 11) return stage == 33 || stage == 34 || stage == 43 || stage == 44;
  return false;
}

constexpr int32_t kArenaBarrierType = 1000033;
// A fixed half width in pixels, used instead of the frame's width.
constexpr int32_t kArenaBarrierHalf = 40;

}  // namespace

bool jObject_Player::UpdateMovement() {
  WalkStep();
  double px = 0.0;
  double py = 0.0;
  // Read after the walk but before the vertical step. A fall that reaches the floor in this tick
  // is therefore landed in the next one, when this position is on the line.
  GetPos(&px, &py);
  // Air state 4 moves by the vertical speed alone, without any floor, wall or ceiling test.
  if (m_airState == 4) {
    MoveBy(0.0, speed);
  } else {
    AirStep();
  }

  ObjectMapPort& map = GetObjectMapPort();
  if (map.HasMapView()) {
    if (m_airState == 4) {
      if (m_riding == 0) {
        m_airState = 0;
      } else {
        SetSpeed(speed + 1.4f);
        m_airborne = 1;
        // The saddle is looked for only on the way down, so the rise of the leap is not cut short.
        if (speed > 0.0f) PlaceRiderOnPet();
      }
    } else if (m_gravityOn != 0) {
      bool onFloor = map.IsOnFloorLine(layer, px, py + 1.0);
      const int32_t attr = map.GetTileAttribute(layer, PixelToInt(px), PixelToInt(py + 1.0));
      // The same exception as in AirStep, so both agree on passing through. Starting from speed 0
      // with 1.4 per tick it lasts until the tenth tick brings 14.0.
      if (attr != -1 && attr != 2 && m_airState == 3 && speed < 13.0f) onFloor = false;
      const int32_t m = GetMotion();
      const bool keepsFalling = (m == 25 && GetY() < m_dropTargetY) || !onFloor || m == 3 ||
                                m == 5 || m == 6 || m == 24 || m == 27 || m == 28;
      if (!keepsFalling) {
        const bool free = m_actionStep == 0 && m_holdState == 0 && m_pushState == 0 &&
                          m_lockState == 0 && m_dead == 0 && m_fishingState == 0 &&
                          m_gatherState == 0;
        // The landing pose is chosen once, since m_airborne is cleared below; motion 7 leaves for
        // it even when the player is busy or was not airborne.
        if ((m_airborne != 0 && free) || m == 7) {
          if (m_airState == 2 || m_airState == 5 || m_airState == 7) {
            motion = 8;
          } else if (moveSpeed > 5.0f) {
            SetMotion(2);
          } else if (moveSpeed > 0.0f) {
            SetMotion(1);
          } else {
            SetMotion(m_effectRecord.m_landPose14 == 1 ? 14 : 0);
          }
          RewindMotion();
          LoadFrameDelay();
        }
        SetSpeed(0.0f);
        m_airborne = 0;
        m_airState = 0;
        if (m == 25 &&
            (m_skillId == 13108 || m_skillId == 53505 || m_skillId == 14108 || m_skillId == 53402))
          m_actionStep = 0;
        if (IsStatePair3And4() && GetX() > 1200.0) SetDirection(-1);
      } else if (m != 5) {
        SetSpeed(speed + (m == 24 || m == 25 ? 2.0f : 1.4f));
        m_airborne = 1;
      }
    }
  }

  // The barriers come after both steps because they compare the final position with m_prevX, and
  // before the map limits, which have the last word.
  ObjectStagePort& stage = GetObjectStagePort();
  if (IsArenaBarrierMap(stage.CurrentTheme(), stage.CurrentStage())) StopAtArenaBarrier();
  StopAtBarriers();

  if (map.HasMapView()) {
    const Rect world = map.GetWorldRect();
    const double w = world.right - world.left;
    const double h = world.bottom - world.top;
    // On a map 1600 wide x stays within 25 to 1575. Above the top edge the margin grows to 41
    // further down.
    if (x < 25.0) {
      m_walkBlocked = 1;
      SetPos(25.0, y);
    }
    if (x > w - 25.0) {
      m_walkBlocked = 1;
      SetPos(w - 25.0, y);
    }
    if (y > h - 10.0) {
      // While m_wrapFall is positive, a living player who falls out at the bottom comes in again
      // at the top in the same column.
      if (m_dead == 0 && m_wrapFall > 0) {
        SetPos(x, 0.0);
      } else {
        SetPos(x, y);
      }
    }
    if (y < 0.0) {
      if (x < 41.0) SetPos(41.0, y);
      if (x > w - 41.0) SetPos(w - 41.0, y);
    }
  }
  return true;
}

void jObject_Player::StopAtArenaBarrier() {
  ObjectPoolPort& pools = GetObjectPoolPort();
  const jObject_Monster* barrier = nullptr;
  // Unlike StopAtBarrier this asks for linkA above 0 and does not look at hp.
  for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots && barrier == nullptr; ++i) {
    const jObject_Monster* monster = pools.GetMonster(i);
    if (monster != nullptr && monster->inUse != 0 && monster->GetTypeId() == kArenaBarrierType &&
        monster->linkA > 0)
      barrier = monster;
  }
  if (barrier == nullptr) return;
  const int32_t ix = PixelToInt(x);
  const int32_t iy = PixelToInt(y);
  const int32_t prevX = PixelToInt(m_prevX);
  const int32_t mx = PixelToInt(barrier->GetX());
  // In whole pixels, a barrier at 800 has its left edge at 760, so going from 755 to 762 is a
  // crossing.
  const bool fromLeft = prevX < mx - kArenaBarrierHalf && ix >= mx - kArenaBarrierHalf;
  const bool fromRight = prevX > mx + kArenaBarrierHalf && ix <= mx + kArenaBarrierHalf;
  if (!fromLeft && !fromRight) return;
  if (m_stateByte == 0) {
    SetPos(prevX, iy);
  } else {
    // Only the byte is used up here; StopAtBarriers runs next and makes its own crossing test.
    m_stateByte = 0;
  }
}

}  // namespace vaelmoor
