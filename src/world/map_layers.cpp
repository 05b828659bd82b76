/*
 * Draws the scene's background, tile layers and pools of map objects, and releases objects that
 * lie outside their area. Each DrawLayerObjects method first reads the theme, stage and event
 * state, then hands DrawPool a function that leaves an object out or picks its colour. DrawPool
 * does the shared part: it skips free slots, culls against the layer or view rectangle, asks for
 * the colour and draws. Kinds 1, 2, 3 and 8 have an extent of their own and scroll at their own
 * rate through ParallaxRect; the others follow the view. On some maps objects near the own
 * character turn partly transparent through SeeThroughAlpha.
 */
#include "world/map_layers.h"

#include <algorithm>
#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "core/screen_size.h"
#include "gamedata/server_choice_port.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/own_vitals_port.h"
#include "resources/sprite.h"
#include "world/map_view.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Pixels added around an object's box, so that fading begins before the character reaches the
// object itself.
constexpr int32_t kFadeWiden = 100;
// The lowest see-through alpha, 255 - 100: an overlap deeper than 100 pixels fades no further.
constexpr int32_t kFadeFloor = 155;

// The layer extent index of kinds 1, 2, 3 and 8; -1 otherwise.
int32_t ExtentIndex(int32_t kind) {
  switch (kind) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    case 8:
      return 3;
    default:
      return -1;
  }
}

int32_t ObjectAlpha(const jObject_Object& object) {
  // Callers narrow the result to uint8_t, where 256 would wrap to 0 and make the object vanish;
  // hence the cap.
  return static_cast<int32_t>(object.alpha > 255.0f ? 255.0f : object.alpha);
}

bool EventOneOrThree(const std::array<int8_t, 4>& ev) {
  return ev[1] == 1 || ev[3] == 1;
}

bool IsServer5Hidden(int32_t type) {
  if (!InBand(type, 3790001, 3791000)) return false;
  // Types of this band are left out unless the selected server index is 5.
  return GetServerChoicePort().SelectedServerIndex() != 5;
}

bool IsAdditive(const jObject& object) {
  const jSpriteFrame* frame = object.GetCurrentSpriteFrame();
  return frame != nullptr && frame->image != nullptr && frame->image->additive != 0;
}

bool IsTheme57Bright(int32_t theme, int32_t stage) {
  return theme == 57 && IsOneOf(stage, {1, 2, 3, 21});
}

}  // namespace

// Scales the view's start so that the layer reaches its far edge just when the view reaches the
// world's. With a screen of 800, an extent ending at 1600 and a world ending at 2000, a view start
// of 600 gives 600 x 800 / 1200 = 400, and the last start, 1200, gives 800.
Rect ParallaxRect(const Rect& extent, const Rect& view, const Rect& world, int32_t sw, int32_t sh) {
  auto axis = [](int32_t start, int32_t extentEnd, int32_t worldEnd, int32_t screen) {
    const int32_t d = extentEnd - screen;
    const int32_t w = worldEnd - screen;
    // A world exactly one screen long cannot scroll; the start is kept and the division by zero
    // avoided.
    if (w == 0) return start;
    // Multiplied in 64 bits before dividing, so large maps do not overflow and the fraction is
    // lost only once, toward zero.
    return static_cast<int32_t>(static_cast<int64_t>(start) * d / w);
  };
  Rect out;
  out.left = axis(view.left, extent.right, world.right, sw);
  out.right = sw + out.left;
  out.top = axis(view.top, extent.bottom, world.bottom, sh);
  out.bottom = sh + out.top;
  // Only the far edge is replaced; the near one stays. A left of -900 on an 800 screen gives a
  // right of -100, which becomes 800.
  if (out.right <= 0) out.right = sw;
  if (out.bottom <= 0) out.bottom = sh;
  return out;
}

// Alpha for object box `b` by how deep the character's box `p` reaches into it once widened. For b
// = 100..200 in both directions and p = 150..180 across, 220..260 down, without widenTop, the
// depths are 180, 150, 160 and 80; the smallest, 80, gives 175. Boxes that merely touch give 0 and
// so 255.
int32_t SeeThroughAlpha(Rect b, const Rect& p, bool widenTop) {
  b.left -= kFadeWiden;
  b.right += kFadeWiden;
  b.bottom += kFadeWiden;
  // Without this a character wholly above the object's top edge does not fade it.
  if (widenTop) b.top -= kFadeWiden;
  int32_t v = 0;
  if (b.left <= p.right && b.right >= p.left && b.top <= p.bottom && b.bottom >= p.top) {
    v = std::min({p.right - b.left, b.right - p.left, p.bottom - b.top, b.bottom - p.top});
  }
  // A depth of 130 would give 125 and is held at 155.
  return std::max(255 - v, kFadeFloor);
}

