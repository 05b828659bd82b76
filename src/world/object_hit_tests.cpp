/*
 * Decides whether objects' collision boxes meet a point or each other, using their current sprite
 * frames placed in view coordinates. FrameAndBox supplies a frame and a draw box per object; the
 * frame's small boxes are then moved to that draw box and compared. The general pair tests run
 * through PairSearch, which hands each placed pair to a callback and stops at the first non-zero
 * answer, so the order of the boxes in the frame decides which pair is reported. The effect tests
 * at the end have their own loops, because their attacker boxes may be turned first. The jProject
 * forms fetch the map view and lead into the same search code.
 */
#include "world/object_hit_tests.h"

#include <cmath>

#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "resources/sprite.h"
#include "world/map_view.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Picks one of a frame's two box lists. The count and the getter must come from the same list:
// boxCount goes with GetBoxRect, box2Count with GetSecondBoxRect.
enum class BoxList { kA, kB };

int32_t BoxCount(const jSpriteFrame& frame, BoxList list) {
  return list == BoxList::kA ? frame.boxCount : frame.box2Count;
}

// Box i of a list, scaled and mirrored by the object, placed at its draw box.
CollisionBox PlacedBox(const jObject& object, const jSpriteFrame& frame, BoxList list,
                       int32_t index, const Rect& drawBox) {
  CollisionBox box;
  const float scale = object.GetScale();
  const int8_t direction = object.GetDirection();
  if (list == BoxList::kA)
    frame.GetBoxRect(box, index, scale, direction);
  else
    frame.GetSecondBoxRect(box, index, scale, direction);
  // A mirrored object is placed from the right edge of its draw box. With a draw box of 100..160
  // and facing 1, a box of 10..30 lands on 110..130; with facing -1, a mirrored box of -30..-10
  // lands on 130..150.
  const int32_t baseX = direction == -1 ? drawBox.right : drawBox.left;
  box.left += baseX;
  box.right += baseX;
  box.top += drawBox.top;
  box.bottom += drawBox.top;
  return box;
}

// Zero width or height counts as empty here, although the inclusive comparisons below would still
// let a box of 5..5 touch something. Inverted boxes are empty too.
bool IsEmpty(const CollisionBox& box) {
  return box.right - box.left <= 0 || box.bottom - box.top <= 0;
}

// Works on the box before placement. Placing shifts both edges of an axis by the same amount, so
// the answer would be the same afterwards.
bool RawIsEmpty(const jObject& object, const jSpriteFrame& frame, BoxList list, int32_t index) {
  CollisionBox box;
  if (list == BoxList::kA)
    frame.GetBoxRect(box, index, object.GetScale(), object.GetDirection());
  else
    frame.GetSecondBoxRect(box, index, object.GetScale(), object.GetDirection());
  return IsEmpty(box);
}

// The integer edges are converted to float so that a fractional point is compared without
// rounding: a box of 10..20 holds 20.0 but not 20.5.
bool Contains(const CollisionBox& box, float px, float py) {
  return static_cast<float>(box.left) <= px && px <= static_cast<float>(box.right) &&
         static_cast<float>(box.top) <= py && py <= static_cast<float>(box.bottom);
}

// The braces fill CollisionBox by position as left, right, top, bottom. Reordering that struct's
// fields would swap edges here without a compile error.
bool Contains(const Rect& box, float px, float py) {
  return Contains(CollisionBox{box.left, box.right, box.top, box.bottom}, px, py);
}

