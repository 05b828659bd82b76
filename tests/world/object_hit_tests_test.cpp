#include "world/object_hit_tests.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "support/scene_event_state_port_fake.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

struct Boxes {
  std::vector<CollisionBox> a;
  std::vector<CollisionBox> b;
};

// An object on one frame of a 40 x 30 image whose draw box in a view at (camX, camY) is
// (100, 50, 140, 80), with the given box lists.
class HitObject {
 public:
  HitObject(const Boxes& boxes, int8_t direction, float camX = 0.0f, float camY = 0.0f) {
    set_ = test::MakeMotionSet({{u"m", {test::Frame(1, 0)}}});
    sprite_ = test::MakeSprite({{40, 30}}, &calls_);
    jSpriteFrame& frame = sprite_->frames[0];
    Fill(frame.boxes, frame.boxCount, boxes.a);
    Fill(frame.boxes2, frame.box2Count, boxes.b);
    object.motionSet = set_.get();
    object.sprite = sprite_.get();
    object.SetDirection(direction);
    object.SetPos(120.0 + static_cast<int32_t>(camX), 65.0 + static_cast<int32_t>(camY));
  }
  jObject object;

 private:
  static void Fill(std::unique_ptr<CollisionBox[]>& list, int32_t& count,
                   const std::vector<CollisionBox>& boxes) {
    count = static_cast<int32_t>(boxes.size());
    list = std::make_unique<CollisionBox[]>(boxes.size() + 1);
    for (size_t i = 0; i < boxes.size(); ++i) list[i] = boxes[i];
  }
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jMotionSet> set_;
  std::unique_ptr<jSprite> sprite_;
};

// CollisionBox fields are (left, right, top, bottom): x1, x2, y1, y2.
constexpr CollisionBox Box(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
  return CollisionBox{x1, x2, y1, y2};
}

const Rect kView{0, 0, 1024, 768};
jMapView* const kNoView = nullptr;

TEST(ObjectHitTests, DrawBoxOfTheFixture) {
  HitObject h({{Box(10, 20, 0, 5)}, {}}, 1);
  Rect box;
  ASSERT_TRUE(h.object.GetDrawBox(kView, &box));
  EXPECT_EQ(box, (Rect{100, 50, 140, 80}));
}

TEST(ObjectHitTests, BoxesArePlacedByFacingWithInclusiveEdges) {
  HitObject left({{Box(10, 20, 0, 5)}, {}}, -1);  // placed at (120, 130, 50, 55)
  HitObject right({{Box(10, 20, 0, 5)}, {}}, 1);  // placed at (110, 120, 50, 55)
  struct Case {
    float x, y;
    bool inLeft, inRight;
  };
  const Case cases[] = {
      {120.0f, 50.0f, true, true},   {130.0f, 55.0f, true, false},  {119.9f, 52.0f, false, true},
      {110.0f, 52.0f, false, true},  {109.5f, 52.0f, false, false}, {125.0f, 55.1f, false, false},
      {130.5f, 52.0f, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestObjectBoxes(kView, &left.object, c.x, c.y), c.inLeft) << c.x << "," << c.y;
    EXPECT_EQ(TestObjectBoxes(kView, &right.object, c.x, c.y), c.inRight) << c.x << "," << c.y;
  }
  jMapView view;
  EXPECT_TRUE(TestObjectBoxesInScene(&view, &left.object, 125.0f, 52.0f));
  EXPECT_FALSE(TestObjectBoxesInScene(kNoView, &left.object, 125.0f, 52.0f));
}