bool IsFadeExemptType(int32_t type) {
  // Layers 5, 7 and 8 ask this before fading, and give these types the colour of a later branch
  // instead.
  return IsOneOf(type, {3107004, 3109006, 3109009, 3109010, 3109011, 3109012, 3114210, 3114211,
                        3114212, 3114213, 3310136, 3580052, 3580053, 3673001, 3673002});
}

bool IsWhiteListType(int32_t t) {
  // Layer 5 draws these in full white, ahead of any fading or layer tint.
  return IsOneOf(t, {20001,   20009,   20011,   20012,   20014,   3390006, 3390007, 3390020,
                     3390031, 3390037, 3390042, 3390051, 3390054, 3390056, 3390057, 3390059,
                     3390060, 3390061, 3390065, 3390069, 3390070, 3390071, 3390073, 3390074,
                     3390081, 3390091, 3390092, 3390094, 3390098, 3390106, 3390107, 3390112,
                     3390113, 3390272, 3430016, 3430017, 3430018, 3793003}) ||
         InBand(t, 3390009, 3390015) || InBand(t, 3390045, 3390049) ||
         InBand(t, 3390083, 3390088) || InBand(t, 3390099, 3390103);
}

bool InFilterListA(int32_t t) {
  // Hidden in layer 4 unless event byte 1 or 3 equals 1.
  return InBand(t, 3360201, 3360211) || InBand(t, 3360213, 3360217) ||
         InBand(t, 3360301, 3360304) || InBand(t, 3360401, 3360417);
}

bool InFilterListB(int32_t t) {
  // The same condition for layer 5, but not the same types: 3360212 is in this list and not in
  // list A.
  return IsOneOf(t, {3360207, 3360212, 3360213, 3360214, 3360215, 3360407, 3360408}) ||
         InBand(t, 3360301, 3360304);
}

// True means hide. On theme 42, stage 3, the bytes {1, 0, 2, 0} give false and the objects are
// drawn; {4, 0, 1, 0} gives true because byte 0 is 4. Other themes do not hide anything by this
// rule.
bool FilterListDApplies(int32_t theme, int32_t stage, const std::array<int8_t, 4>& ev) {
  if (theme != 42 || !InBand(stage, 2, 4)) return false;
  auto neither0nor4 = [](int8_t v) { return v != 0 && v != 4; };
  const bool shown = neither0nor4(ev[0]) && neither0nor4(ev[2]) && ev[1] <= 0 && ev[3] <= 0;
  return !shown;
}

// ---- the scene's layer operations ----

Rect* jProject::GetLayerViewRect(Rect* out, int32_t kind) {
  const int32_t index = ExtentIndex(kind);
  // `out` comes back in either case, so the returned pointer does not tell whether the rectangle
  // was filled in.
  if (out == nullptr || index < 0 || !mapView) return out;
  const Rect view = *mapView->GetViewRect();
  *out = ParallaxRect(layerExtents[index], view, mapView->worldRect, GetScreenWidth(),
                      GetScreenHeight());
  return out;
}

void jProject::DrawBackground(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  if (!mapView || mapView->backgroundImage == nullptr || !header) return;
  const Rect& world = mapView->worldRect;
  const int32_t worldWidth = world.right - world.left;
  const int32_t sw = GetScreenWidth();
  int32_t width = sw;
  // The height follows from the screen's width, not its height: at a width of 800 it is 600 for a
  // nonzero resolution index and 800 for index 0.
  int32_t height =
      static_cast<int32_t>(static_cast<float>(sw) * (ResolutionIndex != 0 ? 0.75f : 1.0f));
  // In a world narrower than the screen both sizes come from the world.
  if (worldWidth < sw) {
    width = worldWidth;
    height = world.bottom - world.top;
  }
  mapView->DrawBackground(mapView->backgroundImage, width, height, LayerColour(a, r, g, b));
}