// Boxes that merely share an edge overlap: 0..10 and 10..20 do, 0..10 and 11..20 do not.
bool Overlap(const CollisionBox& a, const CollisionBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// An object's current frame and draw box in the view; false without either.
bool FrameAndBox(const jObject* object, const Rect& view, const jSpriteFrame** frame,
                 Rect* drawBox) {
  // The frame is stored before the draw box is asked for, so `*frame` may be set even when the
  // result is false. Callers may use the outputs only after true.
  if (object == nullptr) return false;
  *frame = object->GetCurrentSpriteFrame();
  return *frame != nullptr && object->GetDrawBox(view, drawBox);
}

// The side of the target at which the attacker enters, with the overlap depth; 0 when the
// attacker lies strictly inside on both axes.
int32_t SideCode(const CollisionBox& a, const CollisionBox& t, int32_t& depth) {
  // The first matching edge wins, so left and right take precedence over top and bottom. The +1
  // comes from the inclusive edges: attacker 0..10 against target 8..20 gives 10 - 8 + 1 = 3, the
  // shift that just separates them. Call it only for boxes that overlap, otherwise the depth has
  // no meaning.
  if (a.left <= t.left) {
    depth = a.right - t.left + 1;
    return kBoxHitLeft;
  }
  // Attacker 15..30 against target 8..20 gives 20 - 15 + 1 = 6.
  if (t.right <= a.right) {
    depth = t.right - a.left + 1;
    return kBoxHitRight;
  }
  // Reached only when the attacker lies strictly between the target's left and right edges, so a
  // vertical side is never reported for a box that reaches past either of them.
  if (a.top <= t.top) {
    depth = a.bottom - t.top + 1;
    return kBoxHitTop;
  }
  if (t.bottom <= a.bottom) {
    depth = t.bottom - a.top + 1;
    return kBoxHitBottom;
  }
  // The depth stays untouched here. In PairSearch this zero also means that the search goes on
  // with the next pair, although the two boxes overlap.
  return kBoxNoHit;
}

bool PointTest(const Rect& view, const jObject* object, float px, float py, int32_t growX,
               int32_t growY) {
  const jSpriteFrame* frame = nullptr;
  Rect drawBox;
  if (!FrameAndBox(object, view, &frame, &drawBox)) return false;
  if (growX > 0) drawBox.right += growX;
  if (growX < 0) drawBox.left += growX;
  if (growY > 0) drawBox.bottom += growY;
  if (growY < 0) drawBox.top += growY;
  // The point must lie in the draw box as well as in a small box, so a miss here saves the walk
  // through the list.
  if (!Contains(drawBox, px, py)) return false;
  for (int32_t i = 0; i < BoxCount(*frame, BoxList::kA); ++i) {
    // Emptiness is judged before any growth, so an empty box is not brought to life by growX or
    // growY.
    if (RawIsEmpty(*object, *frame, BoxList::kA, i)) continue;
    CollisionBox box = PlacedBox(*object, *frame, BoxList::kA, i, drawBox);
    if (growX > 0) box.left -= growX;
    if (growX < 0) box.right -= growX;
    if (growY > 0) box.top -= growY;
    if (growY < 0) box.bottom -= growY;
    if (Contains(box, px, py)) return true;
  }
  return false;
}

// The nested search of the pair tests; `onPair` returns a result (non-zero ends the search).
template <class OnPair>
int32_t PairSearch(jMapView* mapView, const jObject* first, BoxList firstList, bool skipEmpty,
                   const jObject* second, BoxList secondList, OnPair onPair) {
  if (mapView == nullptr || first == nullptr || second == nullptr) return kBoxNoHit;
  const Rect view = *mapView->GetViewRect();
  const jSpriteFrame *frameA = nullptr, *frameB = nullptr;
  Rect boxA, boxB;
  if (!FrameAndBox(first, view, &frameA, &boxA) || !FrameAndBox(second, view, &frameB, &boxB))
    return kBoxNoHit;
  // A cheap rejection on the whole draw boxes before the nested loops. Margins belong to the
  // callbacks and play no part in this comparison.
  if (!Overlap(boxA, boxB)) return kBoxNoHit;
  for (int32_t i = 0; i < BoxCount(*frameA, firstList); ++i) {
    if (skipEmpty && RawIsEmpty(*first, *frameA, firstList, i)) continue;
    for (int32_t j = 0; j < BoxCount(*frameB, secondList); ++j) {
      if (skipEmpty && RawIsEmpty(*second, *frameB, secondList, j)) continue;
      const CollisionBox a = PlacedBox(*first, *frameA, firstList, i, boxA);
      const CollisionBox b = PlacedBox(*second, *frameB, secondList, j, boxB);
      // Box 0 of the first object meets all boxes of the second before box 1 gets its turn. A
      // callback with side effects may therefore run for several pairs before one returns
      // non-zero.
      if (const int32_t result = onPair(a, b)) return result;
    }
  }
  return kBoxNoHit;
}

// Takes the box by value, so the placed box stays as it was. The conversion cuts towards zero:
// 10..20 with margins of 2.5 becomes 7..22, from 7.5 and 22.5.
CollisionBox WithMargins(CollisionBox box, float marginLeft, float marginRight) {
  box.left = static_cast<int32_t>(static_cast<float>(box.left) - marginLeft);
  box.right = static_cast<int32_t>(static_cast<float>(box.right) + marginRight);
  return box;
}

}  // namespace

