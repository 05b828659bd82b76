// The movement the dropped items share: pick-up flights, ground physics and the world bounds.

#include "objects/item_physics.h"

#include <vector>

#include "field/field_state.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/pet_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "platform/numeric.h"

namespace vaelmoor {

namespace {

// The characters with server id `id`: the local player, or every pooled player, in use and
// active.
std::vector<jObject*> CharacterPickers(int32_t id) {
  std::vector<jObject*> pickers;
  ObjectPoolPort& pools = GetObjectPoolPort();
  // The local player's own id is looked up only here, never in the pool, so an inactive local
  // player gives an empty list.
  if (id == MyCharacterId) {
    jObject_MyPlayer* own = pools.GetMyPlayer();
    if (own != nullptr && own->inUse != 0 && own->active != 0) pickers.push_back(own);
    return pickers;
  }
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    jObject_Player* player = pools.GetPlayer(i);
    if (player != nullptr && player->inUse != 0 && player->active != 0 && player->serverId == id) {
      pickers.push_back(player);
    }
  }
  return pickers;
}

// Moves an item along the floor line under it, and does nothing when there is none. The wall probe
// looks one pixel past this tick's step and one pixel above the item's position.
void SlideStep(jObject& item, ObjectMapPort& map) {
  double x = 0.0, y = 0.0;
  item.GetPos(&x, &y);
  const double hs = item.moveSpeed;
  const int8_t d = item.direction < 0 ? int8_t{-1} : int8_t{1};
  const bool wall =
      map.GetTileAttribute(item.layer, FloatToInt(x + (hs + 1.0) * d), FloatToInt(y - 1.0)) == 4;
  if (!map.IsOnFloorLine(item.layer, x, y + 1.0)) return;
  if (!wall) {
    ObjectFloorStep step = map.StepOnFloor(item.layer, x, y + 1.0, item.moveSpeed, d);
    // A step that climbs or drops 2 or more is taken again at 85% of the speed, 3.4 instead of 4,
    // and that second result is used whatever its slope.
    if (step.dy <= -2.0f || step.dy >= 2.0f) {
      step = map.StepOnFloor(item.layer, x, y + 1.0, static_cast<float>(hs * 0.85), d);
    }
    item.MoveBy(step.dx, step.dy);
    // x and y are still the position before the move, so adding the step gives the new point.
    // Layer 1 wins where both lines meet.
    if (item.layer == 2 && map.IsOnFloorLine(1, x + step.dx, y + step.dy + 1.0)) item.layer = 1;
    return;
  }
  const float back = map.IsOnFloorLine(item.layer, x, y - hs - 1.0) ? -1.0f : 0.0f;
  const ObjectFloorStep step = map.StepOnFloor(item.layer, x, y + 1.0, back, d);
  item.MoveBy(step.dx, step.dy);
}

// The other layer's line at a point switches to that layer; true when it did.
bool SwitchLayerAt(jObject& item, ObjectMapPort& map, double px, double py) {
  const int32_t other = item.layer == 1 ? 2 : 1;
  if (!map.IsOnFloorLine(other, px, py)) return false;
  item.layer = static_cast<uint8_t>(other);
  return true;
}

void AirStep(jObject& item, ObjectMapPort& map) {
  if (item.workFlagD == 0) return;
  double x = 0.0, y = 0.0;
  item.GetPos(&x, &y);
  const double hs = item.moveSpeed;
  const double vs = item.speed;
  const int32_t d = item.direction < 0 ? -1 : 1;
  const int32_t iy = FloatToInt(y);
  const int32_t ahead = FloatToInt(x + (hs + 1.0) * d);
  // A wall on either layer stops the item, whichever layer it is on; this call then ends without a
  // move.
  if (map.GetTileAttribute(1, ahead, iy - 1) == 4 || map.GetTileAttribute(2, ahead, iy - 1) == 4) {
    item.moveSpeed = 0.0f;
    item.angle = 0.0f;
    return;
  }
  if (vs < 0.0) {
    if (hs <= 0.0) {
      item.MoveBy(0.0, vs);
      return;
    }
    // Rising items check each column at the new height and stop one short of a line on their own
    // layer: with moveSpeed 3 and a line at i = 2, the item moves 1 across.
    for (int32_t i = 0; i <= hs; ++i) {
      if (map.IsOnFloorLine(item.layer, x + i * d, y + vs)) {
        item.MoveBy((i - 1) * d, vs);
        return;
      }
    }
    item.MoveBy(hs * d, vs);
    return;
  }
  if (map.IsOnFloorLine(item.layer, x, y + 1.0)) return;
  if (hs <= 0.0) {
    const double t = vs + hs;
    // A straight fall looks for the other layer's line along its path first, because the fall
    // distance below is measured on whichever layer the item ends up on.
    for (int32_t j = 0; j <= t; ++j) {
      if (SwitchLayerAt(item, map, x, y + j + 1)) break;
    }
    item.MoveBy(0.0, map.GetFallDistance(item.layer, x, y + 1.0, static_cast<float>(t)));
    return;
  }
  const int32_t n = FloatToInt(hs);
  double r = 0.0;
  int32_t k = n;
  bool landing = false;
  for (; k >= 0 && !landing; --k) {
    const double dx = k * d;
    for (int32_t j = 0; j <= vs + n; ++j) {
      const int32_t other = item.layer == 1 ? 2 : 1;
      if (!map.IsOnFloorLine(other, x + dx, y + j + 1)) continue;
      r = dx;
      if (!map.IsOnFloorLine(other, x + dx, y + j - 1)) item.layer = static_cast<uint8_t>(other);
      break;
    }
    if (map.IsOnFloorLine(item.layer, x + dx + r, y + 1.0)) landing = true;
  }
  if (landing) ++k;  // the loop stepped past the landing column
  const bool side = map.IsOnFloorLine(item.layer, x + d, y);
  if (!landing && !side) {
    item.MoveBy(hs * d,
                map.GetFallDistance(item.layer, x + hs * d, y + 1.0, static_cast<float>(vs)));
  } else if (landing && !side) {
    // Stops one column before the landing column: a landing found at 3 moves the item 2 across.
    const double dx = (k - 1) * d;
    item.MoveBy(dx, map.GetFallDistance(item.layer, x + dx, y + 1.0, static_cast<float>(hs)));
  } else {
    item.MoveBy(0.0, map.GetFallDistance(item.layer, x, y + 1.0, static_cast<float>(vs)));
  }
}

}  // namespace

