/*
 * Gives map objects and NPCs their sounds and particles, rolled by chance on each call.
 * PlayMapObjectAmbience goes by type id and returns true for a kind it owns even when nothing was
 * played, which makes ProcessMapObject stop there. The pool decides what can happen: 1, 2, 3 and 8
 * place the waterfall sound, while 4, 5 and 7 can carry particles. Emitters pick random points in
 * the sprite's collision boxes, and one kind shares a global pause counter. The helpers use
 * g_pProject unchecked, so it must exist before they run.
 */
#include "skills/combat/map_object_ambience.h"

#include "device/sound_front_ends.h"
#include "net/net_state.h"
#include "objects/map_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/particle_emit_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_war.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kWaterfallSound = 463;
constexpr const char* kWaterfallPath = "sound/ETC/waterfall.wav";

bool Chance(int32_t n) {
  // n must not be 0, as it divides the draw.
  return CrtRand() % n == 0;
}

const Rect* ViewRect() {
  // Null without a map view; InView then answers false.
  return g_pProject->GetMapView() != nullptr ? g_pProject->GetMapView()->GetViewRect() : nullptr;
}

bool InView(const jObject& o) {
  const Rect* view = ViewRect();
  return view != nullptr && o.IsInView(*view);
}

// The particle layer of the world pools 4, 5 and 7; -1 for the others, which emit nothing.
int32_t EmitterLayer(int32_t pool) {
  return pool == 4 ? 2 : pool == 5 ? 1 : pool == 7 ? 0 : -1;
}

void Emit(int32_t kind, int32_t effect, int32_t motion, float x, float y, float gravity,
          int32_t layer, uint8_t collide, float vx, float vy, float angle, float scale) {
  GetParticleEmitPort().Emit(kind, LoadEffectSprite(effect), GetEffectSprite(effect), motion, x, y,
                             1, gravity, static_cast<uint32_t>(layer), collide, 0, vx, vy, angle,
                             scale, 1, 0);
}

// The collision boxes of the object's current sprite frame in world coordinates; a random point
// is taken in each. False when the object has no draw box (the emitter stops for this frame).
class BoxPoints {
 public:
  explicit BoxPoints(const jObject& o) : object_(o) {
    const Rect* view = ViewRect();
    frame_ = o.GetCurrentSpriteFrame();
    Rect box;
    // Leaving here keeps valid_ false, so count() is 0 and Pick, which does not test frame_, is
    // not reached.
    if (view == nullptr || frame_ == nullptr || !o.GetDrawBox(*view, &box)) return;
    const jMapView& map = *g_pProject->GetMapView();
    // The draw box is on the screen; adding the camera gives world coordinates, so left 100 with
    // the camera at 2000 gives 2100. An object facing -1 is measured from its right edge.
    origin_x_ = (o.GetDirection() == -1 ? box.right : box.left) + static_cast<int32_t>(map.cameraX);
    origin_y_ = box.top + static_cast<int32_t>(map.cameraY);
    valid_ = true;
  }
  bool valid() const { return valid_; }
  int32_t count() const { return valid_ ? frame_->boxCount : 0; }
  // A random point of box i; false for a box without width or height, which gives none.
  bool Pick(int32_t i, float* x, float* y) const {
    CollisionBox b;
    frame_->GetBoxRect(b, i, object_.GetScale(), object_.GetDirection());
    // An empty box would make the remainder below divide by 0.
    if (b.right <= b.left || b.bottom <= b.top) return false;
    const int32_t px = CrtRand() % (b.right - b.left) + b.left + origin_x_;
    const int32_t py = CrtRand() % (b.bottom - b.top) + b.top + origin_y_;
    *x = static_cast<float>(px);
    *y = static_cast<float>(py);
    return true;
  }

 private:
  // Held by reference, so the points must not outlive the object.
  const jObject& object_;
  jSpriteFrame* frame_ = nullptr;
  int32_t origin_x_ = 0;
  int32_t origin_y_ = 0;
  bool valid_ = false;
};