// Uses the view rectangle the caller passes, so this form needs no map view.
bool TestObjectBoxes(Rect view, const jObject* object, float px, float py) {
  return PointTest(view, object, px, py, 0, 0);
}

bool TestObjectBoxesInScene(jMapView* mapView, const jObject* object, float px, float py) {
  if (mapView == nullptr) return false;
  return PointTest(*mapView->GetViewRect(), object, px, py, 0, 0);
}

// With growX and growY both 0 it gives the same answer as TestObjectBoxesInScene.
bool TestObjectBoxesGrown(jMapView* mapView, const jObject* object, float px, float py,
                          int32_t growX, int32_t growY) {
  if (mapView == nullptr) return false;
  return PointTest(*mapView->GetViewRect(), object, px, py, growX, growY);
}

bool TestObjectsOverlap(jMapView* mapView, const jObject* first, const jObject* second) {
  return PairSearch(mapView, first, BoxList::kA, true, second, BoxList::kA,
                    [](const CollisionBox& a, const CollisionBox& b) {
                      return Overlap(a, b) ? kBoxHit : kBoxNoHit;
                    }) != kBoxNoHit;
}

// Because empty boxes take part and edges are inclusive, a box of 5..5 hits one of 0..10 here,
// while TestObjectsOverlap would skip it.
bool TestObjectsOverlapLoose(jMapView* mapView, const jObject* first, const jObject* second) {
  return PairSearch(mapView, first, BoxList::kA, false, second, BoxList::kA,
                    [](const CollisionBox& a, const CollisionBox& b) {
                      return Overlap(a, b) ? kBoxHit : kBoxNoHit;
                    }) != kBoxNoHit;
}

bool TestBoxListsOverlap(jMapView* mapView, const jObject* attacker, const jObject* target,
                         int32_t kind) {
  // Any kind other than 1 selects list B, not just 2.
  const BoxList list = kind == 1 ? BoxList::kA : BoxList::kB;
  return PairSearch(mapView, attacker, list, true, target, BoxList::kB,
                    [](const CollisionBox& a, const CollisionBox& b) {
                      return Overlap(a, b) ? kBoxHit : kBoxNoHit;
                    }) != kBoxNoHit;
}

int32_t TestBoxOverlapDepth(jMapView* mapView, const jObject* attacker, const jObject* target,
                            bool useListB, int32_t& depth, float marginLeft, float marginRight) {
  return PairSearch(mapView, attacker, useListB ? BoxList::kB : BoxList::kA, true, target,
                    BoxList::kA, [&](const CollisionBox& a, const CollisionBox& placed) {
                      const CollisionBox t = WithMargins(placed, marginLeft, marginRight);
                      // The returns are cast to int32_t because a lambda without a stated return
                      // type needs the same type from each of them, and SideCode returns int32_t.
                      if (!Overlap(a, t)) return static_cast<int32_t>(kBoxNoHit);
                      // Without useListB the search ends here and `depth` keeps the value the
                      // caller gave it.
                      if (!useListB) return static_cast<int32_t>(kBoxHit);
                      return SideCode(a, t, depth);
                    });
}

