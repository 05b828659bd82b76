/*
 * Steps and draws one visual effect, along with the follow-up effect it may own. Process needs a
 * current frame record, then holds the whole effect back while a delayed sound is pending, and
 * only after that runs the fade, the growth, the frame step and the follow-up. Drawing uses the
 * state Process left and also carries the follow-up to the effect's position and angle. StepGround
 * is a separate move over the map's floor lines that Process does not call, and the two kind
 * tables only answer questions about hits.
 */
#include "objects/effect_object.h"

#include <cmath>
#include <string_view>

#include "core/id_bands.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "platform/clock.h"
#include "platform/numeric.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// Bands of typeId with both ends included, so a single kind is written as an equal pair.
constexpr IdBand kKeptAfterHit[] = {
    {1111, 1111}, {1218, 1218}, {1222, 1229}, {1232, 1232}, {1237, 1237}, {1245, 1245},
    {1248, 1248}, {1250, 1250}, {1266, 1266}, {1268, 1268}, {1271, 1271}, {1273, 1274},
    {1276, 1276}, {1279, 1279}, {1283, 1283}, {1286, 1287}, {1289, 1290}, {1293, 1294},
    {1296, 1297}, {1300, 1300}, {1305, 1305}, {1319, 1322}, {1331, 1331}, {1336, 1336},
    {1341, 1341}, {1343, 1343}, {1400, 1400}, {1421, 1421}, {1426, 1426}, {1450, 1450},
    {1492, 1495}, {1533, 1534}, {1568, 1570}, {1573, 1573}, {1580, 1583}, {1585, 1585},
    {1587, 1587}, {1589, 1590}, {1593, 1593}, {1597, 1597}, {1601, 1601}, {1603, 1604},
    {1606, 1611}, {1621, 1621}, {1623, 1623}, {1625, 1625}, {1627, 1627}, {1631, 1631},
    {1633, 1635}, {1637, 1637}, {1641, 1647}, {1653, 1654}, {1658, 1658}, {1662, 1664},
    {1666, 1667}, {1669, 1676}, {1678, 1680}, {1682, 1683}, {1685, 1685}, {1710, 1710},
    {1720, 1737}, {1742, 1743}, {1746, 1749}, {1754, 1754}, {1759, 1759}, {1769, 1769},
    {1777, 1777}, {1781, 1784}, {1789, 1789}, {1796, 1797}, {1812, 1812}, {1818, 1818},
    {1820, 1820}, {1828, 1828}, {1832, 1832}, {1836, 1836}, {1840, 1840}, {1845, 1845},
    {1849, 1849}, {1855, 1858}, {1860, 1871}, {1878, 1878}, {1882, 1882}, {1887, 1900},
    {1904, 1914}, {1922, 1922}, {1925, 1925}, {1932, 1932}, {1939, 1939}, {1941, 1943},
    {1946, 1949}, {1951, 1952}, {1955, 1956}, {1959, 1961}, {1966, 1966}, {1968, 1971},
    {2596, 2597}, {8001, 8001}, {8006, 8006}, {8017, 8017}, {8019, 8019}, {8026, 8026},
    {8030, 8033},
};

// Independent of the table above: 1305 stands in both, 1111 only there and 3014 only here, so a
// new kind may need a row in each.
constexpr IdBand kKeptOnBusyTarget[] = {
    {1305, 1305}, {1573, 1573}, {1673, 1673}, {1678, 1678}, {1680, 1680}, {1720, 1736},
    {1777, 1777}, {1784, 1784}, {1849, 1849}, {1968, 1970}, {2596, 2597}, {3014, 3014},
    {3051, 3051}, {3070, 3070}, {3080, 3080}, {3084, 3085}, {3140, 3140}, {3145, 3145},
    {3149, 3150}, {3165, 3165}, {3194, 3194}, {3295, 3295}, {3300, 3300}, {3341, 3341},
    {3343, 3343}, {3345, 3345}, {3360, 3360}, {3413, 3413}, {3415, 3415}, {3424, 3425},
    {3446, 3446}, {3448, 3448}, {3467, 3468}, {3472, 3472}, {3475, 3479}, {3482, 3484},
    {3486, 3486}, {3488, 3491}, {3494, 3494}, {3496, 3496}, {3506, 3524}, {3643, 3643},
    {3650, 3650}, {3760, 3760}, {3795, 3795}, {3836, 3836}, {3840, 3840}, {3845, 3845},
    {3847, 3847}, {3849, 3850}, {3861, 3862}, {3864, 3865}, {3970, 3970}, {3980, 3980},
    {3984, 3985}, {3990, 3990}, {3994, 3995}, {6409, 6409}, {6433, 6436}, {6464, 6465},
    {6471, 6471}, {6501, 6501}, {6528, 6535},
};

