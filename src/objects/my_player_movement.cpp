// The local player's movement over the map grid: the floor step, the air step, landing with
// gravity and the map's edges.

#include <array>
#include <cmath>

#include "field/field_msg_builders.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/floor_probe.h"
#include "objects/frame_box_hit_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_report_sink.h"
#include "platform/numeric.h"
#include "resources/sprite.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// Whether a step of (speed + 1) pixels in direction d leaves the cell column under x.
bool LeavesCell(double x, int32_t d, double speed) {
  const int32_t column = FloatToInt(x + 0.05) % 32;
  // With speed 4 to the right, column 26 reaches 31 and stays inside the 32-pixel cell, while
  // column 27 reaches 32 and leaves it.
  const double reach = column + (speed + 1.0) * d;
  return reach < 0.0 || reach > 31.0;
}

}  // namespace

namespace {

// The monster kinds no one walks through, in the order the block tests visit them.
constexpr int32_t kBlockerKinds[] = {1060009, 1060010, 1060016, 1060030, 1000033};
constexpr int32_t kWallMonsterKind = 1000033;

bool IsBlockerKind(int32_t kind) {
  for (int32_t k : kBlockerKinds)
    if (k == kind) return true;
  return false;
}

// The event maps with a wall monster across them.
bool IsWallMonsterMap(int32_t theme, int32_t stage) {
  if (theme == 10) return stage == 33 || stage == 34;
  if (theme == 11) return stage == 33 || stage == 34 || stage == 43 || stage == 44;
  return false;
}

// Whether x entered the band [left, right] since the previous x.
bool EnteredBand(double previous, double x, double left, double right) {
  // Passing over the whole band in one step counts too, while a start inside it does not, so a
  // body already in the band can walk out. For the band 460 to 540, 455 to 462 and 455 to 600 are
  // entries, 470 to 480 is not.
  return (previous < left && x >= left) || (previous > right && x <= right);
}

}  // namespace

// Moves by (dx, dy) unless a monster blocks the way. The first one in slot order that blocks
// decides: its push replaces dx, with the sign given by the result code, and dy is kept in full.
void jObject_MyPlayer::MoveWithBlockers(double dx, double dy) {
  ObjectPoolPort& pools = GetObjectPoolPort();
  FrameBoxHitPort& boxes = GetFrameBoxHitPort();
  for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots; ++i) {
    const jObject_Monster* monster = pools.GetMonster(i);
    // A freed slot keeps its kind until it is taken again: only a monster in use blocks.
    if (monster == nullptr || monster->inUse == 0 || !IsBlockerKind(monster->GetTypeId())) continue;
    int32_t push = 0;
    const int32_t result = boxes.TestMoveBlock(*monster, *this, push, static_cast<float>(dx));
    if (result == 2) {
      MoveBy(-push, dy);
      return;
    }
    if (result == 3) {
      MoveBy(push, dy);
      return;
    }
  }
  MoveBy(dx, dy);
}

// Checks the finished step afterwards, with spawnX as the x before it. The first linked wall
// monster in slot order settles the matter, whether or not its band was entered.
void jObject_MyPlayer::StopAtWallMonster() {
  ObjectStagePort& stage = GetObjectStagePort();
  if (!IsWallMonsterMap(stage.CurrentTheme(), stage.CurrentStage())) return;
  ObjectPoolPort& pools = GetObjectPoolPort();
  for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots; ++i) {
    const jObject_Monster* monster = pools.GetMonster(i);
    if (monster == nullptr || monster->inUse == 0 || monster->GetTypeId() != kWallMonsterKind ||
        monster->GetLinkedId() <= 0)
      continue;
    const double mx = monster->GetX();
    if (!EnteredBand(spawnX, x, mx - 40.0, mx + 40.0)) return;
    // The pass is good for one crossing: it is used up here and the new x stands. Without it only
    // x goes back, so a fall or jump carries on.
    if (m_bPassWall != 0) {
      m_bPassWall = 0;
    } else {
      SetPos(spawnX, y);
    }
    return;
  }
}