void jProject::DrawTileLayer(int32_t layer, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  if (mapView) mapView->DrawTileLayer(layer, LayerColour(a, r, g, b));
}

namespace {

// One map-object pool drawn against the layer rectangle (kinds 1, 2, 3 and 8, `layer` set) or
// the view rectangle. `colourOf` gives the colour, or false to leave the object out.
template <class ColourOf>
void DrawPool(jProject& scene, ObjectPool<jObject_Object>& pool, int32_t kind, bool useLayer,
              ColourOf colourOf) {
  jMapView* view = scene.GetMapView();
  if (view == nullptr) return;
  for (jObject_Object& object : pool) {
    if (object.inUse == 0) continue;
    Rect rect;
    if (useLayer) {
      scene.GetLayerViewRect(&rect, kind);
      if (!object.IsInViewRect(rect.left, rect.top, rect.right, rect.bottom)) continue;
    } else {
      rect = *view->GetViewRect();
      if (!object.IsInView(rect)) continue;
    }
    if (IsServer5Hidden(object.GetTypeId())) continue;
    uint32_t colour = 0;
    // The function gets the rectangle used for drawing, so a fade is measured where the object
    // will appear.
    if (!colourOf(object, rect, colour)) continue;
    // The colour is also kept in the object. Branches of layers 5 and 7 that choose o.color
    // therefore pass it through unchanged from frame to frame.
    object.color = static_cast<int32_t>(colour);
    object.Draw(rect, static_cast<int32_t>(colour));
  }
}

// The own character's screen box against the view, when it has one.
bool OwnBox(jProject& scene, Rect* out) {
  jObject_MyPlayer* own = scene.GetMyPlayer();
  jMapView* view = scene.GetMapView();
  if (own == nullptr || view == nullptr) return false;
  return own->GetDrawBox(*view->GetViewRect(), out);
}

// The see-through alpha of an object drawn against `rect`; 255 when either box is missing.
int32_t FadeAlpha(jProject& scene, const jObject& object, const Rect& rect, bool widenTop) {
  Rect objectBox;
  Rect ownBox;
  // The object is measured against its own drawing rectangle, which for kind 8 is the layer's, and
  // the character against the view.
  if (!object.GetDrawBox(rect, &objectBox) || !OwnBox(scene, &ownBox)) return 255;
  return SeeThroughAlpha(objectBox, ownBox, widenTop);
}

}  // namespace

// The alpha argument is ignored here and in layers 2 and 3: the object's own alpha is used with
// the layer's tint.
void jProject::DrawLayerObjects1(uint8_t, uint8_t r, uint8_t g, uint8_t b) {
  const auto ev = GetSceneEventStatePort().EventStateBytes();
  const bool listD = FilterListDApplies(theme, stage, ev);
  // Concerns type 3109007 alone. On theme 42, stage 3, the bytes {0, 1, 0, 0} hide it, because
  // byte 1 is 1.
  const bool eventHides = theme == 42 && InBand(stage, 1, 5) &&
                          (InBand(ev[0], 1, 3) || InBand(ev[2], 1, 3) || EventOneOrThree(ev));
  DrawPool(*this, mapObjects1, 1, true, [&](jObject_Object& o, const Rect&, uint32_t& colour) {
    const int32_t type = o.GetTypeId();
    if (type == 3109007 && eventHides) return false;
    if (listD && (type == 3380921 || type == 3380931)) return false;
    colour = LayerColour(static_cast<uint8_t>(ObjectAlpha(o)), r, g, b);
    return true;
  });
}

void jProject::DrawLayerObjects2(uint8_t, uint8_t r, uint8_t g, uint8_t b) {
  const bool listD = FilterListDApplies(theme, stage, GetSceneEventStatePort().EventStateBytes());
  DrawPool(*this, mapObjects2, 2, true, [&](jObject_Object& o, const Rect&, uint32_t& colour) {
    if (listD && (o.GetTypeId() == 3380921 || o.GetTypeId() == 3380931)) return false;
    colour = LayerColour(static_cast<uint8_t>(ObjectAlpha(o)), r, g, b);
    return true;
  });
}