struct DelayedSound {
  int32_t firstKind;
  int32_t lastKind;
  int32_t id;
  std::string_view path;
};

// The ranges do not overlap, and PlayPendingSound stops at the first match: kind 3402 plays sound
// 287, kind 3404 plays 288.
constexpr DelayedSound kDelayedSounds[] = {
    {3401, 3403, 287, "sound/Mob_Effect/201_Attack2.wav"},
    {3404, 3404, 288, "sound/Mob_Effect/201_Attack3.wav"},
    {3405, 3405, 289, "sound/Mob_Effect/201_Attack4.wav"},
};

// Attribute 4 or 6 at the feet, or 4 or 6 one row below a cell that exists.
bool IsGroundWall(ObjectMapPort& map, int32_t layer, int32_t column, int32_t footRow,
                  int32_t belowRow) {
  const int32_t a = map.GetTileAttribute(layer, column, footRow);
  if (a == 4 || a == 6) return true;
  // A negative attribute ends the test before the lower row is read: feet 0 over 4 is a wall, feet
  // -1 over 4 is not.
  if (a < 0) return false;
  const int32_t b = map.GetTileAttribute(layer, column, belowRow);
  return b == 4 || b == 6;
}

}  // namespace

jObject_Effect::jObject_Effect() {
  jObject_Effect::Reset();
}

jObject_Effect::~jObject_Effect() = default;

void jObject_Effect::Reset() {
  // The base reset goes first so that the values set here, such as layer 1, are the ones that
  // remain.
  jObject::Reset();
  layer = 1;
  pairIndex = 255;
  casterLevel = 0;
  phase = 0;
  fromMonster = 0;
  fxIntA = 0;
  attackPower = 0;
  fading = 0;
  growing = 0;
  alphaStep = 0.0f;
  scaleStep = 0.0f;
  alpha = 255.0f;
  fxFlagC = 0;
  fxShortA = -1;
  fxFlagD = 0;
  targetKind = 0;
  targetId = -1;
  idListA.fill(-1);
  fxState = 0;
  idListB.fill(-1);
  idListC.fill(-1);
  skillId = 0;
  skillFlag = 1;
  ailmentKind = 0;
  fxFloatA = 0.0f;
  fxIntB = fxIntC = fxIntD = -1;
  fxFlagF = 255;
  fxFlagG = 0;
  fxFlagH = 0;
  fxIntE = fxIntF = -1;
  teamB = 0;
  fxFlagJ = 1;
  fxFlagK = 0;
  subKind = 0;
  fxFlagL = 0;
  tintFlag = 0;
  fxFlagM = 255;
  spawnParam = 0;
  fxIntG = -1;
  fxIntH = 0;
  fxShortB = 0;
  fxFloatB = fxFloatC = fxFloatD = fxFloatE = 0.0f;
  aimX = aimY = 0.0f;
  fxIntI = fxIntJ = -1;
  soundDelay = 0;
  soundPending = 0;
  drawOffsetX = drawOffsetY = 0;
  pivotMode = 1;
  fxShortC = 0;
  fxIntK = -1;
  fxBool = 0;
  fxFlagN = 0;
  followEffect.reset();
}

bool jObject_Effect::IsKeptAfterHit() const {
  return InAnyBand(typeId, kKeptAfterHit);
}

bool jObject_Effect::IsKeptOnBusyTarget() const {
  return InAnyBand(typeId, kKeptOnBusyTarget);
}

void jObject_Effect::PlayPendingSound() {
  double lx = 0.0, ly = 0.0;
  // Without a local player position the effect's own place serves as the listener's.
  if (!GetObjectStagePort().LocalPlayerPosition(&lx, &ly)) GetPos(&lx, &ly);
  const auto listener_x = static_cast<float>(FloatToInt(lx));
  const auto listener_y = static_cast<float>(FloatToInt(ly));
  for (const DelayedSound& sound : kDelayedSounds) {
    if (typeId < sound.firstKind || typeId > sound.lastKind) continue;
    PlaySound3D(sound.id, sound.path, listener_x, listener_y, static_cast<float>(GetX()),
                static_cast<float>(GetY()), 0);
    break;
  }
  // Cleared even when no row matched the kind; a flag left set would make Process return early on
  // each tick and keep the effect undrawn.
  soundPending = 0;
  soundDelay = 0;
}