TEST(ObjectHitTests, PointTestsNeedAFrameABoxAndTheDrawBox) {
  HitObject none({{}, {Box(0, 40, 0, 30)}}, 1);  // only list B
  EXPECT_FALSE(TestObjectBoxes(kView, &none.object, 120.0f, 60.0f));
  HitObject outside({{Box(-30, -25, 0, 5)}, {}}, 1);  // placed left of its draw box
  EXPECT_FALSE(TestObjectBoxes(kView, &outside.object, 72.0f, 52.0f));
  HitObject empty({{Box(10, 10, 0, 5), Box(0, 40, 0, 0)}, {}}, 1);
  EXPECT_FALSE(TestObjectBoxes(kView, &empty.object, 110.0f, 50.0f));
  EXPECT_FALSE(TestObjectBoxes(kView, nullptr, 0.0f, 0.0f));
  HitObject noFrame({{Box(0, 40, 0, 30)}, {}}, 1);
  noFrame.object.motionSet = nullptr;
  EXPECT_FALSE(TestObjectBoxes(kView, &noFrame.object, 120.0f, 60.0f));
}

TEST(ObjectHitTests, GrowingMovesTheDrawBoxEdgeAndTheBoxEdges) {
  // The boxes are placed at the grown draw box: facing right, growX < 0 moves the base left and
  // x2 back right, so the box grows leftwards; growX > 0 grows x1 leftwards directly.
  jMapView view;
  HitObject h({{Box(10, 20, 0, 5)}, {}}, 1);  // ungrown: (110, 120, 50, 55)
  struct Case {
    int32_t growX, growY;
    float x, y;
    bool hit;
  };
  const Case cases[] = {
      {0, 0, 105.0f, 52.0f, false},   {10, 0, 105.0f, 52.0f, true},   {10, 0, 100.0f, 52.0f, true},
      {10, 0, 125.0f, 52.0f, false},  {10, 0, 145.0f, 52.0f, false},  {-10, 0, 100.0f, 52.0f, true},
      {-10, 0, 95.0f, 52.0f, false},  {-10, 0, 121.0f, 52.0f, false}, {0, -10, 115.0f, 40.0f, true},
      {0, -10, 115.0f, 56.0f, false}, {0, 10, 115.0f, 45.0f, false},  {0, 10, 115.0f, 55.0f, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TestObjectBoxesGrown(&view, &h.object, c.x, c.y, c.growX, c.growY), c.hit)
        << c.growX << "," << c.growY << " at " << c.x << "," << c.y;
  EXPECT_FALSE(TestObjectBoxesGrown(kNoView, &h.object, 115.0f, 52.0f, 0, 0));
}

TEST(ObjectHitTests, PairsOverlapOnASharedEdgeAndOnlyLooselyThroughEmptyBoxes) {
  jMapView view;
  HitObject first({{Box(0, 10, 0, 10)}, {}}, 1);       // (100, 110)
  HitObject touching({{Box(10, 20, 10, 20)}, {}}, 1);  // shares the corner
  HitObject apart({{Box(11, 20, 0, 10)}, {}}, 1);
  EXPECT_TRUE(TestObjectsOverlap(&view, &first.object, &touching.object));
  EXPECT_FALSE(TestObjectsOverlap(&view, &first.object, &apart.object));
  HitObject thin({{Box(15, 15, 0, 10)}, {}}, 1);  // zero width at x 115
  EXPECT_FALSE(TestObjectsOverlap(&view, &thin.object, &apart.object));
  EXPECT_TRUE(TestObjectsOverlapLoose(&view, &thin.object, &apart.object));
  EXPECT_FALSE(TestObjectsOverlap(kNoView, &first.object, &touching.object));
  EXPECT_FALSE(TestObjectsOverlap(&view, &first.object, nullptr));
  // Draw boxes that do not meet end the test before the boxes are looked at.
  HitObject far({{Box(0, 10, 0, 10)}, {}}, 1, 0.0f, 0.0f);
  far.object.SetPos(500.0, 65.0);
  EXPECT_FALSE(TestObjectsOverlapLoose(&view, &first.object, &far.object));
}

TEST(ObjectHitTests, BoxListsOverlapAgainstTheTargetsListB) {
  jMapView view;
  HitObject attacker({{Box(0, 5, 0, 5)}, {Box(30, 35, 0, 5)}}, 1);
  HitObject targetA({{Box(30, 40, 0, 5)}, {Box(0, 3, 0, 3)}}, 1);
  EXPECT_TRUE(TestBoxListsOverlap(&view, &attacker.object, &targetA.object, 1));   // A vs B
  EXPECT_FALSE(TestBoxListsOverlap(&view, &attacker.object, &targetA.object, 2));  // B vs B
  HitObject targetB({{Box(0, 5, 0, 5)}, {Box(33, 40, 0, 5)}}, 1);
  EXPECT_FALSE(TestBoxListsOverlap(&view, &attacker.object, &targetB.object, 1));
  EXPECT_TRUE(TestBoxListsOverlap(&view, &attacker.object, &targetB.object, 2));
}

TEST(ObjectHitTests, DepthTestGivesTheSideAndDepth) {
  jMapView view;
  const CollisionBox target = Box(5, 20, 2, 10);
  struct Case {
    CollisionBox attacker;
    int32_t code, depth;
  };
  const Case cases[] = {
      {Box(0, 10, 0, 10), kBoxHitLeft, 6}, {Box(10, 25, 0, 10), kBoxHitRight, 11},
      {Box(6, 10, 0, 5), kBoxHitTop, 4},   {Box(6, 10, 4, 12), kBoxHitBottom, 7},
      {Box(6, 10, 4, 8), kBoxNoHit, -1},   {Box(21, 30, 0, 10), kBoxNoHit, -1},
  };
  for (const Case& c : cases) {
    HitObject a({{c.attacker}, {c.attacker}}, 1);
    HitObject t({{target}, {}}, 1);
    int32_t depth = -1;
    EXPECT_EQ(TestBoxOverlapDepth(&view, &a.object, &t.object, true, depth, 0.0f, 0.0f), c.code)
        << c.attacker.left << ".." << c.attacker.right;
    EXPECT_EQ(depth, c.depth);
    depth = -1;
    const int32_t overlap = c.attacker.left <= 20 ? kBoxHit : kBoxNoHit;
    EXPECT_EQ(TestBoxOverlapDepth(&view, &a.object, &t.object, false, depth, 0.0f, 0.0f), overlap);
    EXPECT_EQ(depth, -1);
  }
}

TEST(ObjectHitTests, DepthMarginsWidenTheTarget) {
  jMapView view;
  HitObject a({{}, {Box(0, 3, 0, 10)}}, 1);   // x 100..103
  HitObject t({{Box(5, 20, 0, 10)}, {}}, 1);  // x 105..120
  int32_t depth = 0;
  EXPECT_EQ(TestBoxOverlapDepth(&view, &a.object, &t.object, true, depth, 1.0f, 0.0f), 0);
  EXPECT_EQ(TestBoxOverlapDepth(&view, &a.object, &t.object, true, depth, 1.5f, 0.0f), kBoxHitLeft);
  EXPECT_EQ(depth, 1);  // x1 becomes trunc(103.5)
  EXPECT_EQ(TestBoxOverlapDepth(&view, &a.object, &t.object, true, depth, 2.5f, 0.0f), kBoxHitLeft);
  EXPECT_EQ(depth, 103 - 102 + 1);
  HitObject b({{}, {Box(22, 30, 0, 10)}}, 1);  // x 122..130
  EXPECT_EQ(TestBoxOverlapDepth(&view, &b.object, &t.object, true, depth, 0.0f, 2.0f),
            kBoxHitRight);
  EXPECT_EQ(depth, 122 - 122 + 1);
}

// The move block test widens the mover by its step: a blocker a step away already blocks.
TEST(ObjectHitTests, TheMoveBlockTestReachesAsFarAsTheStep) {
  auto scene = std::make_unique<jProject>();
  scene->mapView = std::make_unique<jMapView>();
  HitObject blocker({{}, {Box(0, 3, 0, 10)}}, 1);  // list B: x 100..103
  HitObject mover({{Box(6, 20, 0, 10)}, {}}, 1);   // list A: x 106..120
  int32_t push = 0;
  EXPECT_EQ(TestMoveBlock(scene.get(), &blocker.object, &mover.object, 2, 1, push, 0.0f, 0.0f),
            kBoxNoHit);
  EXPECT_EQ(TestMoveBlock(scene.get(), &blocker.object, &mover.object, 2, 1, push, 3.0f, 3.0f),
            kBoxHitLeft);
  EXPECT_EQ(push, 103 - 103 + 1);
  EXPECT_EQ(TestMoveBlock(scene.get(), &blocker.object, &mover.object, 2, 0, push, 3.0f, 3.0f),
            kBoxHit);
}

TEST(ObjectHitTests, HitPointIsWrittenInWorldPixels) {
  jMapView view;
  view.cameraX = 300.5f;
  view.cameraY = 40.0f;
  HitObject a({{Box(0, 10, 0, 10)}, {Box(6, 10, 4, 8)}}, 1, 300.5f, 40.0f);
  HitObject t({{Box(5, 20, 2, 10)}, {}}, 1, 300.5f, 40.0f);
  int32_t depth = 0;
  EXPECT_EQ(TestBoxOverlapHitPoint(&view, &a.object, &t.object, 1, false, depth, 0.0f, 0.0f),
            kBoxHit);
  // x: the target reaches past the attacker's right edge (110); y: the target's middle (56).
  EXPECT_EQ(a.object.hitPointX, 410);
  EXPECT_EQ(a.object.hitPointY, 96);
  EXPECT_EQ(TestBoxOverlapHitPoint(&view, &a.object, &t.object, 1, true, depth, 0.0f, 0.0f),
            kBoxHitLeft);
  EXPECT_EQ(depth, 6);
  // List B lies strictly inside: the hit point is written, but no side is found.
  a.object.hitPointX = a.object.hitPointY = 0;
  EXPECT_EQ(TestBoxOverlapHitPoint(&view, &a.object, &t.object, 2, true, depth, 0.0f, 0.0f), 0);
  EXPECT_EQ(a.object.hitPointX, 406);  // the attacker's left edge 106, + 300.5 truncated
  EXPECT_EQ(a.object.hitPointY, 94);
  // An attacker wider than the target: the target's middle, 105 + 15 / 2.
  HitObject wide({{Box(0, 30, 0, 10)}, {}}, 1, 300.5f, 40.0f);
  EXPECT_EQ(TestBoxOverlapHitPoint(&view, &wide.object, &t.object, 1, false, depth, 0.0f, 0.0f),
            kBoxHit);
  EXPECT_EQ(wide.object.hitPointX, 412);
  EXPECT_EQ(TestBoxOverlapHitPoint(kNoView, &a.object, &t.object, 1, false, depth, 0.0f, 0.0f), 0);
}

TEST(ObjectHitTests, SceneFormsUseTheScenesMapView) {
  auto scene = std::make_unique<jProject>();
  HitObject a({{Box(0, 10, 0, 10)}, {Box(0, 10, 0, 10)}}, 1);
  HitObject t({{Box(5, 20, 2, 10)}, {Box(5, 20, 2, 10)}}, 1);
  int32_t depth = 0;
  // No map view between maps: every form answers no.
  EXPECT_FALSE(TestObjectBoxesInScene(scene.get(), &a.object, 105.0f, 55.0f));
  EXPECT_FALSE(TestObjectsOverlap(scene.get(), &a.object, &t.object));
  EXPECT_FALSE(TestBoxListsOverlap(scene.get(), &a.object, &t.object, 1));
  EXPECT_EQ(TestBoxOverlapDepth(scene.get(), &a.object, &t.object, true, depth, 0, 0), 0);
  EXPECT_FALSE(TestObjectsOverlap(static_cast<jProject*>(nullptr), &a.object, &t.object));
  scene->mapView = std::make_unique<jMapView>();
  EXPECT_TRUE(TestObjectBoxesInScene(scene.get(), &a.object, 105.0f, 55.0f));
  EXPECT_TRUE(TestObjectBoxesGrown(scene.get(), &a.object, 105.0f, 55.0f, 0, 0));
  EXPECT_TRUE(TestObjectsOverlap(scene.get(), &a.object, &t.object));
  EXPECT_TRUE(TestObjectsOverlap(&a.object, scene.get(), &t.object));
  EXPECT_TRUE(TestObjectsOverlapLoose(scene.get(), &a.object, &t.object));
  EXPECT_TRUE(TestBoxListsOverlap(scene.get(), &a.object, &t.object, 2));
  EXPECT_EQ(TestBoxOverlapDepth(scene.get(), &a.object, &t.object, true, depth, 0, 0), kBoxHitLeft);
  EXPECT_EQ(TestBoxOverlapHitPoint(scene.get(), &a.object, &t.object, 1, false, depth, 0, 0),
            kBoxHit);
  EXPECT_EQ(a.object.hitPointX, 110);
}

TEST(ObjectHitTests, RotationMovesTheCentreAndKeepsTheSize) {
  CollisionBox out;
  RotateCollisionBox(out, Box(10, 30, -5, 5), 0.0f);
  EXPECT_EQ(out.left, 10);
  EXPECT_EQ(out.right, 30);
  EXPECT_EQ(out.top, -5);
  EXPECT_EQ(out.bottom, 5);
  // A quarter turn clockwise on the screen carries a centre right of the anchor below it.
  RotateCollisionBox(out, Box(10, 30, -5, 5), 90.0f);
  EXPECT_EQ(out.top, 15);
  EXPECT_EQ(out.bottom, 25);
  EXPECT_NEAR(out.left, -10, 1);
  EXPECT_NEAR(out.right, 10, 1);
  RotateCollisionBox(out, Box(-5, 5, 20, 40), -90.0f);  // centre (0, 30) goes to (30, 0)
  EXPECT_NEAR(out.left, 25, 1);
  EXPECT_NEAR(out.right, 35, 1);
  EXPECT_NEAR(out.top, -10, 1);
  EXPECT_NEAR(out.bottom, 10, 1);
}

// A scene with a map view at the camera and an own character standing at `ownX`.
class FrameHitScene {
 public:
  explicit FrameHitScene(float camX = 0.0f, float camY = 0.0f) {
    scene.mapView = std::make_unique<jMapView>();
    scene.mapView->cameraX = camX;
    scene.mapView->cameraY = camY;
    own = scene.CreateMyPlayer(&sprite_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  }
  void PlaceOwn(double x, double y) {
    own->x = x;
    own->y = y;
  }
  jSprite sprite_;
  jMotionSet motions_;
  jProject scene;
  jObject_MyPlayer* own = nullptr;
};

TEST(FrameBoxHitTests, EdgesTouchingHitAndTheAtFormNeedsNoDrawBoxOverlap) {
  FrameHitScene s;
  s.PlaceOwn(120.0, 65.0);
  // Attacker list A placed (100..110); target list B placed (110..120): one shared edge.
  HitObject a({{Box(0, 10, 0, 10)}, {}}, 1);
  HitObject t({{}, {Box(10, 20, 0, 10)}}, 1);
  EXPECT_TRUE(TestFrameBoxHit(&s.scene, &a.object, &t.object));
  EXPECT_TRUE(TestFrameBoxHitAt(&s.scene, &a.object, &t.object));
  // One pixel apart: no hit.
  HitObject apart({{}, {Box(11, 20, 0, 10)}}, 1);
  EXPECT_FALSE(TestFrameBoxHit(&s.scene, &a.object, &apart.object));
  EXPECT_FALSE(TestFrameBoxHitAt(&s.scene, &a.object, &apart.object));
  // A box beyond the attacker's draw box meets a target whose draw box starts further right:
  // only the `At` form, which does not ask for overlapping draw boxes, finds the hit.
  HitObject reach({{Box(45, 50, 0, 10)}, {}}, 1);  // placed (145..150)
  HitObject far({{}, {Box(0, 5, 0, 10)}}, 1);
  far.object.x += 45.0;  // draw box (145..185)
  EXPECT_FALSE(TestFrameBoxHit(&s.scene, &reach.object, &far.object));
  EXPECT_TRUE(TestFrameBoxHitAt(&s.scene, &reach.object, &far.object));
}

TEST(FrameBoxHitTests, AtFormTestsOnlyNearTheOwnCharacter) {
  FrameHitScene s;
  HitObject a({{Box(0, 10, 0, 10)}, {}}, 1);  // at (120, 65)
  HitObject t({{}, {Box(0, 10, 0, 10)}}, 1);
  struct Case {
    double ownX, ownY;
    bool hit;
  };
  const Case cases[] = {{1720.0, 65.0, true},
                        {1720.5, 65.0, false},
                        {120.0, -1535.0, true},
                        {120.0, -1535.5, false},
                        {-1480.5, 65.0, false}};
  for (const Case& c : cases) {
    s.PlaceOwn(c.ownX, c.ownY);
    EXPECT_EQ(TestFrameBoxHitAt(&s.scene, &a.object, &t.object), c.hit) << c.ownX << "," << c.ownY;
    EXPECT_TRUE(TestFrameBoxHit(&s.scene, &a.object, &t.object));  // no distance limit
  }
}

TEST(FrameBoxHitTests, EmptyBoxesMissingListsAndMissingPiecesGiveNoHit) {
  FrameHitScene s;
  s.PlaceOwn(120.0, 65.0);
  // A zero-width attacker box over the target: only the plain form counts it.
  HitObject thin({{Box(5, 5, 0, 10)}, {}}, 1);
  HitObject t({{}, {Box(0, 10, 0, 10)}}, 1);
  EXPECT_TRUE(TestFrameBoxHit(&s.scene, &thin.object, &t.object));
  EXPECT_FALSE(TestFrameBoxHitAt(&s.scene, &thin.object, &t.object));
  // An empty target box is skipped by the `At` form; a later one still hits.
  HitObject a({{Box(0, 10, 0, 10)}, {}}, 1);
  HitObject second({{}, {Box(0, 10, 4, 4), Box(2, 6, 0, 10)}}, 1);
  EXPECT_TRUE(TestFrameBoxHitAt(&s.scene, &a.object, &second.object));
  // A target frame with only list A boxes never yields a hit.
  HitObject noListB({{Box(0, 40, 0, 30)}, {}}, 1);
  EXPECT_FALSE(TestFrameBoxHit(&s.scene, &a.object, &noListB.object));
  EXPECT_FALSE(TestFrameBoxHitAt(&s.scene, &a.object, &noListB.object));
  // Null objects, no frame, no own character, no scene or map view.
  EXPECT_FALSE(TestFrameBoxHit(&s.scene, nullptr, &t.object));
  EXPECT_FALSE(TestFrameBoxHitAt(&s.scene, &a.object, nullptr));
  HitObject noFrame({{}, {Box(0, 10, 0, 10)}}, 1);
  noFrame.object.motionSet = nullptr;
  EXPECT_FALSE(TestFrameBoxHit(&s.scene, &a.object, &noFrame.object));
  EXPECT_FALSE(TestFrameBoxHitAt(&s.scene, &a.object, &noFrame.object));
  EXPECT_FALSE(TestFrameBoxHit(nullptr, &a.object, &t.object));
  jProject bare;
  EXPECT_FALSE(TestFrameBoxHit(&bare, &a.object, &t.object));
  bare.mapView = std::make_unique<jMapView>();
  EXPECT_TRUE(TestFrameBoxHit(&bare, &a.object, &t.object));
  EXPECT_FALSE(TestFrameBoxHitAt(&bare, &a.object, &t.object));  // no own character
}

TEST(FrameBoxHitTests, RotatingKindsTurnTheirBoxesByTheirAngle) {
  FrameHitScene s;
  s.PlaceOwn(120.0, 65.0);
  // Box (10, 30, -5, 5) turned by 90 degrees lies near (-10..10, 15..25), placed (90..110,
  // 65..75); the target box (95..105, 70..72) misses the unturned box (110..130, 45..55).
  HitObject t({{}, {Box(-5, 5, 20, 22)}}, 1);
  for (int32_t kind : {1221, 1222, 1229, 1296, 1320, 1343, 1344}) {
    HitObject a({{Box(10, 30, -5, 5)}, {}}, 1);
    a.object.typeId = kind;
    a.object.SetAngle(90.0f);
    const bool rotates = kind != 1221 && kind != 1344;
    EXPECT_EQ(TestFrameBoxHit(&s.scene, &a.object, &t.object), rotates) << kind;
    EXPECT_EQ(TestFrameBoxHitAt(&s.scene, &a.object, &t.object), rotates) << kind;
  }
}

TEST(FrameBoxHitTests, HitPointIsStoredInTheTargetInWorldPixels) {
  test::SceneEventStatePortFake events;
  FrameHitScene s(300.5f, 40.0f);
  s.PlaceOwn(420.0, 105.0);
  struct Case {
    const char* what;
    CollisionBox attacker, target;  // attacker list A, target list B
    int32_t theme, stage, targetKind, stageEvent;
    int16_t wantX, wantY;
  };
  const Case cases[] = {
      // Attacker (110..120, 50..60) inside the target (100..140, 55..80) horizontally: its
      // middle 115; the target's top 55 lies below the attacker's.
      {"inside", Box(10, 20, 0, 10), Box(0, 40, 5, 30), 3, 1, 5, 0, 415, 95},
      // Attacker (100..110) starts left of the target (105..): the target's left edge; the
      // target (50..60) ends above the attacker's bottom (80): its bottom.
      {"edges", Box(0, 10, 0, 30), Box(5, 20, 0, 10), 3, 1, 5, 0, 405, 100},
      // The target (100..108) ends before the attacker (102..120): its right edge.
      {"right", Box(2, 20, 0, 10), Box(0, 8, 0, 10), 3, 1, 5, 0, 408, 95},
      // Boss parts: camera x halved, camera y + 20.
      {"stage 42", Box(10, 20, 0, 10), Box(0, 40, 5, 30), 100, 42, 1090013, 0, 265, 115},
      {"stage 42 other part", Box(10, 20, 0, 10), Box(0, 40, 5, 30), 100, 42, 1090012, 0, 415, 95},
      {"stage 41 event off", Box(10, 20, 0, 10), Box(0, 40, 5, 30), 100, 41, 1090007, 0, 415, 95},
      {"stage 41 event on", Box(10, 20, 0, 10), Box(0, 40, 5, 30), 100, 41, 1090009, 3, 265, 115},
      {"stage 41 part 1090013", Box(10, 20, 0, 10), Box(0, 40, 5, 30), 100, 41, 1090013, 3, 415,
       95},
  };
  for (const Case& c : cases) {
    s.scene.theme = c.theme;
    s.scene.stage = c.stage;
    events.stageEvent = c.stageEvent;
    HitObject a({{c.attacker}, {}}, 1, 300.5f, 40.0f);
    HitObject t({{}, {c.target}}, 1, 300.5f, 40.0f);
    t.object.typeId = c.targetKind;
    ASSERT_TRUE(TestFrameBoxHitAt(&s.scene, &a.object, &t.object)) << c.what;
    EXPECT_EQ(t.object.hitPointX, c.wantX) << c.what;
    EXPECT_EQ(t.object.hitPointY, c.wantY) << c.what;
    EXPECT_EQ(a.object.hitPointX, 0) << c.what;  // the attacker keeps its own
  }
}

}  // namespace
}  // namespace vaelmoor
