// Motion and contact of particles: the physics step, the floor search and bounce on the scene's
// floor lines, and the box tests that let an effect object catch a particle.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/particle.h"
#include "world/particle_kinds.h"
#include "world/particle_manager.h"
#include "world/scene_map_view.h"

namespace vaelmoor {

namespace {

// Limits the acceleration on each axis, not the speed, which can still build up over many steps.
inline constexpr float kMaxAcceleration = 15.0f;
// The floor and wall searches reach this share of the speed, whatever timeStep the group has. With
// the default timeStep of 0.4 that is one step's travel, to which the searches add a pixel.
inline constexpr float kSearchFactor = 0.4f;
inline constexpr float kWallRebound = 0.8f;

int32_t Trunc(float v) {
  return static_cast<int32_t>(v);
}

// A force over a zero mass gives no number; it then moves nothing.
float ClampAcceleration(float a) {
  // Zero force over zero mass is NaN, and both comparisons below would let it through into the
  // velocity. A non-zero force over zero mass is infinite and is cut to 15 or -15 instead.
  if (std::isnan(a)) return 0.0f;
  return a < -kMaxAcceleration ? -kMaxAcceleration : (a > kMaxAcceleration ? kMaxAcceleration : a);
}

// With any other layer value both searches end before their first probe, so the particle meets
// neither floor nor wall.
bool HasFloorLayer(int8_t layer) {
  return layer == 1 || layer == 2;
}

// Edges count as contact: boxes that merely share a border line touch.
bool Touches(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool IsEmptyBox(const CollisionBox& box) {
  return box.right <= box.left || box.bottom <= box.top;
}

// Floor lines lie only on the grid: searches stop this far beyond its pixel extent, so a
// particle flung at an absurd speed cannot stall the update.
inline constexpr float kGridMargin = 32.0f;

// On false the outputs are left unset; both callers then treat the map as having no floor.
bool GridExtent(const jMapView& view, float* width, float* height) {
  const jMapData* grid = view.GetMapData();
  if (grid == nullptr || !grid->HasCells()) return false;
  *width = static_cast<float>(grid->GetColumns()) * static_cast<float>(jMapView::kTileSize);
  *height = static_cast<float>(grid->GetRows()) * static_cast<float>(jMapView::kTileSize);
  return true;
}

// A collision box placed at its owner's draw box: from its right edge when mirrored.
Rect PlaceBox(const CollisionBox& box, const Rect& drawBox, int8_t facing) {
  const int32_t baseX = facing == -1 ? drawBox.right : drawBox.left;
  return Rect{box.left + baseX, box.top + drawBox.top, box.right + baseX, box.bottom + drawBox.top};
}

}  // namespace

// Velocity is updated before position, so the new speed already acts in this step. With mass 2, no
// force, gravity 10 and dt 0.4, ay is 5, vy grows by 2 and a particle at rest sinks 0.8. Life is
// counted down first, so a particle with life 1 still makes this last move.
void Particle::Move(float dt, float gravity, int32_t worldWidth, int32_t worldHeight) {
  if (life == 0) return;
  --life;
  ax = ClampAcceleration(forceX / mass);
  ay = ClampAcceleration((forceY + gravity) / mass);
  vx += ax * dt;
  vy += ay * dt;
  x += vx * dt;
  y += vy * dt;
  if (x < -100.0f || x > static_cast<float>(worldWidth) + 100.0f || y < -100.0f ||
      y > static_cast<float>(worldHeight) + 100.0f) {
    life = 0;
  }
}

// Answers the row just above the first floor line in a window around py, and moves layer to that
// line's layer. With py 100 and fallSpeed 10 the rows 95 to 104 are probed, and a line at 102
// gives 101. The "none" answer lies below the depth at which Move ends a particle, so callers can
// compare it like a very distant floor.
int32_t Particle::FindFloorY(float px, float py, float fallSpeed, int8_t& layer,
                             int32_t worldHeight) const {
  const int32_t none = worldHeight + 200;
  const jMapView* view = SceneMapView();
  float width = 0.0f, height = 0.0f;
  // Written as a negation so that a NaN speed is refused too; a rising or level particle finds no
  // floor.
  if (view == nullptr || !(fallSpeed > 0.0f) || !GridExtent(*view, &width, &height)) return none;
  const float from = py - kSearchFactor * fallSpeed - 1.0f;
  const float to = std::min(py + kSearchFactor * fallSpeed + 1.0f, height + kGridMargin);
  if (!std::isfinite(from) || !std::isfinite(to)) return none;
  // Rows above the grid are skipped in whole steps, keeping the search's fraction.
  const float first = from < -kGridMargin ? from + std::ceil(-kGridMargin - from) : from;
  // On a row that holds both kinds of line, layer 1 wins, whichever layer the particle was on.
  for (float yy = first; yy < to && HasFloorLayer(layer); yy += 1.0f) {
    if (view->IsOnFloorLine(1, px, yy)) {
      layer = 1;
      return Trunc(yy) - 1;
    }
    if (view->IsOnFloorLine(2, px, yy)) {
      layer = 2;
      return Trunc(yy) - 1;
    }
  }
  return none;
}

// Expects to run after Move with the same dt, because the bounce takes that step back and replays
// it. A particle still above its floor is tested against walls only; one that has reached the
// floor is reflected about the floor's slope.
void Particle::CollideWithFloor(float dt, float restitution, int32_t worldHeight) {
  if (life == 0) return;
  // Each probe uses the current vy and may change floorLayer, so all probes have to run before the
  // bounce overwrites vy.
  const auto floorAt = [this, worldHeight](float px, float py) {
    return static_cast<float>(FindFloorY(px, py, vy, floorLayer, worldHeight));
  };
  // For a line at row 102 the floor answer is 101: y 100.7 is still in the air, y 101.2 has
  // landed.
  if (floorAt(x, y) > static_cast<float>(Trunc(y))) {
    // In the air: a floor line straight ahead is a wall.
    const jMapView* view = SceneMapView();
    float width = 0.0f, height = 0.0f;
    if (view == nullptr || !GridExtent(*view, &width, &height)) return;
    const float dir = vx >= 0.0f ? 1.0f : -1.0f;
    // Beyond the grid margin in the direction of travel this turns negative, and the probe loop
    // soon has no columns left.
    const float toEdge = dir > 0.0f ? width + kGridMargin - x : x + kGridMargin;
    const float reach = std::min(kSearchFactor * std::fabs(vx) + 1.0f, toEdge + 1.0f);
    const float wallY = y - kSearchFactor * std::fabs(vy) - 1.0f;
    if (!std::isfinite(reach)) return;
    // Probes one column at a time, starting at the particle itself: vx 10 gives a reach of 5, so
    // columns 0 to 4.
    for (int32_t k = 0; static_cast<float>(k) < reach && HasFloorLayer(floorLayer); ++k) {
      const float wx = x + dir * static_cast<float>(k);
      if (view->IsOnFloorLine(1, wx, wallY) || view->IsOnFloorLine(2, wx, wallY)) {
        // Only the horizontal speed turns, losing a fifth: 10 becomes -8. The position stays and
        // no landing reaction runs.
        vx = -vx * kWallRebound;
        return;
      }
    }
    return;
  }
  // The slope comes from two floor probes 5 pixels apart, and velocity is split along the tangent
  // and the normal. On level floor a is 0, so with restitution 0.6 a vy of 10 becomes -6 while vx
  // is kept.
  const float a = floorAt(x, y) - floorAt(x + 5.0f, y);
  const float len = std::sqrt(a * a + 2500.0f);
  const float nx = a / len, ny = 50.0f / len;
  const float tx = 50.0f / len, ty = -a / len;
  const float vt = vx * tx + vy * ty;
  const float vn = -restitution * (vx * nx + vy * ny);
  // Goes back to where the step began, then shares dt between the old and the new velocity by the
  // distance to the floor at either end. With dt 0.4, d0 3 and d1 1, 0.3 is spent before contact
  // and 0.1 after.
  const float x0 = x - dt * vx, y0 = y - dt * vy;
  const float d0 = std::fabs(static_cast<float>(Trunc(y0)) - floorAt(x0, y0));
  const float d1 = std::fabs(static_cast<float>(Trunc(y)) - floorAt(x, y));
  float before = 0.0f, after = 0.0f;
  // Both distances zero would divide zero by zero; the particle then stays at the step's start
  // with its new velocity.
  if (d0 != 0.0f || d1 != 0.0f) {
    before = dt * d0 / (d0 + d1);
    after = dt * d1 / (d0 + d1);
  }
  x = x0 + before * vx;
  y = y0 + before * vy;
  vx = vt * tx + vn * nx;
  vy = vt * ty + vn * ny;
  x += vx * after;
  y += vy * after;
  RunLandingReaction(*this);
}

// Centres the scaled frame on the particle, then shifts it by the motion frame's offset, mirrored
// in x by facing. A 64 by 32 frame at scale 0.5, position (100, 100), view origin and offset zero,
// gives 84, 92, 116, 108.
bool Particle::GetDrawBox(const Rect& view, Rect* out) const {
  const MotionFrame* record = CurrentFrameRecord();
  const jSpriteFrame* spriteFrame = CurrentSpriteFrame();
  SpriteRect size;
  if (record == nullptr || spriteFrame == nullptr || !spriteFrame->GetRect(&size)) return false;
  const int32_t w = Trunc(static_cast<float>(size.right) * scale);
  const int32_t h = Trunc(static_cast<float>(size.bottom) * scale);
  const int32_t cx = Trunc(x - static_cast<float>(view.left) - static_cast<float>(w / 2));
  const int32_t cy = Trunc(y - static_cast<float>(view.top) - static_cast<float>(h / 2));
  const float ox = static_cast<float>(record->x0) * scale * static_cast<float>(facing);
  const float oy = static_cast<float>(record->y0) * scale;
  out->left = Trunc(ox + static_cast<float>(cx));
  out->top = Trunc(oy + static_cast<float>(cy));
  out->right = Trunc(ox + static_cast<float>(cx + w));
  out->bottom = Trunc(oy + static_cast<float>(cy + h));
  return true;
}

// The draw boxes serve as a cheap first test; a hit needs one pair of collision boxes to touch, so
// a frame without boxes never overlaps.
bool Particle::OverlapsObject(const Rect& view, const jObject* object) const {
  if (object == nullptr) return false;
  const jSpriteFrame* own = CurrentSpriteFrame();
  const jSpriteFrame* other = object->GetCurrentSpriteFrame();
  if (own == nullptr || other == nullptr) return false;
  Rect ownBox, otherBox;
  if (!GetDrawBox(view, &ownBox) || !object->GetDrawBox(view, &otherBox)) return false;
  if (!Touches(ownBox, otherBox)) return false;
  const float otherScale = object->GetScale();
  const int8_t otherFacing = object->GetDirection();
  for (int32_t i = 0; i < own->boxCount; ++i) {
    CollisionBox mine;
    own->GetBoxRect(mine, i, scale, facing);
    // Because touching edges count, a box without area could otherwise still score a hit.
    if (IsEmptyBox(mine)) continue;
    const Rect placedMine = PlaceBox(mine, ownBox, facing);
    for (int32_t j = 0; j < other->boxCount; ++j) {
      CollisionBox theirs;
      other->GetBoxRect(theirs, j, otherScale, otherFacing);
      if (IsEmptyBox(theirs)) continue;
      if (Touches(placedMine, PlaceBox(theirs, otherBox, otherFacing))) return true;
    }
  }
  return false;
}

// The answer is in world coordinates, truncated to whole pixels, although the overlap is tested in
// view coordinates. The walk uses the list's own cursor, so it must not be started inside another
// walk of the same layer.
Point ParticleManager::CatchParticle(const Rect* view, int32_t kind, const jObject* effect) {
  const Point none{-1, -1};
  if (enabled_ == 0 || effect == nullptr || view == nullptr || effect->layer > 2) return none;
  CList<tagPARTICLELIST*>& list = layers_[effect->layer];
  list.ResetCursor();
  while (tagPARTICLELIST* group = list.GetNext()) {
    for (int32_t i = 0; i < group->count; ++i) {
      Particle& p = group->particles[i];
      if (p.live == 0 || p.kind != kind || !p.OverlapsObject(*view, effect)) continue;
      p.life = 0;
      return Point{Trunc(p.x), Trunc(p.y)};
    }
  }
  return none;
}

}  // namespace vaelmoor
