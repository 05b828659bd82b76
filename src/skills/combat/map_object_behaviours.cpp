/*
 * Moves, turns, scales and fades map objects, one step for each call. ProcessMapObject rolls the
 * theme sound, offers the object to the ambience and gathering code, which may claim it, and
 * otherwise runs at most one behaviour picked by type id. Behaviours keep their progress in the
 * object's own fields, such as kindFlag, workA and moveSpeed, where 0 means a fresh start, so a
 * reused object must come in with them cleared. The pool picks the rectangle an object turns or
 * wraps in: a layer's extent for pools 1, 2, 3 and 8, else the map's bounds.
 */
#include "skills/combat/map_object_behaviours.h"

#include <cmath>

#include "core/id_bands.h"
#include "net/net_state.h"
#include "objects/map_object.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "skills/combat/map_object_ambience.h"
#include "skills/combat/map_object_gathering.h"
#include "skills/combat/mini_games_port.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_war.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

bool IsSwingKind(int32_t kind) {
  return InAnyBand(kind, {{3031016, 3031017},
                          {3081232, 3081232},
                          {3136009, 3136018},
                          {3146001, 3146017},
                          {3151218, 3151218},
                          {3203125, 3203125},
                          {3203225, 3203225},
                          {3220037, 3220037},
                          {3220039, 3220039},
                          {3221001, 3221004},
                          {3251001, 3251003},
                          {3271001, 3271002},
                          {3370002, 3370002},
                          {3370005, 3370008},
                          {3720029, 3720034},
                          {3792048, 3792049}});
}

bool IsDriftKind(int32_t kind) {
  return InAnyBand(kind, {{3084201, 3084207},
                          {3107004, 3107004},
                          {3109006, 3109006},
                          {3109009, 3109012},
                          {3114210, 3114213},
                          {3190014, 3190014},
                          {3213001, 3213002},
                          {3310136, 3310136},
                          {3580052, 3580053},
                          {3673001, 3673002},
                          {3750072, 3750077},
                          {3791097, 3791098}});
}

bool IsLayerPool(int32_t pool) {
  return pool == 1 || pool == 2 || pool == 3 || pool == 8;
}

// Pool 6 objects are processed without a view test: the patrol and the fast flight take no
// region there.
bool HasRegion(int32_t pool) {
  return pool != 6;
}

Rect MapBounds() {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return {};
  return g_pProject->GetMapView()->worldRect;
}

int32_t MapWidth() {
  const Rect bounds = MapBounds();
  return bounds.right - bounds.left;
}

// The layer rectangle of pools 1, 2, 3 and 8.
Rect LayerRect(int32_t pool) {
  switch (pool) {
    case 1:
      return g_pProject->layerExtents[0];
    case 2:
      return g_pProject->layerExtents[1];
    case 3:
      return g_pProject->layerExtents[2];
    case 8:
      return g_pProject->layerExtents[3];
    default:
      return {};
  }
}

Rect Region(int32_t pool) {
  return IsLayerPool(pool) ? LayerRect(pool) : MapBounds();
}

bool Chance(int32_t n) {
  return CrtRand() % n == 0;
}

float ClampedAlpha(const jObject_Object& o) {
  return o.alpha > 255.0f ? 255.0f : o.alpha;
}

double SpawnYRounded(const jObject& o) {
  return RoundTenth(o.spawnY);
}

// The width of the current sprite frame's image; false without one.
bool FrameImageWidth(const jObject& o, int32_t* width) {
  jSpriteFrame* frame = o.GetCurrentSpriteFrame();
  if (frame == nullptr || !frame->image) return false;
  *width = frame->image->width;
  return true;
}

bool Meets(const jObject& o, const Rect& r) {
  return o.IsInViewRect(r.left, r.top, r.right, r.bottom);
}

// The per-object behaviour state, in the object's work fields.
uint8_t& StartFlag(jObject& o) {
  // IsMapObjectHeld reads the same field, so setting it also releases the kinds held there.
  return o.kindFlag;
}
int32_t& SwingPhase(jObject& o) {
  // 0 while the angle grows, 1 while it falls.
  return o.workA;
}
uint8_t& SwingBrake(jObject& o) {
  // 1 once the swing is more than 1 past the middle and slows down to its turn.
  return o.workFlagB;
}
// Swinging kinds never move, so the acceleration holds their swing step.
float& SwingStep(jObject& o) {
  return o.accel;
}