int32_t TestBoxOverlapHitPoint(jMapView* mapView, jObject* attacker, const jObject* target,
                               int32_t kind, bool wantDepth, int32_t& depth, float marginLeft,
                               float marginRight) {
  const BoxList list = kind == 1 ? BoxList::kA : BoxList::kB;
  return PairSearch(
      mapView, attacker, list, true, target, BoxList::kA,
      [&](const CollisionBox& a, const CollisionBox& placed) {
        const CollisionBox t = WithMargins(placed, marginLeft, marginRight);
        if (!Overlap(a, t)) return static_cast<int32_t>(kBoxNoHit);
        // Takes the attacker's edge where the target reaches past it, otherwise the target's
        // middle. For an attacker at 10..30, target 5..20 gives 10, target 20..40 gives 30 and
        // target 15..25 gives 15 + 5 = 20. The left edge is tested first, so it wins when the
        // target covers the attacker.
        int32_t hx = t.left < a.left     ? a.left
                     : t.right > a.right ? a.right
                                         : t.left + ((t.right - t.left) >> 1);
        int32_t hy = t.top < a.top         ? a.top
                     : t.bottom > a.bottom ? a.bottom
                                           : t.top + ((t.bottom - t.top) >> 1);
        // Adding the camera turns the view position into a world position: 300 with the camera at
        // 1200.5 is stored as 1500. The point is written before the side is worked out, so when
        // SideCode answers 0 it stays set, and a later overlapping pair replaces it.
        attacker->hitPointX =
            static_cast<int16_t>(static_cast<int32_t>(static_cast<float>(hx) + mapView->cameraX));
        attacker->hitPointY =
            static_cast<int16_t>(static_cast<int32_t>(static_cast<float>(hy) + mapView->cameraY));
        if (!wantDepth) return static_cast<int32_t>(kBoxHit);
        return SideCode(a, t, depth);
      });
}

namespace {

// Turns a missing scene into a null map view, which the shared search code already answers with
// false or 0. That is why the forwarding forms below have no checks of their own.
jMapView* ViewOf(const jProject* scene) {
  return scene == nullptr ? nullptr : scene->GetMapView();
}

}  // namespace

// The inner call picks the jMapView overload through the type ViewOf returns, so it does not call
// itself.
bool TestObjectBoxesInScene(jProject* scene, const jObject* object, float px, float py) {
  return TestObjectBoxesInScene(ViewOf(scene), object, px, py);
}

bool TestObjectBoxesGrown(jProject* scene, const jObject* object, float px, float py, int32_t growX,
                          int32_t growY) {
  return TestObjectBoxesGrown(ViewOf(scene), object, px, py, growX, growY);
}

bool TestObjectsOverlap(jProject* scene, const jObject* first, const jObject* second) {
  return TestObjectsOverlap(ViewOf(scene), first, second);
}

// Takes the scene as the second argument and answers the same as the form above.
bool TestObjectsOverlap(const jObject* first, jProject* scene, const jObject* second) {
  return TestObjectsOverlap(ViewOf(scene), first, second);
}

bool TestObjectsOverlapLoose(jProject* scene, const jObject* first, const jObject* second) {
  return TestObjectsOverlapLoose(ViewOf(scene), first, second);
}

bool TestBoxListsOverlap(jProject* scene, const jObject* attacker, const jObject* target,
                         int32_t kind) {
  return TestBoxListsOverlap(ViewOf(scene), attacker, target, kind);
}

int32_t TestBoxOverlapDepth(jProject* scene, const jObject* attacker, const jObject* target,
                            bool useListB, int32_t& depth, float marginLeft, float marginRight) {
  return TestBoxOverlapDepth(ViewOf(scene), attacker, target, useListB, depth, marginLeft,
                             marginRight);
}

// The blocker plays the attacker's part in SideCode, so the code names the side of the mover on
// which the blocker starts. A blocker at 100..140 and a mover at 135..165 with no margins give
// code 3 and push 6: moved right by 6, the mover starts at 141 and is clear.
int32_t TestMoveBlock(jProject* scene, const jObject* blocker, const jObject* mover,
                      int32_t boxList, int32_t mode, int32_t& push, float dx, float dx2) {
  const BoxList list = boxList == 2 ? BoxList::kB : BoxList::kA;
  return PairSearch(ViewOf(scene), blocker, list, true, mover, BoxList::kA,
                    [&](const CollisionBox& a, const CollisionBox& placed) {
                      const CollisionBox t = WithMargins(placed, dx, dx2);
                      if (!Overlap(a, t)) return static_cast<int32_t>(kBoxNoHit);
                      // In mode 0 `push` is not written, so the caller must not read it.
                      if (mode == 0) return static_cast<int32_t>(kBoxHit);
                      return SideCode(a, t, push);
                    });
}