void jObject_MyPlayer::StopAtBlockingMonsters() {
  ObjectPoolPort& pools = GetObjectPoolPort();
  for (int32_t kind : kBlockerKinds) {
    for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots; ++i) {
      const jObject_Monster* monster = pools.GetMonster(i);
      if (monster == nullptr || monster->inUse == 0 || monster->GetTypeId() != kind ||
          monster->GetLinkedId() <= 0)
        continue;
      const jSpriteFrame* frame = monster->GetCurrentSpriteFrame();
      const int32_t imageWidth = frame != nullptr && frame->image ? frame->image->width : 0;
      // Half the image width in whole pixels plus a margin of 12: an image 101 wide gives 50 + 12
      // = 62 on either side. Without a frame or image the margin alone is left.
      const double w = imageWidth / 2 + 12;
      const double mx = monster->GetX();
      if (!EnteredBand(spawnX, x, mx - w, mx + w)) continue;
      // With m_bPassWall set the body goes back on both axes and the player gets a notice;
      // otherwise only x is restored.
      if (m_bPassWall != 0) {
        SetPos(spawnX, spawnY);
        MainNoticeLines.AddLine(StringText(1090084), 250, 50, 50, 1000);
        m_bPassWall = 0;
      } else {
        SetPos(spawnX, y);
      }
      // Leaves the slot loop only, so the remaining kinds are still tested, now against the
      // restored position.
      break;
    }
  }
}

// Gives the direction of travel, which is not always the direction faced: a locked, dead or hit
// (state 2) character slides backwards. That case returns early, so the tutorial's reversal is
// never added on top of it. A direction of 0 counts as right.
int32_t jObject_MyPlayer::StepFacing() const {
  const int32_t facing = GetDirection() < 0 ? -1 : 1;
  if (m_lockState != 0 || m_nHitState == 2 || m_dead != 0) return -facing;
  bool reverse = false;
  GetObjectStagePort().TutorialFreeze(&reverse);
  return reverse ? -facing : facing;
}

// Decides from motion, action step and skill whether the feet may carry the body. Motions on the
// plain list pass at any step, other motions only at the steps named with them.
bool jObject_MyPlayer::GroundStepAllowed() const {
  const int32_t m = GetMotion();
  const int32_t step = m_actionStep;
  // Has to stand before the list below, which lets motion 14 through.
  if (m == 14 && m_nHitState == 1) return false;
  if (m == 0 || m == 1 || m == 2 || m == 14 || m == 15 || m == 16 || m == 20) return true;
  if (step == 8 || step == 18 || step == 19 || step == 34) return true;
  if (m == 11 && (step == 4 || step == 17 || step == 37)) return true;
  if ((m == 12 || m == 23 || m == 29 || m == 30 || m == 31) && step == 17) return true;
  if (m == 13 && step == 3 && m_nUseSkillId == 105) return true;
  return m == 23 && step == 7 && m_nUseSkillId == 106;
}

// Moves the body along the floor for one update. Without a floor line under the feet nothing is
// moved; the state is turned towards a fall instead, and VerticalStep does the moving once
// LandingAndGravity has set m_bAirborne.
void jObject_MyPlayer::GroundStep() {
  if (!GetObjectPoolPort().SceneExists() || moveSpeed == 0.0f) return;
  bool reverse = false;
  if (GetObjectStagePort().TutorialFreeze(&reverse)) return;
  if (!GroundStepAllowed()) return;
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return;
  const int32_t d = StepFacing();
  const double dx = (moveSpeed + 1.0) * d;
  bool wall = false;
  // The wall attribute can only change at a cell border, so the tile ahead is looked up just when
  // the step crosses one.
  if (LeavesCell(x, d, moveSpeed))
    wall = IsWallAttribute(map.GetTileAttribute(layer, FloatToInt(x + dx), FloatToInt(y - 1.0)));
  // The feet rest one pixel above the floor line, hence y + 1. Above the top of the map no floor
  // counts.
  const bool floor = y >= 0.0 && map.IsOnFloorLine(layer, x, y + 1.0);
  if (floor) {
    if (wall) {
      m_bBlocked = 1;
      return;
    }
    ObjectFloorStep s = map.StepOnFloor(layer, x, y + 1.0, moveSpeed, static_cast<int8_t>(d));
    // Where the floor rises or drops by 2 or more within the step, the step is taken again at 85
    // percent speed, rounded down: 5 becomes 4. Slopes are thus walked more slowly.
    if (s.dy <= -2.0f || s.dy >= 2.0f)
      s = map.StepOnFloor(layer, x, y + 1.0, std::floor(moveSpeed * 0.85f), static_cast<int8_t>(d));
    // Asked before anything moves, since a turn at the edge uses up this step.
    if (TurnAtFloorEdge(x, y, moveSpeed, static_cast<int8_t>(d))) return;
    MoveWithBlockers(s.dx, s.dy);
    // Where both floors meet after the step, the character goes back to layer 1.
    if (layer == 2 && map.IsOnFloorLine(1, x, y + 1.0)) layer = 1;
    m_bBlocked = 0;
    return;
  }
  if (m_lockState == 0 && m_nHitState == 0 && m_dead == 0 && m_actionStep == 0) SetAction(4);
  if (m_airState != 2 && m_dead == 0 && m_actionStep == 0) m_airState = 1;
}