void Spin(jObject& o, bool forward) {
  float a = o.GetAngle() + (forward ? 1.0f : -1.0f);
  if (forward && a > 360.0f) a = 0.0f;
  if (!forward && a < 0.0f) a = 360.0f;
  o.SetAngle(a);
}

void Patrol(jObject& o, int32_t pool) {
  const Rect region = Region(pool);
  // The speed doubles as the mark of a first call, which stores the start position.
  if (!(o.moveSpeed > 0.0f)) {
    o.SetSpawnPosition(o.GetX(), o.GetY());
    o.moveSpeed = 0.5f;
  }
  const auto toward_right = [&] {
    // In pool 6 no target is set here, so the object only faces right and this repeats on the next
    // call.
    if (HasRegion(pool)) o.SetMoveTarget(static_cast<float>(region.right), o.GetY(), 0.0f);
    o.SetDirection(1);
  };
  if (o.targetActive == 0) {
    toward_right();
    return;
  }
  if (!o.UpdateMoveTarget()) return;
  if (o.GetDirection() == -1) {
    toward_right();
  } else {
    o.SetMoveTarget(0.0f, o.GetY(), 0.0f);
    o.SetDirection(-1);
  }
}

void Flight(jObject& o, int32_t pool, bool fast) {
  if (!(o.moveSpeed > 0.0f)) {
    o.SetSpawnPosition(o.GetX(), o.GetY());
    o.moveSpeed = fast ? 8.0f : 4.0f;
  }
  if (o.targetActive == 0) {
    // Only the fast flight is stopped by pool 6; the slow one flies across the map's bounds there.
    // The target lies 30 above the start height, so the climb is spread over the whole way.
    if (!fast || HasRegion(pool))
      o.SetMoveTarget(static_cast<float>(Region(pool).right),
                      static_cast<float>(SpawnYRounded(o) - 30.0), 0.0f);
    return;
  }
  if (o.UpdateMoveTarget()) o.SetPos(0.0, SpawnYRounded(o));
}

// Speeds up by 0.01 a call to 0.1, then brakes by 0.0055 once past 1 in the direction of travel.
// The floor of 0.015 is needed: braking from 0.1 to 0 covers less than 1, so the swing would stop
// short of the turn at 2.
void SwingStepTo(jObject& o, float a, float sign) {
  float& v = SwingStep(o);
  if (SwingBrake(o) == 0) {
    v += 0.01f;
    if (v > 0.1f) v = 0.1f;
  } else {
    v -= 0.0055f;
    if (v < 0.015f) v = 0.015f;
  }
  const float next = a + sign * v;
  o.SetAngle(next);
  if (sign < 0.0f ? next < -1.0f : next > 1.0f) SwingBrake(o) = 1;
}

void Swing(jObject& o) {
  if (StartFlag(o) == 0) {
    if (!Chance(100)) return;
    StartFlag(o) = 1;
    // The next step cuts this to 0.1, so the first swing starts at full speed while later ones
    // start from 0.
    SwingStep(o) = 1.0f;
  }
  const float a = o.GetAngle();
  int32_t& phase = SwingPhase(o);
  // The phase test makes each turn happen once, although the angle can stay past 2 for some calls.
  if (a >= 2.0f && phase == 0) {
    phase = 1;
    SwingBrake(o) = 0;
    SwingStep(o) = 0.0f;
  } else if (a <= -2.0f && phase == 1) {
    phase = 0;
    SwingBrake(o) = 0;
    SwingStep(o) = 0.0f;
  }
  SwingStepTo(o, a, phase == 1 ? -1.0f : 1.0f);
}

void RandomFirstFrame(jObject& o) {
  if (StartFlag(o) != 0 || !Chance(50)) return;
  o.SetFrame(CrtRand() % 6);
  StartFlag(o) = 1;
}

void RandomDelayedStart(jObject& o) {
  if (StartFlag(o) == 0 && Chance(500)) StartFlag(o) = 1;
}

float RandomDriftSpeed() {
  // At least 1, so a chosen speed is never taken for the 0 that means not chosen yet.
  return std::fabs(RandomUnitFloat()) + 1.0f;
}