int32_t TestBoxOverlapHitPoint(jProject* scene, jObject* attacker, const jObject* target,
                               int32_t kind, bool wantDepth, int32_t& depth, float marginLeft,
                               float marginRight) {
  return TestBoxOverlapHitPoint(ViewOf(scene), attacker, target, kind, wantDepth, depth, marginLeft,
                                marginRight);
}

namespace {

// A kind that is not listed here keeps its upright boxes in AttackerBox, whatever its angle.
bool IsRotatingKind(int32_t kind) {
  return (kind >= 1222 && kind <= 1229) || kind == 1296 || (kind >= 1319 && kind <= 1321) ||
         kind == 1343;
}

// List A box i of the attacker, scaled, mirrored, turned when its kind rotates, then placed.
CollisionBox AttackerBox(const jObject& attacker, const jSpriteFrame& frame, int32_t index,
                         const Rect& drawBox) {
  CollisionBox box;
  frame.GetBoxRect(box, index, attacker.GetScale(), attacker.GetDirection());
  // The turn has to come before the placement. RotateCollisionBox turns about the origin, which is
  // the anchor only while the box is still relative to it; once placed, the box would swing about
  // the view's corner.
  if (IsRotatingKind(attacker.GetTypeId())) {
    const CollisionBox raw = box;
    RotateCollisionBox(box, raw, attacker.GetAngle());
  }
  const int32_t baseX = attacker.GetDirection() == -1 ? drawBox.right : drawBox.left;
  box.left += baseX;
  box.right += baseX;
  box.top += drawBox.top;
  box.bottom += drawBox.top;
  return box;
}

// Valid only after GetFramePair returned true; after false it may be partly filled.
struct FramePair {
  const jSpriteFrame* attackerFrame = nullptr;
  const jSpriteFrame* targetFrame = nullptr;
  Rect attackerBox, targetBox;
};

bool GetFramePair(jProject* scene, const jObject* attacker, const jObject* target,
                  FramePair* pair) {
  if (scene == nullptr || attacker == nullptr || target == nullptr) return false;
  jMapView* mapView = scene->GetMapView();
  if (mapView == nullptr) return false;
  const Rect view = *mapView->GetViewRect();
  return FrameAndBox(attacker, view, &pair->attackerFrame, &pair->attackerBox) &&
         FrameAndBox(target, view, &pair->targetFrame, &pair->targetBox);
}

// The offsets that turn a screen hit point into a world point; two boss maps use their own.
void HitPointOffsets(const jProject& scene, const jMapView& mapView, int32_t targetKind,
                     int32_t* dx, int32_t* dy) {
  // The event value is asked for only on stage 41 with a target in the id range.
  const bool special =
      scene.theme == 100 && ((scene.stage == 41 && targetKind >= 1090005 && targetKind <= 1090009 &&
                              GetSceneEventStatePort().StageEventValue() != 0) ||
                             (scene.stage == 42 && targetKind == 1090013));
  // With the camera at (600, 200) the offsets are (300, 220) in the special case and (600, 200)
  // otherwise.
  if (special) {
    *dx = static_cast<int32_t>(mapView.cameraX / 2.0f);
    *dy = static_cast<int32_t>(mapView.cameraY) + 20;
  } else {
    *dx = static_cast<int32_t>(mapView.cameraX);
    *dy = static_cast<int32_t>(mapView.cameraY);
  }
}

}  // namespace