// For kinds 1280 and 1281 the follow-up's serverId names the player it hangs on. That id is read
// without a null test, so the caller must have checked that a follow-up exists.
bool jObject_Effect::PinFollowEffect() {
  if (typeId != 1280 && typeId != 1281) return true;
  const int32_t id = followEffect->serverId;
  if (id == MyCharacterId) {
    double px = 0.0, py = 0.0;
    // StepGround falls towards larger y, so subtracting 117 places the follow-up above the
    // player's position.
    if (GetObjectStagePort().LocalPlayerPosition(&px, &py)) followEffect->SetPos(px, py - 117.0);
    return true;
  }
  ObjectPoolPort& pools = GetObjectPoolPort();
  // False makes Process skip the follow-up's own step for this tick.
  if (!pools.SceneExists()) return false;
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    const jObject_Player* player = pools.GetPlayer(i);
    if (player == nullptr || player->inUse == 0 || player->serverId != id) continue;
    followEffect->SetPos(player->GetX(), player->GetY() - 117.0);
  }
  return true;
}

bool jObject_Effect::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  // A delay of 3 uses three ticks to count down, plays the sound on the fourth and steps the first
  // frame on the fifth. The frame record test comes before this, so the countdown also stands
  // still while there is no record.
  if (soundPending != 0) {
    if (soundDelay > 0) {
      --soundDelay;
      return false;
    }
    PlayPendingSound();
    return false;
  }
  timer = timer - 1 < 0 ? 0 : timer - 1;
  // The sign of alphaStep picks the direction. From 255 with step -51 the fifth tick reaches 0 and
  // gives the effect up; from 0 with step 51 the sixth tick passes 255, is cut back and ends the
  // fade.
  if (fading != 0) {
    alpha += alphaStep;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      // Only the flags change here: the frame step and the follow-up below still run on this tick,
      // and the result can still be true.
      inUse = 0;
      active = 0;
      angle = 0.0f;
      if (subKind == 19) GetObjectStagePort().ClearSummoningFlag();
    } else if (alpha > 255.0f) {
      alpha = 255.0f;
      fading = 0;
    }
  }
  if (growing != 0) {
    scale += scaleStep;
    // A scale that reaches 9 drops to 0 instead of stopping there, and growing stays set: with
    // step 0.5, 8.5 is followed by 0 and then 0.5.
    if (scale >= 9.0f || scale <= 0.0f) scale = 0.0f;
  }
  StepFrame();
  if (!followEffect) return true;
  if (followEffect->typeId != kUnpinnedFollowKind && followEffect->IsLoop() == 0) {
    followEffect->SetLoop(1);
  }
  // Placed before its own step, so that the follow-up's Process already works from the player's
  // present position.
  if (!PinFollowEffect()) return false;
  followEffect->Process();
  if (followEffect->inUse == 0) followEffect.reset();
  return true;
}

// The colour argument has no effect; the frame is drawn with the object's own color.
void jObject_Effect::Draw(const Rect& view, int32_t /*colour*/) {
  DrawCurrentFrame(view, LookUpCurrentFrame());
}

void jObject_Effect::DrawCurrentFrame(const Rect& view, const CurrentFrame& current) {
  DrawCurrentFrame(view, current, ScaledOffsetOf(current.rec, direction, scale));
}

void jObject_Effect::DrawCurrentFrame(const Rect& view, const CurrentFrame& current,
                                      const FrameOffset& off) {
  if (soundPending != 0) return;
  // Done before the frame and screen tests, so the follow-up keeps up even when this effect itself
  // is not drawn.
  if (followEffect && followEffect->typeId != kUnpinnedFollowKind) {
    followEffect->SetPos(x, y);
    followEffect->SetAngle(angle);
  }
  if (current.rec == nullptr) return;
  int32_t sx = 0, sy = 0, ox = 0, oy = 0;
  GetDrawPosAndOffset(view, off, &sx, &sy, &ox, &oy);
  jSpriteFrame* spriteFrame = current.spriteFrame;
  if (spriteFrame == nullptr || !spriteFrame->image) return;
  // Half the scaled image size widens the screen on each side. An image 100 wide at scale 2 gives
  // 100, so on a screen 800 wide sx may run from -99 to 899.
  const int64_t hw = FloatToInt(static_cast<float>(spriteFrame->image->width / 2) * scale);
  const int64_t hh = FloatToInt(static_cast<float>(spriteFrame->image->height / 2) * scale);
  const int64_t w = GetScreenWidth(), h = GetScreenHeight();
  if (!(-hw < sx && sx < w + hw && -hh < sy && sy < h + hh)) return;
  // The draw offsets move only the image; the screen test above uses the unshifted position.
  int32_t draw_x = sx + drawOffsetX;
  int32_t draw_y = sy + drawOffsetY;
  // The frame offset is taken off the position unless pivotMode is 1 and the angle is exactly 0.
  // DrawEx2 receives the offset in both cases.
  if (!(pivotMode == 1 && angle == 0.0f)) {
    draw_x -= ox;
    draw_y -= oy;
  }
  spriteFrame->DrawEx2(draw_x, draw_y, direction, scale, angle, static_cast<uint32_t>(color),
                       static_cast<float>(ox), static_cast<float>(oy));
  frameLayer = 0;
}