// Moves an airborne body for one update with the speed that LandingAndGravity builds up; negative
// is upwards. A rise, a landing, a drop through a floor and a free fall are handled in that order,
// and each ends the call.
void jObject_MyPlayer::VerticalStep() {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return;
  if (GetMotion() == 12 && m_actionStep == 16) {
    speed = 0.0f;
    return;
  }
  if (m_bAirborne == 0) return;
  const int32_t d = StepFacing();
  // c sorts the ground: 0 is open air, 1 a floor to stand on, 2 a floor to fall through. The tests
  // below override one another, so their order matters, and y below 0 wins over all of them.
  int32_t c = map.IsOnFloorLine(layer, x, y + 1.0) ? 1 : 0;
  const int32_t below = map.GetTileAttribute(layer, FloatToInt(x), FloatToInt(y) + 1);
  // A jump in air state 3 ignores the floor over such a tile until its fall speed reaches 13.
  // LandingAndGravity applies the same condition; if the two differed, one would land the body
  // while the other still moved it.
  if (below != -1 && below != 2 && m_airState == 3 && speed < 13.0f) c = 2;
  if (GetMotion() == 25 && y > m_dropTargetY) c = 2;
  if (y < 0.0) c = 0;

  if (speed < 0.0f) {
    // A tile 5 or 6 at 80 pixels above the feet ends the rise, and the next call continues with
    // the fall.
    const int32_t above = map.GetTileAttribute(layer, FloatToInt(x), FloatToInt(y) - 80);
    if (above == 5 || above == 6) {
      speed = 0.0f;
      return;
    }
    if (moveSpeed == 0.0f) {
      MoveBy(0.0, speed);
      return;
    }
    double s = moveSpeed * d;
    bool wall = false;
    if (LeavesCell(x, d, moveSpeed)) {
      const int32_t k = ScanWallAhead(map, layer, x, y, d, moveSpeed);
      if (k > 0) {
        // Stops one column short of the wall: a wall at k = 4 to the left gives s = -3.
        s = (k - 1) * d;
        wall = true;
      }
    }
    // A jump rising onto a platform stops beside the first floor line at the rise's height.
    if (!wall && m_airState == 3 && s != 0.0 &&
        map.GetTileAttribute(layer, FloatToInt(x + s), FloatToInt(y + speed)) == 2) {
      for (int32_t k = 0; k <= moveSpeed + 1.0f; ++k) {
        const double fx = x + k * d;
        if (map.IsOnFloorLine(layer, fx, y + speed) || map.IsOnFloorLine(2, fx, y + speed)) {
          s = (k - 1) * d;
          break;
        }
      }
    }
    MoveWithBlockers(s, 0.0);
    if (s > 0.0) {
      if (map.GetTileAttribute(layer, FloatToInt(x + s), FloatToInt(y) - 32) == 6) {
        speed = 0.0f;
      } else {
        MoveWithBlockers(0.0, speed);
      }
    } else {
      MoveBy(0.0, speed);
    }
    return;
  }

  // Standing on a floor needs no move here, as LandingAndGravity clears speed and m_bAirborne. The
  // landing motion is set only when no action, spell, hit, lock or death has its own motion
  // running.
  if (c == 1) {
    if (m_actionStep == 0 && m_nSpellSerial == 0 && m_nHitState == 0 && m_lockState == 0 &&
        m_dead == 0)
      SetLandingMotion(true);
    return;
  }
  if (c == 2) {
    // With a wall right beside the feet the drop goes straight down; otherwise it keeps its
    // sideways speed.
    if (IsWallAttribute(map.GetTileAttribute(layer, FloatToInt(x + d), FloatToInt(y) + 1))) {
      MoveBy(0.0, speed);
    } else {
      MoveWithBlockers(moveSpeed * d, speed);
    }
    return;
  }
  // The soul-warrior change holds the character in the air.
  if (m_soulState == 1 || m_soulState == 2) {
    speed = 0.0f;
    return;
  }
  // Free fall: the nearest floor line within this frame's reach, scanning the farthest column
  // first.
  for (int32_t n = FloatToInt(moveSpeed); n >= 0; --n) {
    for (int32_t k = 0; k <= FloatToInt(speed); ++k) {
      const double px = x + n * d;
      // The offset of 1 keeps the feet just above the line: from y = 100 a line at 104 is found at
      // k = 3, the body moves to 103, and the next floor test at y + 1 finds it.
      const double py = y + k + 1;
      const bool on1 = map.IsOnFloorLine(1, px, py);
      const bool on2 = map.IsOnFloorLine(2, px, py);
      if (!on1 && !on2) continue;
      // The layer changes only when the other floor alone has a line here; where both have one,
      // the present layer stays.
      if (layer == 1 && !on1 && on2) layer = 2;
      if (layer == 2 && !on2 && on1) layer = 1;
      MoveWithBlockers(n * d, k);
      return;
    }
  }
  if (LeavesCell(x, d, moveSpeed)) {
    const int32_t k = ScanWallAhead(map, layer, x, y, d, moveSpeed);
    if (k > 0) {
      // As in the rise, the body stops one column before the wall, and the fall is measured in
      // that column.
      const double side = (k - 1) * d;
      MoveWithBlockers(side, map.GetFallDistance(layer, x + side, y + 1.0, speed));
      return;
    }
  }
  if (layer == 2) {
    // A wall of the lower floor in the columns ahead drops the character onto that floor.
    for (int32_t k = 1; k < moveSpeed + 1.0f; ++k) {
      const int32_t column = FloatToInt(x + k * d);
      const int32_t a = map.GetTileAttribute(1, column, FloatToInt(y + speed));
      const int32_t b = map.GetTileAttribute(1, column, FloatToInt(y) + 32);
      if (a == 4 || a == 6 || b == 4 || b == 6) {
        layer = 1;
        MoveBy(0.0, map.GetFallDistance(1, x, y + 1.0, speed));
        return;
      }
    }
  } else if (map.GetTileAttribute(1, FloatToInt(x + d), FloatToInt(y) + 1) == 7) {
    MoveBy(0.0, speed);
    return;
  }
  const double side = moveSpeed * d;
  // The fall distance is taken for the column the body ends in, since x changes in the same move.
  MoveWithBlockers(side, map.GetFallDistance(layer, x + side, y + 1.0, speed));
}