void WaterfallAtObject(MyStage& stage, jObject_Object& o, int32_t pool) {
  // Only the layer pools have a view rectangle to place the sound by.
  if (pool != 1 && pool != 2 && pool != 3 && pool != 8) return;
  Rect layer;
  g_pProject->GetLayerViewRect(&layer, pool);
  const float sx = static_cast<float>(
      o.GetFramePointScreenXRect(layer.left, layer.top, layer.right, layer.bottom));
  const float sy = static_cast<float>(
      o.GetFramePointScreenYRect(layer.left, layer.top, layer.right, layer.bottom));
  // Without a local character or a view the listener sits at the waterfall itself.
  float lx = sx, ly = sy;
  const Rect* view = ViewRect();
  if (stage.LocalPlayer != nullptr && view != nullptr) {
    // The object is measured in its layer's rectangle and the listener in the map's view, which
    // puts both in screen coordinates.
    lx = static_cast<float>(stage.LocalPlayer->GetFramePointScreenX(*view));
    ly = static_cast<float>(stage.LocalPlayer->GetFramePointScreenY(*view));
  }
  if (Chance(500)) PlaySound3D(kWaterfallSound, kWaterfallPath, lx, ly, sx, sy, 0);
}

void Sparkles(jObject_Object& o, int32_t pool) {
  const int32_t layer = EmitterLayer(pool);
  if (layer < 0 || !InView(o)) return;
  // One of 115 to 117, drawn once and shared by all boxes; each usable box then makes its own 1 in
  // 200 roll.
  const int32_t effect = 115 + CrtRand() % 3;
  BoxPoints points(o);
  for (int32_t i = 0; i < points.count(); ++i) {
    float x = 0.0f, y = 0.0f;
    if (!points.Pick(i, &x, &y)) continue;
    if (Chance(200)) Emit(1023, effect, 0, x, y, 0.0f, layer, 0, 0.0f, 0.0f, 2.0f, 1.0f);
  }
}

void DriftingParticles(jObject_Object& o, int32_t pool) {
  const int32_t layer = EmitterLayer(pool);
  if (layer < 0 || !InView(o)) return;
  // Shared by the objects of kind 3203001. Each call that reaches a usable box counts it down
  // once, so two such objects in view use up 400 in 200 frames.
  int32_t& pause = GetSkillsState().EmitterPauseCount;
  BoxPoints points(o);
  for (int32_t i = 0; i < points.count(); ++i) {
    float x = 0.0f, y = 0.0f;
    if (!points.Pick(i, &x, &y)) continue;
    // a runs from 0.6 to 1.5 with either sign, b from 1.5 to 2.4.
    float a = static_cast<float>(CrtRand() % 10 + 6) / 10.0f;
    if (CrtRand() % 2 == 0) a = -a;
    const float b = static_cast<float>(CrtRand() % 10 + 15) / 10.0f;
    if (o.typeId == 3203001) {
      if (pause > 0) {
        --pause;
        return;
      }
      if (Chance(150)) {
        Emit(1040, 123, 0, x, y, 1.5f, layer, 1, 0.0f, 15.0f, 0.0f, 1.0f);
        // A second usable box in the same call meets this pause and ends the loop, so a call emits
        // at most one.
        pause = 400;
      }
    } else if (Chance(400)) {
      Emit(1003, 114, 3 + CrtRand() % 7, x, y, 0.1f, layer, 1, a, b, 2.0f, 1.0f);
    }
  }
}

// kUnchanged keeps the alpha of earlier frames.
enum class Marker { kHidden, kShown, kUnchanged };

Marker MarkerLook(int32_t kind, int32_t g, bool own_a, bool own_b) {
  if (kind == 3900010 || kind == 3900018) return own_a ? Marker::kHidden : Marker::kShown;
  if (kind == 3900019 || kind == 3900020) {
    // For side A, 3900019 appears from war stage 10 and 3900020 from 20: at stage 15 the first is
    // shown and the second hidden. Side B sees neither, and others keep what they had.
    const int32_t from = kind == 3900019 ? 10 : 20;
    if (own_a) return g < from ? Marker::kHidden : Marker::kShown;
    return own_b ? Marker::kHidden : Marker::kUnchanged;
  }
  return Marker::kUnchanged;
}