void jProject::DrawLayerObjects3(uint8_t, uint8_t r, uint8_t g, uint8_t b) {
  const bool listD = FilterListDApplies(theme, stage, GetSceneEventStatePort().EventStateBytes());
  DrawPool(*this, mapObjects3, 3, true, [&](jObject_Object& o, const Rect&, uint32_t& colour) {
    // Unlike in layers 1 and 2, type 3380931 stays visible here.
    if (listD && o.GetTypeId() == 3380921) return false;
    colour = LayerColour(static_cast<uint8_t>(ObjectAlpha(o)), r, g, b);
    return true;
  });
}

void jProject::DrawLayerObjects4(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  const auto ev = GetSceneEventStatePort().EventStateBytes();
  const bool listD = FilterListDApplies(theme, stage, ev);
  const bool listAShown = EventOneOrThree(ev);
  // The switch value swaps two types: at 1000, 3145002 gets alpha 0 and 3111046 gets 255,
  // otherwise the reverse. Both still go through Draw, and the layer's alpha does not affect them.
  const bool switched = GetSceneEventStatePort().MapSwitchValue() == 1000;
  DrawPool(*this, mapObjects4, 4, false, [&](jObject_Object& o, const Rect&, uint32_t& colour) {
    const int32_t type = o.GetTypeId();
    if (listD && type == 3380921) return false;
    if (!listAShown && InFilterListA(type)) return false;
    if (type == 3145002) {
      colour = LayerColour(switched ? 0 : 255, r, g, b);
    } else if (type == 3111046) {
      colour = LayerColour(switched ? 255 : 0, r, g, b);
    } else {
      colour = LayerColour(a, r, g, b);
    }
    return true;
  });
}

namespace {

// True when the map uses see-through fading. The exempt themes differ by layer, so the lists are
// not interchangeable: 31 is exempt in layer 5 but not in layer 7.
bool IsFadeTheme(int32_t theme, int32_t stage, std::initializer_list<int32_t> exempt) {
  if (IsOneOf(theme, exempt)) return false;
  return !(theme == 46 && (stage == 1 || stage == 2));
}

}  // namespace

void jProject::DrawLayerObjects5(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  const bool listBShown = EventOneOrThree(GetSceneEventStatePort().EventStateBytes());
  jObject_MyPlayer* own = GetMyPlayer();
  // Layer 5 fades only while the own character is on layer 2; layers 7 and 8 have no such
  // condition.
  const bool fadeMap =
      own != nullptr && own->layer == 2 &&
      IsFadeTheme(theme, stage, {1, 9, 10, 15, 17, 26, 27, 31, 32, 33, 42, 43, 50});
  DrawPool(
      *this, mapObjects5, 5, false, [&](jObject_Object& o, const Rect& rect, uint32_t& colour) {
        const int32_t type = o.GetTypeId();
        if (!listBShown && InFilterListB(type)) return false;
        if (type == 3800013) {
          colour = 0xFF828282u;
        } else if (IsWhiteListType(type)) {
          colour = 0xFFFFFFFFu;
        } else if (fadeMap && !IsFadeExemptType(type)) {
          // The fade alpha replaces the layer's `a`, so an object away from the character has 255
          // here. The order of the branches matters: the fixed colours above win over fading, and
          // the two types below keep their stored colour only where fading does not apply.
          colour = LayerColour(static_cast<uint8_t>(FadeAlpha(*this, o, rect, false)), r, g, b);
        } else if (type == 3105031 || type == 3105032) {
          colour = static_cast<uint32_t>(o.color);
        } else {
          colour = LayerColour(a, r, g, b);
        }
        return true;
      });
}