// Air states 2, 5 and 7 land in motion 8; otherwise moveSpeed chooses: above 5 gives motion 2,
// above 0 motion 1, and 0 motion 0. With the argument true and mode code 5, air state 7 goes by
// moveSpeed too. Skill 115 at rest keeps its motion, but that motion is rewound all the same.
void jObject_MyPlayer::SetLandingMotion(bool modeFiveKeepsFall) {
  const int32_t air = m_airState;
  if (air == 2 || air == 5 || (air == 7 && !(modeFiveKeepsFall && m_nModeCode == 5))) {
    SetMotion(8);
  } else if (moveSpeed > 5.0f) {
    SetMotion(2);
  } else if (moveSpeed > 0.0f) {
    SetMotion(1);
  } else if (m_nUseSkillId != 115) {
    SetMotion(0);
  }
  RewindMotion();
  LoadFrameDelay();
}

// Settles whether the body stands or falls, then either clears the air state or adds gravity for
// the next VerticalStep. It leaves everything alone while the floor check is off or the tutorial
// freezes the player.
void jObject_MyPlayer::LandingAndGravity() {
  ObjectMapPort& map = GetObjectMapPort();
  bool reverse = false;
  if (m_bFloorCheck == 0 || !map.HasMapView() || GetObjectStagePort().TutorialFreeze(&reverse))
    return;
  bool g = map.IsOnFloorLine(layer, x, y + 1.0);
  const int32_t below = map.GetTileAttribute(layer, FloatToInt(x), FloatToInt(y) + 1);
  if (below != -1 && below != 2 && m_airState == 3 && speed < 13.0f) g = false;
  // Feet on the line itself are one pixel too deep, so the body is lifted and the new position
  // reported. The sent direction and speed are noted along with it.
  if (map.IsOnFloorLine(layer, x, y)) {
    MoveBy(0.0, -1.0);
    SendMovementReport();
    m_cSentDirection = GetDirection();
    m_fSentMoveSpeed = moveSpeed;
  }
  const int32_t m = GetMotion();
  // These motions count as falling even with a floor underfoot, so a jump that has just begun is
  // not landed at once.
  const bool falls = (m == 25 && y > m_dropTargetY) || !g || m == 3 || m == 5 || m == 6 ||
                     m == 24 || m == 27 || m == 28;
  if (!falls) {
    const bool nothingPending = m_actionStep == 0 && m_nSpellSerial == 0 && m_nHitState == 0 &&
                                m_lockState == 0 && m_dead == 0 && m_fishingState == 0 &&
                                m_gatherState == 0;
    if ((m_bAirborne != 0 && nothingPending) || m == 7) SetLandingMotion(false);
    speed = 0.0f;
    m_bAirborne = 0;
    m_airState = 0;
    // The end of a reported jump is sent once; clearing m_nSentActState keeps later calls on the
    // floor silent.
    if (m_nSentActState != 0) {
      SendJump(0.0f);
      m_nSentActState = 0;
    }
    m_actionLatch = 0;
    const int32_t skill = m_nUseSkillId;
    if (m == 25 && (skill == 13108 || skill == 14108 || skill == 53402 || skill == 53505))
      m_actionStep = 0;
    return;
  }
  // Motion 5 is neither landed nor pulled down; speed and m_bAirborne stay as they are.
  if (m == 5) return;
  // Motions 24 and 25 gain 2.0 per call instead of 1.4, so they come down faster.
  SetSpeed(speed + (m == 24 || m == 25 ? 2.0f : 1.4f));
  m_bAirborne = 1;
}