// Tries a landing first, then a wall in the way, then a layer change, and last a free fall.
// moveSpeed is the sideways reach of one step and speed the downward reach.
bool jObject_Effect::StepGround() {
  ObjectMapPort& map = GetObjectMapPort();
  if (!GetObjectPoolPort().SceneExists() || !map.HasMapView()) return false;
  double px = 0.0, py = 0.0;
  GetPos(&px, &py);
  if (map.IsOnFloorLine(layer, px, py + 1.0)) return false;
  const double hs = moveSpeed;
  const double vs = speed;
  const int32_t d = direction < 0 ? -1 : 1;
  const int32_t iy = FloatToInt(py);

  double dx = 0.0, dy = 0.0;
  bool landed = false;
  for (int32_t i = FloatToInt(hs); i >= 0 && !landed; --i) {
    for (int32_t j = 0; j <= FloatToInt(vs) && !landed; ++j) {
      const double tx = px + d * i;
      const double ty = py + j + 1;
      const bool on1 = map.IsOnFloorLine(1, tx, ty);
      const bool on2 = map.IsOnFloorLine(2, tx, ty);
      if (!on1 && !on2) continue;
      landed = true;
      dx = d * i;
      dy = j;
      // Touching the other layer's line changes the layer, even where both layers have a line.
      if (layer == 1) {
        if (on2) layer = 2;
      } else if (on1) {
        layer = 1;
      }
    }
  }

  const double t = hs + 1.0;
  bool wall = false;
  const int32_t c = FloatToInt(px + 0.05) % 32;
  const int32_t reach = FloatToInt(c + d * t);
  // Walls are probed only when the step leaves the 32-wide cell. With hs 5 to the right, x 100 is
  // column 4 and reaches 10, so nothing is probed; x 125 is column 29 and reaches 35.
  if ((reach < 0 || reach > 31) && t >= 1.0) {
    for (int32_t n = 1; n <= t; ++n) {
      if (!IsGroundWall(map, layer, FloatToInt(px + d * n), iy + 1, iy + 32)) continue;
      wall = true;
      // A landing already found keeps its distances. Otherwise the move ends one unit short of the
      // wall: a wall at n = 4 allows 3.
      if (!landed) {
        dx = (n - 1) * d;
        dy = map.GetFallDistance(layer, px + dx, py + 1.0, static_cast<float>(vs));
      }
      break;
    }
  }
  // The flags are needed beside the distances: a step to the left has a negative dx, and a landing
  // on the other layer's line right at the feet has both at 0.
  if (dx > 0.0 || dy > 0.0 || landed || wall) {
    MoveBy(dx, dy);
    return true;
  }
  // With no landing or wall found, an effect on layer 2 looks for a layer 1 wall at the depth of a
  // full fall. It then changes layer and drops straight down without a sideways move.
  if (layer == 2 && t >= 1.0) {
    for (int32_t n = 1; n < t; ++n) {
      if (!IsGroundWall(map, 1, FloatToInt(px + d * n), FloatToInt(py + vs), iy + 32)) continue;
      layer = 1;
      MoveBy(0.0, map.GetFallDistance(1, px, py + 1.0, static_cast<float>(vs)));
      return true;
    }
  }
  const double step = hs * d;
  // The fall distance is asked at the new x, because the ground there may differ from that under
  // the old one.
  MoveBy(step, map.GetFallDistance(layer, px + step, py + 1.0, static_cast<float>(vs)));
  return true;
}

}  // namespace vaelmoor