void jProject::DrawLayerObjects7(uint8_t, uint8_t r, uint8_t g, uint8_t b) {
  const int32_t condition = GetOwnVitalsPort().ConditionValue();
  // Under these two condition values the whole layer is left out.
  if (condition == 3 || condition == 12) return;
  // Type 3900008 is hidden on this map as long as the first monster slot is in use.
  const bool hideGate = theme == 1961 && stage == 1 && monsters[0].inUse != 0;
  const bool bright = IsTheme57Bright(theme, stage);
  const bool fadeMap = GetMyPlayer() != nullptr &&
                       IsFadeTheme(theme, stage, {1, 9, 10, 15, 17, 26, 27, 32, 33, 42, 43, 50});
  DrawPool(
      *this, mapObjects7, 7, false, [&](jObject_Object& o, const Rect& rect, uint32_t& colour) {
        const int32_t type = o.GetTypeId();
        if (hideGate && type == 3900008) return false;
        const int32_t alpha = ObjectAlpha(o);
        // Tested ahead of the bright rule, so this type keeps its fixed colour on the bright
        // stages of theme 57 too.
        if (type == 3560185) {
          colour = 0xCCCCCCCCu;
        } else if (bright ||
                   IsOneOf(type, {3900000, 20013, 3320001, 3320002, 3103151, 3103152, 3103153})) {
          colour = 0xFFFFFFFFu;
        } else if (type == 3219109) {
          colour = LayerColour(static_cast<uint8_t>(alpha), r, g, b);
        } else if (IsAdditive(o)) {
          const auto a8 = static_cast<uint8_t>(alpha);
          // For an additive image the object's alpha goes into all four channels and the layer's
          // tint is not applied: alpha 128 gives four times 128. Standing before the fade test, it
          // also keeps such objects from fading.
          colour = LayerColour(a8, a8, a8, a8);
        } else if (fadeMap && !IsFadeExemptType(type)) {
          colour = LayerColour(static_cast<uint8_t>(FadeAlpha(*this, o, rect, false)), r, g, b);
        } else {
          colour = static_cast<uint32_t>(o.color);
        }
        return true;
      });
}

void jProject::DrawLayerObjects8(uint8_t, uint8_t r, uint8_t g, uint8_t b) {
  const bool traGr = GetSceneEventStatePort().TraGrEventValue() != 0;
  const bool listCShown = EventOneOrThree(GetSceneEventStatePort().EventStateBytes());
  // Shared by both drawing paths below, so the two event-bound types are hidden on the bright
  // stages as well.
  auto leftOut = [&](int32_t type) {
    return (type == 3109010 && !traGr) || (type == 3360418 && !listCShown);
  };
  if (IsTheme57Bright(theme, stage)) {
    // On these stages the pool is drawn against the view rectangle, not the layer's, so it moves
    // with the map, in full white and without fading.
    DrawPool(*this, mapObjects8, 8, false, [&](jObject_Object& o, const Rect&, uint32_t& colour) {
      if (leftOut(o.GetTypeId())) return false;
      colour = 0xFFFFFFFFu;
      return true;
    });
    return;
  }
  const bool fadeMap = GetMyPlayer() != nullptr &&
                       IsFadeTheme(theme, stage, {1, 9, 10, 15, 26, 27, 33, 42, 43, 64}) &&
                       !(theme == 23 && (stage == 16 || stage == 17));
  DrawPool(*this, mapObjects8, 8, true, [&](jObject_Object& o, const Rect& rect, uint32_t& colour) {
    const int32_t type = o.GetTypeId();
    if (leftOut(type)) return false;
    if (fadeMap && !IsFadeExemptType(type)) {
      // The top is widened as well here, so a character above the object also fades it, unlike in
      // layers 5 and 7.
      colour = LayerColour(static_cast<uint8_t>(FadeAlpha(*this, o, rect, true)), r, g, b);
    } else {
      colour = LayerColour(static_cast<uint8_t>(ObjectAlpha(o)), r, g, b);
    }
    return true;
  });
}

// Kind 0 goes through the pools of all eight kinds, 1 to 8 through that one; other values do
// nothing.
void jProject::ReleaseStrayMapObjects(int32_t kind) {
  if (!mapView) return;
  const Rect world = mapView->worldRect;
  for (int32_t k = 1; k <= 8; ++k) {
    if (kind != 0 && kind != k) continue;
    ObjectPool<jObject_Object>* pool = MapObjectPool(k);
    const int32_t extent = ExtentIndex(k);
    for (jObject_Object& object : *pool) {
      if (object.inUse == 0) continue;
      bool inside = false;
      // The test uses the whole extent or world, not the current view, so an object that is merely
      // off screen is kept.
      if (extent >= 0) {
        const Rect& e = layerExtents[extent];
        inside = object.IsInViewRect(e.left, e.top, e.right, e.bottom);
      } else {
        // These two types are kept even outside the world.
        if (k == 7 && (object.GetTypeId() == 3213001 || object.GetTypeId() == 3213002)) continue;
        inside = object.IsInView(world);
      }
      // Clearing the flag frees the slot; the pool itself is not rearranged, so the loop can go
      // on.
      if (!inside) object.inUse = 0;
    }
  }
}

}  // namespace vaelmoor