bool TestFrameBoxHit(jProject* scene, const jObject* attacker, const jObject* target) {
  FramePair pair;
  if (!GetFramePair(scene, attacker, target, &pair)) return false;
  if (!Overlap(pair.attackerBox, pair.targetBox)) return false;
  for (int32_t i = 0; i < pair.attackerFrame->boxCount; ++i) {
    const CollisionBox a = AttackerBox(*attacker, *pair.attackerFrame, i, pair.attackerBox);
    for (int32_t j = 0; j < pair.targetFrame->box2Count; ++j) {
      const CollisionBox t = PlacedBox(*target, *pair.targetFrame, BoxList::kB, j, pair.targetBox);
      if (Overlap(a, t)) return true;
    }
  }
  return false;
}

bool TestFrameBoxHitAt(jProject* scene, const jObject* attacker, jObject* target) {
  FramePair pair;
  if (!GetFramePair(scene, attacker, target, &pair)) return false;
  const jObject_MyPlayer* own = scene->GetMyPlayer();
  // Written as a negated <= so that a distance that is not a number is refused too. Exactly 1600
  // still passes.
  if (own == nullptr || !(own->DistanceTo(attacker->x, attacker->y) <= 1600.0f)) return false;
  for (int32_t i = 0; i < pair.attackerFrame->boxCount; ++i) {
    if (RawIsEmpty(*attacker, *pair.attackerFrame, BoxList::kA, i)) continue;
    const CollisionBox a = AttackerBox(*attacker, *pair.attackerFrame, i, pair.attackerBox);
    // Without list B boxes on the target no further attacker box could hit, so the search ends at
    // once.
    if (pair.targetFrame->box2Count <= 0) return false;
    for (int32_t j = 0; j < pair.targetFrame->box2Count; ++j) {
      if (RawIsEmpty(*target, *pair.targetFrame, BoxList::kB, j)) continue;
      const CollisionBox t = PlacedBox(*target, *pair.targetFrame, BoxList::kB, j, pair.targetBox);
      if (!Overlap(a, t)) continue;
      int32_t dx = 0, dy = 0;
      HitPointOffsets(*scene, *scene->GetMapView(), target->GetTypeId(), &dx, &dy);
      // Here the target's edges are preferred, the reverse of TestBoxOverlapHitPoint. For an
      // attacker at 10..30, target 20..50 gives 20, target 0..25 gives 25, and target 5..40, which
      // covers it, gives the attacker's middle, 20; dx is then added.
      const int32_t hx = a.left < t.left     ? t.left + dx
                         : t.right < a.right ? t.right + dx
                                             : a.left + (a.right - a.left) / 2 + dx;
      const int32_t hy = t.top > a.top         ? t.top + dy
                         : t.bottom < a.bottom ? t.bottom + dy
                                               : a.top + (a.bottom - a.top) / 2 + dy;
      target->hitPointX = static_cast<int16_t>(hx);
      target->hitPointY = static_cast<int16_t>(hy);
      return true;
    }
  }
  return false;
}

// Only the centre moves; the half sizes are put back upright around it. A box with its centre at
// (20, 0) and half sizes 10 and 5 turned by 90 degrees gets its centre near (0, 20) and is still
// wider than high. `in` is read in full before `out` is written, so both may be the same box.
CollisionBox& RotateCollisionBox(CollisionBox& out, const CollisionBox& in, float angle) {
  const int32_t cx = (in.left + in.right) / 2;
  const int32_t cy = (in.top + in.bottom) / 2;
  // Whole-number halving drops an odd unit: 10..31 is 21 wide and gets a half width of 10.
  const int32_t hw = (in.right - in.left) / 2;
  const int32_t hh = (in.bottom - in.top) / 2;
  const float a = angle * 0.01745329238474369f;
  const float c = std::cos(a), s = std::sin(a);
  const float fx = static_cast<float>(cx), fy = static_cast<float>(cy);
  const float rx = fx * c - fy * s;
  const float ry = fx * s + fy * c;
  CollisionBox result;
  result.left = static_cast<int32_t>(rx - static_cast<float>(hw));
  result.right = static_cast<int32_t>(rx + static_cast<float>(hw));
  result.top = static_cast<int32_t>(ry - static_cast<float>(hh));
  result.bottom = static_cast<int32_t>(ry + static_cast<float>(hh));
  out = result;
  return out;
}

}  // namespace vaelmoor