// The fields are written through a const reference because they refer to the item's own members; a
// temporary from Fade() is therefore enough to change the item. Calling this again during a fade
// sets the same values.
void StartItemFade(const ItemFadeFields& f) {
  f.fading = 1;
  f.alphaStep = -6.0f;
}

bool StepItemFrame(jObject& item, const ItemFadeFields& f) {
  item.timer = item.timer - 1 < 0 ? 0 : item.timer - 1;
  if (f.lifetime != -1) {
    // The clamp to 0 matters: left to run on, the count would reach -1, which means the item never
    // expires. A fade already under way keeps its own alphaStep.
    if (--f.lifetime <= 0) {
      f.lifetime = 0;
      if (f.fading == 0) StartItemFade(f);
    }
  }
  const bool freed = f.fading != 0 && item.StepAlphaFade(f.alpha, f.alphaStep, f.fading);
  if (f.growing != 0) {
    item.scale += f.scaleStep;
    // Leaving the range between 0 and 9 at either end collapses the scale to 0: 8.9 plus a step of
    // 0.2 gives 0, not 9.
    if (item.scale >= 9.0f || item.scale <= 0.0f) item.scale = 0.0f;
  }
  item.StepFrame();
  return freed;
}

// Runs one tick of the phase given by the motion: spin by 15 while loose, stand still at rest, or
// home in on the picker. Only the last phase uses the flight kind and the pet id.
void RunPickupFlight(jObject& item, ItemFlight flight, int32_t petOwnerId,
                     const ItemFadeFields& f) {
  const int32_t m = item.GetMotion();
  if (m == 0) {
    PlayLooped(item);
    item.workA += 15;
    item.angle = static_cast<float>(item.workA);
    return;
  }
  if (m == 1) {
    PlayLooped(item);
    item.moveSpeed = 0.0f;
    item.angle = 0.0f;
    return;
  }
  if (m != 2) return;
  PlayLooped(item);
  // This kind fades from the start of its flight, not on arrival, and ignores the pet id below.
  if (flight == ItemFlight::kC) StartItemFade(f);
  std::vector<jObject*> pickers;
  if (flight != ItemFlight::kC && petOwnerId >= 0) {
    jObject_PET* pet = GetObjectPoolPort().FindPetByOwnerId(petOwnerId);
    // With its pet gone, a kA item fades out, while a kB item stays where it is.
    if (pet == nullptr) {
      if (flight == ItemFlight::kA) StartItemFade(f);
      return;
    }
    pickers.push_back(pet);
  } else if (item.linkA >= 0) {
    pickers = CharacterPickers(item.linkA);
  }
  for (jObject* picker : pickers) {
    const double px = picker->GetX(), py = picker->GetY();
    if (!item.CurveTowardWide(px, py - 10.0)) {
      // The speed for the next tick follows the distance left: 300 away gives 12 and 30 away gives
      // 3, so the item slows as it nears but keeps at least 2.
      item.moveSpeed = item.DistanceTo(px, py) / 30.0f + 2.0f;
    } else if (flight != ItemFlight::kB) {
      StartItemFade(f);
    }
  }
}

// Tests for landing, then slides, then moves through the air, then updates gravity. An item that
// lands takes action 1 before any movement, so the motion test can end the call there.
void RunItemGroundPhysics(jObject& item) {
  ObjectMapPort& map = GetObjectMapPort();
  const bool gravity = map.HasMapView() && item.workFlagC != 0;
  if (gravity && item.GetMotion() == 0 &&
      map.IsOnFloorLine(item.layer, item.GetX(), item.GetY() + 1.0)) {
    item.SetAction(1);
  }
  if (item.GetMotion() != 0) return;
  SlideStep(item, map);
  double x0 = 0.0, y0 = 0.0;
  // Taken after the slide but before the air step, so gravity is judged from where the fall began.
  // Each airborne tick adds 1.4, and workFlagD lets the next call's air step run.
  item.GetPos(&x0, &y0);
  if (map.HasMapView()) AirStep(item, map);
  if (!gravity) return;
  if (!map.IsOnFloorLine(item.layer, x0, y0 + 1.0)) {
    item.SetSpeed(item.speed + 1.4f);
    item.workFlagD = 1;
  } else {
    item.SetSpeed(0.0f);
    item.workFlagD = 0;
  }
}

void KeepItemInBounds(jObject& item) {
  ObjectMapPort& map = GetObjectMapPort();
  if (!map.HasMapView()) return;
  const Rect world = map.GetWorldRect();
  const double w = world.Width(), h = world.Height();
  // Sideways the item is pushed back inside, to between 15 and 1985 in a world 2000 wide. Above
  // the top or within 10 of the bottom it is freed instead.
  if (item.GetX() < 15.0) item.SetPos(15.0, item.GetY());
  if (item.GetX() > w - 15.0) item.SetPos(w - 15.0, item.GetY());
  if (item.GetY() > h - 10.0 || item.GetY() < 0.0) item.inUse = 0;
}

}  // namespace vaelmoor