void WarSideMarker(MyStage& stage, jObject_Object& o, int32_t pool) {
  const int32_t kind = o.typeId;
  const int32_t g = MessengerWarState.stage;
  // Below war stage 2 the alpha is left alone, but particles can still come.
  if (g >= 2) {
    const int32_t own = stage.War().OwnSideId;
    const Marker look =
        MarkerLook(kind, g, MessengerWarState.sideA == own, MessengerWarState.sideB == own);
    if (look == Marker::kHidden) {
      o.alpha = 0.0f;
      return;
    }
    if (look == Marker::kShown) o.alpha = 255.0f;
  }
  const int32_t effect = kind == 3900000 || kind == 3900010   ? 2224
                         : kind == 3900008 || kind == 3900018 ? 2225
                                                              : 2226;
  // About half of the calls emit, and only in pools 5 and 7.
  if (CrtRand() % 2 != 0 || (pool != 7 && pool != 5)) return;
  const int32_t dx = CrtRand() % 60 - 30;
  const auto y = static_cast<float>(o.GetY() - CrtRand() % 50);
  const auto x = static_cast<float>(o.GetX() + dx);
  Emit(1010, effect, 0, x, y, -1.0f, pool == 7 ? 1 : 2, 0, 0.0f, 1.0f, 0.0f, 0.5f);
}

bool IsWarMarker(int32_t kind) {
  return kind == 3900000 || (kind >= 3900008 && kind <= 3900010) ||
         (kind >= 3900018 && kind <= 3900020);
}

}  // namespace

void PlayThemeAmbience() {
  // ProcessMapObject calls this once for each in-use object, so maps with more objects roll more
  // often.
  if (g_pProject != nullptr && g_pProject->theme == 63 && Chance(60))
    PlaySoundB(0, 545, "sound/ETC/ES_Burning_Ruins.wav", 0, 0);
}

bool PlayMapObjectAmbience(MyStage& stage, jObject_Object& o, int32_t pool) {
  const int32_t kind = o.typeId;
  if (kind == 3085008) {
    WaterfallAtObject(stage, o, pool);
  } else if (kind == 3677110 || kind == 3677111) {
    if (Chance(500)) PlaySound2D(kWaterfallSound, kWaterfallPath, 0, 0);
  } else if (kind == 3105012 || (kind >= 3105026 && kind <= 3105028)) {
    Sparkles(o, pool);
  } else if ((kind >= 3130301 && kind <= 3130303) || kind == 3203001) {
    DriftingParticles(o, pool);
  } else if (IsWarMarker(kind)) {
    WarSideMarker(stage, o, pool);
  } else {
    return false;
  }
  return true;
}

void PlayNpcAmbientSound(MyStage& stage, jObject_NPC* npc) {
  if (stage.StageStarted == 0 || g_pProject == nullptr || npc == nullptr || npc->inUse == 0) return;
  // Without a local character the NPC is its own listener, at distance 0.
  const jObject* listener = stage.LocalPlayer != nullptr ? static_cast<jObject*>(stage.LocalPlayer)
                                                         : static_cast<jObject*>(npc);
  const auto lx = static_cast<float>(static_cast<int32_t>(listener->GetX()));
  const auto ly = static_cast<float>(static_cast<int32_t>(listener->GetY()));
  const int32_t kind = npc->typeId;
  if (kind != 4900002 && kind != 4910001) return;
  // Tested before the roll, so an NPC out of view uses up no random draw.
  if (!InView(*npc)) return;
  const bool fired = kind == 4900002 ? Chance(2000) : Chance(500);
  if (!fired) return;
  if (kind == 4900002) {
    PlaySound3D(452, "sound/ETC/chungumgwan_effect3.wav", lx, ly, static_cast<float>(npc->GetX()),
                static_cast<float>(npc->GetY()), 0);
  } else {
    PlaySound3D(450, "sound/ETC/chungumgwan_effect1.wav", lx, ly, static_cast<float>(npc->GetX()),
                static_cast<float>(npc->GetY()), 0);
  }
}

}  // namespace vaelmoor