// Holds x at least 25 pixels inside the map: a width of 1600 allows 25 to 1575. Meeting an edge
// sets m_bBlocked.
void jObject_MyPlayer::MapEdges() {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return;
  const Rect world = map.GetWorldRect();
  const double w = world.right - world.left;
  const double h = world.bottom - world.top;
  if (x < 25.0) {
    m_bBlocked = 1;
    x = 25.0;
  }
  if (x > w - 25.0) {
    m_bBlocked = 1;
    x = w - 25.0;
  }
  if (y > h - 10.0) {
    if (m_dead != 0) {
      SetPos(x, y);
    } else {
      ObjectStagePort& stage = GetObjectStagePort();
      const int32_t theme = stage.CurrentTheme();
      const int32_t number = stage.CurrentStage();
      if (theme == 31 && number >= 4 && number <= 9) {
        // The map move is asked for once; the server answers with the new map.
        if (m_bMapMoveSent == 0) {
          const FieldMsg133 move = BuildFieldMsg133(31, 3, 6214, 1032);
          sink_->SendToField(move.data(), FieldMsg133::kSize);
          m_bMapMoveSent = 1;
        }
      } else {
        // Falling out at the bottom elsewhere brings the character back in at the top of the same
        // column, and the jump in position is reported at once.
        y = 0.0;
        SetAction(0);
        SendMovementReport();
      }
    }
  } else {
    // Back above the bottom edge the request may be sent again.
    m_bMapMoveSent = 0;
  }
  if (y < 0.0) {
    // Above the top of the map the side margin widens from 25 to 41 pixels.
    if (x < 41.0) x = 41.0;
    if (x > w - 41.0) x = w - 41.0;
  }
}

}  // namespace vaelmoor