void Drift(jObject& o, int32_t pool) {
  const int32_t kind = o.typeId;
  // These two have negative speeds, and MoveBy takes the negated speed, so 3213001 goes right by
  // 2.25 a call.
  const bool rightward = kind == 3213001 || kind == 3213002;
  if (kind == 3213001) {
    o.SetAngle(o.GetAngle() + 5.0f);
    o.moveSpeed = -2.25f;
  } else if (kind == 3213002) {
    o.SetAngle(o.GetAngle() + 4.5f);
    o.moveSpeed = -2.5f;
  } else if (o.moveSpeed == 0.0f) {
    if (kind == 3109006) o.SetMotion(1);
    o.moveSpeed = RandomDriftSpeed();
  }
  // One counter for all objects of kind 3190014: when one leaves the region, they all stand still
  // until 400 calls between them have used it up.
  int32_t& pause = GetSkillsState().DriftPauseCount;
  if (kind == 3190014 && pause > 0) {
    --pause;
    return;
  }
  o.MoveBy(-o.moveSpeed, 0.0);
  int32_t w = 0;
  if (rightward) {
    // With a map 3000 wide and an image of 200, passing x 3200 puts it back at -200.
    if (FrameImageWidth(o, &w) && o.GetX() - w > MapWidth()) o.SetPos(-w, o.GetY());
    return;
  }
  const Rect region = Region(pool);
  if (Meets(o, region)) return;
  if (kind == 3190014) pause = 400;
  // Re-entry is half the scaled width past the right edge, less 1: right 3000, width 200 and scale
  // 1 give x 3099.
  if (FrameImageWidth(o, &w))
    o.SetPos(region.right + static_cast<double>(w / 2) * o.GetScale() - 1.0, o.GetY());
}

void LayerDrift(jObject& o, int32_t pool) {
  if (o.moveSpeed == 0.0f) o.moveSpeed = RandomDriftSpeed();
  o.MoveBy(-o.moveSpeed, 0.0);
  // Outside the three back layers there is no rectangle to wrap in.
  if (pool != 1 && pool != 2 && pool != 3) return;
  const Rect layer = LayerRect(pool);
  int32_t w = 0;
  if (!Meets(o, layer) && FrameImageWidth(o, &w))
    o.SetPos(layer.right + static_cast<double>(w / 2) * o.GetScale() - 1.0, o.GetY());
}

void LayerScroll(jObject& o, int32_t step, int32_t layer_pool) {
  o.MoveBy(step, 0.0);
  int32_t width = 0;
  // Without a sprite frame there is no width to wrap by.
  if (Meets(o, LayerRect(layer_pool)) || !FrameImageWidth(o, &width)) return;
  const double w = width / 2;
  const MotionFrame* frame = o.GetCurrentFrameRec();
  const double d = frame != nullptr ? frame->x0 * o.GetScale() * o.GetDirection() : 0.0;
  // On a map 3000 wide with an image of 200 and d of 10, a step of -4 comes back at 3090 and a
  // step of 4 at -110.
  o.SetPos(step < 0 ? MapWidth() + w - d : -w - d, o.GetY());
}

void TakeOff(jObject& o) {
  const Rect* view =
      g_pProject->GetMapView() != nullptr ? g_pProject->GetMapView()->GetViewRect() : nullptr;
  if (view == nullptr) return;
  o.ProcessInView(*view);
  if (o.IsInView(*view) && Chance(500)) o.SetMotion(1);
  // Motion 1 is the take-off, held to its last frame; motion 2 flies to the map's right edge, and
  // the object is given up on arrival.
  if (o.GetMotion() == 1) {
    if (o.IsLastFrame()) {
      o.SetMotion(2);
      o.moveSpeed = 8.0f;
    }
    return;
  }
  if (o.GetMotion() == 2 && o.MoveToward(MapWidth(), o.GetY(), 32) == 0.0f) o.inUse = 0;
}

void Puff(jObject_Object& o) {
  // Full alpha marks the start of a cycle, the one moment the start position is stored.
  if (ClampedAlpha(o) == 255.0f) o.SetSpawnPosition(o.GetX(), o.GetY());
  // From 0.1 the scale needs about 18 calls to reach 1 and some 150 more to pass 2.5, then the
  // cycle restarts.
  o.SetScale(o.GetScale() + (o.GetScale() < 1.0f ? 0.05f : 0.01f));
  if (ClampedAlpha(o) > 30.0f) {
    o.alpha = ClampedAlpha(o) - 1.0f;
    o.color = static_cast<int32_t>((static_cast<uint32_t>(static_cast<int32_t>(o.alpha)) << 24) |
                                   0xFFFFFFu);
  }
  o.MoveBy(-0.5, -0.5);
  if (o.GetScale() > 2.5f) {
    o.SetScale(0.1f);
    o.alpha = 255.0f;
    o.color = -1;
    o.SetPos(o.spawnX + 0.0002, o.spawnY + 0.0002);
  }
}

