#pragma once

// Box hit tests between the scene's objects and points: mouse picking, object contact and the
// attack tests that also report a hit point and the overlap depth. They read the objects'
// current sprite frames (box lists A and B, relative to the anchor, scaled and mirrored) and the
// scene's map view, and change nothing but the outputs named. All comparisons are inclusive.
// The scene forms take the scene's map view; they answer false (0) without it.

#include <cstdint>

#include "platform/rect.h"

namespace vaelmoor {

class jMapView;
class jObject;
class jProject;
struct CollisionBox;

// Side codes of the attack tests: where the attacker box enters the target box.
enum BoxHitSide : int32_t {
  kBoxNoHit = 0,
  kBoxHit = 1,  // a hit without depth
  kBoxHitRight = 2,
  kBoxHitLeft = 3,
  kBoxHitBottom = 4,
  kBoxHitTop = 5,
};

// Does the point lie in one of the object's list A boxes (and in its draw box)?
bool TestObjectBoxes(Rect view, const jObject* object, float px, float py);
bool TestObjectBoxesInScene(jMapView* mapView, const jObject* object, float px, float py);
// The same with the draw box and the boxes grown by growX / growY towards their sign's side.
bool TestObjectBoxesGrown(jMapView* mapView, const jObject* object, float px, float py,
                          int32_t growX, int32_t growY);

// Does a list A box of the first object overlap one of the second's? The loose form does not
// skip empty boxes.
bool TestObjectsOverlap(jMapView* mapView, const jObject* first, const jObject* second);
bool TestObjectsOverlapLoose(jMapView* mapView, const jObject* first, const jObject* second);
// Attacker list A (kind 1) or list B (kind 2) against the target's list B.
bool TestBoxListsOverlap(jMapView* mapView, const jObject* attacker, const jObject* target,
                         int32_t kind);
// Attacker list A, or list B with `useListB`, against the target's list A widened by the
// margins. Without useListB: 1 on the first overlap; with it: the side code, depth in `depth`.
int32_t TestBoxOverlapDepth(jMapView* mapView, const jObject* attacker, const jObject* target,
                            bool useListB, int32_t& depth, float marginLeft, float marginRight);
// As above with kind 1 / 2 choosing the attacker's list; every overlapping pair first writes
// its world hit point into the attacker's hitPointX / hitPointY.
int32_t TestBoxOverlapHitPoint(jMapView* mapView, jObject* attacker, const jObject* target,
                               int32_t kind, bool wantDepth, int32_t& depth, float marginLeft,
                               float marginRight);

// The scene forms as the scene's callers use them: the scene's map view, false (0) without a
// scene or a map view.
bool TestObjectBoxesInScene(jProject* scene, const jObject* object, float px, float py);
bool TestObjectBoxesGrown(jProject* scene, const jObject* object, float px, float py, int32_t growX,
                          int32_t growY);
bool TestObjectsOverlap(jProject* scene, const jObject* first, const jObject* second);
bool TestObjectsOverlap(const jObject* first, jProject* scene, const jObject* second);
bool TestObjectsOverlapLoose(jProject* scene, const jObject* first, const jObject* second);
bool TestBoxListsOverlap(jProject* scene, const jObject* attacker, const jObject* target,
                         int32_t kind);
int32_t TestBoxOverlapDepth(jProject* scene, const jObject* attacker, const jObject* target,
                            bool useListB, int32_t& depth, float marginLeft, float marginRight);
int32_t TestBoxOverlapHitPoint(jProject* scene, jObject* attacker, const jObject* target,
                               int32_t kind, bool wantDepth, int32_t& depth, float marginLeft,
                               float marginRight);
// jProject::TestMoveBlock: the blocker's list A (box list 1) or B (box list 2) against the
// mover's list A where they stand, the mover's boxes widened by the step about to be taken (`dx`
// to the left, `dx2` to the right). Mode 0: 1 on the first overlap; mode 1: the side code of the
// side the mover is on (2: it goes back by `push`, 3: it goes on by `push`). 0: free.
int32_t TestMoveBlock(jProject* scene, const jObject* blocker, const jObject* mover,
                      int32_t boxList, int32_t mode, int32_t& push, float dx, float dx2);

// Effect frame-box hits: the attacker's list A against the target's list B. Attackers
// of the rotating kinds (1222..1229, 1296, 1319..1321, 1343) turn their boxes by their angle.
// The plain form needs overlapping draw boxes and does not skip empty boxes. The `At` form needs
// the own character within 1600 of the attacker, skips empty boxes and, on a hit, stores the
// world hit point in the target's hitPointX / hitPointY. False without a scene, map view, objects,
// current frames or draw boxes.
bool TestFrameBoxHit(jProject* scene, const jObject* attacker, const jObject* target);
bool TestFrameBoxHitAt(jProject* scene, const jObject* attacker, jObject* target);

// Turns the box's centre about the anchor by `angle` degrees (clockwise on the screen); the box
// keeps its size.
CollisionBox& RotateCollisionBox(CollisionBox& out, const CollisionBox& in, float angle);

}  // namespace vaelmoor