void WhiteOut(MyStage& stage, jObject_Object& o) {
  if (o.alpha > 0.0f) stage.Map().AmbientTint = {255, 255, 255};
  if (o.GetScale() > 2.0f) o.SetScale(2.0f);
}

void RaidScale(MyStage& stage, jObject& o) {
  const int32_t c = stage.War().RaidCounter;
  // A counter of 38400 gives scale 1 and 76800 gives 2; -1 and below shrink the object to 0.
  o.SetScale(c <= -1 ? 0.0f : static_cast<float>(c) / 76800.0f * 2.0f);
}

void RaidFadeIn(jObject_Object& o) {
  if (GetMiniGamesPort().BossRaidPhase() >= 2) {
    // 6.375 is 255 / 40, so the fade takes 40 calls from nothing to full.
    const float a = ClampedAlpha(o) + 6.375f;
    o.alpha = a > 255.0f ? 255.0f : a;
  } else {
    o.alpha = 0.0f;
  }
}

void WarStageMachine(jObject& o) {
  const int32_t g = MessengerWarState.stage;
  // The object's motion is the state. Reaching war stage 20 leads from 1 through 2, invisible
  // until its last frame ends, to 3; a stage from 2 to 19 leads back to 1. An object first
  // processed at stage 20 goes straight to 3.
  switch (o.GetMotion()) {
    case 0:
      o.SetAction(g == 20 ? 3 : 1);
      break;
    case 1:
      if (o.IsVisible() == 0) o.SetVisible(1);
      if (g >= 20) o.SetAction(2);
      break;
    case 2:
      if (o.IsVisible() != 0) o.SetVisible(0);
      if (o.IsLastFrame() && o.GetDelay() <= 0) o.SetAction(3);
      break;
    case 3:
      if (o.IsVisible() == 0) o.SetVisible(1);
      if (g >= 2 && g <= 19) o.SetAction(1);
      break;
    default:
      break;
  }
}

}  // namespace

bool IsMapObjectHeld(const jObject_Object& object) {
  // RandomDelayedStart ends the hold with a 1 in 500 roll.
  return object.typeId >= 3800117 && object.typeId <= 3800119 && object.kindFlag == 0;
}

void ProcessMapObject(MyStage& stage, jObject_Object* object, int32_t pool) {
  if (stage.StageStarted == 0 || g_pProject == nullptr || object == nullptr || object->inUse == 0)
    return;
  jObject_Object& o = *object;
  PlayThemeAmbience();
  // Either call returning true ends the work on this object, so a claimed kind never reaches the
  // chain below.
  if (PlayMapObjectAmbience(stage, o, pool) || PlayGatheringScene(stage, o)) return;
  const int32_t kind = o.typeId;
  if (kind == 102 || kind == 104 || kind == 106) {
    Spin(o, true);
  } else if (kind == 103 || kind == 105 || kind == 107) {
    Spin(o, false);
  } else if (kind == 3031015) {
    Patrol(o, pool);
  } else if (kind == 3900003 || kind == 3900006) {
    Flight(o, pool, true);
  } else if (kind == 3900004 || kind == 3900005) {
    Flight(o, pool, false);
  } else if (IsSwingKind(kind)) {
    Swing(o);
  } else if (kind == 3087002 || kind == 3087003 || kind == 3147001) {
    RandomFirstFrame(o);
  } else if (kind >= 3800117 && kind <= 3800119) {
    RandomDelayedStart(o);
  } else if (IsDriftKind(kind)) {
    Drift(o, pool);
  } else if (kind == 3109007) {
    LayerDrift(o, pool);
  } else if (kind == 3251006 || kind == 3251007) {
    LayerScroll(o, -4, 8);
  } else if (kind == 3251008 || kind == 3251009) {
    LayerScroll(o, 4, 8);
  } else if (kind == 3251010) {
    LayerScroll(o, -1, 3);
  } else if (kind == 3251011) {
    LayerScroll(o, 1, 3);
  } else if (kind == 3109002) {
    TakeOff(o);
  } else if (kind == 3145016) {
    Puff(o);
  } else if (kind == 3110401 || kind == 3110402) {
    WhiteOut(stage, o);
  } else if (kind == 3219301) {
    RaidScale(stage, o);
  } else if (kind == 3219109) {
    RaidFadeIn(o);
  } else if (kind == 3105030) {
    WarStageMachine(o);
  }
}

}  // namespace vaelmoor
